/*
 * Edits a strip by adding, removing, splitting and cutting members, keeping elements and
 * connectors paired. The removal calls gather the neighbours of a connector and meet in
 * DropConnector, which checks first and changes afterwards. The Break overloads place a second
 * half behind the first and list the new middle connector between them. Cut opens or divides a
 * strip at a connector. ReleaseAll gathers the distinct members before letting go of them.
 */
#pragma once
/// The edits of `Strip` that need the member types' own operations.

#include "strip.h"

#include <unordered_set>
#include <vector>

namespace svgeom {

// Connectors are streamed before elements. The order is part of the stored format, so reading and
// writing must keep the same one.
template <typename L, typename P>
void Strip<L, P>::Serialize(CArchive& ar)
{
    Base::SerializeList(ar, this->m_listConn);
    Base::SerializeList(ar, static_cast<typename Base::ElementList&>(*this));
}

// The result tells where the element went: true for the tail, false for the head, undefined when
// it does not touch either end or was refused. The element may be reversed to fit the direction of
// the strip.
template <typename L, typename P>
ETri Strip<L, P>::ExtendStrip(L* element)
{
    if (element == nullptr) {
        return eTriUndef;
    }
    if (this->IsEmpty()) {
        // Connectors without elements are refused, since there is no chain whose ends the element
        // could be matched with.
        if (!this->m_listConn.IsEmpty()) {
            return eTriUndef;
        }
        this->AddTail(element);
        for (P* end : {element->GetP(), element->GetQ()}) {
            if (end != nullptr) {
                this->m_listConn.AddTail(end);
            }
        }
        return eTriTrue;
    }
    const P* first = this->GetFirstPoint();
    // The head is tried first, so an element that closes the strip lands here. Adding C-A to A-B,
    // B-C moves connector C to the front, giving connectors C, A, B for elements C-A, A-B, B-C.
    if (element->GetP() == first || element->GetQ() == first) {
        if (element->GetP() == first) {
            element->Reverse();
        }
        P* start = element->GetP();
        if (!this->m_listConn.IsEmpty() && start == this->m_listConn.GetTail()) {
            // The strip closes: its tail connector becomes the start of the new head element.
            this->m_listConn.AddHead(this->m_listConn.RemoveTail());
        } else {
            this->m_listConn.AddHead(start);
        }
        this->AddHead(element);
        return eTriFalse;
    }
    const P* last = this->GetLastPoint();
    if (element->GetQ() == last || element->GetP() == last) {
        if (element->GetQ() == last) {
            element->Reverse();
        }
        P* end = element->GetQ();
        if (this->m_listConn.IsEmpty() || end != this->m_listConn.GetHead()) {
            this->m_listConn.AddTail(end);
        }
        this->AddTail(element);
        return eTriTrue;
    }
    return eTriUndef;
}

// If the first attempt fails, the other strip is turned round, elements included, and tried again.
// It stays turned even when the second attempt fails too.
template <typename L, typename P>
POSITION Strip<L, P>::ExtendStripAuto(Strip* other, bool keepOtherConnector, bool tryOtherFirst)
{
    POSITION pos = this->Extend(other, keepOtherConnector, tryOtherFirst);
    if (pos == nullptr) {
        other->Reverse(true);
        pos = this->Extend(other, keepOtherConnector, tryOtherFirst);
    }
    return pos;
}

template <typename L, typename P>
L* Strip<L, P>::CloseLoop(bool reverseFirst)
{
    if (reverseFirst) {
        Reverse(true);
    }
    return Base::CloseLoop();
}

template <typename L, typename P>
bool Strip<L, P>::DeleteConnector(P* connector)
{
    // Preset to null because the search leaves both untouched when it does not find the connector.
    L* before = nullptr;
    L* after = nullptr;
    this->FindAdjoinedElements(connector, &before, &after);
    return DeleteConnector(connector, before, after);
}

template <typename L, typename P>
bool Strip<L, P>::DeleteConnector(P* connector, L* before, L* after)
{
    return DropConnector(connector, before, after, false);
}

template <typename L, typename P>
bool Strip<L, P>::RemoveConnector(P* connector)
{
    L* before = nullptr;
    L* after = nullptr;
    this->FindAdjoinedElements(connector, &before, &after);
    return DropConnector(connector, before, after, true);
}

// Chooses how a member goes: Release gives up the strip's hold through the member's own method,
// the other branch destroys it.
template <typename L, typename P>
template <typename T>
void Strip<L, P>::Drop(T* member, bool release)
{
    if (release) {
        member->Release();
    } else {
        DestroyStripMember(member);
    }
}

// With neighbours on both sides the two elements become one: dropping B from A-B, B-C leaves A-C.
// With one neighbour that end element goes along with the connector, and with none just the
// connector goes. False means that nothing was changed.
template <typename L, typename P>
bool Strip<L, P>::DropConnector(P* connector, L* before, L* after, bool release)
{
    // A connector or an element that this strip does not list is left alone: nothing is changed
    // before every check has passed.
    if (connector == nullptr || this->m_listConn.Find(connector) == nullptr || !AreListed(before, after)) {
        return false;
    }
    constexpr int kMinClosedCount = 4;
    const bool closed = this->IsClosed();
    const bool merge = before != nullptr && after != nullptr;
    if (merge) {
        // A loop of 3 connectors would shrink to 2 and cease to be a proper loop, so at least 4
        // are required.
        if (closed && this->m_listConn.GetCount() < kMinClosedCount) {
            return false;
        }
        before->MakeFlat();
        // The far end must be read before the second element is dropped, and that element leaves
        // the list before it goes, so the list holds no dangling entry.
        before->SetQ(after->GetQ());
        this->RemoveAt(this->Find(after));
        Drop(after, release);
    } else if (before != nullptr || after != nullptr) {
        if (closed && this->GetCount() < kMinClosedCount) {
            return false;
        }
        L* endElement = before == nullptr ? after : before;
        this->RemoveAt(this->Find(endElement));
        Drop(endElement, release);
    }
    this->RemoveConnectorEntries(connector);
    Drop(connector, release);
    if (merge) {
        UpdateMemberState();
    }
    return true;
}

template <typename L, typename P>
bool Strip<L, P>::AreListed(const L* before, const L* after) const
{
    // The same element on both sides, as in a loop of one, would be merged with itself and then
    // dropped. Null neighbours are accepted.
    if (before != nullptr && before == after) {
        return false;
    }
    for (const L* element : {before, after}) {
        if (element != nullptr && this->Find(element) == nullptr) {
            return false;
        }
    }
    return true;
}

// Swaps one element for two supplied halves. The second half must start at the new middle
// connector, which is listed right after the old element's start. The old element is still read
// after it has left the list and is not destroyed here, so it must outlive the call and remains
// the caller's concern.
template <typename L, typename P>
POSITION Strip<L, P>::Break(POSITION pos, L* first, L* second)
{
    if (pos == nullptr) {
        return nullptr;
    }
    const L* old = this->GetAt(pos);
    this->SetAt(pos, first);
    POSITION secondPos = this->InsertAfter(pos, second);
    if (POSITION startPos = old->GetP() == nullptr ? nullptr : this->m_listConn.Find(old->GetP())) {
        this->m_listConn.InsertAfter(startPos, second->GetP());
    }
    // The second half is initialised only if the first succeeds; the outcome does not affect the
    // returned position.
    if (first->Init()) {
        second->Init();
    }
    return secondPos;
}

// The element is shortened in place and keeps its list position, while the new second half goes
// behind it. If the split yields nothing, the lists stay as they were.
template <typename L, typename P>
POSITION Strip<L, P>::Break(L* element, C2DPoint& point)
{
    POSITION pos = element == nullptr ? nullptr : this->Find(element);
    L* second = pos == nullptr ? nullptr : static_cast<L*>(element->BreakAtPoint(point));
    if (second == nullptr) {
        return nullptr;
    }
    POSITION secondPos = this->InsertAfter(pos, second);
    if (POSITION startPos = element->GetP() == nullptr ? nullptr : this->m_listConn.Find(element->GetP())) {
        this->m_listConn.InsertAfter(startPos, element->GetQ()); // the new middle connector
    }
    if (element->Init()) {
        second->Init();
    }
    return secondPos;
}

template <typename L, typename P>
POSITION Strip<L, P>::Break(L* element, double ratio)
{
    POSITION pos = element == nullptr ? nullptr : this->Find(element);
    L* second = pos == nullptr ? nullptr : static_cast<L*>(element->BreakAt(ratio));
    if (second == nullptr) {
        return nullptr;
    }
    POSITION secondPos = this->InsertAfter(pos, second);
    if (POSITION startPos = element->GetP() == nullptr ? nullptr : this->m_listConn.Find(element->GetP())) {
        this->m_listConn.InsertAfter(startPos, element->GetQ());
    }
    if (element->Init()) {
        second->Init();
    }
    // Null here can follow a completed split: when the strip fails validation, both halves are
    // still in the list.
    return this->IsValid() ? secondPos : nullptr;
}

template <typename L, typename P>
POSITION Strip<L, P>::BreakSegm(int index, double ratio)
{
    L* element = this->GetElement(index);
    return element == nullptr ? nullptr : Break(element, ratio);
}

// Returns 1 if the strip was closed, 2 if it was open and 0 on failure. A closed strip is merely
// opened when separate is set, and other is then left alone; in the remaining cases part of the
// strip moves to other. Separate gives the two sides of the cut their own connector objects.
template <typename L, typename P>
int Strip<L, P>::Cut(P* connector, Strip& other, bool separate)
{
    constexpr int kCutClosed = 1;
    constexpr int kCutOpen = 2;
    constexpr int kCutFailed = 0;
    const bool closed = this->IsClosed();
    if (!(closed && separate)) {
        if (!other.MovePart(connector, this, false)) {
            return kCutFailed;
        }
        if (closed) {
            this->MarkOpened();
        }
        if (!separate) {
            if (!closed) {
                this->AdjustHead();
            }
            return closed ? kCutClosed : kCutOpen;
        }
    }
    if (closed) {
        L* starting = nullptr;
        this->FindAdjoinedElements(connector, nullptr, &starting);
        if (starting == nullptr) {
            return kCutFailed;
        }
        // Duplicating the connector is what opens the loop. Cutting A-B, B-C, C-A at B makes the
        // second element start at the copy B', so the chain runs B', C, A, B and its ends no
        // longer coincide.
        P* copy = new P;
        copy->Copy(*connector);
        starting->SetP(copy);
        this->MarkOpened();
        this->AdjustHead();
        this->UpdateState();
        return kCutClosed;
    }
    P* copy = new P;
    copy->Copy(*connector);
    if (!other.IsEmpty()) {
        other.GetHead()->SetP(copy);
        // The element's start and the connector entry must both take the copy, otherwise the first
        // connector of other would not be the start of its head element.
        other.m_listConn.SetAt(other.m_listConn.GetHeadPosition(), copy);
    } else {
        other.m_listConn.AddTail(copy);
    }
    return kCutOpen;
}

template <typename L, typename P>
bool Strip<L, P>::CanEdit(int command) const
{
    switch (command) {
    case kCommandElementEdit:
        return !this->IsEmpty();
    case kCommandOpenChainEdit:
        return this->GetCount() >= 2 && !this->IsClosed();
    default:
        return false;
    }
}

template <typename L, typename P>
bool Strip<L, P>::CanEdit(int command, const P* connector) const
{
    if (command != kCommandConnectorEdit && command != kCommandEndConnectorEdit) {
        return false;
    }
    // A strip without connectors allows just the end command, and does so even for a null
    // connector. Otherwise a connector is required, and the end command also demands that it be an
    // end of an open strip.
    if (this->m_listConn.IsEmpty()) {
        return command == kCommandEndConnectorEdit;
    }
    if (connector == nullptr) {
        return false;
    }
    return command == kCommandConnectorEdit || this->IsEnd(connector);
}

template <typename L, typename P>
void Strip<L, P>::ReleaseAll()
{
    // Even an open strip needs more connectors than this, so some are known only to the elements.
    // They are brought into the list first, or they would be left out of the gathering.
    if (this->m_listConn.GetCount() < this->GetCount() - 1) {
        this->UpdateState();
    }
    // Every member is gathered before the first goes: a member listed twice, or one that another
    // member's destruction takes with it, is never read after it was released.
    std::unordered_set<const void*> seen;
    std::vector<L*> elements;
    std::vector<P*> connectors;
    auto gather = [&seen](auto* member, auto& into) {
        if (member != nullptr && seen.insert(member).second) {
            into.push_back(member);
        }
    };
    for (POSITION pos = this->GetHeadPosition(); pos != nullptr;) {
        gather(this->GetNext(pos), elements);
    }
    for (POSITION pos = this->m_listConn.GetHeadPosition(); pos != nullptr;) {
        gather(this->m_listConn.GetNext(pos), connectors);
    }
    // Elements go before the connectors they refer to. The lists themselves are not emptied here,
    // so their entries must not be followed afterwards.
    for (L* element : elements) {
        element->Release();
    }
    for (P* connector : connectors) {
        connector->Release();
    }
}

} // namespace svgeom
