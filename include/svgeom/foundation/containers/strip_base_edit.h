/*
 * Edits the element list and the connector list together, so that an open strip of n elements
 * keeps n + 1 connectors and a closed one n. Members are compared by pointer, and joining relies
 * on two strips sharing the connector object where they meet. Edits that open a loop finish with
 * `MarkOpened`, and where the order or the connectors may be off they call `AdjustHead` or
 * `UpdateState`. Deleting, replacing and clearing destroy members, after taking them out of the
 * lists; the remove operations only unlist them.
 */
#pragma once
/// The list-level edits of `StripBase`: adding, joining, closing, deleting, removing ranges,
/// replacing and emptying, and the archive form.

#include "strip_base.h"

#include <unordered_set>
#include <vector>

namespace svgeom {

template <typename L, typename P>
template <typename T>
void StripBase<L, P>::SerializeList(CArchive& ar, TWPtrList<T>& list)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::size_t>(list.GetCount()));
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            ar.WriteObject(list.GetNext(pos));
        }
        return;
    }
    // A reference takes at least its two-byte tag.
    constexpr std::size_t kMinReferenceSize = 2;
    const std::size_t count = ar.ReadCountBounded(kMinReferenceSize);
    for (std::size_t i = 0; i < count; ++i) {
        // Reading against the class of T is what allows the static cast below. Objects are
        // appended, so entries already in the list stay, as do those read before an exception.
        CObject* object = ar.ReadObject(StripMemberClass<T>());
        if (object == nullptr) {
            throw CArchiveException(CArchiveException::badClass, "a strip member is missing");
        }
        list.AddTail(static_cast<T*>(object));
    }
}

template <typename L, typename P>
void StripBase<L, P>::Serialize(CArchive& ar)
{
    // Only elements are archived. The connector list and `m_eClosed` are not touched, so after
    // loading `UpdateState` is needed to list the connectors.
    SerializeList(ar, static_cast<ElementList&>(*this));
}

template <typename L, typename P>
POSITION StripBase<L, P>::AddElem(L* element, bool atTail)
{
    // Only the end being added to is compared; an element listed elsewhere in the strip is not
    // noticed. The caller also provides that the element meets the strip there.
    if (element == nullptr || element == GetEndElem(!atTail)) {
        return nullptr;
    }
    if (atTail) {
        // An open strip already lists this start as its last connector. A closed one does not
        // repeat its first connector at the tail, so the start is added to keep n + 1 entries once
        // the loop is extended.
        if (element->GetP() != nullptr && (m_listConn.IsEmpty() || (IsClosed() && !this->IsEmpty()))) {
            m_listConn.AddTail(element->GetP());
        }
        const P* first = GetFirstPoint();
        POSITION pos = this->AddTail(element);
        // An end equal to the first point closes the strip and is not listed twice: adding 2→0 to
        // connectors 0, 1, 2 leaves three connectors for three elements.
        if (element->GetQ() != nullptr && element->GetQ() != first) {
            m_listConn.AddTail(element->GetQ());
        }
        return pos;
    }
    if (m_listConn.IsEmpty() && element->GetQ() != nullptr) {
        m_listConn.AddTail(element->GetQ());
    }
    POSITION pos = this->AddHead(element);
    if (P* start = element->GetP()) {
        // With connectors 1, 2, 0 and a new head element 0→1, connector 0 moves from tail to head,
        // giving 0, 1, 2.
        if (start == GetLastPoint()) {
            m_listConn.AddHead(m_listConn.RemoveTail()); // the strip closes
        } else {
            m_listConn.AddHead(start);
        }
    }
    return pos;
}

