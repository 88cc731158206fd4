// The revolution strip's resampling after an edit: the run of modified lines, their samples, the
// normals of the connectors around them and the crease flags.

#include "svgeom/core/mmc.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

#include <numbers>

namespace svgeom {

// Brings the samples, corner normals and crease flags of a revolved strip up to date after profile
// lines change. UpdateMetricAttrib refreshes the slices, finds the run of touched lines from first
// up to but not including last, resamples its elements and then recomputes the normals of the
// connectors along it. StepLine wraps round a closed profile and gives null past the end of an
// open one, so a walk with it must also stop on meeting its starting line again. Crease flags must
// be set before the normals, since UpdateApex chooses shared or separate normals by them.
POSITION SORStrip::StepLine(POSITION pos, bool forward) const
{
    if (!pos) {
        return nullptr;
    }
    m_profile.Next(pos, forward);
    if (!pos && m_profile.IsClosed()) {
        pos = forward ? m_profile.GetHeadPosition() : m_profile.GetTailPosition();
    }
    return pos;
}

void SORStrip::UpdateMetricAttrib(MMC* rec)
{
    MMC own;
    if (!rec) {
        own.m_dScale = m_dMaxSimplexSize;
        rec = &own;
    }
    // The slice count must be fresh before the elements are sampled, because each one limits its
    // number of samples by it.
    UpdateSlices();
    const auto* edited = dynamic_cast<const CMLine*>(rec->GetElement());
    const POSITION pos = edited ? m_profile.Find(const_cast<CMLine*>(edited)) : nullptr;
    POSITION first = nullptr;
    POSITION last = nullptr;
    FindModifiedRange(pos, first, last);
    if (!first) {
        return;
    }
    POSITION at = first;
    // The body runs before the test because a closed profile can be modified all round, and the
    // walk then ends on meeting first again.
    do {
        if (StackSOR* element = StackOf(m_profile.GetAt(at))) {
            element->UpdateMetricAttrib(rec);
        }
        at = StepLine(at, /*forward=*/true);
    } while (at && at != last && at != first);
    UpdateCorners(first, last);
}

void SORStrip::FindModifiedRange(POSITION pos, POSITION& first, POSITION& last) const
{
    if (pos) {
        first = pos;
        for (POSITION before = StepLine(first, false); before && before != pos; before = StepLine(first, false)) {
            if (!m_profile.GetAt(before)->IsModified(/*withEnds=*/true)) {
                break;
            }
            first = before;
        }
    } else {
        first = nullptr;
        for (POSITION at = m_profile.GetHeadPosition(); at; m_profile.GetNext(at)) {
            if (m_profile.GetAt(at)->IsModified()) {
                first = at;
                break;
            }
        }
        if (!first) {
            return;
        }
    }
    last = first;
    while (last) {
        const bool modified = m_profile.GetAt(last)->IsModified(/*withEnds=*/true);
        m_profile.GetNext(last);
        if (!modified) {
            break;
        }
    }
}

POSITION SORStrip::GetFirstNonModified(POSITION& pos, bool forward) const
{
    for (POSITION at = pos; at; m_profile.Next(at, forward)) {
        if (!m_profile.GetAt(at)->IsModified()) {
            return at;
        }
    }
    return nullptr;
}

void SORStrip::UpdateApex(POSITION pos)
{
    C2DPoint normal;
    // Null stands for the end connector of an open profile, which starts no line and is therefore
    // reached through the tail.
    if (!pos) {
        CApex2D* connector = m_listConn.IsEmpty() ? nullptr : m_listConn.GetTail();
        CMLine* line = m_profile.IsEmpty() ? nullptr : m_profile.GetTail();
        if (!connector || !line) {
            return;
        }
        connector->SetPoint(line->GetQ());
        line->GetRightHandNormalNatural(1.0, normal);
        connector->SetNormal(CApex2D::kSideEnd, normal.X(), normal.Y());
        return;
    }
    CMLine* line = m_profile.GetAt(pos);
    CApex2D* connector = ApexOf(line->GetP());
    if (!connector) {
        return;
    }
    connector->SetPoint(line->GetP());
    line->GetRightHandNormalNatural(0.0, normal);
    const bool atHead = pos == m_profile.GetHeadPosition();
    const POSITION before = atHead && !m_profile.IsClosed() ? nullptr : StepLine(pos, /*forward=*/false);
    if (!before || before == pos) {
        connector->SetNormal(CApex2D::kSideStart, normal.X(), normal.Y());
        return;
    }
    C2DPoint previous;
    m_profile.GetAt(before)->GetRightHandNormalNatural(1.0, previous);
    if (connector->IsCrease()) {
        connector->SetNormal(CApex2D::kSideStart, normal.X(), normal.Y());
        connector->SetNormal(CApex2D::kSideEnd, previous.X(), previous.Y());
        return;
    }
    C2DPoint shared = normal + previous;
    // Opposite normals cancel to a sum without direction, so the normal of the line that starts
    // here is used instead.
    if (!shared.Normalize()) {
        shared = normal;
    }
    connector->SetNormal(CApex2D::kSideEnd, shared.X(), shared.Y());
}

// The start connector of last is updated too, since it is also the end of the last resampled line.
void SORStrip::UpdateCorners(POSITION first, POSITION last)
{
    UpdateApex(first);
    const bool closed = m_profile.IsClosed();
    for (POSITION pos = first; pos != last;) {
        pos = StepLine(pos, /*forward=*/true);
        if (!pos) {
            if (!closed) {
                UpdateApex(nullptr);
            }
            return;
        }
        if (pos == first) {
            return;
        }
        UpdateApex(pos);
    }
}

bool SORStrip::UpdateSingularity(CApex2D* connector)
{
    if (!connector || !connector->GetPoint() || !m_profile.FindConnector(connector->GetPoint())) {
        return false;
    }
    const double angle = m_profile.GetAngle(connector->GetPoint());
    connector->SetCrease(angle < kCreaseAngleFraction * std::numbers::pi);
    return false;
}

void SORStrip::UpdateEndsSingularity()
{
    // An end of an open strip touches a single line, so there is no second normal for a crease to
    // keep apart.
    if (IsEmpty() || IsClosed()) {
        return;
    }
    for (const bool first : {true, false}) {
        if (CApex2D* end = GetEndConnector(first)) {
            end->SetCrease(false);
        }
    }
}

} // namespace svgeom
