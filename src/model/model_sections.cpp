// Counting, reaching and finding the model's sections, items and view points, and its flat lists.

#include "svgeom/model/model.h"

#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/section.h"

#include <stdexcept>

namespace svgeom {

namespace {

/// The creation stage of a plain section that a file completed.
constexpr ESchema2 kPlainSectionStage = static_cast<ESchema2>(24);

bool IsPlainSection(const Section* section)
{
    return section->GetRuntimeClass() == Section::GetThisClass();
}

} // namespace

int Model::GetSectCount(bool withChildren) const
{
    int count = m_arrSections.GetValidCount();
    if (withChildren) {
        for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
            if (const Section* section = m_arrSections.GetAt(i)) {
                count += section->GetChildCount(true);
            }
        }
    }
    return count;
}

Section* Model::GetSection(int index) const
{
    return index >= 0 && index < m_arrSections.GetSize() ? m_arrSections.GetAt(index) : nullptr;
}

Section* Model::GetSection(const CArray<int>& path) const
{
    if (path.empty()) {
        return nullptr;
    }
    Section* section = GetSection(path[0]);
    for (std::size_t step = 1; section && step < path.size(); ++step) {
        // A child index wraps inside the section; a path names only slots that exist.
        const int index = path[step];
        const bool inRange = index >= 0 && index < section->GetChildren().GetSize();
        section = inRange ? section->GetChild(index) : nullptr;
    }
    return section;
}

int Model::GetCount(EScItemType type) const
{
    switch (type) {
    case eScItemSections:
        return m_arrSections.GetValidCount();
    case eScItemViewPoints:
        return m_arrViewPoints.GetSize();
    case eScItemItems:
        return m_arrItems.GetSize();
    case eScItemItemsAndViewPoints:
        return m_arrItems.GetSize() + m_arrViewPoints.GetSize();
    }
    return 0;
}

SceneItem* Model::GetItem(int index, EScItemType type) const
{
    const int count = GetCount(type);
    if (type < eScItemSections || type > eScItemItemsAndViewPoints) {
        return nullptr;
    }
    if (index < 0 || index >= count) {
        throw std::invalid_argument("Model::GetItem: index outside the group");
    }
    switch (type) {
    case eScItemSections:
        return m_arrSections.GetAt(index);
    case eScItemViewPoints:
        return m_arrViewPoints.GetAt(index);
    case eScItemItems:
        return m_arrItems.GetAt(index);
    case eScItemItemsAndViewPoints:
        if (index < m_arrItems.GetSize()) {
            return m_arrItems.GetAt(index);
        }
        return m_arrViewPoints.GetAt(index - m_arrItems.GetSize());
    }
    return nullptr;
}

SceneItem* Model::GetItem(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    const int sections = m_arrSections.GetValidCount();
    if (index < sections) {
        return m_arrSections.GetAt(index);
    }
    index -= sections;
    if (index < m_arrItems.GetSize()) {
        return m_arrItems.GetAt(index);
    }
    index -= m_arrItems.GetSize();
    return index < m_arrViewPoints.GetSize() ? m_arrViewPoints.GetAt(index) : nullptr;
}

int Model::GetItemCount() const
{
    return m_arrSections.GetValidCount() + m_arrItems.GetSize() + m_arrViewPoints.GetSize();
}

bool Model::IsEmpty() const
{
    return m_arrSections.GetValidCount() == 0 && m_arrViewPoints.GetSize() == 0 && m_arrItems.GetSize() == 0;
}

bool Model::IsValid() const
{
    CPtrArray flat;
    ListSectionsFlat(&flat);
    for (int i = 0; i < flat.GetSize(); ++i) {
        auto* section = static_cast<Section*>(flat.GetAt(i));
        if (section && IsPlainSection(section) && section->GetPersistRound() != kPlainSectionStage) {
            return false;
        }
    }
    return true;
}

int Model::GetSerializableCount(ESchema2 stage) const
{
    int count = 0;
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && section->GetPersistRound() == stage) {
            ++count;
        }
    }
    return count;
}

int Model::FindSection(Section* section, bool deep) const
{
    if (!section) {
        return -1;
    }
    if (!deep) {
        return FindTopLevel(section);
    }
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        const Section* top = m_arrSections.GetAt(i);
        if (top && top->IsDescendant(section)) {
            return i;
        }
    }
    return -1;
}

Section* Model::FindSection(const CString& name) const
{
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            if (Section* found = top->FindSection(name)) {
                return found;
            }
        }
    }
    return nullptr;
}

int Model::FindViewPoint(const CString& name) const
{
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        const ViewPoint* viewPoint = m_arrViewPoints.GetAt(i);
        if (viewPoint && viewPoint->GetNameString() == name) {
            return i;
        }
    }
    return -1;
}

void Model::ListSectionsFlat(CPtrArray* out) const
{
    if (!out) {
        return;
    }
    out->RemoveAll();
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->AddToFlat(out);
        }
    }
}

void Model::ListItemsFlat(CPtrArray* out, bool withSections) const
{
    if (!out) {
        return;
    }
    if (withSections) {
        ListSectionsFlat(out);
    } else {
        out->RemoveAll();
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        out->Add(m_arrItems.GetAt(i));
    }
    for (int i = 0; i < m_arrViewPoints.GetSize(); ++i) {
        out->Add(m_arrViewPoints.GetAt(i));
    }
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            top->AddItemsToFlat(out);
        }
    }
}

int Model::ListSections(CTypedPtrList<CObList, Section*>& list) const
{
    int count = 0;
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        if (Section* top = m_arrSections.GetAt(i)) {
            count += top->ListSections(list, true);
        }
    }
    return count;
}

} // namespace svgeom
