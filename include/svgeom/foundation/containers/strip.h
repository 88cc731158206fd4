#pragma once
/// `Strip<L, P>`: the strip of `StripBase` with the edits that need the member types' own
/// operations (splitting, initialising, creating, releasing), the modification-state protocol of
/// interactive edits, and the reordering that turns or replicates members.
///
/// The protocol of an interactive edit: the caller pushes the state of what it will change
/// (`Push`, which also pushes the elements adjoining a connector), changes it through
/// `ModifyConnector` or `ModifyElement` (or directly, followed by `Update`), and at the end keeps
/// the changes (`Discard`, `DiscardModified`) or returns to the saved states (`Pop`,
/// `PopModified`, `PopModifiedElem`). A change that a neighbour cannot follow is rolled back by
/// the strip itself.

#include "strip_base.h"

namespace svgeom {

template <typename L, typename P>
class Strip : public StripBase<L, P>
{
public:
    using Base = StripBase<L, P>;
    using Base::CloseLoop;
    using Base::IsConnector;

    Strip() = default;
    ~Strip() override = default;

    /// Writes or reads the connector list, then the element list.
    void Serialize(CArchive& ar) override;

    // ----- editing -----

    /// Adds an element that meets either end, turning it if needed: 1 appended at the tail, 0
    /// added at the head, −1 not added.
    ETri ExtendStrip(L* element);
    /// `Extend`, and once more with the other strip reversed when the first try fails.
    POSITION ExtendStripAuto(Strip* other, bool keepOtherConnector, bool tryOtherFirst);
    /// Closes the loop, reversing the strip first when asked.
    L* CloseLoop(bool reverseFirst);
    bool DeleteConnector(P* connector);
    /// Deletes a connector: an inner one merges its two elements into the one before, an end one
    /// takes its end element along. False, with nothing changed, when the connector or a given
    /// element is not listed.
    bool DeleteConnector(P* connector, L* before, L* after);
    /// As `DeleteConnector`, but releases what it drops.
    bool RemoveConnector(P* connector);
    /// Puts `first` in place of the element at `pos` and inserts `second` after it.
    POSITION Break(POSITION pos, L* first, L* second);
    /// Splits an element of the strip at a 2D point.
    POSITION Break(L* element, C2DPoint& point);
    /// Splits an element of the strip at a ratio; null when the strip is not valid afterwards
    /// (the split stays).
    POSITION Break(L* element, double ratio);
    POSITION BreakSegm(int index, double ratio);
    /// Cuts the strip at a connector: 1 for a closed strip (opened there), 2 for an open one (the
    /// part after the connector moves to `other`), 0 on failure. With `separate` the two sides no
    /// longer share the connector: one side gets a copy of it.
    int Cut(P* connector, Strip& other, bool separate);
    bool CanEdit(int command) const;
    bool CanEdit(int command, const P* connector) const;
    /// Releases every element and connector; the lists keep their entries for the owner to remove.
    void ReleaseAll();

    /// Edit commands that `CanEdit` answers for.
    static constexpr int kCommandElementEdit = 1;   ///< needs an element
    static constexpr int kCommandOpenChainEdit = 2; ///< needs two elements of an open strip
    static constexpr int kCommandConnectorEdit = 10;
    static constexpr int kCommandEndConnectorEdit = 12; ///< at an end of an open strip

    // ----- modification states -----

    /// The member's `Push`; for a connector of this strip also that of the adjoining elements.
    template <typename E = Elemt>
    void Push(E* member);
    /// The member's `PopModified` (when `modified`) or `Pop`, and so for a connector's neighbours.
    template <typename E = Elemt>
    void Pop(E* member, bool modified);
    /// The member's `DiscardModified` (when `modified`) or `Discard`, and so for a connector's
    /// neighbours.
    template <typename E = Elemt>
    void Discard(E* member, bool modified);
    /// The connector's `PopModified`; each adjoining element is popped and re-initialised.
    void PopModified(P* connector);
    void PopModifiedElem(L* element);
    void DiscardModified(P* connector);
    void DiscardModified(L* element);
    void DiscardModified();
    void PopModified(bool clear);
    void PopModified() { PopModified(true); }
    void ResetStacks();
    /// Re-initialises the element and the neighbours at its modified ends.
    void Update(L* element);
    /// Re-initialises the elements before and after the connector; false when one refuses.
    bool Init(P* connector);
    void UpdateMemberState();
    bool UpdateModifiedFlags();
    bool UpdateModifiedFlags(bool flag);
    virtual bool IsModified() const;
    void SetSelected(bool selected);
    /// Copies the members' states of a strip of the same shape.
    void CopyState(const Strip& source);
    /// Gives the connector a new value and re-initialises its elements; rolls back (−1) when one
    /// refuses. The caller has pushed the connector.
    EModsResult ModifyConnector(P* connector, P& value);
    EModsResult ModifyElement(L* element, P& first, P& second);
    EModsResult ModifyElement(L* element, P& value);
    void GetConnectorRange(P* connector, RangeMulti& range) const;
    void GetRange(POSITION connPos, RangeMulti& range) const;
    /// The point of the element at the record's index, at the record's ratio.
    template <typename Posn = StripPosn>
    void GetAtPosn(const Posn& position, P& point) const
    {
        if (const L* element = this->GetElement(position.m_nIndex)) {
            element->GetPoint(position.m_dRatio, point);
        }
    }

    // ----- reordering -----

    /// Reverses the order; with `turnElements` each element is turned too.
    void Reverse(bool turnElements);
    void ReverseElements();
    /// Replaces this strip's contents (destroying them) by new members copied from the source,
    /// from the element at `from` (the head when null).
    void Replicate(const Strip& source, POSITION from = nullptr);
    /// Builds elements over a point strip of at least two connectors. They are one block
    /// (`new L[m]`), answered by its first element, which the owner frees with `delete[]`.
    L* CreateElements();
    /// Removes folds (an element going out and straight back); what is removed goes to `removed`.
    bool RemoveFolded(TWPtrList<P>* removed = nullptr);

private:
    bool DropConnector(P* connector, L* before, L* after, bool release);
    /// Each element that is given is in the element list, and two given elements are two.
    bool AreListed(const L* before, const L* after) const;
    template <typename T>
    static void Drop(T* member, bool release);
    void InitNeighbours(L* before, L* after);
    bool TryInit(L* before, L* after);
    static void PushPair(L* before, L* after);
    static void PopPair(L* before, L* after);
    /// Calls `visit` on `before` and then on `after`, passing over a null one.
    template <typename F>
    static void ForBoth(L* before, L* after, F visit);
    /// Calls `visit` on the element that ends at `connector` and then on the one that starts there,
    /// passing over a missing one.
    template <typename F>
    void ForAdjoined(const P* connector, F visit) const;
    /// When `member` is a connector listed in this strip, calls `visit` as `ForAdjoined` does.
    template <typename E, typename F>
    void ForAdjoinedToConnector(E* member, F visit) const;
    /// For each end of `element` that is modified, P and then Q: calls `atEnd` on it, then
    /// `atNeighbour` on the element beyond that end if there is one (none for an element that is not
    /// in this strip).
    template <typename EndOp, typename NeighbourOp>
    void ForModifiedEnds(L* element, EndOp atEnd, NeighbourOp atNeighbour);
    bool RemoveFirstFold(TWPtrList<P>* removed);
};

} // namespace svgeom

#include "strip_copy.h"
#include "strip_edit.h"
#include "strip_states.h"
