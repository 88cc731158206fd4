/*
 * Answers questions about a chain of elements and its parallel connector list, and repairs that
 * list when the two disagree. In a consistent strip, connector i is where element i starts; an
 * open chain has one connector more than elements, a closed one equally many. Connectors are
 * matched by pointer, so two with equal coordinates still differ. Many steps and end tests depend
 * on IsClosed, which consults the stored state before the geometry. UpdateState and UpdateStripEnd
 * treat the elements as the truth and rewrite connectors to suit, so they belong after an edit of
 * the elements.
 */
#pragma once
/// Navigation, queries, validity and connector re-synchronisation of `StripBase`.

#include "strip_base.h"

namespace svgeom {

template <typename L, typename P>
L* StripBase<L, P>::GetElement(int index) const
{
    POSITION pos = index < 0 ? nullptr : this->FindIndex(index);
    return pos == nullptr ? nullptr : this->GetAt(pos);
}

// An index past the end yields the last connector instead of null: with 3 connectors, index 5
// gives the third. Null is kept for a negative index or an empty list, so the result cannot serve
// as a range check.
template <typename L, typename P>
P* StripBase<L, P>::GetConnector(int index) const
{
    if (index < 0 || m_listConn.IsEmpty()) {
        return nullptr;
    }
    POSITION pos = m_listConn.FindIndex(index);
    return pos == nullptr ? m_listConn.GetTail() : m_listConn.GetAt(pos);
}

// The position is looked up in the connector list before it is read, so one that does not belong
// to the list gives null at the cost of a search.
template <typename L, typename P>
P* StripBase<L, P>::GetConnectorSafe(POSITION connPos) const
{
    return m_listConn.PositionToIndex(connPos) < 0 ? nullptr : m_listConn.GetAt(connPos);
}

// Relies on connector i starting element i. The last connector of an open strip starts nothing:
// with 3 elements it has index 3, and no element position matches.
template <typename L, typename P>
POSITION StripBase<L, P>::EndToElementPosn(POSITION connPos) const
{
    const int index = m_listConn.PositionToIndex(connPos);
    return index < 0 ? nullptr : this->FindIndex(index);
}

// The connector list takes precedence over the elements, so after an element edit the answer can
// be out of date until the connectors are re-synchronised.
template <typename L, typename P>
P* StripBase<L, P>::GetFirstPoint() const
{
    if (!m_listConn.IsEmpty()) {
        return m_listConn.GetHead();
    }
    return this->IsEmpty() ? nullptr : this->GetHead()->GetP();
}

template <typename L, typename P>
P* StripBase<L, P>::GetLastPoint() const
{
    if (!m_listConn.IsEmpty()) {
        return m_listConn.GetTail();
    }
    return this->IsEmpty() ? nullptr : this->GetTail()->GetQ();
}

template <typename L, typename P>
L* StripBase<L, P>::GetEndElem(bool first) const
{
    if (this->IsEmpty()) {
        return nullptr;
    }
    return first ? this->GetHead() : this->GetTail();
}

// Moves one place in either direction. Running off an end gives null unless cyclic is set, in
// which case the step lands on the opposite end; a null position stays null in both modes.
template <typename L, typename P>
POSITION StripBase<L, P>::StepElement(POSITION pos, bool forward, bool cyclic) const
{
    if (pos == nullptr) {
        return nullptr;
    }
    this->Next(pos, forward);
    if (pos == nullptr && cyclic) {
        pos = forward ? this->GetHeadPosition() : this->GetTailPosition();
    }
    return pos;
}

// Takes the position by value, so the caller's own position does not move. Wrapping is decided by
// IsClosedByCount here, whereas the Linked variants below ask IsClosed.
template <typename L, typename P>
L* StripBase<L, P>::GetNextElem(POSITION pos) const
{
    POSITION next = StepElement(pos, true, IsClosedByCount());
    return next == nullptr ? nullptr : this->GetAt(next);
}

template <typename L, typename P>
L* StripBase<L, P>::GetPrevElem(POSITION pos) const
{
    POSITION prev = StepElement(pos, false, IsClosedByCount());
    return prev == nullptr ? nullptr : this->GetAt(prev);
}

// Returns the element at pos and then advances pos. On a closed strip pos wraps and does not
// become null, so a loop over it needs its own stopping condition, such as a count.
template <typename L, typename P>
L* StripBase<L, P>::GetNextLinked(POSITION& pos) const
{
    return IsClosed() ? this->GetNextCyclic(pos) : this->GetNext(pos);
}

template <typename L, typename P>
L* StripBase<L, P>::GetPrevLinked(POSITION& pos) const
{
    return IsClosed() ? this->GetPrevCyclic(pos) : this->GetPrev(pos);
}

template <typename L, typename P>
P* StripBase<L, P>::GetNextVtxAuto(POSITION& pos) const
{
    return IsClosed() ? m_listConn.GetNextCyclic(pos) : m_listConn.GetNext(pos);
}

template <typename L, typename P>
P* StripBase<L, P>::GetPrevVtxAuto(POSITION& pos) const
{
    return IsClosed() ? m_listConn.GetPrevCyclic(pos) : m_listConn.GetPrev(pos);
}

// Moves first and reads afterwards, unlike GetNextVtxAuto, which returns the connector at the old
// position. Stepping past the end of an open strip leaves pos null and returns null.
template <typename L, typename P>
P* StripBase<L, P>::GetAdvancedConnAuto(POSITION& pos, bool forward) const
{
    if (pos == nullptr) {
        return nullptr;
    }
    if (IsClosed()) {
        m_listConn.GetNextCyclic(pos, forward);
    } else {
        m_listConn.Next(pos, forward);
    }
    return pos == nullptr ? nullptr : m_listConn.GetAt(pos);
}

// The step to the previous element wraps whatever the closed state, so for the head position it
// reports the tail. The returned connector is the start of the current element, the one the pair
// shares when they are linked.
template <typename L, typename P>
P* StripBase<L, P>::GetPair(POSITION pos, L** previous, L** current) const
{
    if (pos == nullptr) {
        return nullptr;
    }
    L* element = this->GetAt(pos);
    if (current != nullptr) {
        *current = element;
    }
    if (previous != nullptr) {
        POSITION prev = StepElement(pos, false, true);
        *previous = this->GetAt(prev);
    }
    return element->GetP();
}

// The returned position depends on the request: without previous it is the element starting at the
// connector, with previous it is the element before it, except at the head, where the head itself
// is returned. If the connector is not found in a non-empty strip, the outputs are left untouched,
// so callers must preset them.
template <typename L, typename P>
POSITION StripBase<L, P>::FindAdjoinedElements(const P* connector, L** previous, L** next) const
{
    if (this->IsEmpty()) {
        if (previous != nullptr) {
            *previous = nullptr;
        }
        if (next != nullptr) {
            *next = nullptr;
        }
        return nullptr;
    }
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        L* element = this->GetNext(pos);
        if (element->GetP() != connector) {
            continue;
        }
        if (next != nullptr) {
            *next = element;
        }
        if (previous == nullptr) {
            return here;
        }
        if (here == this->GetHeadPosition()) {
            *previous = IsClosed() ? this->GetTail() : nullptr;
            return here;
        }
        POSITION before = here;
        this->GetPrev(before);
        *previous = this->GetAt(before);
        return before;
    }
    // No element starts at the connector, so it can still be the end of the chain. On an open
    // strip this sets previous to the tail and returns null, so a null result alone does not mean
    // that nothing was found.
    if (connector != GetLastPoint()) {
        return nullptr;
    }
    if (previous != nullptr) {
        *previous = this->GetTail();
    }
    const bool closed = IsClosed();
    if (next != nullptr) {
        *next = closed ? this->GetHead() : nullptr;
    }
    return closed ? this->GetHeadPosition() : nullptr;
}

