/*
 * Saves, restores and drops the states of strip members so that a change at a shared point also
 * reaches the elements that meet there. From a connector, `FindAdjoinedElements` yields the
 * elements on either side; from an element, its list position yields the previous and next ones.
 * The guarded modifications apply a change, rebuild the neighbours through `TryInit` and answer
 * `eModsRejected` when one refuses. Neighbours are looked up anew at each call, so a `Push` and
 * its matching `Pop` or `Discard` must see the same strip layout, or the stacks of the elements
 * involved no longer balance.
 */
#pragma once
/// The modification-state protocol of `Strip`: state-stack operations on a member together with
/// the members that share its ends, and the guarded modifications that roll a rejected change back.

#include "strip.h"

namespace svgeom {

// For a connector held in this strip the adjoining elements are pushed too, because their state
// depends on that point. For an element, just the element itself is pushed.
template <typename L, typename P>
template <typename E>
void Strip<L, P>::Push(E* member)
{
    if (member == nullptr) {
        return;
    }
    member->Push();
    ForAdjoinedToConnector(member, [](L* element) { element->Push(); });
}

// Counterpart of `Push`: it reaches the same members through the same lookup. `modified` selects
// `PopModified` for the member and its neighbours alike.
template <typename L, typename P>
template <typename E>
void Strip<L, P>::Pop(E* member, bool modified)
{
    if (member == nullptr) {
        return;
    }
    auto pop = [modified](auto* m) { modified ? m->PopModified() : m->Pop(); };
    pop(member);
    ForAdjoinedToConnector(member, pop);
}

// Ends a `Push` by keeping the present state, where `Pop` would bring back the saved one.
template <typename L, typename P>
template <typename E>
void Strip<L, P>::Discard(E* member, bool modified)
{
    if (member == nullptr) {
        return;
    }
    auto discard = [modified](auto* m) {
        if (modified) {
            m->DiscardModified();
        } else {
            m->Discard();
        }
    };
    discard(member);
    ForAdjoinedToConnector(member, discard);
}

// The two pointers are not compared, so an element passed as both is visited twice. Push and pop
// stay balanced even then, since both go through here.
template <typename L, typename P>
template <typename F>
void Strip<L, P>::ForBoth(L* before, L* after, F visit)
{
    for (L* element : {before, after}) {
        if (element != nullptr) {
            visit(element);
        }
    }
}

template <typename L, typename P>
template <typename F>
void Strip<L, P>::ForAdjoined(const P* connector, F visit) const
{
    L* before = nullptr;
    L* after = nullptr;
    this->FindAdjoinedElements(connector, &before, &after);
    ForBoth(before, after, visit);
}

// The cast gives null for a member that is not a connector, and a connector missing from
// `m_listConn` is skipped as well. In both cases `visit` is never called, and the caller has
// handled the member alone.
template <typename L, typename P>
template <typename E, typename F>
void Strip<L, P>::ForAdjoinedToConnector(E* member, F visit) const
{
    P* connector = StripMemberCast<P>(member);
    if (connector != nullptr && this->m_listConn.Find(connector) != nullptr) {
        ForAdjoined(connector, visit);
    }
}

// Visits the ends of `element` that report a modification, each followed by the neighbour across
// it: the previous element for P, the next for Q. With P modified and Q not, the next element is
// left alone. An element that is not in this strip has no neighbours here, but its modified ends
// are still visited.
template <typename L, typename P>
template <typename EndOp, typename NeighbourOp>
void Strip<L, P>::ForModifiedEnds(L* element, EndOp atEnd, NeighbourOp atNeighbour)
{
    POSITION pos = this->Find(element);
    auto visitEnd = [&atEnd, &atNeighbour](P* end, L* neighbour) {
        // The flag is read before `atEnd` runs, since that operation may pop or discard the very
        // state the flag belongs to.
        if (end != nullptr && end->IsModified()) {
            atEnd(end);
            if (neighbour != nullptr) {
                atNeighbour(neighbour);
            }
        }
    };
    visitEnd(element->GetP(), pos == nullptr ? nullptr : this->GetPrevElem(pos));
    visitEnd(element->GetQ(), pos == nullptr ? nullptr : this->GetNextElem(pos));
}

template <typename L, typename P>
void Strip<L, P>::PushPair(L* before, L* after)
{
    ForBoth(before, after, [](L* element) { element->Push(); });
}

template <typename L, typename P>
void Strip<L, P>::PopPair(L* before, L* after)
{
    ForBoth(before, after, [](L* element) { element->Pop(); });
}

// A missing neighbour counts as success, so the end of an open strip does not block a change. When
// `before` refuses, `after` is not initialised at all; a caller that rolls back must therefore not
// assume that both were rebuilt.
template <typename L, typename P>
bool Strip<L, P>::TryInit(L* before, L* after)
{
    return (before == nullptr || before->Init()) && (after == nullptr || after->Init());
}

template <typename L, typename P>
void Strip<L, P>::InitNeighbours(L* before, L* after)
{
    ForBoth(before, after, [](L* element) { element->Init(); });
}

// Unlike `Pop` with `modified` set, this also rebuilds the neighbours and does not check that the
// connector is in the list. The connector comes first so that each `Init` works from the restored
// point.
template <typename L, typename P>
void Strip<L, P>::PopModified(P* connector)
{
    if (connector == nullptr) {
        return;
    }
    connector->PopModified();
    ForAdjoined(connector, [](L* element) {
        element->PopModified();
        element->Init();
    });
}

// Modified ends are restored first, then the neighbour across each is popped and rebuilt against
// the restored end. The element itself comes last, after its ends have served to find the
// neighbours concerned.
template <typename L, typename P>
void Strip<L, P>::PopModifiedElem(L* element)
{
    if (element == nullptr) {
        return;
    }
    ForModifiedEnds(
        element, [](P* end) { end->Pop(); },
        [](L* neighbour) {
            neighbour->PopModified();
            neighbour->Init();
        });
    element->PopModified();
}

template <typename L, typename P>
void Strip<L, P>::DiscardModified(P* connector)
{
    if (connector == nullptr) {
        return;
    }
    connector->DiscardModified();
    ForAdjoined(connector, [](L* element) { element->DiscardModified(); });
}

template <typename L, typename P>
void Strip<L, P>::DiscardModified(L* element)
{
    if (element == nullptr) {
        return;
    }
    ForModifiedEnds(
        element, [](P* end) { end->DiscardModified(); }, [](L* neighbour) { neighbour->DiscardModified(); });
    element->DiscardModified();
}

template <typename L, typename P>
void Strip<L, P>::DiscardModified()
{
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        this->GetNext(pos)->DiscardModified();
    }
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        this->m_listConn.GetNext(pos)->DiscardModified();
    }
}

