/*
 * Reorders, copies, builds and simplifies strips while keeping the element order and the connector
 * order in step. Strips that consist of connectors alone take their own path in Reverse and
 * Replicate, and are the input from which CreateElements builds a chain. RemoveFolded repeatedly
 * calls RemoveFirstFold until no connector sequence doubles back on itself. Since closed strips
 * share one connector between tail and head, the closed state is settled before members are moved
 * or linked.
 */
#pragma once
/// Reordering of `Strip` that turns, replicates or creates members.

#include "strip.h"

#include <vector>

namespace svgeom {

template <typename L, typename P>
void Strip<L, P>::Reverse(bool turnElements)
{
    if (this->IsEmpty()) {
        // A strip without elements, whatever its closed state, reverses its connectors.
        std::vector<P*> connectors;
        while (!this->m_listConn.IsEmpty()) {
            connectors.push_back(this->m_listConn.RemoveTail());
        }
        for (P* connector : connectors) {
            this->m_listConn.AddTail(connector);
        }
        return;
    }
    Base reversed;
    // The state is fixed while the old order is intact. Reversing the list without turning the
    // elements separates the matching ends, so a loop could no longer be recognised by its
    // geometry.
    reversed.SetClosed(this->IsClosed() ? eTriTrue : eTriFalse);
    for (POSITION pos = this->GetTailPosition(); pos != nullptr;) {
        L* element = this->GetPrev(pos);
        if (turnElements) {
            element->Reverse();
        }
        reversed.AddTail(element);
    }
    this->RemoveAll();
    this->TakeOver(reversed);
}

template <typename L, typename P>
void Strip<L, P>::ReverseElements()
{
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        this->GetNext(pos)->Reverse();
    }
}

// Makes new members, starting at the given position or at the head. The source must be another
// strip, because this one is cleared before the source is read. A closed A-B-C copied from the
// head gives 3 elements and 3 connectors; copied from its second element it gives an open strip of
// 2 elements and 3 connectors.
template <typename L, typename P>
void Strip<L, P>::Replicate(const Strip& source, POSITION from)
{
    this->ClearAll();
    if (source.m_listConn.IsEmpty()) {
        return;
    }
    if (source.IsEmpty()) {
        if (from != nullptr && source.IsPointStrip(false)) {
            return;
        }
        for (POSITION pos = source.m_listConn.GetHeadPosition(); pos != nullptr;) {
            this->m_listConn.AddTail(new P(*source.m_listConn.GetNext(pos)));
        }
        this->m_eClosed = source.m_eClosed;
        return;
    }
    const bool fromHead = from == nullptr || from == source.GetHeadPosition();
    L* previous = nullptr;
    const L* sourceLast = nullptr;
    for (POSITION pos = fromHead ? source.GetHeadPosition() : from; pos != nullptr;) {
        L* sourceElement = source.GetNext(pos);
        L* copy = static_cast<L*>(sourceElement->Create(eLineCreateStart));
        if (copy == nullptr) {
            break; // the element type cannot replicate itself
        }
        this->AddTail(copy);
        P* start = copy->GetP();
        this->m_listConn.AddTail(start);
        if (previous != nullptr) {
            // Each copy is created with its start, so its end can be tied only once the next copy
            // exists; the final end is tied after the loop.
            previous->SetQRef(start);
        }
        copy->CopyState(*sourceElement);
        if (start != nullptr && sourceElement->GetP() != nullptr) {
            start->Copy(*sourceElement->GetP());
        }
        previous = copy;
        sourceLast = sourceElement;
    }
    if (previous == nullptr) {
        return;
    }
    P* last = nullptr;
    if (!source.IsClosed() || !fromHead) {
        // The copy ends where the last copied element ends.
        last = new P;
        if (sourceLast->GetQ() != nullptr) {
            last->Copy(*sourceLast->GetQ());
        }
        this->m_listConn.AddTail(last);
    } else {
        // A loop copied whole ends on its own first connector, so no extra connector is made.
        last = this->m_listConn.GetHead();
    }
    previous->SetQRef(last);
    // A part of a loop is not itself a loop, so the source's state is taken over only for a copy
    // from the head.
    if (fromHead) {
        this->m_eClosed = source.m_eClosed;
    }
}

