#pragma once
/// A quad cell on a flat patch in the plane y = 0, for the mesher tests: the start edge runs from
/// x = p0 at z = 0 to x = p1 at z = length, the end edge from x = q0 to x = q1, so that the cell is
/// a trapezoid of that length along z. Its normal is −y.

#include "patch_fixture.h"
#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/meshers/mesh_edge.h"

#include <vector>

namespace svgeom::test {

/// A mesher whose run starts in a given mode, as the retry would start it.
class ModedMeshEdge : public MeshEdge
{
public:
    ModedMeshEdge(double sampler, CellQuad* cell, bool grid, double nearSidesThreshold) : MeshEdge(sampler, cell)
    {
        m_btGridMode = grid ? 1 : 0;
        m_btNearSidesMode = nearSidesThreshold > 0.0 ? 1 : 0;
        m_dNearSidesThreshold = nearSidesThreshold;
    }
};

class FlatCell
{
public:
    FlatCell(double length, double p0, double p1, double q0, double q1, double sampler)
        : m_sampling(sampler), m_p((InitBundleOver(m_bundle, length), m_bundle), false, p0, 0.0, p1, 0.0),
          m_q(m_bundle, false, q0, 0.0, q1, 0.0)
    {
        m_patch.SetEdgeP(&m_p.Edge());
        m_patch.SetEdgeQ(&m_q.Edge());
        m_patch.AttachBundle(&m_bundle);
        m_patch.SetBaseLink(0);
        m_cell.SetPatch(&m_patch);
        m_cell.CreateTopologicalAttrib(false);
        m_cell.SetCornerVertexes();
    }
    /// A rectangle of width × length.
    FlatCell(double width, double length, double sampler) : FlatCell(length, 0.0, 0.0, width, width, sampler) {}

    CellQuad& Cell() { return m_cell; }
    CLnLine& Patch() { return m_patch; }
    Mesh& GetMesh() { return m_cell.GetMeshRef(); }

    std::vector<TriangleCorners> Triangles() { return TrianglesOf(GetMesh()); }

private:
    static void InitBundleOver(CBundle& bundle, double length)
    {
        bundle.EnableMorphism(false);
        bundle.Init(0.0, length, 1);
    }

    SamplingScope m_sampling;
    CBundle m_bundle;
    TestEdge m_p;
    TestEdge m_q;
    CLnLine m_patch;
    CellQuad m_cell;
};

} // namespace svgeom::test
