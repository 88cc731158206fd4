#pragma once
/// `StripBase<L, P>`: a chain of elements of type L joined end to end by connectors of type P.
///
/// The strip is its own element list (in chain order) plus a connector list and a closed state.
/// Connector objects are shared between the connector list and the ends of the elements that meet
/// at them; identity, not geometric equality, links elements. A well-formed strip of n elements
/// and m connectors is one of:
///  - open, n ≥ 1, m = n + 1: element i runs from connector i to connector i + 1;
///  - closed, n ≥ 1, m = n: element i runs from connector i to connector (i + 1) mod n;
///  - a point strip: no elements, m ≥ 1 connectors (a lone connector when m = 1);
///  - empty.
/// The element list may be rotated against the chain; `GetHeadPosnGeom` finds where the chain
/// starts and `AdjustHead` restores the geometric order.
///
/// What the strip requires of its member types (the strips are templates so that they stand below
/// the geometry that instantiates them):
///  - L: `GetP()`, `GetQ()` → P*; `SetP(P*)`, `SetQ(P*)`, `SetQRef(P*)`; `Reverse()`; `IsValid()`,
///    `Init()` → bool; `BreakAt(double)`, `BreakAtPoint(C2DPoint&)` → the second part or null;
///    `Create(ELineCreate)` → a new element of its kind; `CopyState(const L&)`; `Modify(P&)`,
///    `Modify(P&, P&)` → `EModsResult`; `GetConnectorRange(L*, RangeMulti&)`,
///    `GetEndRange(bool, RangeMulti&)`; `GetPoint(double, P&)`; `MakeFlat()`; `Release()`; the
///    modification-state operations `IsModified`, `SetSelected`, `SetModifiedFlag`, `UpdateState`,
///    `UpdateModifiedFlags()`, `UpdateModifiedFlags(bool)`, `Push`, `Pop`, `Discard`,
///    `PopModified()`, `PopModified(bool)`, `DiscardModified`, `ResetStack`; a default
///    constructor, a constructor from `ELineCreate` and a virtual destructor; it derives from
///    `CObject`.
///  - P: `operator==(const P&)`; `Copy(const P&, bool all)` → bool (true when changed);
///    `Copy(const P&)`; `GetRange(RangeMulti&)`; `Release()`; the same modification-state
///    operations; default and copy constructors and a virtual destructor; it derives from `CObject`.
/// Only what an instance calls must exist: a member operation is needed when the strip operation
/// that uses it is.
///
/// Ownership: the strip destroys members only in the operations that say so (through
/// `DestroyStripMember`, which releases counted member types); the destructor frees only the list
/// nodes.

#include "ptr_list.h"
#include "strip_list_routines.h"
#include "strip_member_class.h"
#include "strip_types.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

class C2DPoint;
class Elemt;
class RangeMulti;
class StripPosn;
class StripPosnBase;

template <typename L, typename P>
class StripBase : public TWPtrList<L>
{
public:
    using ElementList = TWPtrList<L>;
    using ConnectorList = TWPtrList<P>;

    StripBase() = default;
    StripBase(const StripBase&) = delete;
    StripBase& operator=(const StripBase&) = delete;
    ~StripBase() override = default;

    /// Writes or reads the element list, in the object-list form (a count, then each object by
    /// reference). Loading checks classes and rejects null members with the archive exception.
    void Serialize(CArchive& ar) override;

    // ----- navigation and queries -----

    /// Element i from the head; null when i < 0 or i ≥ n.
    L* GetElement(int index) const;
    /// Connector i from the head; null when i < 0 or the list is empty, the last one when i ≥ m.
    P* GetConnector(int index) const;
    /// `GetElement` or `GetConnector` of the index, as the common element type `E`.
    template <typename E = Elemt>
    E* Get(int index, bool element) const
    {
        return element ? static_cast<E*>(GetElement(index)) : static_cast<E*>(GetConnector(index));
    }
    int GetConnectorCount() const { return m_listConn.GetCount(); }
    /// The index of the connector in the connector list; −1 when absent.
    int GetConnectorIndex(const P* connector) const { return m_listConn.GetIndex(connector); }
    /// The connector at a position of the connector list; null when the position is not listed.
    P* GetConnectorSafe(POSITION connPos) const;
    /// The position of the connector, searching after `startAfter` (from the head when null).
    POSITION FindConnector(const P* connector, POSITION startAfter = nullptr) const
    {
        return m_listConn.Find(connector, startAfter);
    }
    /// The element position with the same index as a connector position; null when not listed.
    POSITION EndToElementPosn(POSITION connPos) const;

    /// The head connector, else the head element's start, else null.
    P* GetFirstPoint() const;
    /// The tail connector, else the tail element's end, else null.
    P* GetLastPoint() const;
    P* GetEndConnector(bool first) const { return first ? GetFirstPoint() : GetLastPoint(); }
    /// The head (first) or tail element; null when there is none.
    L* GetEndElem(bool first) const;

