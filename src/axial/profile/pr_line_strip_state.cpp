// The profile strip's validity and the modification state of its members.

#include "svgeom/axial/profile/pr_line_strip.h"

namespace svgeom {

// An empty strip is valid. Otherwise the lines are checked one by one first, then the point count,
// the links and finally the outer ends.
bool PrLineStrip::IsValid(bool full) const
{
    if (IsEmpty()) {
        return true;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (!GetNext(pos)->IsValid(full)) {
            return false;
        }
    }
    // Three lines fit three points as a ring or four as an open chain; two or five points are
    // refused.
    const int lines = GetCount();
    const int points = m_listConn.GetCount();
    if ((points != lines && points != lines + 1) || !IsLinked(false, false)) {
        return false;
    }
    if (points == lines || lines < 2) {
        return true;
    }
    // With one point more than lines the strip counts as open, so its first line must not start
    // where its last line ends.
    return GetHead()->GetP() != GetTail()->GetQ();
}

bool PrLineStrip::IsValidGeometry(int first, int last) const
{
    // A connector is judged by its first point alone; first and last play no part.
    if (IsConnector()) {
        return m_listConn.GetHead()->IsValidGeometry();
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (!GetNext(pos)->IsValidGeometry(first, last)) {
            return false;
        }
    }
    return true;
}

bool PrLineStrip::IsValidChange(double t, CPrPoint* pt, C2DPoint& p) const
{
    CPrLine* previous = nullptr;
    CPrLine* next = nullptr;
    FindNeighbours(pt, &previous, &next);
    // The flag tells which end moves: false for the line that ends at pt, true for the one that
    // starts there. A missing neighbour raises no objection, so at the end of an open strip one
    // line decides.
    if (previous && !previous->IsValidChange(t, p, false)) {
        return false;
    }
    return !next || next->IsValidChange(t, p, true);
}

bool PrLineStrip::IsMirrorSymmetric(const Plane& /*plane*/) const
{
    return false;
}

void PrLineStrip::SetModifiedFlag(bool modified)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetModifiedFlag(modified);
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        if (CPrPoint* point = m_listConn.GetNext(pos)) {
            point->SetModifiedFlag(modified);
        }
    }
}

bool PrLineStrip::UpdateModifiedFlags()
{
    bool changed = Base::UpdateModifiedFlags(false);
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        // The |= makes the call for every point, even once a change is known; a short-circuit
        // would leave later flags stale.
        changed |= m_listConn.GetNext(pos)->UpdateModifiedFlags();
    }
    return changed;
}

void PrLineStrip::ClearModifiedFlags()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->ClearModifiedFlags();
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->ClearModifiedFlags();
    }
}

// Only the lines are asked; the connector points have no say here.
bool PrLineStrip::IsModifiedPersist() const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (GetNext(pos)->IsModifiedPersist()) {
            return true;
        }
    }
    return false;
}

// This overload reaches the lines only, while the one taking a level resets the points as well,
// and before the lines.
void PrLineStrip::Reset(MMC* mmc)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Reset(mmc);
    }
}

void PrLineStrip::Reset(EValidLevel level)
{
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->Reset(level);
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->Reset(level);
    }
}

} // namespace svgeom
