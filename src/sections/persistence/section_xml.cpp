// The section's element "S" in the XML form of a model: its base parts, its position among its
// siblings, its material, its children in "Ch" and its items in "Ims". Reading fills the children
// and items that the archive created, in order, and adds the ones that the element factory knows.

#include "svgeom/core/object_context.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/persistence/xml_writer.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr const char* kSectionElement = "S";
constexpr const char* kPositionValue = "InP";
constexpr const char* kChildrenElement = "Ch";
constexpr const char* kItemsElement = "Ims";
constexpr const char* kItemElement = "I";

std::int32_t& PendingPosition(PCEx& pc)
{
    return pc.GetPC()->m_nPendingPosition;
}

/// The new object that the element factory makes for an element name; null for names it does
/// not know, and always without a factory.
SceneItem* CreateFromFactory(PCEx& pc, const CString& name, bool section)
{
    if (!pc.m_pWriter || !pc.GetPC()) {
        return nullptr;
    }
    if (section) {
        return pc.m_pWriter->CreateSection(*pc.GetPC(), name);
    }
    return pc.m_pWriter->CreateSceneItem(*pc.GetPC(), name);
}

/// How many elements called like `element` precede it among its siblings, so that a new object
/// that finds its own element by name reads this one and not the first.
WORD SameNameBefore(XmlElement list, XmlElement element)
{
    const CString name = element.GetName();
    WORD count = 0;
    for (XmlElement e = list.GetFirstChild(); e && e != element; e = e.GetNextSibling()) {
        count += e.HasName(name) ? 1 : 0;
    }
    return count;
}

/// `object` reads the current element as the object being read. A `created` object, which nothing
/// holds yet, is released when the reading fails.
void ReadObject(PCEx& pc, SceneItem* object, SceneItem* created)
{
    PCEx::ObjectReadScope reading(pc, object);
    try {
        object->PersistXML(pc);
    } catch (...) {
        if (created) {
            created->Release();
        }
        throw;
    }
}

} // namespace

void Section::PersistXML(PCEx& pc)
{
    if (!pc.GetPC() || (!pc.IsStoring() && !pc.IsLoading())) {
        return;
    }
    // A failure part way leaves the element stack as the caller had it.
    const std::size_t depth = pc.GetDepth();
    try {
        if (pc.IsStoring()) {
            WriteXML(pc);
        } else {
            ReadXML(pc);
        }
    } catch (...) {
        while (pc.GetDepth() > depth) {
            pc.PopElement();
        }
        throw;
    }
}

void Section::PersistMaterialXML(PCEx& pc)
{
    if (m_pMaterial) {
        m_pMaterial->PersistXML(pc);
    }
}

void Section::WriteXML(PCEx& pc)
{
    if (!pc.PushElement(kSectionElement)) {
        return;
    }
    SceneItemOriented::PersistXML(pc);
    if (pc.IsFullElements() && PendingPosition(pc) >= 0) {
        pc.PushInt(kPositionValue, PendingPosition(pc));
        PendingPosition(pc) = PC::kNoPosition;
    }
    PersistMaterialXML(pc);
    if (m_arrChildren.GetValidCount() > 0) {
        WriteChildElements(pc);
    }
    if (m_arrItems.GetSize() > 0 && (pc.IsFullElements() || HasItemsToWrite(pc))) {
        WriteItemElements(pc);
    }
    PersistXMLDerived(pc);
    pc.PopElement();
}

void Section::WriteChildElements(PCEx& pc)
{
    if (!pc.PushElement(kChildrenElement)) {
        return;
    }
    for (int i = 0; i < m_arrChildren.GetSize(); ++i) {
        if (Section* child = m_arrChildren.GetAt(i)) {
            PendingPosition(pc) = i;
            child->PersistXML(pc);
        }
    }
    pc.PopElement();
}

void Section::WriteItemElements(PCEx& pc)
{
    if (!pc.PushElement(kItemsElement)) {
        return;
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        PendingPosition(pc) = i;
        m_arrItems.GetAt(i)->PersistXML(pc);
    }
    pc.PopElement();
}

