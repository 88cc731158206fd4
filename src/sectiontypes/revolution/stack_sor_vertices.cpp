// A revolved profile element's samples turned into slices: positions and mesh vertices.

#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/mat.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/edged/apex2d.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace svgeom {

namespace {

/// The Cartesian coordinates of a profile point, whatever its form.
void CartesianOf(const C2DPoint* point, double& z, double& r)
{
    // A missing point gives the origin, so callers need no test of their own.
    if (!point) {
        z = r = 0.0;
        return;
    }
    if (point->IsCartesian()) {
        z = point->X();
        r = point->Y();
        return;
    }
    const C2DPoint cartesian = point->GetCartesian();
    z = cartesian.X();
    r = cartesian.Y();
}

} // namespace

bool StackSOR::IsCreaseAt(const CApex2D* connector) const
{
    return connector && connector->IsCrease();
}

// Index 0 and below means P, 1 to m_nInterior the stored samples, and anything above means Q. With
// 3 interior samples, index 2 reads m_samples[1] and index 4 gives Q. The ends are read from the
// line and the connectors on each call, so only the interior depends on the last sampling.
Vertex2D StackSOR::GetVertexAll(int i) const
{
    Vertex2D sample;
    const bool start = i <= 0;
    if (!start && i <= m_nInterior) {
        return m_samples[static_cast<std::size_t>(i - 1)];
    }
    if (m_pLine) {
        CartesianOf(start ? m_pLine->GetP() : m_pLine->GetQ(), sample.m_x, sample.m_y);
    }
    const CApex2D* connector = start ? m_pP : m_pQ;
    if (connector) {
        // P's side 1 is its own side 0 unless P is a crease; Q's normal 0 serves this element.
        const auto& normal = connector->GetNormal(start ? CApex2D::kSideStart : CApex2D::kSideEnd);
        sample.m_nx = normal[0];
        sample.m_ny = normal[1];
    }
    return sample;
}

std::array<double, 2> StackSOR::SinCos(int j) const
{
    // The closing slice of a full circle shares the row of slice 0, since UpdateTable counts no
    // row for it; a partial range reads its own last row.
    if (j == m_nSlices && m_bFullCircle) {
        j = 0;
    }
    const Mat& table = *m_pTable;
    return {table(j + 1, SORStrip::kTableColSin), table(j + 1, SORStrip::kTableColCos)};
}

// The normal holds its axial part first and its radial part second, and sinCos holds the sine
// first. A radial {0, 1} at a quarter turn, {1, 0}, becomes (0, 1, 0).
void StackSOR::TurnNormal(const std::array<double, 2>& normal, const std::array<double, 2>& sinCos, double out[3])
{
    out[0] = normal[1] * sinCos[1];
    out[1] = normal[1] * sinCos[0];
    out[2] = normal[0];
}

void StackSOR::GetVertexPosn(int i, int j, double xyz[3]) const
{
    const Vertex2D sample = GetVertexAll(i);
    const auto [s, c] = SinCos(j);
    xyz[0] = c * sample.m_y;
    xyz[1] = s * sample.m_y;
    xyz[2] = sample.m_x;
}

void StackSOR::GetVtx(int i, int j, Vertex* v) const
{
    GetVtx(i, j, false, v);
}

int StackSOR::GetAxisNormalCount() const
{
    return std::min(m_nSlices, Vertex::kMaxRank);
}

// Spreads the slices over the normals in order, in wide integers so that the product does not
// overflow. With 10 slices and 4 normals, slices 0 to 2 give 0, 3 and 4 give 1, 5 to 7 give 2, and
// 8 and 9 give 3. The slice must stay below m_nSlices, or the index passes the last normal.
unsigned char StackSOR::GetAxisNormalOf(int j) const
{
    const long long count = GetAxisNormalCount();
    return static_cast<unsigned char>(count * j / m_nSlices);
}

void StackSOR::SetAxisNormals(const std::array<double, 2>& normal, Vertex& v) const
{
    // Each normal is the sum of the turned normals of its slices; the vertex normalises it.
    const int count = GetAxisNormalCount();
    std::vector<std::array<double, 3>> sums(static_cast<std::size_t>(count), {0.0, 0.0, 0.0});
    for (int k = 0; k < m_nSlices; ++k) {
        double turned[3];
        TurnNormal(normal, SinCos(k), turned);
        // The mesh code picks the normal of an axis vertex through the same GetAxisNormalOf, so
        // each triangle uses the sum that its slice went into.
        std::array<double, 3>& sum = sums[GetAxisNormalOf(k)];
        for (int c = 0; c < 3; ++c) {
            sum[c] += turned[c];
        }
    }
    v.SetRank(count, false);
    for (int m = 0; m < count; ++m) {
        const std::array<double, 3>& sum = sums[static_cast<std::size_t>(m)];
        v.SetNormal(m, sum[0], sum[1], sum[2]);
    }
}

// The answer tells whether the vertex lies on the axis, where one vertex stands for the whole
// ring.
bool StackSOR::GetVtx(int i, int j, bool /*unused*/, Vertex* v) const
{
    const Vertex2D sample = GetVertexAll(i);
    const std::array<double, 2> sinCos = SinCos(j);
    v->Set(sinCos[1] * sample.m_y, sinCos[0] * sample.m_y, sample.m_x);
    double turned[3];
    const bool onAxis = std::abs(sample.m_y) < m_dAxisTolerance;
    if (onAxis) {
        SetAxisNormals({sample.m_nx, sample.m_ny}, *v);
        return true;
    }
    const bool creaseStart = i <= 0 && IsCreaseAt(m_pP);
    const bool creaseEnd = i > m_nInterior && IsCreaseAt(m_pQ);
    TurnNormal({sample.m_nx, sample.m_ny}, sinCos, turned);
    if (!creaseStart && !creaseEnd) {
        v->SetRank(1, false);
        v->SetNormal(0, turned[0], turned[1], turned[2]);
        return false;
    }
    // Normal 0 belongs to the element that ends at the connector, normal 1 to the one that starts.
    const int own = creaseStart ? 1 : 0;
    const int other = 1 - own;
    double across[3];
    // A crease vertex carries both normals because its ring is shared with the neighbouring
    // element, whose triangles use the other one.
    TurnNormal(GetEnd(creaseEnd)->GetNormal(other), sinCos, across);
    v->SetRank(2, false);
    v->SetNormal(own, turned[0], turned[1], turned[2]);
    v->SetNormal(other, across[0], across[1], across[2]);
    return false;
}

} // namespace svgeom
