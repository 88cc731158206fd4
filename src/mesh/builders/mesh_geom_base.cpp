// Mesh algorithms outside the mesh class: grids and fans, maps, substitutions, back faces and the
// normal repair request.

#include "svgeom/mesh/builders/mesh_geom_base.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <cmath>
#include <vector>

namespace svgeom {

namespace {
/// The normal of the rim of a fan in the XY plane.
const SMat kFanNormal(0.0, 0.0, 1.0);
} // namespace

// Both arrays hold three doubles per vertex, row after row with nv vertices in each. With nu = 3
// and nv = 4 there are 12 vertices and 2 * 3 = 6 quads, and at(1, 2) is entry 1 * 4 + 2 = 6. If
// either count is 1, vertices are added but no quads.
void MeshGeomBase::ConstructRectangularMesh(const double* pos, const double* nrm, unsigned nu, unsigned nv)
{
    const std::size_t n = static_cast<std::size_t>(nu) * nv;
    if (!m_pMesh || n == 0 || !pos || !nrm) {
        return;
    }
    std::vector<Vertex*> grid(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex* v = VertexAdaptor::Create(&m_pMesh->GetFormat(), &pos[3 * i]);
        v->SetNormal(0, SMat(&nrm[3 * i]));
        m_pMesh->AddVertexBasic(v);
        grid[i] = v;
    }
    const auto at = [&](unsigned a, unsigned b) { return grid[static_cast<std::size_t>(a) * nv + b]; };
    for (unsigned a = 0; a + 1 < nu; ++a) {
        for (unsigned b = 0; b + 1 < nv; ++b) {
            // The corners run around the cell, not across it; this order decides which way the
            // quad faces.
            m_pMesh->AddQuad(at(a, b), at(a + 1, b), at(a + 1, b + 1), at(a, b + 1));
        }
    }
}

void MeshGeomBase::ConstructSectorOrChord(bool bSector, double r, double angle, int n)
{
    // n is a divisor below and sizes the rim, so zero and negative counts are turned away here.
    if (!m_pMesh || n <= 0) {
        return;
    }
    VertexFormat* format = &m_pMesh->GetFormat();
    Vertex* centre = VertexAdaptor::Create(format);
    if (!bSector) {
        // The midpoint of the chord between the rim's first and last points. With r = 2 and an
        // angle of a quarter turn, those are (2, 0) and (0, 2), and the centre lands on (1, 1).
        centre->SetPoint(SMat(0.5 * r * (std::cos(angle) + 1.0), 0.5 * r * std::sin(angle), 0.0));
    }
    m_pMesh->AddVertexBasic(centre);
    // n triangles need n + 1 rim points, both ends included. For a full turn the first and last
    // points coincide but remain two separate vertices.
    std::vector<Vertex*> rim(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = i * angle / n;
        Vertex* v = VertexAdaptor::Create(format, r * std::cos(t), r * std::sin(t), 0.0);
        v->SetNormal(0, kFanNormal);
        m_pMesh->AddVertexBasic(v);
        rim[static_cast<std::size_t>(i)] = v;
    }
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        m_pMesh->AddTriangle(centre, rim[i], rim[i + 1]);
    }
}

void MeshGeomBase::FixupNormals(double a, double b)
{
    if (!m_pMesh) {
        return;
    }
    QC request(&DMID_DATAEXC);
    request.m_eKind = eQcMeshModified;
    request.m_pArg[0] = m_pMesh;
    request.m_dValue[0] = a;
    request.m_dValue[1] = b;
    // The answer is not read: the mesh is marked as modified whether or not the request was
    // carried out.
    dynaModuleGeom.Execute(request);
    m_pMesh->SetModified();
}

// Maps each triangle to its list position, dropping whatever the map held. An entry is good only
// while its triangle stays in the list.
void MeshGeomBase::GetSimplexMap(CMapPtrToPtr& map)
{
    map.clear();
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        map[m_pMesh->GetNext(pos)] = at;
    }
}

void MeshGeomBase::GetVertexMap(CMapPtrToPtr& map, EVertexMapValueType t)
{
    map.clear();
    const VertexListBase& listed = m_pMesh->m_listVtx;
    for (POSITION pos = listed.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        // In the other mode the values are null and only the keys count, which makes the map a set
        // of the listed vertices. CloneSharedVertices uses it that way.
        map[listed.GetNext(pos)] = t == eVertexMapPosition ? at : nullptr;
    }
}

void MeshGeomBase::SwapVertexes(CMapPtrToPtr& map)
{
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        m_pMesh->GetNext(pos)->SwapVertexes(map);
    }
}

void MeshGeomBase::CloneSharedVertices(Mesh& other)
{
    // Shared means listed in the other mesh's m_listVtx; a vertex that only its triangles refer to
    // is not in the map. The same map is handed to every triangle of this mesh.
    CMapPtrToPtr shared;
    MeshGeomBase(&other).GetVertexMap(shared, eVertexMapZero);
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        m_pMesh->GetNext(pos)->BifurcateVertexes(shared, &m_pMesh->GetFormat());
    }
    // The list may still name vertices that the triangles have just given up, so it is emptied and
    // has to be filled again before anyone relies on it.
    m_pMesh->m_listVtx.RemoveAll();
}

void MeshGeomBase::RemoveNegativeSimplexes(SMat& dir, bool b1, bool b2)
{
    // Triangles are collected first and removed afterwards, so the walk never stands on a node
    // that has gone. A triangle with normal (0, 0, -1) against dir (0, 0, 1) gives a product of
    // -1; b1 and b2 go unchanged to the sign test.
    std::vector<Simplex*> facingAway;
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        Simplex* s = m_pMesh->GetNext(pos);
        SMat n;
        s->GetFaceNormalEx(n);
        if (DoubleSV::IsNegative(n.Prod(dir), b1, b2, kNegativeTolerance)) {
            facingAway.push_back(s);
        }
    }
    // The mesh takes each triangle's texture row out with it.
    for (Simplex* s : facingAway) {
        m_pMesh->RemoveSimplex(s);
    }
}

void MeshGeomBase::RemoveUnusedVertices()
{
    // The work is left entirely to UpdateState, which GetPatchData calls with both flags false
    // before it gathers its rows.
    m_pMesh->UpdateState(true, true);
}

// `GetMinimalOrientedBoundingBox` goes through the point-cloud section, above this floor, and is
// defined beside it.

} // namespace svgeom