    /// The element after (before) the one at `pos`; past the tail (head) the head (tail) element
    /// when the strip is closed by count (as many connectors as elements), else null.
    L* GetNextElem(POSITION pos) const;
    L* GetPrevElem(POSITION pos) const;
    /// The element at `pos`; `pos` moves forward (backward), wrapping only when `IsClosed`.
    L* GetNextLinked(POSITION& pos) const;
    L* GetPrevLinked(POSITION& pos) const;
    L* GetNextLinked(POSITION& pos, bool forward) const { return forward ? GetNextLinked(pos) : GetPrevLinked(pos); }
    /// The connector at `pos`; `pos` moves forward (backward), wrapping only when `IsClosed`.
    P* GetNextVtxAuto(POSITION& pos) const;
    P* GetPrevVtxAuto(POSITION& pos) const;
    P* GetNextConnectorLinked(POSITION& pos, bool forward) const
    {
        return forward ? GetNextVtxAuto(pos) : GetPrevVtxAuto(pos);
    }
    /// The connector at `pos`; `pos` moves without wrapping.
    P* GetNextConnector(POSITION& pos, bool forward) const { return m_listConn.Next(pos, forward); }
    /// `pos` first moves one step (wrapping when `IsClosed`); then the connector there, or null.
    P* GetAdvancedConnAuto(POSITION& pos, bool forward) const;
    /// For an element position: the element and the cyclically previous one (into the outputs
    /// that are given), and the connector between them (the element's start). Null for no position.
    P* GetPair(POSITION pos, L** previous, L** current) const;

    /// The elements that meet at a connector. The answer is the position of the element that
    /// starts there, except that it is the position of the element before when `previous` is
    /// asked for and that element lies before it in the list. Outputs that are not found are left
    /// as the caller set them when the connector is neither a start nor the last point.
    POSITION FindAdjoinedElements(const P* connector, L** previous, L** next) const;
    /// Positions of the element starting at the connector and of the element before it.
    void FindAdjacentElems(POSITION connPos, POSITION* previous, POSITION* next) const;
    /// The first element whose start (`start`) or end is the connector at `connPos`, searching
    /// from the head forward or from the tail backward; null when there is none.
    POSITION FindElemEnd(POSITION connPos, bool start) const;
    /// From the tail backward, the first element that ends at the connector; into `found` too.
    POSITION FindPrevElement(const P* connector, L** found) const;
    /// Where the chain starts: the element after the first break found walking backward from the
    /// head; the head itself for a closed loop. Null without elements.
    POSITION GetHeadPosnGeom() const;

    /// Positions on the strip, as records of the 2D geometry (`StripPosn`, `StripPosnBase`): they
    /// are templates over the record so that the strip stands below it.

    /// The last element at ratio 1.
    template <typename Posn = StripPosn>
    void GetEndPosn(Posn& position) const;
    /// The position at an angle on a closed strip of equally spaced elements round a full turn.
    template <typename Posn = StripPosnBase>
    void GetClosedStripPosition(double angle, Posn& position) const;
    /// The number of connectors between two positions, round the end of a closed strip.
    template <typename Posn = StripPosnBase>
    int GetConnectorCount(const Posn& from, const Posn& to) const;

    /// Appends each element's start and, after the last element, its end unless that is the
    /// first start.
    void ListPoints(TWPtrList<P>& points) const;

    bool IsClosed() const;
    /// The head element starts where the tail element ends.
    bool IsClosedGeom() const;
    /// Closed in either orientation of the end elements.
    bool IsClosedEx() const;
    bool IsEmptyStrip() const { return this->IsEmpty() && m_listConn.IsEmpty(); }
    /// A lone connector: no elements and exactly one connector.
    bool IsConnector() const { return this->IsEmpty() && m_listConn.GetCount() == 1; }
    /// Strict: no elements and at least one connector. Otherwise: no elements and a decided closed
    /// state.
    bool IsPointStrip(bool strict) const;
    /// The connector is the first or last point of a strip that is not closed.
    bool IsEnd(const P* connector) const;
    /// The elements link up with each other and with the connector list.
    bool IsLinked(bool anyOrientation, bool quick) const;
    bool IsValidMin(bool anyOrientation) const;
    bool IsValid() const;
    ETri GetClosedState() const { return m_eClosed; }
    void SetClosed(ETri closed) { m_eClosed = closed; }

    /// Re-synchronises the connector list from the elements' ends. The flag is not used.
    void UpdateState(bool unused = false);
    /// Re-synchronises the first (last) connector from the head (tail) element.
    void UpdateStripEnd(bool first);

    // ----- editing -----