template <typename L, typename P>
POSITION StripBase<L, P>::Extend(StripBase* other, bool keepOtherConnector, bool tryOtherFirst)
{
    const P* thisEnd = GetLastPoint();
    const P* otherStart = other->GetFirstPoint();
    // A missing end on either side does not prevent joining; only two different connectors do.
    if (thisEnd != nullptr && otherStart != nullptr && thisEnd != otherStart) {
        if (!tryOtherFirst) {
            return nullptr;
        }
        const P* otherEnd = other->GetLastPoint();
        const P* thisStart = GetFirstPoint();
        if (otherEnd != nullptr && thisStart != nullptr && otherEnd != thisStart) {
            return nullptr;
        }
        StripBase joined;
        joined.CopyElements(*other);
        // The roles are swapped in this call, so the flag is inverted to keep the same strip's
        // connector at the joint. Only entries of `other` were copied, so in this branch it still
        // lists its members, unlike in the direct join below.
        joined.Extend(this, !keepOtherConnector, false);
        RemoveAll();
        CopyElements(joined);
        joined.RemoveAll();
        return this->GetHeadPosition();
    }
    const P* thisStart = GetFirstPoint();
    // Must be worked out before the join, which takes the lists of `other` apart.
    const bool closesLoop = thisStart != nullptr && other->GetLastPoint() == thisStart;
    POSITION oldTail = this->GetTailPosition();
    // The other strip's nodes move over, so that their positions stay valid.
    ElementList::Extend(other);
    // The joint is listed in both strips and one entry has to go: two elements with three
    // connectors and three with four make five with six.
    if (!other->m_listConn.IsEmpty()) {
        if (!keepOtherConnector) {
            other->m_listConn.RemoveHead();
        } else if (!m_listConn.IsEmpty()) {
            m_listConn.RemoveTail();
        }
        m_listConn.Extend(&other->m_listConn);
    }
    // Connectors 0, 1, 2 joined with 2, 3, 0 give 0, 1, 2, 3, 0; without the last entry, four
    // remain for four elements. `m_eClosed` is left as it was.
    if (closesLoop && !m_listConn.IsEmpty()) {
        m_listConn.RemoveTail(); // the repeat of the first connector
    }
    // The result is the first element that came from `other`, or null when it brought none to a
    // strip that had elements.
    return oldTail == nullptr ? this->GetHeadPosition() : StepElement(oldTail, true, false);
}

template <typename L, typename P>
L* StripBase<L, P>::CloseLoop()
{
    if (this->IsEmpty()) {
        constexpr int kMinLoopConnectors = 3;
        // Without elements only the closed state can change, and the result is null even when it
        // does.
        if (IsPointStrip(false) && m_listConn.GetCount() >= kMinLoopConnectors) {
            m_eClosed = eTriTrue;
        }
        return nullptr;
    }
    if (IsClosedGeom()) {
        return nullptr;
    }
    // Both ends are listed already, so no connector is added: three elements with four connectors
    // become four with four.
    L* closing = new L(eLineCreateNoEnds);
    closing->SetP(this->GetTail()->GetQ());
    closing->SetQ(this->GetHead()->GetP());
    this->AddTail(closing);
    if (m_eClosed == eTriFalse) {
        m_eClosed = eTriTrue;
    }
    return closing;
}

template <typename L, typename P>
void StripBase<L, P>::CloseLoop(L* closing)
{
    // The element must already run from the tail's end to the head's start; neither its ends nor
    // the connector list are adjusted.
    this->AddTail(closing);
    if (m_eClosed == eTriFalse) {
        m_eClosed = eTriTrue;
    }
}

template <typename L, typename P>
bool StripBase<L, P>::CloseLoop(StripBase* other)
{
    // The answer is not looked at: if the ends do not meet, nothing is joined and this strip
    // closes on itself. If the join already closed the loop, no element is added.
    Extend(other, true, false);
    CloseLoop();
    return true;
}

template <typename L, typename P>
bool StripBase<L, P>::CloseLoop(StripBase* other, POSITION from, POSITION to)
{
    if (from == nullptr && to == nullptr) {
        return CloseLoop(other);
    }
    StripBase range;
    // The range shares its members with `other`, which keeps its own entries.
    range.Copy(*other, from, to);
    const bool closed = CloseLoop(&range);
    range.RemoveAll();
    return closed;
}

template <typename L, typename P>
bool StripBase<L, P>::Delete(L* element)
{
    POSITION pos = element == nullptr ? nullptr : this->Find(element);
    if (pos == nullptr) {
        return false;
    }
    const bool closed = IsClosed();
    const bool onlyElement = this->GetCount() == 1;
    const bool isHead = pos == this->GetHeadPosition();
    if (!closed) {
        if (isHead) {
            P* start = element->GetP();
            // The connector is unlisted and detached from the element before it is destroyed, so
            // that neither still points to it.
            RemoveConnectorEntries(start);
            element->SetP(nullptr);
            if (onlyElement) {
                P* end = element->GetQ();
                m_listConn.RemoveAll();
                element->SetQ(nullptr);
                // An element that starts and ends at the same connector must not have it destroyed
                // twice.
                if (end != start) {
                    DestroyStripMember(end);
                }
            }
            DestroyStripMember(start);
        } else if (pos == this->GetTailPosition()) {
            P* end = element->GetQ();
            RemoveConnectorEntries(end);
            element->SetQ(nullptr);
            DestroyStripMember(end);
        } else {
            return false; // an inner element of an open strip stays
        }
    }
    this->RemoveAt(pos);
    DestroyStripMember(element);
    // In a loop both connectors stay, as the neighbours still use them: four elements with four
    // connectors become three with four. Deleting element 2 leaves 0, 1, 3, whose chain starts at
    // 3, hence the reordering; without the head element the order is right already.
    if (closed) {
        if (!isHead) {
            AdjustHead();
        } else if (!onlyElement) {
            UpdateState();
        }
    }
    MarkOpened();
    return true;
}

