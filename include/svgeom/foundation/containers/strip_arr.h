#pragma once
/// `StripArr<L, P>`: the array form of a strip, for chains built once at a known size and then
/// edited in place. Element slot i holds element i; connector slot i holds its start, and the slot
/// after the last element's start holds the last element's end (left empty for a closed chain
/// unless a copy keeps the closing end). Slots may be empty.
///
/// The member types offer what `StripBase` lists; the array strip uses `GetP`, `GetQ`, `SetP`,
/// `SetQ`, `GetPoint`, `IsValid`, `Init`, `Modify`, `GetConnectorRange`, `GetEndRange`, `GetRange`,
/// `operator==`, `Copy` and the modification-state operations. Ownership: `Clear`, `Replace`,
/// `ReplaceElement` and `ReplaceConnector` destroy members; nothing else does.

#include "strip_member_class.h"
#include "strip_types.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/object.h"

#include <vector>

namespace svgeom {

class Elemt;
class RangeMulti;
class StripPosn;

template <typename L, typename P>
class StripArr : public CObject
{
public:
    StripArr() = default;
    StripArr(const StripArr&) = delete;
    StripArr& operator=(const StripArr&) = delete;
    ~StripArr() override = default;

    /// Writes or reads the element array (a count, then each element by reference; empty slots
    /// stay empty).
    void Serialize(CArchive& ar) override;

    /// n element slots and n + 1 connector slots; new slots are empty.
    void SetSize(int count);
    int GetSize() const { return static_cast<int>(m_arrElem.size()); }
    /// The element slots as an array: slot i is element i.
    L* GetAt(int index) const { return m_arrElem.at(static_cast<std::size_t>(index)); }
    void SetAt(int index, L* element) { m_arrElem.at(static_cast<std::size_t>(index)) = element; }
    /// Empties both arrays, destroying nothing.
    void RemoveAll();
    /// Destroys every connector, then every element, each once, and empties both arrays.
    void Clear();
    /// Takes the source's elements and their starts; the closing end of a closed source only when
    /// `keepClosingEnd`.
    void Copy(const StripArr& source, bool keepClosingEnd);

    bool InRange(int index) const { return index >= 0 && index < GetSize(); }
    L* GetElement(int index) const { return InRange(index) ? m_arrElem[index] : nullptr; }
    /// Connector slot i for 0 ≤ i ≤ n when the slot exists; null otherwise.
    P* GetConnector(int index) const;
    P* GetFirstPoint() const { return m_arrConn.empty() ? nullptr : m_arrConn.front(); }
    P* GetLastPoint() const { return m_arrConn.empty() ? nullptr : m_arrConn.back(); }
    /// The last element at ratio 1.
    template <typename Posn = StripPosn>
    void GetEndPosn(Posn& position) const
    {
        position.Reset();
        position.Set(GetSize() - 1, 1.0);
    }
    /// The point of the element at the record's index, at the record's ratio.
    template <typename Posn = StripPosn>
    void GetAtPosn(const Posn& position, P& point) const
    {
        if (const L* element = GetElement(position.m_nIndex)) {
            element->GetPoint(position.m_dRatio, point);
        }
    }
    /// The element after (before) element i; round the ends only when `IsClosed`.
    L* GetNextElem(int index) const;
    L* GetPrevElem(int index) const;
    /// Element i; the index moves to the next (previous) one, round the ends.
    L* GetNextCyclic(int& index) const;
    L* GetPrevCyclic(int& index) const;
    /// The index of the element; −1 when absent.
    int Find(const L* element) const;
    /// The elements that meet at a connector, into the outputs that are given. The answer is the
    /// index of the element starting there, or 0; callers read the outputs.
    int FindAdjoinedElements(const P* connector, L** previous, L** next) const;
    /// Where the chain starts: the element after the first break walking backward from element 0;
    /// 0 for a closed loop.
    int GetHeadPosnGeom() const;
    /// The first element starts where the last one ends.
    bool IsClosed() const;
    bool IsEnd(const P* connector) const;
    bool IsLinked() const;
    bool IsValid() const;
    static bool IsConnector(const CObject* object) { return IsStripMember<P>(object); }
    static bool IsElement(const CObject* object) { return IsStripMember<L>(object); }
    /// Any element, or else any of the first n connector slots, reports a change.
    virtual bool IsModified() const;
    void SetModifiedFlag(bool modified);
    /// Connector slot i takes element i's start; an open chain's last slot its last end.
    void UpdateState();

    /// Re-initialises the elements at connector slot `index`; false when one refuses.
    bool Init(int index);
    void GetConnectorRange(P* connector, RangeMulti& range) const;
    void GetRange(int index, RangeMulti& range) const { GetConnectorRange(GetConnector(index), range); }
    /// Gives the connector a new value and re-initialises its elements. A rejected change is
    /// rolled back; a rejected or unchanged value answers false.
    bool ModifyConnector(P* connector, P& value);
    EModsResult ModifyElement(L* element, P& first, P& second);
    EModsResult ModifyElement(L* element, P& value);
    void Update(L* element);
    void PopModified(P* connector);
    void PopModifiedElem(L* element);
    void DiscardModified(P* connector);
    void DiscardModified(L* element);

    /// Replaces an element or connector and destroys the old one; false, with nothing changed, when
    /// it is not held or the replacement is null or of the other kind. A member replaced by itself
    /// stays, and the answer is true.
    template <typename E = Elemt>
    bool Replace(E* old, E* replacement);
    bool ReplaceElement(L* old, L* replacement);
    /// The new connector takes the old one's slots and the ends of the elements that named it.
    bool ReplaceConnector(P* old, P* replacement);

protected:
    std::vector<L*> m_arrElem;
    std::vector<P*> m_arrConn;

private:
    int Wrap(int index) const;
    static bool TryInit(L* before, L* after);
};

} // namespace svgeom

#include "strip_arr_edit.h"
#include "strip_arr_query.h"
#include "strip_arr_states.h"