template <typename L, typename P>
void StripBase<L, P>::FindAdjacentElems(POSITION connPos, POSITION* previous, POSITION* next) const
{
    POSITION starting = FindElemEnd(connPos, true);
    POSITION before = nullptr;
    if (starting != nullptr) {
        before = starting;
        this->GetPrev(before);
    } else {
        // No element starts here, as at the last connector of an open strip, so the predecessor is
        // sought by its end instead.
        before = FindElemEnd(connPos, false);
    }
    if (next != nullptr) {
        *next = starting;
    }
    if (previous != nullptr) {
        *previous = before;
    }
}

// Scans from the head when matching starts and from the tail when matching ends. The position is
// saved before Next moves it, because the match belongs to the element just read.
template <typename L, typename P>
POSITION StripBase<L, P>::FindElemEnd(POSITION connPos, bool start) const
{
    if (connPos == nullptr || this->IsEmpty()) {
        return nullptr;
    }
    const P* connector = m_listConn.GetAt(connPos);
    POSITION pos = start ? this->GetHeadPosition() : this->GetTailPosition();
    while (pos != nullptr) {
        POSITION here = pos;
        L* element = this->Next(pos, start);
        if ((start ? element->GetP() : element->GetQ()) == connector) {
            return here;
        }
    }
    return nullptr;
}

