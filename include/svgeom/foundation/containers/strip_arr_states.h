/*
 * Carries a change of one member over to the elements that share its ends, and takes it back or
 * confirms it there. The neighbours come from FindAdjoinedElements for a connector and from the
 * element's index for an element; each is then re-initialised, and one that refuses makes the
 * modifying methods restore saved states. Those states live in the members' own stacks, so each
 * Push needs a later Pop or Discard, here or by the caller. Connectors and elements passed in must
 * not be null where they are dereferenced straight away.
 */
#pragma once
/// The guarded modifications and the state operations of `StripArr` on one member and the members
/// that share its ends.

#include "strip_arr.h"

namespace svgeom {

template <typename L, typename P>
bool StripArr<L, P>::TryInit(L* before, L* after)
{
    // A missing neighbour counts as accepting. If the first refuses, the second is not initialised
    // at all.
    return (before == nullptr || before->Init()) && (after == nullptr || after->Init());
}

template <typename L, typename P>
bool StripArr<L, P>::Init(int index)
{
    L* before = nullptr;
    L* after = nullptr;
    FindAdjoinedElements(GetConnector(index), &before, &after);
    return TryInit(before, after);
}

template <typename L, typename P>
void StripArr<L, P>::GetConnectorRange(P* connector, RangeMulti& range) const
{
    L* before = nullptr;
    L* after = nullptr;
    FindAdjoinedElements(connector, &before, &after);
    // The element before takes the lead and is given the one after, which may be null at the tail.
    // At the head of an open chain only the element after exists, and a connector with no elements
    // answers for itself.
    if (before != nullptr) {
        before->GetConnectorRange(after, range);
    } else if (after != nullptr) {
        after->GetEndRange(true, range);
    } else if (connector != nullptr) {
        connector->GetRange(range);
    }
}

template <typename L, typename P>
bool StripArr<L, P>::ModifyConnector(P* connector, P& value)
{
    if (value == *connector) {
        return false;
    }
    L* before = nullptr;
    L* after = nullptr;
    FindAdjoinedElements(connector, &before, &after);
    // Read before Copy, so that a rollback can put the flag back as it was.
    const bool wasModified = connector->IsModified();
    const bool changed = connector->Copy(value, true);
    if (TryInit(before, after)) {
        return changed;
    }
    // Uses up the state the caller pushed before the call; without that push there is nothing to
    // return to.
    connector->Pop();
    connector->SetModifiedFlag(wasModified);
    if (changed) {
        for (L* element : {before, after}) {
            if (element != nullptr) {
                // The connector has its old value again, so both elements are initialised once
                // more to match it. The results are ignored.
                element->Init();
            }
        }
    }
    return false;
}

template <typename L, typename P>
EModsResult StripArr<L, P>::ModifyElement(L* element, P& first, P& second)
{
    const EModsResult result = element->Modify(first, second);
    // Relies on the order of the enumeration: results below eModsChanged mean the neighbours need
    // no work.
    if (result < eModsChanged) {
        return result;
    }
    // The neighbours by index, without wrapping.
    const int index = Find(element);
    L* before = index > 0 ? m_arrElem[index - 1] : nullptr;
    // The test on index is needed: for an element that is not held, −1 + 1 would otherwise pick
    // element 0 as its neighbour.
    L* after = index >= 0 ? GetElement(index + 1) : nullptr;
    for (L* neighbour : {before, after}) {
        if (neighbour != nullptr) {
            neighbour->Push();
        }
    }
    // Neighbours are pushed before this call because Init may already have altered one when the
    // other refuses. Only their states are settled below; the element's own stays with the caller.
    const bool accepted = TryInit(before, after);
    for (L* neighbour : {before, after}) {
        if (neighbour != nullptr) {
            if (accepted) {
                neighbour->Discard();
            } else {
                neighbour->Pop();
            }
        }
    }
    return accepted ? eModsChanged : eModsRejected;
}

template <typename L, typename P>
EModsResult StripArr<L, P>::ModifyElement(L* element, P& value)
{
    const EModsResult result = element->Modify(value);
    if (result < eModsChanged) {
        return result;
    }
    const int index = Find(element);
    // Unlike the form with two points, this one goes round the ends of a closed chain. With 2
    // elements in a closed chain both neighbours are the same element, which is then pushed twice
    // and popped twice.
    L* before = GetPrevElem(index);
    L* after = GetNextElem(index);
    if ((before == nullptr || !before->IsModified()) && (after == nullptr || !after->IsModified())) {
        // No neighbour has been pushed on this way out.
        return eModsChanged;
    }
    for (L* neighbour : {before, after}) {
        if (neighbour != nullptr) {
            neighbour->Push();
        }
    }
    if (TryInit(before, after)) {
        return eModsChanged; // the pushed states stay for the caller
    }
    for (L* neighbour : {before, after}) {
        if (neighbour != nullptr) {
            neighbour->Pop();
        }
    }
    return eModsRejected;
}

template <typename L, typename P>
void StripArr<L, P>::Update(L* element)
{
    element->Init();
    const int index = Find(element);
    // Only an end that is modified can affect the element beyond it, so the other neighbour is
    // left alone. A refusal by Init is not reported.
    if (element->GetP() != nullptr && element->GetP()->IsModified()) {
        if (L* before = GetPrevElem(index)) {
            before->Init();
        }
    }
    if (element->GetQ() != nullptr && element->GetQ()->IsModified()) {
        if (L* after = GetNextElem(index)) {
            after->Init();
        }
    }
}

template <typename L, typename P>
void StripArr<L, P>::PopModified(P* connector)
{
    // The connector goes back first, so that the elements initialise from its restored value.
    connector->PopModified();
    L* before = nullptr;
    L* after = nullptr;
    FindAdjoinedElements(connector, &before, &after);
    for (L* element : {before, after}) {
        if (element != nullptr) {
            element->PopModified();
            element->Init();
        }
    }
}

template <typename L, typename P>
void StripArr<L, P>::PopModifiedElem(L* element)
{
    const int index = Find(element);
    if (element->GetP() != nullptr && element->GetP()->IsModified()) {
        element->GetP()->PopModified();
        if (L* before = GetPrevElem(index)) {
            before->PopModified();
        }
    }
    if (element->GetQ() != nullptr && element->GetQ()->IsModified()) {
        element->GetQ()->PopModified();
        if (L* after = GetNextElem(index)) {
            after->PopModified();
        }
    }
    // Comes last because the ends and their flags are read from the element above. No Init follows
    // here, unlike in PopModified.
    element->PopModified();
}

template <typename L, typename P>
void StripArr<L, P>::DiscardModified(P* connector)
{
    // Discarding keeps the current values, so the elements need no new Init.
    connector->DiscardModified();
    L* before = nullptr;
    L* after = nullptr;
    FindAdjoinedElements(connector, &before, &after);
    for (L* element : {before, after}) {
        if (element != nullptr) {
            element->DiscardModified();
        }
    }
}

template <typename L, typename P>
void StripArr<L, P>::DiscardModified(L* element)
{
    const int index = Find(element);
    // The flag is tested before the end's DiscardModified, and the neighbour is handled inside the
    // same branch, so a later reading of the flag cannot make it be missed.
    if (element->GetP() != nullptr && element->GetP()->IsModified()) {
        element->GetP()->DiscardModified();
        if (L* before = GetPrevElem(index)) {
            before->DiscardModified();
        }
    }
    if (element->GetQ() != nullptr && element->GetQ()->IsModified()) {
        element->GetQ()->DiscardModified();
        if (L* after = GetNextElem(index)) {
            after->DiscardModified();
        }
    }
    element->DiscardModified();
}

} // namespace svgeom