template <typename L, typename P>
void Strip<L, P>::PopModified(bool clear)
{
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        this->GetNext(pos)->PopModified(clear);
    }
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        this->m_listConn.GetNext(pos)->PopModified(clear);
    }
}

template <typename L, typename P>
void Strip<L, P>::ResetStacks()
{
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        this->GetNext(pos)->ResetStack();
    }
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        this->m_listConn.GetNext(pos)->ResetStack();
    }
}

// Rebuilds the element and then the neighbours behind its modified ends. The ends are left
// untouched and the answers of `Init` are ignored, so a refusal is not reported here.
template <typename L, typename P>
void Strip<L, P>::Update(L* element)
{
    if (element == nullptr) {
        return;
    }
    element->Init();
    ForModifiedEnds(
        element, [](P*) {}, [](L* neighbour) { neighbour->Init(); });
}

// Rebuilds the elements that meet at the connector. The answer is true when there are none.
template <typename L, typename P>
bool Strip<L, P>::Init(P* connector)
{
    L* before = nullptr;
    L* after = nullptr;
    this->FindAdjoinedElements(connector, &before, &after);
    return TryInit(before, after);
}

template <typename L, typename P>
void Strip<L, P>::UpdateMemberState()
{
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        this->m_listConn.GetNext(pos)->UpdateState();
    }
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        this->GetNext(pos)->UpdateState();
    }
}

template <typename L, typename P>
bool Strip<L, P>::UpdateModifiedFlags()
{
    bool any = false;
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        // The call stands left of `||` so that it runs for every element; with `any` first, the
        // loop would stop updating flags after the first true answer.
        any = this->GetNext(pos)->UpdateModifiedFlags() || any;
    }
    return any;
}

template <typename L, typename P>
bool Strip<L, P>::UpdateModifiedFlags(bool flag)
{
    bool any = false;
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        any = this->GetNext(pos)->UpdateModifiedFlags(flag) || any;
    }
    return any;
}

template <typename L, typename P>
bool Strip<L, P>::IsModified() const
{
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        if (this->GetNext(pos)->IsModified()) {
            return true;
        }
    }
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        if (this->m_listConn.GetNext(pos)->IsModified()) {
            return true;
        }
    }
    return false;
}

template <typename L, typename P>
void Strip<L, P>::SetSelected(bool selected)
{
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        this->m_listConn.GetNext(pos)->SetSelected(selected);
    }
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        this->GetNext(pos)->SetSelected(selected);
    }
}

