// Clipping a mesh by a plane: sorting the triangles and cutting the edges that cross the plane.

#include "mesh_clipper.h"

#include "svgeom/foundation/math/segment.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_mods_record.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex.h"
#include "svgeom/meshelem/simplex/triangle_ex_info.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <algorithm>

namespace svgeom {

namespace {
/// How near the plane a point counts as on it.
constexpr double kPlaneTolerance = 1e-10;
/// The two division records of an edge, one for each of its triangles.
constexpr int kRecordCount = 2;

/// The longest side of any triangle, computed afresh: a cached value may predate edits.
double LongestSide(const Mesh& mesh)
{
    double longest = 0.0;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        longest = std::max(longest, mesh.GetNext(pos)->GetSize());
    }
    return longest;
}

} // namespace

// Moves nothing yet; Run does the work. The mesh is edited in place and must outlive the clipper.
MeshClipper::MeshClipper(Mesh& mesh, const Plane& pl, bool bSorted)
    : m_mesh(mesh), m_plane(pl), m_bSorted(bSorted), m_work(true), m_texture(mesh)
{}

MeshClipper::~MeshClipper()
{
    Mesh* work = m_work.GetMesh();
    // The edges are deleted singly and the lists emptied after that, so the work mesh is destroyed
    // without pointers to them. GetNext steps on before each delete.
    for (POSITION pos = work->m_listSegm.GetHeadPosition(); pos;) {
        delete work->m_listSegm.GetNext(pos);
    }
    work->EmptyLists(Mesh::kListAll);
    delete work;
    // Finds an empty list after a completed Run, and otherwise frees what was dropped until then.
    DestroyDropped();
}

void MeshClipper::SortTriangles()
{
    const double sampler = LongestSide(m_mesh);
    for (POSITION pos = m_mesh.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        Simplex* s = m_mesh.GetNext(pos);
        const bool near = s->IsNear(m_plane, sampler);
        // A triangle that is not near the plane lies wholly on one side, so its first corner
        // decides: behind means dropped, anything else stays in m_mesh untouched. Near ones go to
        // the work mesh to be cut.
        if (!near && m_plane.GetPointLocation(s->GetVtx(0)->GetPoint(), kPlaneTolerance) != Plane::locnBehind) {
            continue;
        }
        if (m_mesh.m_pMods) {
            // Told before the removal, while the position still leads to the triangle.
            m_mesh.m_pMods->OnRemoving(at);
        }
        m_mesh.RemoveAt(at);
        if (near) {
            m_work.AddUpdate(s);
        } else {
            m_dropped.push_back(s);
        }
    }
}

void MeshClipper::AddWorkEdge(VertexSegment* seg)
{
    if (m_bSorted) {
        m_work.AddSorted(seg, m_plane);
    } else {
        seg->SetListPosn(m_work.GetMesh()->m_listSegm.AddTail(seg->GetBase()));
    }
}

void MeshClipper::CutEdges()
{
    if (m_bSorted) {
        m_work.SortSegmentsByDistance(m_plane);
    }
    SegmentList& list = m_work.GetMesh()->m_listSegm;
    // GetNext moves pos on first, because CutEdge adds edges to this same list.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        if (VertexSegment* s = list.GetNext(pos)->GetEx()) {
            CutEdge(s);
        }
    }
}

Vertex* MeshClipper::CutVertex(Vertex* a, Vertex* b, const SMat& p)
{
    const MeshEx::EdgeKey key = MeshEx::MakeKey(a, b);
    // One vertex is kept for each pair of ends, so a further edge record with the same key reuses
    // it and the triangles on both stay joined.
    if (const auto it = m_cuts.find(key); it != m_cuts.end()) {
        return it->second;
    }
    Vertex* v = VertexAdaptor::Create(&m_mesh.GetFormat(), p[0], p[1], p[2]);
    const SMat along = b->GetPoint() - a->GetPoint();
    const double length2 = along.SquareNorm();
    // The share of the way from a to b, by projection: for a = (0, 0, 0), b = (4, 0, 0) and p =
    // (1, 0, 0) it is 4 / 16 = 0.25, so parameters 10 and 20 blend to 12.5. An edge without length
    // gives 0 and takes a's values.
    const double t = length2 > 0.0 ? (p - a->GetPoint()).Prod(along) / length2 : 0.0;
    m_mesh.InterpolateVertexExtensionData(v, a, b, static_cast<float>(t));
    for (int i = 0; i < 2; ++i) {
        v->GetParam()[i] = (1.0 - t) * a->GetParam()[i] + t * b->GetParam()[i];
    }
    m_cuts.emplace(key, v);
    m_created.push_back(v);
    return v;
}

void MeshClipper::CutEdge(VertexSegment* s)
{
    Segment line;
    s->ToSegment(line);
    SMat p;
    // Only a single crossing point leads to a cut; any other result leaves the edge whole.
    if (line.GetIntersectionPlane(m_plane, p, kPlaneTolerance) != 1) {
        return;
    }
    VertexSegmentBase* e = s->GetBase();
    Vertex* v = CutVertex(e->GetP(), e->GetQ(), p);
    std::unique_ptr<Simplex> frozen[kRecordCount];
    // Must precede Divide, which changes the corners of the edge's triangles, while the texels
    // have to be interpolated from the triangles as they were.
    FreezeTexture(s, frozen);
    TriangleExInfo records[kRecordCount];
    if (VertexSegment* second = s->Divide(v, nullptr, records)) {
        AddWorkEdge(second);
        TakePieces(records, frozen);
    }
}

void MeshClipper::FreezeTexture(VertexSegment* s, std::unique_ptr<Simplex>* frozen)
{
    if (!m_texture.IsActive()) {
        return;
    }
    for (BYTE i = 0; i < kRecordCount; ++i) {
        // An edge on the border has a triangle in one slot only; the other copy stays null, and
        // TakePieces tests for that.
        if (const Simplex* t = s->Simpl(i)) {
            frozen[i] = std::make_unique<Simplex>(t->GetVtx(0), t->GetVtx(1), t->GetVtx(2));
            m_texture.AddPiece(frozen[i].get(), t);
        }
    }
}

void MeshClipper::TakePieces(const TriangleExInfo* records, std::unique_ptr<Simplex>* frozen)
{
    Mesh* work = m_work.GetMesh();
    for (int i = 0; i < kRecordCount; ++i) {
        const TriangleExInfo& r = records[i];
        if (!r.m_pDivided || !r.m_pNew) {
            continue;
        }
        Simplex* piece = r.m_pNew->GetSimplex();
        // Record i is the division of slot i's triangle: both halves interpolate the texels of
        // that triangle as it was before.
        if (frozen[i]) {
            m_texture.AddPiece(r.m_pDivided->GetSimplex(), frozen[i].get());
            m_texture.AddPiece(piece, frozen[i].get());
            // The texture was given plain pointers to the copy, so m_frozen keeps it alive until
            // Run applies the texture.
            m_frozen.push_back(std::move(frozen[i]));
        }
        SimplexEx::SetPosition(piece, work->AddTail(piece));
        if (r.m_pNewSegment) {
            // The edge that separates the two halves has to join the work list as well.
            AddWorkEdge(r.m_pNewSegment);
        }
    }
}

void MeshClipper::DestroyDropped()
{
    for (Simplex* s : m_dropped) {
        delete s;
    }
    // Without this, the destructor's call would delete the same triangles again.
    m_dropped.clear();
}

} // namespace svgeom