template <typename L, typename P>
void StripBase<L, P>::RemoveConnectorEntries(const P* connector)
{
    if (connector == nullptr) {
        return;
    }
    // A connector may be listed more than once, and each search starts afresh because the found
    // node is gone.
    for (POSITION pos = m_listConn.Find(connector); pos != nullptr; pos = m_listConn.Find(connector)) {
        m_listConn.RemoveAt(pos);
    }
}

template <typename L, typename P>
void StripBase<L, P>::MarkOpened()
{
    // An undecided state stays undecided.
    if (m_eClosed == eTriTrue) {
        m_eClosed = eTriFalse;
    }
}

template <typename L, typename P>
bool StripBase<L, P>::RemoveElements(POSITION elemFrom, POSITION elemTo, POSITION connFrom, POSITION connTo,
                                     StripBase* rest, bool wrap)
{
    if (elemFrom == nullptr) {
        return false;
    }
    if (elemTo == nullptr) {
        elemTo = this->GetTailPosition();
    }
    const bool closed = IsClosed();
    if (connFrom != nullptr && connTo == nullptr) {
        // The default is the connector where the tail element ends, which in a loop is the head
        // connector.
        connTo = closed ? m_listConn.GetHeadPosition() : m_listConn.GetTailPosition();
    }
    const POSITION head = this->GetHeadPosition();
    const POSITION tail = this->GetTailPosition();
    bool inner = elemFrom != head && elemFrom != tail && elemTo != head && elemTo != tail;
    if (!closed && inner) {
        // An inner range of an open strip needs `rest` to receive the part behind it; without it
        // nothing changes.
        if (rest == nullptr) {
            return false;
        }
        rest->MovePart(this->GetAt(elemTo)->GetQ(), this, false);
        return true;
    }
    // Taken before the removal, which frees the node of `elemTo`.
    POSITION after = inner ? StepElement(elemTo, true, wrap) : nullptr;
    inner = inner && after != nullptr;
    this->RemoveCyclic(elemFrom, elemTo);
    if (inner) {
        // Removing elements 2 and 3 from a loop of six leaves 0, 1, 4, 5; the chain starts behind
        // the gap, so the order becomes 4, 5, 0, 1.
        this->MoveToHead(after, nullptr);
    }
    if (connFrom == nullptr) {
        m_listConn.RemoveAll();
        UpdateState();
    } else {
        // These tests compare with the present head and tail, so they come before any entry is
        // removed.
        const bool fromIsOpenHead = !closed && connFrom == m_listConn.GetHeadPosition();
        const bool toIsOpenTail = !closed && connTo == m_listConn.GetTailPosition();
        const bool toIsClosedHead = closed && connTo == m_listConn.GetHeadPosition();
        POSITION pos = connFrom;
        m_listConn.GetNextCyclic(pos);
        // Only connectors strictly between the two bounds go, because the bounds still end the
        // remaining chain. `pos` steps on before its old node is removed.
        while (pos != nullptr && pos != connTo && pos != connFrom) {
            POSITION here = pos;
            m_listConn.GetNextCyclic(pos);
            m_listConn.RemoveAt(here);
        }
        // At an end of an open strip no remaining element uses the bound, so it goes too.
        if (fromIsOpenHead) {
            m_listConn.RemoveAt(connFrom);
        }
        if (toIsOpenTail) {
            m_listConn.RemoveAt(connTo);
        } else if (!toIsClosedHead && connTo != m_listConn.GetTailPosition()) {
            // In the loop of six with bounds 2 and 4, the list 0, 1, 2, 4, 5 becomes 4, 5, 0, 1,
            // 2, matching the element order.
            m_listConn.MoveToHead(connTo, nullptr);
        }
    }
    if (closed) {
        MarkOpened(); // whatever range went, the rest is an open chain
    }
    return inner && closed;
}

template <typename L, typename P>
ETri StripBase<L, P>::RemoveElementsEx(POSITION elemFrom, POSITION elemTo, POSITION connFrom, POSITION connTo,
                                       StripBase* rest)
{
    if (elemFrom == nullptr) {
        return eTriFalse;
    }
    if (elemTo == nullptr) {
        elemTo = this->GetTailPosition();
    }
    const bool touchesEnd = elemFrom == this->GetHeadPosition() || elemFrom == this->GetTailPosition() ||
                            elemTo == this->GetHeadPosition() || elemTo == this->GetTailPosition();
    // The undecided answer tells the caller that the range was refused for want of `rest`, apart
    // from the false of a plain removal.
    if (!IsClosed() && !touchesEnd && rest == nullptr) {
        return eTriUndef;
    }
    return RemoveElements(elemFrom, elemTo, connFrom, connTo, rest, false) ? eTriTrue : eTriFalse;
}

