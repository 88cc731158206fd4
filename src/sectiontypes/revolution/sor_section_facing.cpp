// Which way a surface of revolution that bounds a solid faces. The bands and caps face the way the
// profile runs; where that is into the solid (a closed profile that runs clockwise in axial
// position and radius, an open one that runs towards larger z along its outside, or slices taken
// from an edge that runs clockwise about the axis), the mesh is turned to face outward. The
// profile itself stays as the host gave it.

#include "svgeom/foundation/containers/list_position.h"
#include "svgeom/foundation/math/mat.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <algorithm>

namespace svgeom {

namespace {

/// ∫ r² dz along the element's samples, times three: the revolved volume of its segments, down to
/// the axis, is −π/3 of it. The band of quads of each segment encloses its share times one factor
/// of the slices (`SliceTurnOf`), so the product's sign is that of the mesh's own volume.
double RevolvedMomentOf(const StackSOR& element)
{
    // An element not sampled yet runs straight from its start to its end.
    const int last = std::max(element.GetInteriorCount(), 0) + 1;
    double moment = 0.0;
    Vertex2D a = element.GetVertexAll(0);
    for (int i = 1; i <= last; ++i) {
        const Vertex2D b = element.GetVertexAll(i);
        moment += (b.m_x - a.m_x) * (a.m_y * a.m_y + a.m_y * b.m_y + b.m_y * b.m_y);
        a = b;
    }
    return moment;
}

/// Twice the signed area of the polygon of the slices' directions round the axis: positive where
/// the slices run counter-clockwise about z, as the bands' corner order expects; slices taken from
/// a blended edge that runs the other way make it negative.
double SliceTurnOf(const SORStrip& strip)
{
    const Mat& table = strip.GetTable();
    const int slices = strip.GetSliceCount();
    double turn = 0.0;
    for (int j = 1; j <= slices; ++j) {
        const int next = j < slices ? j + 1 : 1;
        turn += table(j, SORStrip::kTableColCos) * table(next, SORStrip::kTableColSin) -
                table(next, SORStrip::kTableColCos) * table(j, SORStrip::kTableColSin);
    }
    return turn;
}

} // namespace

CSectSOR::InwardParts CSectSOR::FindInwardParts()
{
    if (!BoundsSolid()) {
        return {};
    }
    // The caps (constant z) and the axis (r = 0) close the profile and add nothing. The mesh's
    // volume is −moment · turn / 6.
    double moment = 0.0;
    for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
        moment += RevolvedMomentOf(*m_strip.GetNext(pos));
    }
    return {.triangles = moment * SliceTurnOf(m_strip) > 0.0, .normals = moment > 0.0};
}

void CSectSOR::TurnAppendedOutward(Mesh& mesh, InwardParts inward, POSITION lastTriangle, POSITION lastVertex)
{
    if (inward.triangles) {
        POSITION pos = PositionAfter(mesh, lastTriangle);
        while (pos) {
            mesh.GetNext(pos)->SwapOrientation();
        }
    }
    if (inward.normals) {
        POSITION pos = PositionAfter(mesh.m_listVtxCreated, lastVertex);
        while (pos) {
            mesh.m_listVtxCreated.GetNext(pos)->FlipNormal();
        }
    }
}

void CSectSOR::TurnCollectedNormals(CPtrList& records, POSITION first)
{
    for (POSITION pos = first; pos;) {
        auto* record = static_cast<float*>(records.GetNext(pos));
        for (int k = 0; k < 3; ++k) {
            record[StackSOR::kRecordNormal + k] = -record[StackSOR::kRecordNormal + k];
        }
    }
}

} // namespace svgeom
