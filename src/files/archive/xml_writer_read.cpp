// XMLWriter: the document read into the model. Every element pushed is popped on every way out, and
// each object reads its element as the context's object being read.

#include "svgeom/sections/persistence/xml_writer.h"

#include "xml_model_elements.h"

#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/meshsect/sticky_rectangle_section.h"

#include <vector>

namespace svgeom {

namespace {

/// Makes an element current for one scope.
class CurrentElement
{
public:
    CurrentElement(PCEx& pc, XmlElement element) : m_pc(pc), m_bPushed(pc.Push(element)) {}
    ~CurrentElement()
    {
        if (m_bPushed) {
            m_pc.PopElement();
        }
    }
    CurrentElement(const CurrentElement&) = delete;
    CurrentElement& operator=(const CurrentElement&) = delete;

private:
    PCEx& m_pc;
    bool m_bPushed;
};

/// The element that holds the sections: "M", or the root itself in a document without one.
XmlElement FindContainer(const XmlDocument& document)
{
    const XmlElement root = document.GetRoot();
    const XmlElement model = root.GetChild(xml_model::kModel);
    return model ? model : root;
}

} // namespace

bool XMLWriter::ReadDocument(PC& pc)
{
    if (!m_pModel || !m_pDocument || !m_pDocument->GetRoot()) {
        return false;
    }
    const XmlElement container = FindContainer(*m_pDocument);
    if (CString name; container.GetAttribute(xml_model::kName, name)) {
        m_pModel->SetName(name);
    }
    CArray<int> currentPath;
    {
        PCEx context(&pc, m_pDocument.get(), m_pModel, this);
        CurrentElement inContainer(context, container);
        currentPath = ReadModelElement(context);
    }
    if (!pc.m_strExternPath.empty()) {
        ReadExternalFile(pc);
    }
    if (!currentPath.empty()) {
        m_pModel->SetCurrentSection(currentPath);
    }
    return true;
}

CArray<int> XMLWriter::ReadModelElement(PCEx& pc)
{
    const XmlElement container = pc.GetCurElem();
    int position = 0; // the section elements met so far, new or existing
    for (XmlElement element = container.GetFirstChild(); element; element = element.GetNextSibling()) {
        const CString tag = element.GetName();
        // A sticky rectangle's element belongs to the section that the archive read in its place.
        const bool existing = tag == xml_model::kSection || tag == StickyRectangleSection::kXmlElement;
        if (Section* created = CreateSection(*pc.GetPC(), tag); created || existing) {
            CurrentElement current(pc, element);
            ReadSectionElement(pc, created, position);
            ++position;
        } else if (tag == TWBlob::kElementName) {
            CurrentElement current(pc, element);
            ReadBlobElement(pc);
        } else if (SceneItem* item = CreateSceneItem(*pc.GetPC(), tag)) {
            ReadItemElement(pc, item, tag);
        }
    }
    CArray<int> path;
    if (!m_pModel->GetCurSection() && container.GetChild(xml_model::kCurrentSection)) {
        std::vector<INT32> values;
        if (pc.PersistArrayInt(xml_model::kCurrentSection, values, /*asElement=*/true)) {
            path.assign(values.begin(), values.end());
        }
    }
    return path;
}

void XMLWriter::ReadSectionElement(PCEx& pc, Section* created, int position)
{
    // "S" is applied to the section that the archive put at its position; beyond them it is skipped.
    Section* section = created;
    if (!section && position < m_pModel->GetSections().GetSize()) {
        section = m_pModel->GetSections().GetAt(position);
    }
    if (!section) {
        return;
    }
    pc.GetPC()->m_nSectionIndex = PC::kNoPosition;
    section->AttachModel(m_pModel);
    try {
        PCEx::ObjectReadScope reading(pc, section);
        section->PersistXML(pc);
    } catch (...) {
        if (created) {
            created->Release();
        }
        throw;
    }
    if (!created) {
        return;
    }
    const int index = pc.GetPC()->m_nSectionIndex;
    pc.GetPC()->m_nSectionIndex = PC::kNoPosition;
    if (m_pModel->AddSection(created, index, /*makeCurrent=*/false) < 0) {
        created->Release();
        return;
    }
    created->InitEx(/*build=*/true);
    if (created->IsSelected()) {
        m_pModel->SetCurSection(created);
        m_pModel->SetCurSectPersistent(created);
    }
}

void XMLWriter::ReadBlobElement(PCEx& pc)
{
    TWBlob* blob = m_pModel->GetRawUserData(/*create=*/true);
    if (!blob->PersistXML(pc)) {
        m_pModel->UpdateProperty(eAttrSetRawUserData, /*flag=*/true);
    }
}

void XMLWriter::ReadItemElement(PCEx& pc, SceneItem* item, std::string_view tag)
{
    // A new item finds its own element below the current one.
    try {
        PCEx::ObjectReadScope reading(pc, item);
        item->PersistXML(pc);
    } catch (...) {
        item->Release();
        throw;
    }
    m_pModel->AddItem(item, /*notify=*/true);
    PersistViewItem(item, pc, tag);
}

void XMLWriter::ReadExternalFile(PC& pc)
{
    const XmlElement text = m_pDocument->GetRoot()
                                .GetChild(xml_model::kExternal)
                                .GetChild(xml_model::kExternalGeometry)
                                .GetChild(xml_model::kExternalText);
    CString type;
    if (!text || !text.GetAttribute(xml_model::kExternalType, type) || type != xml_model::kExternalTypeStd) {
        return;
    }
    const CString content = text.GetText();
    TWBlob(content.data(), content.size()).Write(pc.m_strExternPath);
}

} // namespace svgeom