// Searches from the tail, so if several elements end at the connector the one latest in the list
// is found. The output is cleared first and is therefore null after a failed search.
template <typename L, typename P>
POSITION StripBase<L, P>::FindPrevElement(const P* connector, L** found) const
{
    if (found != nullptr) {
        *found = nullptr;
    }
    for (POSITION pos = this->GetTailPosition(); pos != nullptr;) {
        POSITION here = pos;
        L* element = this->GetPrev(pos);
        if (element->GetQ() == connector) {
            if (found != nullptr) {
                *found = element;
            }
            return here;
        }
    }
    return nullptr;
}

// Finds where the chain really begins when the list order is rotated. For C-D, A-B, B-C the walk
// back from C-D passes B-C and A-B without a break; D does not lead into A, so the position of A-B
// is returned. A closed loop has no natural beginning and keeps the list head.
template <typename L, typename P>
POSITION StripBase<L, P>::GetHeadPosnGeom() const
{
    const int count = this->GetCount();
    if (count <= 1) {
        return this->GetHeadPosition();
    }
    // Walk backward from the head while each element ends where its successor starts; the chain
    // starts just after the first element that does not.
    POSITION pos = this->GetHeadPosition();
    const P* successorStart = this->GetHead()->GetP();
    for (int link = 1; link < count; ++link) {
        pos = StepElement(pos, false, true);
        const L* element = this->GetAt(pos);
        if (element->GetQ() == nullptr || element->GetQ() != successorStart) {
            // The element at pos does not lead into its successor, so the successor begins the
            // chain. If the tail already fails to meet the head, this wraps back to the head.
            return StepElement(pos, true, true);
        }
        successorStart = element->GetP();
    }
    // Every backward link holds: the chain runs from the head's successor round to the head, and
    // is a closed loop when the head also leads into its successor.
    POSITION afterHead = StepElement(this->GetHeadPosition(), true, true);
    const P* headEnd = this->GetHead()->GetQ();
    if (headEnd != nullptr && headEnd == this->GetAt(afterHead)->GetP()) {
        return this->GetHeadPosition();
    }
    return afterHead;
}

// Appends to the caller's list without clearing it. Each element contributes its start, and the
// tail's end is added unless it is the head's start, which would list the joint of a loop twice.
template <typename L, typename P>
void StripBase<L, P>::ListPoints(TWPtrList<P>& points) const
{
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        if (P* start = this->GetNext(pos)->GetP()) {
            points.AddTail(start);
        }
    }
    if (!this->IsEmpty()) {
        P* end = this->GetTail()->GetQ();
        if (end != this->GetHead()->GetP()) {
            points.AddTail(end);
        }
    }
}

// A stored true or false wins over the geometry; the ends are compared only while the state is
// undecided. A strip marked open therefore stays open even when its ends meet.
template <typename L, typename P>
bool StripBase<L, P>::IsClosed() const
{
    if (m_eClosed == eTriFalse || m_eClosed == eTriTrue) {
        return m_eClosed == eTriTrue;
    }
    return IsClosedGeom();
}

template <typename L, typename P>
bool StripBase<L, P>::IsClosedGeom() const
{
    if (this->IsEmpty()) {
        return false;
    }
    const L* head = this->GetHead();
    const L* tail = this->GetTail();
    return head != nullptr && tail != nullptr && head->GetP() == tail->GetQ();
}

