// A profile point's change between Cartesian and polar coordinates. Knot values convert exactly;
// an arc piece keeps the converted point at the middle of its interval.

#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/foundation/geo2d/c2d_point.h"

#include <cmath>
#include <vector>

namespace svgeom {

namespace {

/// The converted point at the middle of a knot interval with an arc piece.
struct IntervalSample
{
    int link;
    double position;
    C2DPoint point;
};

bool IsArcInterval(const CProfile (&profiles)[2], int j)
{
    return profiles[0].GetElemType(j) != eLineElemLine || profiles[1].GetElemType(j) != eLineElemLine;
}

/// The middle of every arc interval, converted by `convert`.
template <typename Convert>
std::vector<IntervalSample> SampleArcIntervals(const CProfile (&profiles)[2], Convert convert)
{
    std::vector<IntervalSample> samples;
    const CAxiBase* base = profiles[0].GetBase();
    for (int j = 0; base && j < profiles[0].GetPieceCount(); ++j) {
        if (!IsArcInterval(profiles, j)) {
            continue;
        }
        const double s = base->RatioToParam(0.5, j);
        C2DPoint point(profiles[0].GetValAt(s, false), profiles[1].GetValAt(s, false));
        convert(point);
        samples.push_back({j, s, point});
    }
    return samples;
}

/// Writes each sample back into the profiles whose piece is not a line.
bool WriteSamples(CProfile (&profiles)[2], const std::vector<IntervalSample>& samples)
{
    bool changed = false;
    for (const IntervalSample& sample : samples) {
        for (int c = 0; c < 2; ++c) {
            if (profiles[c].GetElemType(sample.link) != eLineElemLine) {
                changed |= profiles[c].SetValAt(sample.position, sample.point[c], true, true) >= eModsChanged;
            }
        }
    }
    return changed;
}

/// The polar angle of knot k for a knot at the origin, borrowed from its neighbours.
double BorrowedAngle(const CProfile (&profiles)[2], int k, int knots)
{
    auto neighbourAngle = [&](int j) {
        C2DPoint p(profiles[0].GetValAtKnot(j), profiles[1].GetValAtKnot(j));
        return p.Norm() < CPrPoint::kValueTolerance || !p.ToPolar() ? 0.0 : p.Y();
    };
    if (k == 0) {
        return knots > 1 ? neighbourAngle(1) : 0.0;
    }
    // Knot k − 1 is already polar.
    double angle =
        std::fabs(profiles[0].GetValAtKnot(k - 1)) < CPrPoint::kValueTolerance ? 0.0 : profiles[1].GetValAtKnot(k - 1);
    if (std::fabs(angle) < CPrPoint::kValueTolerance && k < knots - 1) {
        angle = neighbourAngle(k + 1);
    }
    return angle;
}

} // namespace

bool CPrPoint::ToPolar()
{
    bool changed = false;
    if (m_profiles[0].IsInitOK() && m_profiles[1].IsInitOK()) {
        const std::vector<IntervalSample> samples = SampleArcIntervals(m_profiles, [](C2DPoint& p) { p.ToPolar(); });
        const int knots = m_profiles[0].GetPointCount();
        for (int k = 0; k < knots; ++k) {
            C2DPoint p(m_profiles[0].GetValAtKnot(k), m_profiles[1].GetValAtKnot(k));
            changed |= p.X() != 0.0 || p.Y() != 0.0;
            if (p == 0.0) {
                p.Set(0.0, BorrowedAngle(m_profiles, k, knots));
            } else {
                p.ToPolar();
            }
            changed |= m_profiles[0].SetValAtKnot(k, p.X());
            changed |= m_profiles[1].SetValAtKnot(k, p.Y());
        }
        changed |= WriteSamples(m_profiles, samples);
    }
    changed |= m_profiles[0].MakeValid();
    changed |= m_profiles[1].MakeValid();
    if (m_profiles[1].SetValueType(eScalarS1)) {
        changed = true;
        RebindSweptLines();
    }
    if (changed) {
        Elemt::SetModifiedFlag(true);
    }
    return changed;
}

bool CPrPoint::ToCartesian()
{
    if (!m_profiles[0].IsInitOK() || !m_profiles[1].IsInitOK()) {
        return m_profiles[1].SetValueType(eScalarR1);
    }
    bool changed = false;
    const std::vector<IntervalSample> samples = SampleArcIntervals(m_profiles, [](C2DPoint& p) { p.ToCartesian(); });
    const int knots = m_profiles[0].GetPointCount();
    std::vector<double> ys(static_cast<std::size_t>(knots));
    for (int k = 0; k < knots; ++k) {
        C2DPoint p(m_profiles[0].GetValAtKnot(k), m_profiles[1].GetValAtKnot(k));
        p.ToCartesian();
        changed |= m_profiles[0].SetValAtKnot(k, p.X());
        ys[static_cast<std::size_t>(k)] = p.Y();
    }
    const bool retyped = m_profiles[1].SetValueType(eScalarR1);
    changed |= retyped;
    for (int k = 0; k < knots; ++k) {
        changed |= m_profiles[1].SetValAtKnot(k, ys[static_cast<std::size_t>(k)]);
    }
    changed |= WriteSamples(m_profiles, samples);
    changed |= m_profiles[0].MakeValid();
    changed |= m_profiles[1].MakeValid();
    if (retyped) {
        // The angle profile's points were replaced by scalar ones; the swept lines follow them.
        RebindSweptLines();
    }
    if (changed) {
        Elemt::SetModifiedFlag(true);
    }
    return changed;
}

void CPrPoint::RebindSweptLines()
{
    if (IsInit()) {
        UpdateState();
    }
}

void CPrPoint::SetValueType(EScalarType type)
{
    if (type == GetValueType()) {
        return;
    }
    const bool modified = Elemt::IsModified();
    if (type == eScalarS1) {
        ToPolar();
    } else {
        ToCartesian();
    }
    SetModifiedFlag(modified);
}

} // namespace svgeom