// Builds elements over the existing connectors: 4 connectors give 3 elements when open and 4 when
// closed. The elements lie in one array, so they cannot be deleted singly; the returned pointer is
// what releases the whole block, once the strip no longer lists them.
template <typename L, typename P>
L* Strip<L, P>::CreateElements()
{
    constexpr int kMinConnectors = 2;
    const int count = this->m_listConn.GetCount();
    if (!this->IsPointStrip(false) || count < kMinConnectors) {
        return nullptr;
    }
    const bool closed = this->m_eClosed == eTriTrue;
    L* block = new L[count];
    int index = 0;
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr; ++index) {
        P* connector = this->m_listConn.GetNext(pos);
        if (index < count - 1 || closed) {
            block[index].SetP(connector);
        }
        if (index > 0) {
            block[index - 1].SetQ(connector);
        } else if (closed) {
            block[count - 1].SetQ(connector);
        }
    }
    // The array has one entry per connector, but on an open strip the last one has no start or end
    // set and stays out of the list.
    const int linked = closed ? count : count - 1;
    for (int i = 0; i < linked; ++i) {
        this->AddTail(&block[i]);
    }
    return block;
}

// Finds the first place where the strip goes out to a connector and straight back, and cuts it
// away. In A, B, C, B, D the window B, C, B loses C and the second B together with elements 1 and
// 2, leaving A, B, D.
template <typename L, typename P>
bool Strip<L, P>::RemoveFirstFold(TWPtrList<P>* removed)
{
    const bool closed = this->IsClosed();
    std::vector<POSITION> connectors;
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr; this->m_listConn.GetNext(pos)) {
        connectors.push_back(pos);
    }
    std::vector<POSITION> elements;
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr; this->GetNext(pos)) {
        elements.push_back(pos);
    }
    const int m = static_cast<int>(connectors.size());
    const int n = static_cast<int>(elements.size());
    // Windows of three connectors, starting at `first`; a closed strip's windows run cyclically,
    // beginning with (last, first, second).
    const int windowCount = closed ? m : m - 2;
    for (int w = 0; w < windowCount; ++w) {
        const int first = closed ? (w + m - 1) % m : w;
        const int middle = (first + 1) % m;
        const int third = (first + 2) % m;
        if (this->m_listConn.GetAt(connectors[first]) != this->m_listConn.GetAt(connectors[third])) {
            continue;
        }
        // The third connector is the same object as the first, which stays in the strip, so the
        // caller must not destroy everything it receives here.
        if (removed != nullptr) {
            removed->AddTail(this->m_listConn.GetAt(connectors[middle]));
            removed->AddTail(this->m_listConn.GetAt(connectors[third]));
        }
        this->m_listConn.RemoveAt(connectors[middle]);
        this->m_listConn.RemoveAt(connectors[third]);
        if (n > 0) {
            this->RemoveAt(elements[first % n]);
            this->RemoveAt(elements[middle % n]);
        }
        return true;
    }
    return false;
}

template <typename L, typename P>
bool Strip<L, P>::RemoveFolded(TWPtrList<P>* removed)
{
    // With two connectors a cyclic window would compare an entry with itself and report a fold.
    // Above that, each success removes two entries, so the loop ends; A, B, C, B, A shrinks to A,
    // B, A and then to A.
    constexpr int kMinFoldConnectors = 3;
    bool any = false;
    while (this->m_listConn.GetCount() >= kMinFoldConnectors && RemoveFirstFold(removed)) {
        any = true;
    }
    return any;
}

} // namespace svgeom