// Copies member by member in list order, stopping at the end of the shorter strip. Nothing is
// added or removed, so surplus members keep their state.
template <typename L, typename P>
void Strip<L, P>::CopyState(const Strip& source)
{
    if (IsConnector()) {
        if (source.IsConnector()) {
            this->m_listConn.GetHead()->Copy(*source.m_listConn.GetHead());
        }
        return;
    }
    L* last = nullptr;
    const L* sourceLast = nullptr;
    POSITION pos = this->GetHeadPosition();
    POSITION sourcePos = source.GetHeadPosition();
    while (pos != nullptr && sourcePos != nullptr) {
        L* element = this->GetNext(pos);
        const L* sourceElement = source.GetNext(sourcePos);
        element->CopyState(*sourceElement);
        // Each element copies just its start point, because its end point is the start of the next
        // one. Three open elements thus copy three starts here and the last end after the loop.
        if (element->GetP() != nullptr && sourceElement->GetP() != nullptr) {
            element->GetP()->Copy(*sourceElement->GetP());
        }
        last = element;
        sourceLast = sourceElement;
    }
    // In a closed source the last end is the first start, which the loop has already copied.
    if (last != nullptr && !source.IsClosed() && last->GetQ() != nullptr && sourceLast->GetQ() != nullptr) {
        last->GetQ()->Copy(*sourceLast->GetQ());
    }
}

// Equal values return before anything is touched. Otherwise the connector takes the value and the
// adjoining elements are rebuilt; if one refuses, the connector is popped, its former modified
// flag is put back, and both neighbours are rebuilt from the old point.
template <typename L, typename P>
EModsResult Strip<L, P>::ModifyConnector(P* connector, P& value)
{
    if (value == *connector) {
        return eModsNone;
    }
    L* before = nullptr;
    L* after = nullptr;
    this->FindAdjoinedElements(connector, &before, &after);
    const bool wasModified = connector->IsModified();
    const bool changed = connector->Copy(value, true);
    if (TryInit(before, after)) {
        return changed ? eModsChanged : eModsNone;
    }
    connector->Pop();
    connector->SetModifiedFlag(wasModified);
    if (changed) {
        InitNeighbours(before, after);
    }
    return eModsRejected;
}

template <typename L, typename P>
EModsResult Strip<L, P>::ModifyElement(L* element, P& first, P& second)
{
    const EModsResult result = element->Modify(first, second);
    // This also passes on negative answers from the element, before any neighbour has been pushed.
    if (result < eModsChanged) {
        return result;
    }
    POSITION pos = this->Find(element);
    L* before = pos == nullptr ? nullptr : this->GetPrevElem(pos);
    L* after = pos == nullptr ? nullptr : this->GetNextElem(pos);
    PushPair(before, after);
    if (!TryInit(before, after)) {
        PopPair(before, after);
        return eModsRejected;
    }
    // The neighbours accepted the change, so their saved states are dropped and the rebuilt ones
    // stay.
    ForBoth(before, after, [](L* neighbour) { neighbour->Discard(); });
    return eModsChanged;
}

template <typename L, typename P>
EModsResult Strip<L, P>::ModifyElement(L* element, P& value)
{
    const EModsResult result = element->Modify(value);
    if (result < eModsChanged) {
        return result;
    }
    POSITION pos = this->Find(element);
    L* before = pos == nullptr ? nullptr : this->GetPrevElem(pos);
    L* after = pos == nullptr ? nullptr : this->GetNextElem(pos);
    const bool neighbourModified =
        (before != nullptr && before->IsModified()) || (after != nullptr && after->IsModified());
    // With neither neighbour marked as modified there is nothing to rebuild, and no state is
    // pushed on this path.
    if (!neighbourModified) {
        return eModsChanged;
    }
    PushPair(before, after);
    if (!TryInit(before, after)) {
        PopPair(before, after);
        return eModsRejected;
    }
    return eModsChanged; // the pushed states stay for the caller
}

// The element before the connector answers for the joint and is handed `after`, which may be null
// at the end of the strip. At the start of an open strip `after` answers for its own end, and a
// lone connector gives its own range. With no neighbours and a null connector, `range` is left as
// it was.
template <typename L, typename P>
void Strip<L, P>::GetConnectorRange(P* connector, RangeMulti& range) const
{
    L* before = nullptr;
    L* after = nullptr;
    this->FindAdjoinedElements(connector, &before, &after);
    if (before != nullptr) {
        before->GetConnectorRange(after, range);
    } else if (after != nullptr) {
        after->GetEndRange(true, range);
    } else if (connector != nullptr) {
        connector->GetRange(range);
    }
}

template <typename L, typename P>
void Strip<L, P>::GetRange(POSITION connPos, RangeMulti& range) const
{
    GetConnectorRange(this->GetConnectorSafe(connPos), range);
}

} // namespace svgeom