template <typename L, typename P>
bool StripBase<L, P>::RemoveExternalRange(POSITION elemFirst, POSITION connFirst, POSITION elemSecond,
                                          POSITION connSecond)
{
    if (!IsClosed() || elemFirst == nullptr || elemSecond == nullptr) {
        return false;
    }
    // The complement is removed. To keep elements 1 to 3 of a loop of six, the range runs from 4
    // round to 0, and the connectors swap roles: the kept chain's end, 4, opens the gap and its
    // start, 1, closes it.
    POSITION from = StepElement(elemSecond, true, true);
    POSITION to = StepElement(elemFirst, false, true);
    return RemoveElements(from, to, connSecond, connFirst, nullptr, true);
}

template <typename L, typename P>
void StripBase<L, P>::RemoveHeadOrTail(bool head)
{
    if (!this->IsEmpty()) {
        head ? this->RemoveHead() : this->RemoveTail();
    }
    if (!m_listConn.IsEmpty()) {
        head ? m_listConn.RemoveHead() : m_listConn.RemoveTail();
    }
}

template <typename L, typename P>
template <typename E>
bool StripBase<L, P>::Replace(E* old, E* replacement)
{
    if (L* oldElement = StripMemberCast<L>(old)) {
        L* newElement = StripMemberCast<L>(replacement);
        POSITION pos = newElement == nullptr ? nullptr : this->Find(oldElement);
        if (pos == nullptr) {
            return false;
        }
        if (newElement != oldElement) {
            // The replacement goes in with the ends it has; `ReplaceElement` is the one that fills
            // in missing ends.
            this->SetAt(pos, newElement);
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
bool StripBase<L, P>::ReplaceElement(L* old, L* replacement)
{
    POSITION pos = old == nullptr || replacement == nullptr ? nullptr : this->Find(old);
    if (pos == nullptr) {
        return false;
    }
    if (replacement == old) {
        return true;
    }
    this->SetAt(pos, replacement);
    // The ends are read from `old` while it still exists; ends that the replacement already has
    // are kept.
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
bool StripBase<L, P>::ReplaceConnector(P* old, P* replacement)
{
    if (old == nullptr || replacement == nullptr || m_listConn.Find(old) == nullptr) {
        return false;
    }
    if (replacement == old) {
        return true;
    }
    // Every entry is exchanged, each search continuing after the last hit. Only this strip's
    // elements are redirected below, so no other strip may still use the old connector when it is
    // destroyed.
    for (POSITION pos = m_listConn.Find(old); pos != nullptr; pos = m_listConn.Find(old, pos)) {
        m_listConn.SetAt(pos, replacement);
    }
    // The elements that named the old connector now name the new one.
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        L* element = this->GetNext(pos);
        if (element->GetP() == old) {
            element->SetP(replacement);
        }
        if (element->GetQ() == old) {
            element->SetQ(replacement);
        }
    }
    DestroyStripMember(old);
    return true;
}

template <typename L, typename P>
void StripBase<L, P>::RemoveAll()
{
    // Frees list nodes only. `m_eClosed` survives, which lets `MakeFirst` and `AdjustHead` refill
    // the strip without losing it.
    ElementList::RemoveAll();
    m_listConn.RemoveAll();
}

template <typename L, typename P>
void StripBase<L, P>::ClearLists()
{
    // Read every entry before destroying anything: a member may be listed twice.
    std::vector<P*> connectors;
    std::vector<L*> elements;
    std::unordered_set<const void*> seen;
    for (POSITION pos = m_listConn.GetHeadPosition(); pos != nullptr;) {
        P* connector = m_listConn.GetNext(pos);
        if (connector != nullptr && seen.insert(connector).second) {
            connectors.push_back(connector);
        }
    }
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        L* element = this->GetNext(pos);
        if (element != nullptr && seen.insert(element).second) {
            elements.push_back(element);
        }
    }
    // The lists are emptied first, so the strip does not list a destroyed member at any moment.
    RemoveAll();
    // An empty strip is neither open nor closed: what is built on it next decides.
    m_eClosed = eTriUndef;
    for (P* connector : connectors) {
        DestroyStripMember(connector);
    }
    for (L* element : elements) {
        DestroyStripMember(element);
    }
}

template <typename L, typename P>
void StripBase<L, P>::ClearAll()
{
    // Connectors named only by elements would not be destroyed, so they are listed first. With
    // four elements, two connectors trigger this and three do not.
    if (m_listConn.GetCount() < this->GetCount() - 1) {
        UpdateState();
    }
    ClearLists();
}

} // namespace svgeom
