/*
 * Keeps the element and connector slots together while the chain is sized, copied, stored or has a
 * member swapped. Copy and UpdateState read the connectors out of the elements through GetP and
 * GetQ, whereas ReplaceConnector works the other way and writes a new connector into the elements.
 * Both arrays hold plain pointers, so emptying or shrinking them frees nothing; members are freed
 * through DestroyStripMember, which the replacing methods call only once the new member is in
 * place.
 */
#pragma once
/// Sizing, copying, re-synchronising, replacing and the archive form of `StripArr`.

#include "strip_arr.h"

#include <algorithm>
#include <unordered_set>

namespace svgeom {

template <typename L, typename P>
void StripArr<L, P>::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_arrElem.size());
        for (const L* element : m_arrElem) {
            ar.WriteObject(element);
        }
        return;
    }
    // A reference takes at least its two-byte tag.
    constexpr std::size_t kMinReferenceSize = 2;
    const std::size_t count = ar.ReadCountBounded(kMinReferenceSize);
    // Loading forgets the old element pointers without destroying them and leaves the connector
    // slots untouched.
    m_arrElem.clear();
    m_arrElem.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The cast checks nothing by itself; the class handed to ReadObject states which type is
        // expected.
        m_arrElem.push_back(static_cast<L*>(ar.ReadObject(StripMemberClass<L>())));
    }
}

template <typename L, typename P>
void StripArr<L, P>::SetSize(int count)
{
    // A negative count is taken as 0. SetSize(3) gives 3 element and 4 connector slots, SetSize(0)
    // gives 0 and 1. Slots below the new size keep their pointers.
    const std::size_t slots = count < 0 ? 0 : static_cast<std::size_t>(count);
    m_arrElem.resize(slots, nullptr);
    m_arrConn.resize(slots + 1, nullptr);
}

template <typename L, typename P>
void StripArr<L, P>::RemoveAll()
{
    m_arrElem.clear();
    m_arrConn.clear();
}

template <typename L, typename P>
void StripArr<L, P>::Clear()
{
    // A closed chain may hold its first connector in two slots; each member goes once.
    std::unordered_set<const void*> destroyed;
    auto destroyOnce = [&destroyed](auto* member) {
        if (member != nullptr && destroyed.insert(member).second) {
            DestroyStripMember(member);
        }
    };
    // Connectors go first, so an element being destroyed may still point to ends that are gone and
    // must not read them.
    for (P* connector : m_arrConn) {
        destroyOnce(connector);
    }
    for (L* element : m_arrElem) {
        destroyOnce(element);
    }
    RemoveAll();
}

// The copy is shallow: both chains then hold the same members, and a Clear on one leaves the other
// with dangling pointers.
template <typename L, typename P>
void StripArr<L, P>::Copy(const StripArr& source, bool keepClosingEnd)
{
    SetSize(source.GetSize());
    for (int i = 0; i < source.GetSize(); ++i) {
        m_arrElem[i] = source.m_arrElem[i];
        m_arrConn[i] = m_arrElem[i] == nullptr ? nullptr : m_arrElem[i]->GetP();
    }
    const L* last = source.m_arrElem.empty() ? nullptr : source.m_arrElem.back();
    // An open source of 3 elements fills slots 0 to 2 with starts and slot 3 with the last end.
    // For a closed source that end is the first connector again, which then sits in two slots.
    if (last != nullptr && (!source.IsClosed() || keepClosingEnd)) {
        m_arrConn.back() = last->GetQ();
    }
}

template <typename L, typename P>
void StripArr<L, P>::UpdateState()
{
    if (m_arrElem.empty()) {
        return;
    }
    if (m_arrConn.size() < m_arrElem.size()) {
        m_arrConn.resize(m_arrElem.size(), nullptr);
    }
    for (std::size_t i = 0; i < m_arrElem.size(); ++i) {
        m_arrConn[i] = m_arrElem[i] == nullptr ? nullptr : m_arrElem[i]->GetP();
    }
    if (!IsClosed() && m_arrElem.back() != nullptr) {
        m_arrConn.back() = m_arrElem.back()->GetQ();
    }
}

template <typename L, typename P>
void StripArr<L, P>::SetModifiedFlag(bool modified)
{
    for (L* element : m_arrElem) {
        if (element != nullptr) {
            element->SetModifiedFlag(modified);
        }
    }
    for (P* connector : m_arrConn) {
        if (connector != nullptr) {
            connector->SetModifiedFlag(modified);
        }
    }
}

template <typename L, typename P>
template <typename E>
bool StripArr<L, P>::Replace(E* old, E* replacement)
{
    // An element is swapped here without touching its ends, unlike in ReplaceElement. A
    // replacement that is not an element gives index −1, and so false.
    if (L* oldElement = StripMemberCast<L>(old)) {
        L* newElement = StripMemberCast<L>(replacement);
        const int index = newElement == nullptr ? -1 : Find(oldElement);
        if (index < 0) {
            return false;
        }
        if (newElement != oldElement) {
            m_arrElem[index] = newElement;
            DestroyStripMember(oldElement);
        }
        return true;
    }
    if (P* oldConnector = StripMemberCast<P>(old)) {
        return ReplaceConnector(oldConnector, StripMemberCast<P>(replacement));
    }
    return false;
}

template <typename L, typename P>
bool StripArr<L, P>::ReplaceElement(L* old, L* replacement)
{
    // A null must be stopped before Find, which would match it to an empty slot.
    const int index = old == nullptr || replacement == nullptr ? -1 : Find(old);
    if (index < 0) {
        return false;
    }
    if (replacement == old) {
        return true;
    }
    m_arrElem[index] = replacement;
    // Only missing ends are taken over from the old element; ends the replacement already has
    // stay, and the connector slots are not rewritten.
    if (replacement->GetP() == nullptr) {
        replacement->SetP(old->GetP());
    }
    if (replacement->GetQ() == nullptr) {
        replacement->SetQ(old->GetQ());
    }
    DestroyStripMember(old);
    return true;
}

template <typename L, typename P>
bool StripArr<L, P>::ReplaceConnector(P* old, P* replacement)
{
    if (old == nullptr || replacement == nullptr ||
        std::find(m_arrConn.begin(), m_arrConn.end(), old) == m_arrConn.end()) {
        return false;
    }
    if (replacement == old) {
        return true;
    }
    // All slots are searched because a closed chain may hold the connector twice.
    std::replace(m_arrConn.begin(), m_arrConn.end(), old, replacement);
    // The elements that named the old connector now name the new one.
    for (L* element : m_arrElem) {
        if (element == nullptr) {
            continue;
        }
        if (element->GetP() == old) {
            element->SetP(replacement);
        }
        if (element->GetQ() == old) {
            element->SetQ(replacement);
        }
    }
    // Destroyed last, since the loop above still compares element ends with the old pointer.
    DestroyStripMember(old);
    return true;
}

} // namespace svgeom
