/*
 * Builds one strip's lists from another's, whole, in part or rotated, by walking the elements and
 * bringing the connector list into line with them. Splitting takes two steps: `MovePart` has
 * `CopyPart` list the wanted side here, then `RemovePart` unlists it at the source. `MakeFirst`
 * and `AdjustHead` work in a temporary strip that `TakeOver` copies back; this makes new list
 * nodes, so positions taken earlier no longer hold. `RemovePart` and `MakePointStrip` ask whether
 * the strip is closed before they drop elements.
 */
#pragma once
/// Copying, splitting and reordering of `StripBase`. Copies are shallow: the target lists the same
/// member objects as the source.

#include "strip_base.h"

#include <vector>

namespace svgeom {

template <typename L, typename P>
void StripBase<L, P>::TakeOver(StripBase& temp)
{
    // `Copy` appends elements, so callers empty this strip first; otherwise the old and the new
    // order would both be listed.
    Copy(temp);
    temp.RemoveAll();
}

template <typename L, typename P>
void StripBase<L, P>::Copy(const StripBase& source, POSITION from, POSITION to)
{
    // A point strip replaces what is listed here and brings its closed state along, while the
    // element path below appends and leaves `m_eClosed` alone.
    if (source.IsPointStrip(true)) {
        RemoveAll();
        m_listConn.AddTail(source.m_listConn);
        m_eClosed = source.m_eClosed;
        return;
    }
    const bool closed = source.IsClosed();
    POSITION pos = from == nullptr ? source.GetHeadPosition() : from;
    const L* last = nullptr;
    // The count bounds the walk, so a range whose `to` is not met ends after one round at the
    // latest.
    for (int taken = 0; pos != nullptr && taken < source.GetCount(); ++taken) {
        POSITION here = pos;
        L* element = source.GetNext(pos);
        this->AddTail(element);
        if (element->GetP() != nullptr) {
            m_listConn.AddTail(element->GetP());
        }
        last = element;
        if (here == to) {
            break;
        }
        // With four elements in a loop, the range from 3 to 1 takes 3, 0, 1. Without a `to` the
        // walk ends at the tail.
        if (pos == nullptr && closed && to != nullptr) {
            pos = source.GetHeadPosition();
        }
    }
    if (last == nullptr || last->GetQ() == nullptr) {
        return;
    }
    const bool startsInside = from != nullptr && from != source.GetHeadPosition();
    const bool endsInside = to != nullptr && to != source.GetTailPosition();
    // Only starts have been listed so far. A whole loop needs no more, because its last end is its
    // first start. Any other range does: elements 3, 0, 1 of a loop of four list connectors 3, 0,
    // 1 and now 2.
    if (!closed || startsInside || endsInside) {
        m_listConn.AddTail(last->GetQ());
    }
}

template <typename L, typename P>
void StripBase<L, P>::CopyElements(const StripBase& source)
{
    this->AddTail(source);
    m_listConn.AddTail(source.m_listConn);
}

template <typename L, typename P>
POSITION StripBase<L, P>::CopyInGeomOrder(const StripBase& source)
{
    const POSITION head = source.GetHeadPosnGeom();
    if (head == nullptr) {
        return nullptr;
    }
    // The old members are destroyed here, so this strip must not share any with the source.
    ClearLists();
    POSITION pos = head;
    const L* previous = nullptr;
    for (int i = 0; i < source.GetCount(); ++i) {
        L* element = source.GetNextCyclic(pos);
        if (previous != nullptr && element->GetP() != previous->GetQ()) {
            break; // the chain is broken here
        }
        this->AddTail(element);
        if (element->GetP() != nullptr) {
            m_listConn.AddTail(element->GetP());
        }
        previous = element;
    }
    // A chain that returns to its first start keeps n connectors; an open one gets its end as
    // number n + 1.
    if (previous != nullptr && previous->GetQ() != nullptr && previous->GetQ() != this->GetHead()->GetP()) {
        m_listConn.AddTail(previous->GetQ());
    }
    // The position belongs to the source's list, not to this one.
    return head;
}

template <typename L, typename P>
bool StripBase<L, P>::CopyPart(const P* connector, const StripBase* source, bool before)
{
    if (source == nullptr || connector == nullptr || source->m_listConn.Find(connector) == nullptr) {
        return false;
    }
    // The source must be another strip, since its own lists would be emptied here before they are
    // read.
    RemoveAll();
    if (before) {
        for (POSITION pos = source->GetHeadPosition(); pos != nullptr;) {
            L* element = source->GetNext(pos);
            if (element->GetP() == connector) {
                break;
            }
            this->AddTail(element);
        }
    } else {
        L* endingThere = nullptr;
        source->FindAdjoinedElements(connector, &endingThere, nullptr);
        // In a loop the tail element ends at the head connector, which would stop the backward
        // walk at once. With null, the whole strip counts as lying after its head connector.
        if (connector == source->m_listConn.GetHead()) {
            endingThere = nullptr;
        }
        for (POSITION pos = source->GetTailPosition(); pos != nullptr;) {
            L* element = source->GetPrev(pos);
            if (element == endingThere) {
                break;
            }
            this->AddHead(element);
        }
    }
    UpdateState();
    return true;
}

template <typename L, typename P>
bool StripBase<L, P>::RemovePart(const P* connector, bool before)
{
    if (connector == nullptr || m_listConn.Find(connector) == nullptr) {
        return false;
    }
    const bool closed = IsClosed();
    if (before) {
        L* endingThere = nullptr;
        if (FindPrevElement(connector, &endingThere) == nullptr) {
            return connector == m_listConn.GetHead();
        }
        // Elements and connectors leave in step: for connector 2 of an open strip, elements 0 and
        // 1 go with connectors 0 and 1, and connector 2 becomes the head.
        for (bool removed = false; !removed && !this->IsEmpty();) {
            removed = this->RemoveHead() == endingThere;
            if (!m_listConn.IsEmpty()) {
                m_listConn.RemoveHead();
            }
        }
        OpenAfterRemoval(closed);
        return true;
    }
    POSITION startingPos = FindAdjoinedElements(connector, nullptr, nullptr);
    if (startingPos == nullptr || this->GetAt(startingPos)->GetP() != connector) {
        return connector == m_listConn.GetTail();
    }
    const L* startingThere = this->GetAt(startingPos);
    // A closed chain has no separate last connector to drop with its last element.
    bool keepConnector = IsClosedGeom();
    // Cutting a loop of four at connector 2 drops element 3 alone, then element 2 with connector
    // 3. Elements 0 and 1 keep connectors 0, 1 and 2.
    for (bool removed = false; !removed && !this->IsEmpty();) {
        removed = this->RemoveTail() == startingThere;
        if (!keepConnector && !m_listConn.IsEmpty()) {
            m_listConn.RemoveTail();
        }
        keepConnector = false;
    }
    OpenAfterRemoval(closed);
    return true;
}

template <typename L, typename P>
void StripBase<L, P>::OpenAfterRemoval(bool wasClosed)
{
    if (wasClosed) {
        MarkOpened();
        UpdateState(); // the open chain needs its end connector listed too
    }
}

template <typename L, typename P>
bool StripBase<L, P>::MovePart(const P* connector, StripBase* source, bool before)
{
    // `CopyPart` rejects an unlisted connector before it changes anything, so a refusal leaves
    // both strips as they were.
    if (source == nullptr || !CopyPart(connector, source, before)) {
        return false;
    }
    source->RemovePart(connector, before);
    return true;
}

template <typename L, typename P>
void StripBase<L, P>::MoveCyclic(StripBase& source, POSITION from, POSITION to)
{
    if (from == nullptr) {
        return;
    }
    // Decided before the move, which changes the source's head and tail. Taking elements 1 and 2
    // from a loop of five leaves 0, 3, 4, whose chain starts at 3, so the source needs reordering
    // and not just a connector update.
    const bool inner = from != source.GetHeadPosition() && to != source.GetTailPosition();
    ElementList::MoveCyclic(source, from, to);
    UpdateState();
    if (!source.IsEmpty()) {
        source.MarkOpened(); // a loop that lost part of its chain is open
    }
    if (inner) {
        source.AdjustHead();
    } else {
        source.UpdateState();
    }
}

template <typename L, typename P>
ETri StripBase<L, P>::MakeFirst(const P* connector)
{
    if (connector == nullptr || !IsClosed()) {
        return eTriFalse;
    }
    if (IsConnector()) {
        return connector == GetFirstPoint() ? eTriUndef : eTriFalse;
    }
    POSITION connPos = m_listConn.Find(connector);
    if (connPos == nullptr) {
        return eTriFalse;
    }
    POSITION previous = nullptr;
    POSITION starting = nullptr;
    FindAdjacentElems(connPos, &previous, &starting);
    if (previous == nullptr) {
        return eTriUndef; // the strip starts there already
    }
    if (starting == nullptr) {
        return eTriFalse;
    }
    StripBase rotated;
    // Moving from the starting element round to the one before it takes the whole loop, already in
    // its new order.
    rotated.MoveCyclic(*this, starting, previous);
    RemoveAll();
    TakeOver(rotated);
    return eTriTrue;
}

template <typename L, typename P>
void StripBase<L, P>::AdjustHead()
{
    if (IsValid()) {
        return;
    }
    StripBase ordered;
    ordered.CopyInGeomOrder(*this);
    RemoveAll();
    TakeOver(ordered);
}

template <typename L, typename P>
bool StripBase<L, P>::AdjustHeadOptimized()
{
    if (this->IsEmpty() || m_listConn.IsEmpty()) {
        return false;
    }
    const P* start = this->GetHead()->GetP();
    if (m_listConn.GetHead() == start || m_listConn.GetTail() != start) {
        return false;
    }
    // Mends a connector list that is off by one place: 1, 2, 3, 0 under a head element starting at
    // 0 becomes 0, 1, 2, 3.
    m_listConn.AddHead(m_listConn.RemoveTail());
    return true;
}

template <typename L, typename P>
void StripBase<L, P>::MakePointStrip()
{
    if (this->IsEmpty()) {
        return;
    }
    // The state has to be stored while the elements are still there to tell it.
    m_eClosed = IsClosed() ? eTriTrue : eTriFalse;
    ElementList::RemoveAll();
}

} // namespace svgeom
