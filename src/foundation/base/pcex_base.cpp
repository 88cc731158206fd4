/*
 * Walks an XML document with a stack of elements whose last entry is the current one, in the
 * direction set in the attached `PC`; without one it neither stores nor loads. `PersistElement`
 * serves both directions, creating elements when storing and finding existing ones when loading.
 */
#include "svgeom/foundation/base/pcex_base.h"

#include "svgeom/foundation/base/pc.h"

namespace svgeom {

PCExBase::PCExBase(PC* pc, XmlDocument* document) : m_pPC(pc), m_pDocument(document) {}

bool PCExBase::IsStoring() const
{
    return m_pPC != nullptr && m_pPC->m_eDirection == PC::eDirectionWriting;
}

bool PCExBase::IsLoading() const
{
    return m_pPC != nullptr && m_pPC->m_eDirection == PC::eDirectionReading;
}

XmlElement PCExBase::GetCurElem() const
{
    return m_elements.empty() ? XmlElement() : m_elements.back();
}

bool PCExBase::Push(XmlElement element)
{
    if (!element) {
        return false;
    }
    m_elements.push_back(element);
    return true;
}

XmlElement PCExBase::PushElement(std::string_view name)
{
    TakeOccurrence(); // the index picks among existing children, so it means nothing here
    XmlElement created;
    // At the depth limit nothing is pushed and an empty element comes back, so the caller has
    // nothing to pop.
    if (m_elements.size() >= XmlDocument::kMaxDepth) {
        return created;
    }
    if (!m_elements.empty()) {
        created = m_elements.back().AppendChild(name);
    } else if (m_pDocument != nullptr) {
        created = m_pDocument->CreateRoot(name);
    }
    Push(created);
    return created;
}

XmlElement PCExBase::PersistElement(std::string_view name, bool enter)
{
    const WORD occurrence = TakeOccurrence();
    if (IsStoring()) {
        return PushElement(name);
    }
    if (!IsLoading()) {
        return {};
    }
    // Without `enter` the current element itself must carry the name, and nothing is pushed.
    // Storing pushes in either case, so after such a call only storing needs a pop, which is what
    // `onlyWhenStoring` in `PopElement` provides.
    if (!enter) {
        const XmlElement current = GetCurElem();
        return current.HasName(name) ? current : XmlElement();
    }
    const XmlElement found = GetCurElem().GetChild(name, occurrence);
    Push(found);
    return found;
}

void PCExBase::PopElement(bool onlyWhenStoring)
{
    if (m_elements.empty() || (onlyWhenStoring && !IsStoring())) {
        return;
    }
    m_elements.pop_back();
}

void PCExBase::PushFlag(bool full)
{
    // Saves the flag that stood before, not the new one, so that nested pairs of `PushFlag` and
    // `PopFlag` unwind to the first value.
    m_flags.push_back(m_bFullElements);
    m_bFullElements = full;
}

void PCExBase::PopFlag()
{
    if (m_flags.empty()) {
        return;
    }
    m_bFullElements = m_flags.back();
    m_flags.pop_back();
}

void PCExBase::SetAttribute(std::string_view name, std::string_view value)
{
    GetCurElem().SetAttribute(name, value);
}

bool PCExBase::GetAttribute(std::string_view name, CString& value) const
{
    return GetCurElem().GetAttribute(name, value);
}

} // namespace svgeom
