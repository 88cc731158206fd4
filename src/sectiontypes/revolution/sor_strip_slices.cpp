// The revolution strip's slices: their count from the profile's largest radius, the angle table,
// the angular range and the positions of profile points at slices.

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/geo2d/strip_posn.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace svgeom {

namespace {

// Works out how many slices the revolved profile gets and keeps the sines and cosines of their
// angles in one table. UpdateSlices drives this: the largest radius gives the axis tolerance and
// the wire count, ComputeSlices turns the wire count into a slice count, UpdateTable fills the
// table, and the elements then receive the numbers. Adaptive angles, when switched on, replace the
// even steps. The setters for the range and the angles only store their values and leave the table
// alone, and the vertex queries read whatever the table holds.
constexpr double kFullTurn = 2.0 * std::numbers::pi;

/// Two angles that name the same direction within the tolerance.
bool SameDirection(double a, double b)
{
    // Whole turns drop out, so 0 and 2π leave a remainder of about 0 and count as one direction.
    const double turns = std::remainder(a - b, kFullTurn);
    return std::abs(turns) <= SORStrip::kAngleTolerance;
}

} // namespace

double SORStrip::GetMaxRadius() const
{
    constexpr int kRadiusCoord = 1;
    double radius = kRadiusSearchStart;
    for (POSITION pos = m_profile.GetHeadPosition(); pos;) {
        radius = std::max(radius, m_profile.GetNext(pos)->GetMaxVal(kRadiusCoord, nullptr));
    }
    return radius;
}

int SORStrip::ComputeSlices(int wires) const
{
    if (m_bAdaptive) {
        return static_cast<int>(m_adaptiveAngles.size());
    }
    std::int64_t perDim = m_pOwnerSection ? m_pOwnerSection->GetSimplPDim() : 0;
    if (perDim == 0) {
        perDim = kDefaultSimplexesPerDim;
    }
    // In 64 bits: a resolution near the largest int must not overflow the count.
    const std::int64_t least = std::max<std::int64_t>(2 * perDim, kMinSlices);
    // Rounding up to a multiple of the wires puts the same number of slices between neighbouring
    // wires: with 50 wanted and 8 wires, (50 + 7) / 8 * 8 gives 56. The upper bound below is a
    // multiple too, so clamping to it keeps the division even. Wires must be above zero.
    const std::int64_t rounded = (least + wires - 1) / wires * wires;
    const std::int64_t most = std::max(kMaxSlices / wires, 1) * static_cast<std::int64_t>(wires);
    return static_cast<int>(std::clamp<std::int64_t>(rounded, kMinSlices, most));
}

bool SORStrip::KeepsTable(double radius) const
{
    // Adaptive angles can change while their number stays the same, so the size test says nothing
    // about them and their table is not kept.
    if (m_nSlices <= 0 || m_bAdaptive) {
        return false;
    }
    const double size = 2.0 * std::numbers::pi * radius / m_nSlices;
    return std::abs(size - m_dMaxSimplexSize) / m_dMaxSimplexSize <= oglReallocationToler;
}

double SORStrip::AxisToleranceFor(double radius)
{
    return StackSOR::kAxisTolerance * (radius < kAxisRadius ? 1.0 : std::min(1.0, radius));
}

void SORStrip::UpdateSlices(CMLine* /*line*/)
{
    if (m_bAdaptiveInit) {
        return;
    }
    const double radius = IsEmpty() ? 0.0 : GetMaxRadius();
    // Below a radius of 1 the tolerance shrinks with the profile; above it, it stays, so that a small
    // radius at the end of a large profile keeps its ring and its cap.
    m_dAxisTolerance = AxisToleranceFor(radius);
    // A profile this thin gets no slices, and GetSliceVertex then leaves its vertex untouched.
    if (radius < kAxisRadius) {
        m_nSlices = m_nWires = 0;
    } else {
        if (m_dMaxSimplexSize > oglMaxWireFrameSegm) {
            oglMaxWireFrameSegm = kWireSegmentGrowth * m_dMaxSimplexSize;
        }
        const double wanted = std::ceil(kFullTurn * radius / oglMaxWireFrameSegm);
        // The comparison is made in floating point because a huge quotient would not fit the cast
        // to int.
        const int wires = wanted < kMaxWires ? std::max(static_cast<int>(wanted), kMinWires) : kMaxWires;
        if (!KeepsTable(radius)) {
            UpdateTable(ComputeSlices(wires));
            // The wire count is stored only together with a new table, since a kept slice count
            // need not be a multiple of the new one.
            m_nWires = wires;
        }
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        StackSOR* element = GetNext(pos);
        element->SetSlices(m_nSlices, m_nWires);
        element->SetAxisTolerance(m_dAxisTolerance);
    }
}

void SORStrip::UpdateTable(int n)
{
    const bool full = m_range.IsFull();
    // A full circle reuses the first row for its closing slice, while a partial range needs a row
    // for its end angle: 4 even slices over a quarter turn take 5 rows at steps of π/8.
    const int rows = full ? n : n + 1;
    if (m_table.GetRows() < rows) {
        m_table.Resize(static_cast<int>(rows * kTableGrowth), kTableColCos);
    }
    m_nSlices = n;
    double angle = m_bAdaptive && !m_adaptiveAngles.empty() ? m_adaptiveAngles.front() : m_range.GetA();
    const double step = n > 0 ? m_range.GetDiff() / n : 0.0;
    for (int k = 1; k <= rows; ++k) {
        m_table(k, kTableColSin) = std::sin(angle);
        m_table(k, kTableColCos) = std::cos(angle);
        if (!m_bAdaptive) {
            angle += step;
        } else if (static_cast<std::size_t>(k) < m_adaptiveAngles.size()) {
            angle = m_adaptiveAngles[static_cast<std::size_t>(k)];
        } else {
            // The closing angle of a partial range.
            angle = m_range.GetB();
        }
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SetFullCircle(full);
    }
}

void SORStrip::SetAdaptiveAngles(std::vector<double> angles)
{
    // A closing angle in the same direction as the first would add a slice of no width.
    if (angles.size() > 1 && SameDirection(angles.front(), angles.back())) {
        angles.pop_back();
    }
    m_adaptiveAngles = std::move(angles);
}

void SORStrip::SetAdaptive(bool adaptive)
{
    m_bAdaptive = adaptive;
    if (adaptive) {
        m_bAdaptiveInit = false;
    }
}

bool SORStrip::SetRange(double a, double b)
{
    const bool changed =
        std::abs(m_range.GetA() - a) > kAngleTolerance || std::abs(m_range.GetB() - b) > kAngleTolerance;
    m_range.Set(a, b);
    return changed;
}

void SORStrip::GetSliceVertex(const StripPosn& at, int slice, Vertex* v) const
{
    if (!v || m_nSlices == 0) {
        return;
    }
    // Slice n of a full circle is slice 0, as the table has no row for it; on a partial range it
    // is the end angle.
    if (m_range.IsFull()) {
        slice %= m_nSlices;
    }
    C2DPoint point;
    m_profile.GetAtPosn(at, point);
    const double r = point.Y();
    v->Set(r * m_table(slice + 1, kTableColCos), r * m_table(slice + 1, kTableColSin), point.X());
}

void SORStrip::GetEdgeVertex(int end, int slice, Vertex* v) const
{
    StripPosn at(0, 0.0);
    if (end != 0) {
        m_profile.GetEndPosn(at);
    }
    GetSliceVertex(at, slice, v);
}

double SORStrip::GetAxiBegin() const
{
    const C2DPoint* first = m_profile.GetFirstPoint();
    return first ? first->X() : 0.0;
}

double SORStrip::GetAxiEnd() const
{
    const C2DPoint* last = m_profile.GetLastPoint();
    return last ? last->X() : 0.0;
}

} // namespace svgeom
