// The 3D lines that a profile point sweeps, one per knot interval of its bundle.

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <algorithm>
#include <memory>

namespace svgeom {

// Lines lie between neighbouring knots, so four valid knots give three lines. The clamp turns the
// -1 of a bundle without knots into 0, and a point with no bundle sweeps nothing.
int CPrPoint::GetSweptCount() const
{
    return m_pBundle ? std::max(m_pBundle->GetValidCount() - 1, 0) : 0;
}

// The index is checked against both functions, as each keeps its own piece count. The result is
// what SetSmooth reports; binding the pieces does not count as a modification by itself. The line
// must not be null.
bool CPrPoint::GetLinePtAttrib(int i, CLnPoint* line) const
{
    ThrowIfBadIndex(i, m_profiles[0].GetPieceCount());
    ThrowIfBadIndex(i, m_profiles[1].GetPieceCount());
    for (int c = 0; c < 2; ++c) {
        CAxiLine* piece = m_profiles[c].GetAt(i);
        // Although the method is const, it writes into the point's own piece here, giving it
        // interval i as its base link before the line takes it.
        piece->SetBaseLink(i);
        line->SetLine(c, piece);
    }
    const bool modified = line->SetSmooth(m_cRegularity);
    if (m_pBundle) {
        line->AttachBundle(m_pBundle);
    }
    return modified;
}

// The caller owns the returned line. Until the release it is held by a unique_ptr, so a throw
// while binding does not leak it.
CLnPoint* CPrPoint::CreateLnPoint(int i) const
{
    ThrowIfBadIndex(i, GetLineCount());
    auto line = std::make_unique<CLnPoint>();
    GetLinePtAttrib(i, line.get());
    return line.release();
}

void CPrPoint::InitLnStrip()
{
    m_stripLn.Create(GetSweptCount());
    for (int i = 0; i < m_stripLn.GetSize(); ++i) {
        GetLinePtAttrib(i, m_stripLn.GetAt(i));
    }
}

void CPrPoint::UpdateState()
{
    InitLnStrip();
    m_stripLn.UpdateState();
}

// A level from kResetSweptLevel upwards resets the swept lines; a lower one leaves them alone and
// only clears the initialised flag.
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
    m_stripLn.Reset();
}

void CPrPoint::Update()
{
    Reset();
    // The bundle and the strip can differ in length, so the smaller count keeps the index inside
    // both.
    const int n = std::min(GetSweptCount(), m_stripLn.GetSize());
    for (int i = 0; i < n; ++i) {
        if (CLnPoint* line = m_stripLn.GetAt(i)) {
            line->Update();
        }
    }
}

CLnPoint* CPrPoint::GetLnPoint(int i) const
{
    ThrowIfBadIndex(i, m_stripLn.GetSize());
    return m_stripLn.GetAt(i);
}

void CPrPoint::SetLnPoint(int i, CLnPoint* line)
{
    ThrowIfBadIndex(i, m_stripLn.GetSize());
    m_stripLn.SetAt(i, line);
}

void CPrPoint::ToStrip(LnPointStrip& strip) const
{
    const int n = GetLineCount();
    if (n == 0) {
        return;
    }
    // A strip too short for the point is refused whole, before any of it is bound.
    ThrowIfBadIndex(n - 1, strip.GetSize());
    // n lines meet n + 1 connectors: three lines need connectors 0 to 3, which is why this loop
    // runs up to and including n.
    for (int k = 0; k <= n; ++k) {
        if (!strip.GetConnector(k)) {
            throw CInvalidArgException("the strip has no connector at this index");
        }
    }
    for (int i = 0; i < n; ++i) {
        GetLinePtAttrib(i, strip.GetAt(i));
        GetCrossPoint(i, strip.GetConnector(i));
    }
    // The loop placed the cross point at the start of each line; the closing knot n starts no line
    // and is placed here.
    GetCrossPoint(n, strip.GetConnector(n));
}

void CPrPoint::Sample(ExportContext* context, double step)
{
    constexpr double kMinStep = 1e-10;
    if (step <= kMinStep || !m_pBundle) {
        return;
    }
    // The point's own base is current while its lines are sampled, whatever another section left
    // current.
    AxiBaseScope scope(m_pBundle);
    m_stripLn.Sample(context, step);
}

// A point not yet initialised counts as valid, and so do empty slots of the strip; only a line
// that exists and fails its own test makes the answer false.
bool CPrPoint::IsValidGeometry() const
{
    if (!IsInit()) {
        return true;
    }
    const int n = std::min(GetSweptCount(), m_stripLn.GetSize());
    for (int i = 0; i < n; ++i) {
        const CLnPoint* line = m_stripLn.GetAt(i);
        if (line && !line->IsValidGeometry()) {
            return false;
        }
    }
    return true;
}

} // namespace svgeom
