/*
 * Answers questions about the chain by comparing connector pointers, never coordinates: two
 * elements are joined when one's GetQ is the very object that the other's GetP returns. IsClosed
 * looks at the first and last slots, and the neighbour lookups build on it to decide whether to go
 * round the ends. GetHeadPosnGeom allows for a chain stored from some middle element, and IsLinked
 * starts from its answer, as does IsValid through IsLinked. Nothing here changes the chain.
 */
#pragma once
/// Access, navigation and validity of `StripArr`.

#include "strip_arr.h"

namespace svgeom {

template <typename L, typename P>
P* StripArr<L, P>::GetConnector(int index) const
{
    // The second limit matters when the connector array is shorter than n + 1, as it may be after
    // loading.
    if (index < 0 || index > GetSize() || index >= static_cast<int>(m_arrConn.size())) {
        return nullptr;
    }
    return m_arrConn[index];
}

template <typename L, typename P>
int StripArr<L, P>::Wrap(int index) const
{
    const int count = GetSize();
    // The remainder of a negative index is negative in C++, hence the added count: with 4
    // elements, −1 gives −1 + 4 = 3, and 4 gives 0. An empty chain answers 0 instead of dividing
    // by zero.
    return count == 0 ? 0 : ((index % count) + count) % count;
}

template <typename L, typename P>
L* StripArr<L, P>::GetNextElem(int index) const
{
    // An index of −1 from a failed Find ends here as null, so callers pass it on unchecked. Null
    // can also mean the end of an open chain or an empty slot.
    if (!InRange(index)) {
        return nullptr;
    }
    if (index + 1 < GetSize()) {
        return m_arrElem[index + 1];
    }
    return IsClosed() ? m_arrElem.front() : nullptr;
}

template <typename L, typename P>
L* StripArr<L, P>::GetPrevElem(int index) const
{
    if (!InRange(index)) {
        return nullptr;
    }
    if (index > 0) {
        return m_arrElem[index - 1];
    }
    return IsClosed() ? m_arrElem.back() : nullptr;
}

template <typename L, typename P>
L* StripArr<L, P>::GetNextCyclic(int& index) const
{
    L* element = GetElement(index);
    // Wraps whether or not the chain is closed, so a caller must count its steps.
    index = Wrap(index + 1);
    return element;
}

template <typename L, typename P>
L* StripArr<L, P>::GetPrevCyclic(int& index) const
{
    L* element = GetElement(index);
    index = Wrap(index - 1);
    return element;
}

template <typename L, typename P>
int StripArr<L, P>::Find(const L* element) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (m_arrElem[i] == element) {
            return i;
        }
    }
    return -1;
}

template <typename L, typename P>
int StripArr<L, P>::FindAdjoinedElements(const P* connector, L** previous, L** next) const
{
    // In an open chain of 3 elements, connector 1 gives previous 0, next 1 and answer 1. Connector
    // 3 starts no element, so it falls through to the last-slot case: previous 2, next null,
    // answer 0.
    for (int i = 0; i < GetSize(); ++i) {
        if (m_arrElem[i] == nullptr || m_arrElem[i]->GetP() != connector) {
            continue;
        }
        if (next != nullptr) {
            *next = m_arrElem[i];
        }
        if (previous != nullptr) {
            *previous = i > 0 ? m_arrElem[i - 1] : (IsClosed() ? m_arrElem.back() : nullptr);
        }
        return i;
    }
    // A connector that is not found leaves both outputs as they were, so callers set them to null
    // beforehand.
    if (connector == nullptr || connector != GetLastPoint() || GetSize() == 0) {
        return 0;
    }
    if (previous != nullptr) {
        *previous = m_arrElem.back();
    }
    if (next != nullptr) {
        *next = IsClosed() ? m_arrElem.front() : nullptr;
    }
    return 0;
}

template <typename L, typename P>
int StripArr<L, P>::GetHeadPosnGeom() const
{
    const int count = GetSize();
    if (count < 2) {
        return 0;
    }
    int index = 0;
    const L* visited = GetPrevCyclic(index);
    const P* visitedStart = visited == nullptr ? nullptr : visited->GetP();
    bool passedStart = false;
    // Each element is visited at most twice before the walk answers.
    for (int step = 0; step <= count; ++step) {
        const bool landsOnStart = index == 0;
        const L* element = GetPrevCyclic(index);
        // The index has already moved one before the element that failed to join, so two steps
        // forward return to the last one that did. With A→B→C stored as B, C, A, the walk goes B,
        // A, then breaks at C with index 0, and answers 2, the slot of A.
        if (element == nullptr || element->GetQ() != visitedStart) {
            GetNextCyclic(index);
            GetNextCyclic(index);
            return index;
        }
        if (passedStart) {
            return 0; // a closed loop
        }
        passedStart = landsOnStart;
        visitedStart = element->GetP();
    }
    return 0;
}

template <typename L, typename P>
bool StripArr<L, P>::IsClosed() const
{
    if (m_arrElem.empty() || m_arrElem.front() == nullptr || m_arrElem.back() == nullptr) {
        return false;
    }
    return m_arrElem.front()->GetP() == m_arrElem.back()->GetQ();
}

template <typename L, typename P>
bool StripArr<L, P>::IsEnd(const P* connector) const
{
    return !IsClosed() && connector != nullptr && (connector == GetFirstPoint() || connector == GetLastPoint());
}

template <typename L, typename P>
bool StripArr<L, P>::IsLinked() const
{
    const int count = GetSize();
    if (count < 2) {
        return true;
    }
    int index = GetHeadPosnGeom();
    const L* previous = nullptr;
    // Exactly count steps from the head visit each slot once, so the gap between tail and head of
    // an open chain is not tested.
    for (int i = 0; i < count; ++i) {
        const L* element = GetNextCyclic(index);
        if (element == nullptr) {
            return false;
        }
        if (previous != nullptr && element->GetP() != previous->GetQ()) {
            return false;
        }
        previous = element;
    }
    return true;
}

template <typename L, typename P>
bool StripArr<L, P>::IsValid() const
{
    const int n = GetSize();
    const int m = static_cast<int>(m_arrConn.size());
    if (n == 0) {
        return true;
    }
    if ((m != n && m != n + 1) || !IsLinked()) {
        return false;
    }
    // A closed chain of 3 passes with 3 connector slots and fails with 4. A single closed element
    // is exempt and passes with 1 or 2.
    if (m != n && n > 1 && IsClosed()) {
        return false; // an open count must not hide a closed chain
    }
    for (const L* element : m_arrElem) {
        if (element == nullptr || !element->IsValid()) {
            return false;
        }
    }
    return true;
}

template <typename L, typename P>
bool StripArr<L, P>::IsModified() const
{
    for (const L* element : m_arrElem) {
        if (element != nullptr && element->IsModified()) {
            return true;
        }
    }
    // The smaller size keeps the loop inside a connector array that is shorter than the element
    // array.
    const std::size_t starts = std::min(m_arrElem.size(), m_arrConn.size());
    for (std::size_t i = 0; i < starts; ++i) {
        if (m_arrConn[i] != nullptr && m_arrConn[i]->IsModified()) {
            return true;
        }
    }
    return false;
}

} // namespace svgeom
