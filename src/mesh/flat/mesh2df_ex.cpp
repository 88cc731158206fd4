/*
 * Converts a texture mesh between compact buffers of points and index triples and a free form of
 * separate point and triangle objects that can be edited. UpdateFreeState reads the buffers into
 * objects, and UpdateCompactState numbers the points and writes them back. Triangles refer to
 * their corners by pointer, while m_listTexels holds the points and fixes their row order in the
 * buffer. m_mapSimplex refers to positions in the triangle list, so the methods that empty or
 * merge the lists clear it too.
 */
#include "svgeom/mesh/flat/mesh2df_ex.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/geo2d/range_r12d.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace svgeom {

namespace {

using Triple = std::array<DWORD, MeshBufferedBase::kCornerCount>;

/// Every index triple of the compact mesh, or none when one names a point it does not have: a
/// damaged texture mesh gives an empty free state rather than triangles on made-up corners.
bool ReadTriples(const Mesh2Df& compact, std::vector<Triple>& triples)
{
    const std::size_t points = compact.GetVertexCount();
    triples.resize(compact.GetSimplexCount());
    for (std::size_t j = 0; j < triples.size(); ++j) {
        if (!compact.GetSimplexIndecies(j, triples[j].data())) {
            return false;
        }
        // An index must be below the point count: with 4 points, the triple 0, 2, 4 fails the
        // whole mesh. The triples read so far stay in the vector, so its content counts only when
        // the result is true.
        for (const DWORD index : triples[j]) {
            if (index >= points) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void Mesh2DfEx::UpdateFreeState()
{
    if (!m_pMesh2Df) {
        return;
    }
    // The old free form goes before the buffers are checked, so a mesh that fails the checks
    // leaves this one empty rather than with outdated triangles.
    ClearAll();
    const std::size_t n = m_pMesh2Df->GetVertexCount();
    std::vector<Triple> triples;
    if (n < static_cast<std::size_t>(kMinTexels) || !ReadTriples(*m_pMesh2Df, triples)) {
        return;
    }
    // The table gives each index one object, so triangles with a common index share the point.
    // Triples 0, 1, 2 and 2, 1, 3 make four points, not six, and moving point 1 moves both
    // triangles.
    std::vector<C2DPoint*> points(n);
    for (std::size_t i = 0; i < n; ++i) {
        points[i] = new C2DPoint();
        m_pMesh2Df->GetVertex(i, *points[i]);
        m_listTexels.AddTail(points[i]);
    }
    for (const Triple& triple : triples) {
        AddTail(new Triangle2D(points[triple[0]], points[triple[1]], points[triple[2]]));
    }
}

void Mesh2DfEx::UpdateCompactState(bool bClear)
{
    if (!m_pMesh2Df) {
        return;
    }
    // Too short a point list is rebuilt from the triangles. If there are none either, the method
    // returns with the buffers untouched, and bClear has no effect.
    if (m_listTexels.GetCount() < kMinTexels) {
        if (IsEmpty()) {
            return;
        }
        UpdateTexelList();
    }
    // Each point's index is kept in a table of its own, so that the points' data words stay theirs.
    std::unordered_map<const C2DPoint*, DWORD> indexOf;
    indexOf.reserve(static_cast<std::size_t>(m_listTexels.GetCount()));
    DWORD next = 0;
    for (POSITION p = m_listTexels.GetHeadPosition(); p;) {
        // The counter advances for a repeated point too, which keeps numbers equal to list rows.
        // The list A, B, A, C gives A 0, B 1 and C 3, and row 2 simply holds A again.
        indexOf.try_emplace(m_listTexels.GetNext(p), next++);
    }
    // A corner that the texel list lacks joins it, so that no triple names a point never written.
    for (POSITION p = GetHeadPosition(); p;) {
        const Triangle2D* triangle = GetNext(p);
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            C2DPoint* corner = triangle->GetCorner(k);
            // The new point goes to the tail, where its row is exactly the number it has just been
            // given.
            if (corner && indexOf.try_emplace(corner, next).second) {
                m_listTexels.AddTail(corner);
                ++next;
            }
        }
    }
    // Sized only now, after missing corners have joined the list. The rows must be written in list
    // order, since the numbers above were given in that order.
    m_pMesh2Df->CreateVertexBuffer(static_cast<std::size_t>(m_listTexels.GetCount()));
    std::size_t k = 0;
    for (POSITION p = m_listTexels.GetHeadPosition(); p; ++k) {
        m_pMesh2Df->SetVertex(k, *m_listTexels.GetNext(p));
    }
    m_pMesh2Df->CreateSimplexBufferAuto(static_cast<std::size_t>(GetCount()));
    std::size_t row = 0;
    for (POSITION p = GetHeadPosition(); p; ++row) {
        const Triangle2D* triangle = GetNext(p);
        Triple triple{};
        for (int c = 0; c < Triangle2D::kCorners; ++c) {
            const C2DPoint* corner = triangle->GetCorner(c);
            triple[static_cast<std::size_t>(c)] = corner ? indexOf.at(corner) : MeshBufferedBase::kNoIndex;
        }
        m_pMesh2Df->SetSimplex(row, triple[0], triple[1], triple[2]);
    }
    // Emptying has to wait until both buffers are written, as they are filled from these points
    // and triangles.
    if (bClear) {
        ClearAll();
        m_pMesh2Df->SetFreeForm(nullptr);
    }
}

// Does nothing once the list has kMinTexels entries. Otherwise it starts again with the corners in
// order of first use, so a point that no triangle uses leaves the list.
void Mesh2DfEx::UpdateTexelList()
{
    if (m_listTexels.GetCount() >= kMinTexels) {
        return;
    }
    m_listTexels.RemoveAll();
    std::unordered_set<const C2DPoint*> seen;
    for (POSITION p = GetHeadPosition(); p;) {
        const Triangle2D* triangle = GetNext(p);
        for (int k = 0; k < Triangle2D::kCorners; ++k) {
            C2DPoint* corner = triangle->GetCorner(k);
            if (corner && seen.insert(corner).second) {
                m_listTexels.AddTail(corner);
            }
        }
    }
}

// The other mesh's lists are not emptied: both then refer to the same triangles and points, and
// only one of them may destroy these. The map is cleared because it does not cover the added
// triangles; UpdateSimplexMap has to build it again.
void Mesh2DfEx::Merge(Mesh2DfEx* other)
{
    if (!other) {
        return;
    }
    for (POSITION p = other->GetHeadPosition(); p;) {
        AddTail(other->GetNext(p));
    }
    for (POSITION p = other->m_listTexels.GetHeadPosition(); p;) {
        m_listTexels.AddTail(other->m_listTexels.GetNext(p));
    }
    m_mapSimplex.clear();
}

// Changes the points in place, once per list entry, so a point listed twice would be mapped twice.
void Mesh2DfEx::MapToUniQuad(const RangeR12D& range)
{
    for (POSITION p = m_listTexels.GetHeadPosition(); p;) {
        C2DPoint* point = m_listTexels.GetNext(p);
        double u = point->X();
        double v = point->Y();
        range.ToUniQuad(u, v, false);
        point->Set(RangeR1::ToRange(0.0, 1.0, u), RangeR1::ToRange(0.0, 1.0, v));
    }
}

void Mesh2DfEx::RemoveAll()
{
    m_mapSimplex.clear();
    TWPtrListBase2<Triangle2D>::RemoveAll();
    m_listTexels.RemoveAll();
}

// Unlike RemoveAll, this destroys the triangles and points as well, so no pointer to them may be
// used afterwards.
void Mesh2DfEx::ClearAll()
{
    m_mapSimplex.clear();
    Clear();
    m_listTexels.Clear();
}

} // namespace svgeom
