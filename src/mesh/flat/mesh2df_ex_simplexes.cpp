/*
 * Keeps the texture triangles of the free form in step with the simplexes of a mesh.
 * UpdateSimplexMap pairs the two lists from their tails, and the lookups, RemoveMapped, Divide and
 * GetSubmesh work through the resulting map from simplex to list position. The pairing relies on
 * order alone, so simplexes and triangles must be appended in the same order. Divide adds
 * triangles without mapping them; a later UpdateSimplexMap with their number does that.
 */
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/simplex/simplex.h"

#include <unordered_map>

namespace svgeom {

void Mesh2DfEx::UpdateFreeState(Mesh* mesh)
{
    if (!m_pMesh2Df || m_pMesh2Df->GetVertexCount() == 0) {
        return;
    }
    // The free state comes first: it replaces the triangles and clears the map, so positions taken
    // earlier would be lost.
    UpdateFreeState();
    UpdateSimplexMap(mesh, 0);
}

void Mesh2DfEx::UpdateSimplexMap(Mesh* mesh, unsigned long n)
{
    // Equal counts are taken as up to date; the pairs themselves are not compared with the mesh.
    if (m_mapSimplex.size() == static_cast<std::size_t>(GetCount())) {
        return;
    }
    // Zero asks for a full rebuild, while another n adds pairs for the newest n entries and keeps
    // the older ones.
    if (n == 0 && !IsEmpty()) {
        m_mapSimplex.clear();
        n = static_cast<unsigned long>(GetCount());
    }
    if (!mesh) {
        return;
    }
    POSITION simplexPos = mesh->GetTailPosition();
    POSITION trianglePos = GetTailPosition();
    // Walking back from both tails pairs the latest additions. After one simplex and one triangle
    // were appended, n = 1 maps just these two. The loop also ends when either list runs out.
    for (unsigned long paired = 0; paired < n && simplexPos && trianglePos; ++paired) {
        // The position is saved before GetPrev moves it on, since the map needs the place of this
        // triangle and not of the one before.
        const POSITION at = trianglePos;
        GetPrev(trianglePos);
        m_mapSimplex[mesh->GetPrev(simplexPos)] = at;
    }
}

// Compares counts only; it does not check that the mapped simplexes are those of this mesh.
bool Mesh2DfEx::IsValid(Mesh* mesh) const
{
    return mesh && m_mapSimplex.size() == static_cast<std::size_t>(mesh->GetCount());
}

POSITION Mesh2DfEx::GetMappedPosition(const Simplex* s) const
{
    const auto found = m_mapSimplex.find(s);
    return found == m_mapSimplex.end() ? nullptr : static_cast<POSITION>(found->second);
}

Triangle2D* Mesh2DfEx::GetMappedTriangle(const Simplex* s) const
{
    const POSITION pos = GetMappedPosition(s);
    return pos ? GetAt(pos) : nullptr;
}

// The triangle is fetched through its position before that list entry is removed, since the
// position is no longer usable afterwards. The points stay in m_listTexels.
void Mesh2DfEx::RemoveMapped(const Simplex* s)
{
    const auto found = m_mapSimplex.find(s);
    if (found == m_mapSimplex.end()) {
        return;
    }
    const auto pos = static_cast<POSITION>(found->second);
    m_mapSimplex.erase(found);
    delete GetAt(pos);
    TWPtrListBase2<Triangle2D>::RemoveAt(pos);
}

void Mesh2DfEx::Divide(VertexSegment* seg, const SMat& point)
{
    const VertexSegmentBase* edge = seg ? seg->GetBase() : nullptr;
    if (!edge || !edge->GetP()) {
        return;
    }
    const double length = edge->GetLength();
    // Written as a negation so that a length that is not a number is refused too, before it is
    // used as a divisor.
    if (!(length > kMinDivideLength)) {
        return;
    }
    // The fraction is measured from the edge's P end. A cut 1 along an edge of length 4 gives 0.25
    // for the first simplex and 1 - 0.25 = 0.75 for the second, which counts from the other end.
    const double t = edge->GetP()->Dist(point.GetBuffer()) / length;
    C2DPoint* made = nullptr;
    if (Simplex* first = seg->GetSimplex(0)) {
        made = DivideSimplex(seg, first, t, true, nullptr);
    }
    if (Simplex* second = seg->GetSimplex(1)) {
        // When the first side had no texture triangle, the second makes the point; when the second
        // has none, the point of the first is kept so that it is listed.
        if (C2DPoint* shared = DivideSimplex(seg, second, 1.0 - t, false, made)) {
            made = shared;
        }
    }
    // Both triangles can share this point, but it is listed once, so that it gets one row and is
    // destroyed once.
    if (made) {
        m_listTexels.AddTail(made);
    }
}

// Returns the point at the cut, or null when s does not have the edge or has no texture triangle.
// A null pt leaves the making of the point to DivideSide.
C2DPoint* Mesh2DfEx::DivideSimplex(VertexSegment* seg, Simplex* s, double t, bool bFirst, C2DPoint* pt)
{
    if (!seg || !s) {
        return nullptr;
    }
    const int k = s->FindSide(seg, nullptr);
    if (k < 0 || k >= Triangle2D::kCorners) {
        return nullptr;
    }
    Triangle2D* triangle = GetMappedTriangle(s);
    if (!triangle) {
        return nullptr;
    }
    std::unique_ptr<Triangle2D> divided = triangle->DivideSide(k, t, bFirst, pt);
    if (!divided) {
        return nullptr;
    }
    // The triangle list takes over the new piece. It has no map entry yet, while the old triangle
    // keeps its position and its simplex.
    Triangle2D* added = divided.release();
    AddTail(added);
    // The cut point sits at corner k of the added piece on the first side, but at corner k of the
    // old triangle on the second.
    return bFirst ? added->GetCorner(k) : triangle->GetCorner(k);
}

void Mesh2DfEx::GetSubmesh(Mesh* mesh, Mesh* sub)
{
    UpdateSimplexMap(mesh, 0);
    Mesh2DfEx* target = sub ? sub->GetFreeTexture(false) : nullptr;
    if (!target || target == this) {
        return;
    }
    // The sub-mesh gets copies: each free form destroys its own triangles and points when it is
    // written back, so that shared ones would be destroyed twice.
    std::unordered_map<const C2DPoint*, C2DPoint*> copyOf;
    const auto copyPoint = [&](C2DPoint* point) -> C2DPoint* {
        if (!point) {
            return nullptr;
        }
        // The first use of a point makes and lists its copy; later uses get the same one, so
        // triangles that shared a corner still share it in the sub-mesh.
        auto [it, added] = copyOf.try_emplace(point, nullptr);
        if (added) {
            it->second = new C2DPoint(*point);
            target->m_listTexels.AddTail(it->second);
        }
        return it->second;
    };
    for (POSITION pos = sub->GetHeadPosition(); pos;) {
        const Simplex* s = sub->GetNext(pos);
        const Triangle2D* triangle = GetMappedTriangle(s);
        // Copying ends at the first simplex without a texture triangle; the copies made up to
        // there stay in the target.
        if (!triangle) {
            break;
        }
        auto* copy = new Triangle2D(copyPoint(triangle->GetCorner(0)), copyPoint(triangle->GetCorner(1)),
                                    copyPoint(triangle->GetCorner(2)));
        // The copy is mapped at once, so the target needs no pairing by order for these simplexes.
        target->m_mapSimplex[s] = target->AddTail(copy);
    }
}

void Mesh2DfEx::Dp(const Triangle2D* triangle)
{
    if (!triangle || !triangle->HasCorners()) {
        return;
    }
    const auto corner = [triangle](int k) {
        return SMat(triangle->GetCorner(k)->X(), triangle->GetCorner(k)->Y(), 0.0);
    };
    Triangle3D(corner(0), corner(1), corner(2)).Dp();
}

} // namespace svgeom