template <typename L, typename P>
bool StripBase<L, P>::IsClosedEx() const
{
    if (this->IsEmpty() || this->GetHead() == nullptr || this->GetTail() == nullptr) {
        return false;
    }
    const L* head = this->GetHead();
    const L* tail = this->GetTail();
    // Two elements that share one connector merely form a chain, so both ends must coincide, in
    // opposite or equal direction. From three elements on, one connector shared by head and tail
    // is enough, whichever way they are turned.
    if (this->GetCount() < 3) {
        const bool crossed = head->GetP() == tail->GetQ() && head->GetQ() == tail->GetP();
        const bool parallel = head->GetP() == tail->GetP() && head->GetQ() == tail->GetQ();
        return crossed || parallel;
    }
    return head->GetP() == tail->GetP() || head->GetP() == tail->GetQ() || head->GetQ() == tail->GetP() ||
           head->GetQ() == tail->GetQ();
}

// Strict asks whether connectors are present, while the loose form asks whether the closed state
// has been decided and does not look at the connectors at all.
template <typename L, typename P>
bool StripBase<L, P>::IsPointStrip(bool strict) const
{
    if (!this->IsEmpty()) {
        return false;
    }
    return strict ? !m_listConn.IsEmpty() : (m_eClosed == eTriFalse || m_eClosed == eTriTrue);
}

template <typename L, typename P>
bool StripBase<L, P>::IsEnd(const P* connector) const
{
    return !IsClosed() && connector != nullptr && (connector == GetFirstPoint() || connector == GetLastPoint());
}

template <typename L, typename P>
bool StripBase<L, P>::IsLinked(bool anyOrientation, bool quick) const
{
    if (this->IsEmpty()) {
        return true;
    }
    return quick ? IsLinkedQuick() : IsLinkedFull(anyOrientation);
}

// Compares neighbouring elements without consulting the connectors. The joint from tail back to
// head is not examined, and a single element passes.
template <typename L, typename P>
bool StripBase<L, P>::IsLinkedQuick() const
{
    POSITION pos = this->GetHeadPosition();
    const L* previous = this->GetNext(pos);
    while (pos != nullptr) {
        const L* element = this->GetNext(pos);
        if (element->GetP() != previous->GetQ()) {
            return false;
        }
        previous = element;
    }
    return true;
}

// Walks elements and connectors side by side, the elements from the geometric start and the
// connectors from their list head. Both walks are cyclic so that a rotated element list and the
// last connector of a loop need no special index.
template <typename L, typename P>
bool StripBase<L, P>::IsLinkedFull(bool anyOrientation) const
{
    const int count = this->GetCount();
    if (m_listConn.GetCount() < count) {
        return false;
    }
    const POSITION start = GetHeadPosnGeom();
    if (start == nullptr) {
        return true;
    }
    auto isEndOf = [](const P* c, const L* e) { return c == e->GetP() || c == e->GetQ(); };
    const bool twoElementLoop = count == 2 && IsClosed();
    POSITION pos = start;
    POSITION connPos = m_listConn.GetHeadPosition();
    const P* previousEnd = nullptr;
    for (int i = 0; i < count; ++i) {
        const POSITION here = pos;
        const L* element = this->GetNextCyclic(pos);
        const P* connector = m_listConn.GetNextCyclic(connPos);
        const P* nextConnector = m_listConn.GetAt(connPos);
        // The cyclic step has already moved connPos on, so this reads the connector where the
        // element should end; for the last element of a loop it is the first connector again.
        if (anyOrientation) {
            if (!isEndOf(connector, element) || !isEndOf(nextConnector, element) || element->GetQ() == nullptr) {
                return false;
            }
        } else {
            if (twoElementLoop && here == this->GetTailPosition()) {
                return true;
            }
            if (element->GetP() != connector || (i > 0 && element->GetP() != previousEnd)) {
                return false;
            }
            if (element->GetQ() == nullptr || element->GetQ() != nextConnector) {
                return false;
            }
        }
        previousEnd = element->GetQ();
    }
    if (IsClosedGeom() || anyOrientation || previousEnd == nullptr) {
        return true;
    }
    // Rejects surplus connectors on an open chain: with 2 elements and 4 connectors, the chain
    // ends at the third while the list ends at the fourth.
    return previousEnd == m_listConn.GetTail();
}

