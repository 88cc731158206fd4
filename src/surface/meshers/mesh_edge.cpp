/*
 * Holds the front of points that the mesher moves across a cell's patch, and adds triangles to the
 * mesh from them. Each point pairs surface parameters with a mesh vertex, and a normal comes from
 * the vertex, the patch or the newest triangle, depending on what is at hand. Points taken off the
 * front can be retired to a list, to be deleted later. A front made from a parent retires into the
 * parent's target, so the owner of that list must outlive it.
 */
#include "svgeom/surface/meshers/mesh_edge.h"

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"

namespace svgeom {

namespace {

constexpr const char* kClassName = "MeshEdge";
/// The kind of element that `GetParamStrip` appends: a straight line.
constexpr int kStripLine = 1;
/// What a host reads when the mesher's newest triangle has no area.
constexpr const char* kReasonFlatTriangle =
    "The surface mesher made a triangle without area: a wall of the section is too thin or folds for its mesh";

} // namespace

MeshEdge::MeshEdge(CellQuad* cell)
{
    Construct();
    m_pCell = cell;
    if (cell != nullptr) {
        SetMesh(&cell->GetMeshRef());
    }
}

MeshEdge::MeshEdge(double sampler, CellQuad* cell) : MeshEdge(cell)
{
    m_dSampler = sampler;
}

MeshEdge::MeshEdge(MeshEdge* parent)
{
    Construct();
    m_pCell = parent->m_pCell;
    m_dSampler = parent->m_dSampler;
    m_grid.SetJoinedEdgesFlags(parent->IsJoined(true), parent->IsJoined(false));
    m_btGridMode = parent->m_btGridMode;
    m_btNearSidesMode = parent->m_btNearSidesMode;
    m_dNearSidesThreshold = parent->m_dNearSidesThreshold;
    // Replaces the target that Construct has just set to this front's own list, so this line must
    // come after that call.
    m_pRetiredTarget = parent->m_pRetiredTarget;
    SetMesh(parent->GetMesh());
}

MeshEdge::~MeshEdge()
{
    ClearLists();
}

void MeshEdge::Construct()
{
    m_dSectionSize = -1.0;
    m_btGridMode = 0;
    m_btNearSidesMode = 0;
    m_dNearSidesThreshold = -1.0;
    m_rngNear = {};
    m_dSampler = -1.0;
    m_pCell = nullptr;
    m_pRetiredTarget = &m_lstRetired;
    m_grid.Attach(this);
    m_posStall = nullptr;
}

void MeshEdge::DeleteRetired()
{
    while (!m_lstRetired.IsEmpty()) {
        delete m_lstRetired.RemoveHead();
    }
}

void MeshEdge::ClearLists()
{
    // A front that retires into another's list must not empty it, since the points there may still
    // be in use; the list's owner deletes them.
    if (m_pRetiredTarget == &m_lstRetired) {
        DeleteRetired();
    }
    Reset();
}

CLnLine* MeshEdge::GetGeometry() const
{
    return m_pCell != nullptr ? m_pCell->GetPatch() : nullptr;
}

void MeshEdge::GetParamStrip(POSITION pos1, POSITION pos2, MLineStrip& strip) const
{
    strip.ClearLists();
    for (POSITION pos = pos1;;) {
        const POSITION at = pos;
        const C2DPoint& uv = GetCyclic(pos, true)->Par();
        // The parameters go in swapped, Y first, and each strip point carries its front position
        // so that it can be traced back.
        strip.AddPoint(uv.Y(), uv.X(), kStripLine, false)->SetData(reinterpret_cast<DWORD_PTR>(at));
        // The end point is included, so pos1 equal to pos2 gives one point. The second test stops
        // the walk after a full lap if pos2 was not met.
        if (at == pos2 || pos == pos1) {
            return;
        }
    }
}

void MeshEdge::ListVertex(Vertex* v)
{
    if (GetMesh() != nullptr) {
        GetMesh()->AddVertex(v);
    }
}

void MeshEdge::FixupPoint(POSITION pos, const C2DPoint& uv)
{
    MeshEdgePoint* point = GetAt(pos);
    // The vertex is recomputed along with the parameters, so that the two keep describing the same
    // place.
    m_pCell->CalcVertexGlobal(uv, point->GetVertex());
    point->Par() = uv;
}

void MeshEdge::GetPair(POSITION pos, MeshEdgePoint*& a, MeshEdgePoint*& b) const
{
    a = GetAt(pos);
    b = GetAt(NextPos(pos));
}

void MeshEdge::RemoveAt(POSITION pos, bool retire)
{
    // The point is fetched first, because its position is no longer valid after the base call.
    MeshEdgePoint* point = GetAt(pos);
    MeshEdgeBase::RemoveAt(pos);
    if (retire) {
        m_pRetiredTarget->AddTail(point);
    }
}

void MeshEdge::AddMeshTriangle(MeshEdgePoint* a, MeshEdgePoint* b, MeshEdgePoint* c)
{
    BYTE indices[3] = {static_cast<BYTE>(GetNormalIndex(a)), static_cast<BYTE>(GetNormalIndex(b)),
                       static_cast<BYTE>(GetNormalIndex(c))};
    GetMesh()->AddTriangle(a->GetVertex(), b->GetVertex(), c->GetVertex(), indices);
}

int MeshEdge::GetNormalIndex(const MeshEdgePoint* point) const
{
    if (!point->IsBoundary() || m_pCell == nullptr) {
        return 0;
    }
    // A corner also lies on two sides, so it is looked up before them. Points inside the patch use
    // normal 0.
    const int corner = UniQuad::GetCorner(point->Par());
    if (corner != UniQuad::kNoCorner) {
        return m_pCell->GetCornerNormalIndex(corner);
    }
    const int side = UniQuad::GetSide(point->Par());
    return side != UniQuad::kNoSide ? m_pCell->GetSideNormInd(side) : 0;
}

void MeshEdge::GetNormal(const MeshEdgePoint* point, SMat& n) const
{
    point->GetVertex()->GetNormal(GetNormalIndex(point), n);
}

void MeshEdge::GetNormal(POSITION pos, SMat& n) const
{
    const C2DPoint& uv = GetAt(pos)->Par();
    GetGeometry()->GetNormalAt(uv.X(), uv.Y(), n);
}

void MeshEdge::GetNormalAdjTri(POSITION pos, SMat& n) const
{
    MeshEdgePoint* a = nullptr;
    MeshEdgePoint* b = nullptr;
    GetPair(pos, a, b);
    if (a == nullptr || b == nullptr) {
        return;
    }
    const SMat& pa = a->GetPoint();
    if (a->GetApex() != nullptr) {
        // The normal follows the order a, b, apex: with a at the origin, b at (1, 0, 0) and the
        // apex at (0, 1, 0) it is (0, 0, 1). Three points in a line give no direction, hence the
        // exception.
        n.CrossProd(b->GetPoint() - pa, a->GetApex()->GetPoint() - pa);
        if (!n.Normalize()) {
            GeometryException failure("New triangle has degenerated", kClassName, "GetNormalAdjTri");
            failure.SetReason(kReasonFlatTriangle);
            throw failure;
        }
        return;
    }
    SMat na;
    SMat nb;
    GetNormal(a, na);
    GetNormal(b, nb);
    n = na + nb;
    // Opposite normals cancel in the sum, so the normal of the point before this pair is used
    // instead.
    if (!n.Normalize(kAngleTolerance)) {
        GetNormal(GetAt(PrevPos(pos)), n);
    }
}

double MeshEdge::CalcAngle(POSITION pos) const
{
    MeshEdgePoint* cur = nullptr;
    MeshEdgePoint* prev = nullptr;
    MeshEdgePoint* next = nullptr;
    GetTrio(pos, cur, prev, next);
    const SMat& c = cur->GetPoint();
    return (prev->GetPoint() - c).Angle(next->GetPoint() - c, kAngleTolerance);
}

double MeshEdge::GetTrioAdd(POSITION pos, MeshEdgePoint*& cur, MeshEdgePoint*& prev, MeshEdgePoint*& next)
{
    GetTrio(pos, cur, prev, next);
    const double d = prev->Dist(*next);
    // With a sampler of 0.5, a gap of 0.3 adds a triangle and returns -1, while a gap of 0.8 is
    // returned as it is. No distance is negative, so -1 cannot be mistaken for one, and the
    // default sampler of -1 turns this branch off.
    if (d < m_dSampler) {
        AddTriangle();
        return -1.0;
    }
    return d;
}

} // namespace svgeom