    /// Adds an element at the tail or the head; null when it is null or already there.
    POSITION AddElem(L* element, bool atTail);
    /// Joins another strip to this one's end; see the implementation for the flags.
    POSITION Extend(StripBase* other, bool keepOtherConnector, bool tryOtherFirst);
    /// Closes an open strip with a new element; null when there is nothing to close.
    L* CloseLoop();
    /// Appends a given closing element.
    void CloseLoop(L* closing);
    /// Joins the other strip, then closes the loop; always true.
    bool CloseLoop(StripBase* other);
    /// Closes the loop with a range of the other strip (all of it when both positions are null).
    bool CloseLoop(StripBase* other, POSITION from, POSITION to);
    /// Deletes an end element of an open strip, or any element of a closed one (opening it).
    bool Delete(L* element);
    /// Removes a range of elements and the connectors inside it; nothing is destroyed. A closed
    /// strip is open afterwards, whichever range went.
    bool RemoveElements(POSITION elemFrom, POSITION elemTo, POSITION connFrom, POSITION connTo, StripBase* rest,
                        bool wrap);
    ETri RemoveElementsEx(POSITION elemFrom, POSITION elemTo, POSITION connFrom, POSITION connTo, StripBase* rest);
    /// On a closed strip, removes everything outside the chain from the first pair to the second;
    /// each pair holds an element position (`first`) and a connector position (`second`).
    template <typename PositionPair>
    bool RemoveExternalRange(const PositionPair& from, const PositionPair& to)
    {
        return RemoveExternalRange(from.first, from.second, to.first, to.second);
    }
    bool RemoveExternalRange(POSITION elemFirst, POSITION connFirst, POSITION elemSecond, POSITION connSecond);
    /// Removes the first (last) entry of both lists, destroying nothing.
    void RemoveHeadOrTail(bool head);
    /// Replaces an element or a connector of this strip and destroys the old one; false (and
    /// nothing changed) when it is not listed or the replacement is null or of the other kind.
    /// A member replaced by itself stays, and the answer is true.
    template <typename E>
    bool Replace(E* old, E* replacement);
    /// The same for an element; the replacement takes old's ends where its own are none.
    bool ReplaceElement(L* old, L* replacement);
    /// The new connector takes the old one's entries and the ends of the elements that named it.
    /// Refused as `Replace` is.
    bool ReplaceConnector(P* old, P* replacement);
    void RemoveAll();
    /// Destroys every connector, then every element, each once, and empties both lists; the strip
    /// is then neither open nor closed.
    void ClearLists();
    /// As `ClearLists`, after listing the elements' connectors when many are missing.
    void ClearAll();

    // ----- copying and reordering -----

    /// Appends a range of the source (all of it when both are null); a point strip is copied whole.
    void Copy(const StripBase& source, POSITION from = nullptr, POSITION to = nullptr);
    void CopyElements(const StripBase& source);
    /// Replaces this strip's contents (destroying them) by the source's chain in geometric order.
    POSITION CopyInGeomOrder(const StripBase& source);
    /// This strip becomes the part of the source before (after) the connector.
    bool CopyPart(const P* connector, const StripBase* source, bool before);
    /// Removes the part before (after) the connector, destroying nothing; a closed strip that
    /// loses elements is open afterwards.
    bool RemovePart(const P* connector, bool before);
    bool MovePart(const P* connector, StripBase* source, bool before);
    /// Moves the elements from `from` through `to` (cyclically) out of the source onto this strip;
    /// a closed source that keeps elements is open afterwards.
    void MoveCyclic(StripBase& source, POSITION from, POSITION to);
    /// Rotates a closed strip to start at the connector: 1 done, −1 already so, 0 not possible.
    ETri MakeFirst(const P* connector);
    /// Restores the geometric order when the strip is not valid.
    void AdjustHead();
    bool AdjustHeadOptimized();
    /// Lets go of the elements, keeping the connectors and deciding the closed state.
    void MakePointStrip();

    /// Whether an object is of the connector (element) type or derived from it.
    static bool IsConnector(const CObject* object) { return IsStripMember<P>(object); }
    static bool IsElement(const CObject* object) { return IsStripMember<L>(object); }

protected:
    ConnectorList m_listConn;
    ETri m_eClosed = eTriUndef;

    bool IsClosedByCount() const { return this->GetCount() == m_listConn.GetCount(); }
    POSITION StepElement(POSITION pos, bool forward, bool cyclic) const;
    void TakeOver(StripBase& temp);
    void MarkOpened();
    /// After a removal from a strip that was closed: open, with the connector list of the open chain.
    void OpenAfterRemoval(bool wasClosed);
    void RemoveConnectorEntries(const P* connector);
    bool IsLinkedQuick() const;
    bool IsLinkedFull(bool anyOrientation) const;
    template <typename T>
    static void SerializeList(CArchive& ar, TWPtrList<T>& list);
};

} // namespace svgeom

#include "strip_base_copy.h"
#include "strip_base_edit.h"
#include "strip_base_positions.h"
#include "strip_base_query.h"