// Accepts n connectors for a closed strip or n + 1 for an open one, so 3 elements need 3 or 4. A
// strip without elements passes whatever its connectors are.
template <typename L, typename P>
bool StripBase<L, P>::IsValidMin(bool anyOrientation) const
{
    const int n = this->GetCount();
    const int m = m_listConn.GetCount();
    if (n == 0) {
        return true;
    }
    if ((m != n && m != n + 1) || !IsLinked(anyOrientation, false)) {
        return false;
    }
    // An open count must not hide a closed chain.
    return m == n || n < 2 || !IsClosedGeom();
}

template <typename L, typename P>
bool StripBase<L, P>::IsValid() const
{
    if (!IsValidMin(false)) {
        return false;
    }
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        const L* element = this->GetNext(pos);
        if (element == nullptr || !element->IsValid()) {
            return false;
        }
    }
    return true;
}

// Makes the connector list follow the elements: surplus ends are trimmed, then one cursor walks
// the list in step with the elements, overwriting wrong entries and appending absent ones.
// Elements A-B, B-C with connectors A, X become A, B, C.
template <typename L, typename P>
void StripBase<L, P>::UpdateState(bool /*unused*/)
{
    if (this->IsEmpty()) {
        // A single connector survives without elements, since it can stand for a lone point; two
        // or more are dropped.
        if (m_listConn.GetCount() >= 2) {
            m_listConn.RemoveAll();
        }
        return;
    }
    P* const chainStart = this->GetHead()->GetP();
    P* const chainEnd = this->GetTail()->GetQ();
    if (!m_listConn.IsEmpty()) {
        // Trim connectors listed before the chain's start and after its end.
        POSITION startPos = chainStart == nullptr ? nullptr : m_listConn.Find(chainStart);
        while (startPos != nullptr && m_listConn.GetHeadPosition() != startPos) {
            m_listConn.RemoveHead();
        }
        // In a loop the chain's end is also its start, so this trims the list back to its first
        // entry. For A, B, C only A is left, and the walk below appends B and C again.
        POSITION endPos = chainEnd == nullptr ? nullptr : m_listConn.Find(chainEnd);
        while (endPos != nullptr && m_listConn.GetTailPosition() != endPos) {
            m_listConn.RemoveTail();
        }
    }
    POSITION cursor = m_listConn.GetHeadPosition();
    L* previous = nullptr;
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        L* element = this->GetNext(pos);
        P* start = element->GetP();
        if (start != nullptr) {
            if (cursor == nullptr) {
                cursor = m_listConn.AddTail(start);
            } else if (m_listConn.GetAt(cursor) != start) {
                m_listConn.SetAt(cursor, start);
            }
        }
        // An element without an end is joined to the start of the one after it, which closes gaps
        // between neighbours but leaves the tail's end alone.
        if (previous != nullptr && previous->GetQ() == nullptr) {
            previous->SetQ(start);
        }
        if (cursor == nullptr) {
            break;
        }
        m_listConn.GetNext(cursor);
        previous = element;
    }
    // The cursor now stands on the slot after the last start. An open chain needs its end there; a
    // loop does not, as its end is already the first connector.
    if (chainStart != nullptr && chainEnd != nullptr && chainStart != chainEnd) {
        if (cursor == nullptr) {
            m_listConn.AddTail(chainEnd);
        } else if (m_listConn.GetAt(cursor) != chainEnd) {
            m_listConn.SetAt(cursor, chainEnd);
        }
    }
}

template <typename L, typename P>
void StripBase<L, P>::UpdateStripEnd(bool first)
{
    if (this->IsEmpty()) {
        return;
    }
    P* end = first ? this->GetHead()->GetP() : this->GetTail()->GetQ();
    if (m_listConn.IsEmpty()) {
        m_listConn.AddTail(end);
        return;
    }
    if (GetEndConnector(first) == end) {
        return;
    }
    // The number of elements the present connectors can serve. With 3 elements on an open strip, 3
    // connectors serve 2, so the end is added; 4 connectors serve 3, so the outer entry is
    // replaced instead.
    const int expected = IsClosed() ? m_listConn.GetCount() : m_listConn.GetCount() - 1;
    if (expected < this->GetCount()) {
        if (first) {
            m_listConn.AddHead(end);
        } else {
            m_listConn.AddTail(end);
        }
    } else {
        m_listConn.SetAt(first ? m_listConn.GetHeadPosition() : m_listConn.GetTailPosition(), end);
    }
}

} // namespace svgeom