bool Section::HasItemsToWrite(PCEx& /*pc*/)
{
    ObjectContext marked(ObjectContext::eParamItemMarked, /*recurse=*/true);
    marked.m_bSkipSelf = true;
    GetContext(marked);
    return marked.m_bAnswered && marked.m_nResult > 0;
}

void Section::ReadXML(PCEx& pc)
{
    // With full elements the section finds its own "S", unless its holder made it current.
    const bool full = pc.IsFullElements();
    const bool located = full && !pc.GetCurElem().HasName(kSectionElement);
    if (located && !pc.PersistElement(kSectionElement, true)) {
        PendingPosition(pc) = PC::kNoPosition;
        return;
    }
    SceneItemOriented::PersistXML(pc);
    PendingPosition(pc) = PC::kNoPosition;
    std::int32_t ownPosition = PC::kNoPosition;
    if (full && (!pc.ReadInt(kPositionValue, ownPosition) || ownPosition < 0)) {
        ownPosition = PC::kNoPosition;
    }
    PersistMaterialXML(pc);
    if (pc.m_pObjectRead) {
        const XmlElement current = pc.GetCurElem();
        if (!current) {
            return;
        }
        if (const XmlElement children = current.GetChild(kChildrenElement); children && pc.Push(children)) {
            ReadChildElements(pc, children);
            pc.PopElement();
        }
        if (const XmlElement items = current.GetChild(kItemsElement); items && pc.Push(items)) {
            ReadItemElements(pc, items);
            pc.PopElement();
        }
    }
    PersistXMLDerived(pc);
    if (located) {
        pc.PopElement();
    }
    PendingPosition(pc) = ownPosition;
}

void Section::ReadChildElements(PCEx& pc, XmlElement list)
{
    int k = 0;
    for (XmlElement element = list.GetFirstChild(); element; element = element.GetNextSibling()) {
        auto* created = static_cast<Section*>(CreateFromFactory(pc, element.GetName(), /*section=*/true));
        if (!created && !element.HasName(kSectionElement)) {
            continue;
        }
        pc.Push(element);
        Section* child = created;
        if (!created) {
            if (k >= m_arrChildren.GetSize()) {
                throw CInvalidArgException("more child elements than children");
            }
            child = m_arrChildren.GetAt(k);
            if (!child) {
                pc.PopElement();
                continue;
            }
        }
        ReadObject(pc, child, created);
        if (created) {
            if (AddChild(created, PendingPosition(pc))) {
                created->InitEx(true);
            } else {
                created->Release();
            }
            PendingPosition(pc) = PC::kNoPosition;
        } else {
            child->SetParent(this);
        }
        pc.PopElement();
        ++k;
    }
}

void Section::ReadItemElements(PCEx& pc, XmlElement list)
{
    int k = 0;
    for (XmlElement element = list.GetFirstChild(); element; element = element.GetNextSibling()) {
        SceneItem* created = CreateFromFactory(pc, element.GetName(), /*section=*/false);
        if (!created && !element.HasName(kItemElement)) {
            continue;
        }
        if (created) {
            // A new item finds its own element in "Ims"; the occurrence points it at this one.
            pc.SetOccurrence(SameNameBefore(list, element));
            ReadObject(pc, created, created);
            // The new item goes in front of the existing items that follow, so that each of
            // them still meets its own element.
            m_arrItems.InsertAt(k, created);
            created->SetParent(this);
            NotifyModelStructure();
            PendingPosition(pc) = PC::kNoPosition;
            ++k;
            continue;
        }
        if (k >= m_arrItems.GetSize()) {
            throw CInvalidArgException("more item elements than items");
        }
        SceneItem* item = m_arrItems.GetAt(k);
        if (!item) {
            continue;
        }
        // The item reads the element that is current, its own "I".
        pc.Push(element);
        {
            PCEx::ObjectReadScope reading(pc, item);
            item->PersistXML(pc);
        }
        item->SetParent(this);
        pc.PopElement();
        ++k;
    }
}

} // namespace svgeom
