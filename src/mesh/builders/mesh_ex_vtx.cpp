// The welding builder: corners welded through a grid, triangles with a normal per corner.

#include "svgeom/mesh/builders/mesh_ex_vtx.h"

#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MeshExVtx, MeshEx)

namespace {

/// The vertex of p's cell that a corner at p welds to, searched in the cell, or null; cell
/// receives p's cell.
inline Vertex* SearchCell(LocalGrid3D<LocalBoxVtx>& grid, const float* p, double tol, LocalBoxVtx*& cell)
{
    const double at[3] = {p[0], p[1], p[2]};
    cell = &grid.GetCell(at);
    return cell->FindVertex(at, tol);
}

/// The vertex of p's cell that a corner at p welds to, or null; cell receives p's cell. A corner
/// that the memo knows needs no search.
inline Vertex* FindInGrid(LocalGrid3D<LocalBoxVtx>& grid, const WeldMemo& memo, const float* p, double tol,
                          LocalBoxVtx*& cell)
{
    if (Vertex* known = memo.Find(p, tol, cell)) {
        return known;
    }
    return SearchCell(grid, p, tol, cell);
}

/// Gives v the normal n, whose normalised form is unit, and answers its index; past
/// `MeshExVtx::kMaxNormals` the nearest one is reused.
inline int AddCornerNormal(Vertex* v, const float* n, const Normal& unit)
{
    if (v->GetRank() >= MeshExVtx::kMaxNormals) {
        return v->FindNearestNormal(SMat(n[0], n[1], n[2]));
    }
    return v->AddNormal(unit, MeshExVtx::kFirstNormalRoom) - 1;
}

} // namespace

void MeshExVtx::SetupGrid(const Box& box, unsigned long count)
{
    if (!m_pGrid) {
        m_pGrid = std::make_unique<LocalGrid3D<LocalBoxVtx>>();
    }
    const int divisions = std::max(1, static_cast<int>(std::pow(static_cast<double>(count), kCubeRootExponent)));
    N3 cells;
    box.Setup(box.GetSize() / divisions, cells, nullptr);
    m_pGrid->Resize(cells);
    m_pGrid->SetBox(box);
    m_pGrid->AssignIndices();
    // The grid may have moved its cells over the box: a remembered corner's cell is no longer its own.
    m_memo.Reset(count);
}

Vertex* MeshExVtx::FindVertex(const float* p, double tol, LocalBoxVtx** ppBox)
{
    if (m_pGrid) {
        LocalBoxVtx* cell = nullptr;
        Vertex* found = FindInGrid(*m_pGrid, m_memo, p, tol, cell);
        if (ppBox) {
            *ppBox = cell;
        }
        return found;
    }
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return nullptr;
    }
    const POSITION pos = mesh->FindVertex(p[0], p[1], p[2], tol);
    return pos ? mesh->m_listVtx.GetAt(pos) : nullptr;
}

Vertex* MeshExVtx::AddVertex(const float* p, double tol)
{
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return nullptr;
    }
    // Most corners come back to a vertex the memo knows: that path stays short.
    if (m_pGrid) {
        LocalBoxVtx* cell = nullptr;
        if (Vertex* known = m_memo.Find(p, tol, cell)) {
            return known;
        }
    }
    return SearchOrMakeVertex(*mesh, p, tol);
}

Vertex* MeshExVtx::SearchOrMakeVertex(Mesh& mesh, const float* p, double tol)
{
    LocalBoxVtx* cell = nullptr;
    if (Vertex* found = m_pGrid ? SearchCell(*m_pGrid, p, tol, cell) : FindVertex(p, tol, nullptr)) {
        return found;
    }
    Vertex* v = VertexAdaptor::Create(&mesh.GetFormat(), p[0], p[1], p[2]);
    if (cell) {
        cell->Add(v);
        m_memo.Remember(p, tol, v, cell);
    }
    // A vertex just made is in no list, so it is appended without asking the list's membership
    // set, which catches up when it is next consulted.
    mesh.UpdateVertexList();
    mesh.m_listVtx.AddTail(v);
    return v;
}

Simplex* MeshExVtx::AddTriangle(Vertex* a, Vertex* b, Vertex* c, float* n)
{
    Mesh* mesh = GetMesh();
    // Corners that the weld joined into one vertex make no triangle.
    if (!n || !mesh || !a || !b || !c || a == b || b == c || c == a) {
        return nullptr;
    }
    auto* s = new Simplex(a, b, c);
    if (std::fabs(n[0]) < kZeroNormal && std::fabs(n[1]) < kZeroNormal && std::fabs(n[2]) < kZeroNormal) {
        SMat face;
        if (!s->GetFaceNormal(face)) {
            delete s;
            return nullptr;
        }
        for (int k = 0; k < 3; ++k) {
            n[k] = static_cast<float>(face[k]);
        }
    }
    mesh->AddTail(s);
    // Each corner's vertex gets the same normalised vector, computed once.
    Normal unit(n[0], n[1], n[2]);
    unit.Normalize();
    s->SetNormalIndecies(AddCornerNormal(a, n, unit), AddCornerNormal(b, n, unit), AddCornerNormal(c, n, unit));
    return s;
}

} // namespace svgeom
