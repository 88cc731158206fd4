// Whole-mesh transforms. Each one moves the listed vertices, building the list first, and forgets
// the cached box and the triangles' stored face normals, which it makes stale.

#include "svgeom/core/mmc.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"

#include <cmath>

namespace svgeom {

namespace {

/// Below this a translation or an offset moves nothing.
constexpr double kNoMove = 1e-10;

template <typename Op>
void ForEachVertex(VertexListBase& list, Op op)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        op(*list.GetNext(pos));
    }
}

} // namespace

void Mesh::BeginTransform()
{
    UpdateState(false, true);
    ResetBoundingBox();
}

void Mesh::ReverseSimplexes()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SwapOrientation();
    }
    ReverseTextureRows();
}

void Mesh::ChangeFrame(MFrame& f, bool bToGlobal)
{
    if (f.IsUnitary()) {
        return;
    }
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { bToGlobal ? v.ToGlobal(&f) : v.ToLocal(&f); });
    // A left-handed frame turns a solid inside out, either way: reversing keeps it facing outward.
    if (!f.GetOrientation()) {
        ReverseSimplexes();
    }
    if (m_pEx) {
        m_pEx->SetExModified(true);
    }
    Reset(kListSimplexes);
    SetModified();
}

void Mesh::ToGlobal(MFrame& f)
{
    ChangeFrame(f, true);
}

void Mesh::ToLocal(MFrame& f)
{
    ChangeFrame(f, false);
}

void Mesh::Transform(MFrame& f)
{
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { v.Transform(f); });
    Reset(kListSimplexes);
}

void Mesh::Translate(const SMat& v)
{
    if (v.IsZero(kNoMove)) {
        return;
    }
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& x) { x.Translate(v); });
    SetModified();
}

void Mesh::Rotate(const Lineal& axis, double angle)
{
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { v.Rotate(axis, angle); });
    Reset(kListSimplexes);
}

void Mesh::DoScale(SVScale& s)
{
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { v.DoScale(s); });
    Reset(kListSimplexes);
}

void Mesh::SwapCoords(int i, int j)
{
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { v.SwapCoords(i, j); });
    Reset(kListSimplexes);
}

void Mesh::SwapFrameOrientation(Plane* p)
{
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { v.SwapFrameOrientation(p); });
    Reset(kListSimplexes);
    SwapOrientation();
}

void Mesh::Offset(double d)
{
    if (std::abs(d) < kNoMove) {
        return;
    }
    BeginTransform();
    ForEachVertex(m_listVtx, [&](Vertex& v) { v.Offset(d); });
    MMC m(eAttrSetMesh, eValidLevelEdit, eModelElemSelf);
    m.m_eAspect = eAspectVertices;
    OnModified(&m);
}

// Mesh::Apply, one instance of a symmetry, is defined with the symmetries.

} // namespace svgeom
