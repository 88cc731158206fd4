// The 3D lines that a profile point sweeps, one per knot interval of its bundle.

#include "svgeom/axial/bundle.h"
#include "svgeom/axial/pr_point.h"

#include <algorithm>

namespace svgeom {

bool CPrPoint::GetLinePtAttrib(int i, CLnPoint* line) const
{
    ThrowIfBadIndex(i, m_profiles[0].GetPieceCount());
    ThrowIfBadIndex(i, m_profiles[1].GetPieceCount());
    // TODO(CLnPoint): the line's two axial pieces become piece i of each profile, each with knot
    // index i; CLnPoint::SetSmooth(regularity), the bundle attached; its modified flag answered.
    static_cast<void>(line);
    return false;
}

CLnPoint* CPrPoint::CreateLnPoint(int i) const
{
    ThrowIfBadIndex(i, GetLineCount());
    // TODO(CLnPoint): a new swept line given GetLinePtAttrib(i), owned by the caller.
    return nullptr;
}

void CPrPoint::InitLnStrip()
{
    // TODO(LnPointStrip): LnPointStrip::Create(knots − 1) and GetLinePtAttrib(i) for each line.
}

void CPrPoint::UpdateState()
{
    InitLnStrip();
    // TODO(LnPointStrip): LnPointStrip::UpdateState.
}

void CPrPoint::Reset(EValidLevel level)
{
    if (static_cast<int>(level) >= kResetSweptLevel) {
        Reset();
        return;
    }
    SetInit(false);
}

void CPrPoint::Reset()
{
    // TODO(LnPointStrip): LnPointStrip::Reset.
}

void CPrPoint::Update()
{
    Reset();
    // TODO(CLnPoint): CLnPoint::Update on each existing swept line among the first (knots − 1).
}

CLnPoint* CPrPoint::GetLnPoint(int i) const
{
    // TODO(LnPointStrip): line i of the swept strip; until it exists there is none to index.
    ThrowIfBadIndex(i, 0);
    return nullptr;
}

void CPrPoint::SetLnPoint(int i, CLnPoint* line)
{
    // TODO(LnPointStrip): line i of the swept strip becomes `line`.
    static_cast<void>(line);
    ThrowIfBadIndex(i, 0);
}

void CPrPoint::ToStrip(LnPointStrip& strip) const
{
    // TODO(LnPointStrip): GetLinePtAttrib(i) and GetCrossPoint(i) into line and connector i of the
    // strip for every line, then GetCrossPoint(n) into the last connector.
    static_cast<void>(strip);
}

void CPrPoint::Sample(ExportContext* context, double step)
{
    // TODO(LnPointStrip): with step > 1e-10, the swept strip is sampled (LnPointStrip::Sample) with
    // the bundle current.
    static_cast<void>(context), static_cast<void>(step);
}

bool CPrPoint::IsValidGeometry() const
{
    // TODO(CLnPoint): once initialised, false when a swept line among the first (knots − 1) fails
    // CLnPoint::IsValidGeometry.
    return true;
}

} // namespace svgeom
