// A mesh's check of itself. Every check is linear in the triangles (hash tables in place of
// pairwise searches), reporting the same first offender as a walk in list order.

#include "svgeom/core/state_geom.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex_segment.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace svgeom {

namespace {

/// The level of the triangles' own check: corners, duplicate corners and normal indices.
constexpr svgeom::EValidLevel kSimplexCheckLevel = eValidLevelMove;
/// The default side tolerance of the geometric check.
constexpr double kDefaultGeomTolerance = -1.0;

unsigned Address(const void* p)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p));
}

std::vector<Simplex*> ToVector(const Mesh& mesh)
{
    std::vector<Simplex*> all;
    all.reserve(static_cast<std::size_t>(mesh.GetCount()));
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        all.push_back(mesh.GetNext(pos));
    }
    return all;
}

/// The pair (i, j) that a pairwise search finds first: the smallest i whose triangle comes again,
/// and its next occurrence j; (-1, -1) when no triangle is listed twice.
std::pair<int, int> FindDuplicate(const std::vector<Simplex*>& all)
{
    std::unordered_map<const Simplex*, std::pair<int, int>> seen;
    seen.reserve(all.size());
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        auto [it, inserted] = seen.try_emplace(all[i], i, -1);
        if (!inserted && it->second.second < 0) {
            it->second.second = i;
        }
    }
    std::pair<int, int> first{-1, -1};
    for (const auto& [s, at] : seen) {
        if (at.second >= 0 && (first.first < 0 || at.first < first.first)) {
            first = at;
        }
    }
    return first;
}

struct EdgeKey
{
    const Vertex* a;
    const Vertex* b;
    bool operator==(const EdgeKey& o) const { return a == o.a && b == o.b; }
};

struct EdgeKeyHash
{
    std::size_t operator()(const EdgeKey& k) const
    {
        return std::hash<const void*>()(k.a) ^ (std::hash<const void*>()(k.b) * 31);
    }
};

EdgeKey MakeKey(const Vertex* p, const Vertex* q)
{
    return std::less<const Vertex*>()(p, q) ? EdgeKey{p, q} : EdgeKey{q, p};
}

/// The first triangle, in list order, with a side that two other triangles share, with that
/// side's corner and the first two others; s < 0 when every side has at most one other.
struct ThirdOnEdge
{
    int s = -1;
    int side = 0;
    int other1 = -1;
    int other2 = -1;
};

ThirdOnEdge FindThirdOnEdge(const std::vector<Simplex*>& all)
{
    // The triangles at each side, in list order, as one flat table: side (i, k) names its edge,
    // and the edge's triangles lie between two offsets.
    const std::size_t sides = all.size() * 3;
    std::unordered_map<EdgeKey, int, EdgeKeyHash> edgeOf;
    edgeOf.reserve(sides);
    std::vector<int> sideEdge(sides);
    std::vector<int> offset;
    for (std::size_t p = 0; p < sides; ++p) {
        const Simplex* s = all[p / 3];
        const int k = static_cast<int>(p % 3);
        const auto [entry, added] =
            edgeOf.try_emplace(MakeKey(s->GetVtx(k), s->GetVtx((k + 1) % 3)), static_cast<int>(offset.size()));
        if (added) {
            offset.push_back(0);
        }
        sideEdge[p] = entry->second;
        ++offset[entry->second];
    }
    offset.push_back(0);
    std::partial_sum(offset.begin(), offset.end(), offset.begin());
    std::vector<int> onEdge(sides);
    for (std::size_t p = sides; p-- > 0;) {
        onEdge[--offset[sideEdge[p]]] = static_cast<int>(p / 3);
    }
    for (std::size_t p = 0; p < sides; ++p) {
        const int i = static_cast<int>(p / 3);
        const int edge = sideEdge[p];
        // The first two other triangles on the side, a triangle listed twice in a row once.
        int others[2] = {-1, -1};
        int found = 0;
        for (int at = offset[edge]; at < offset[edge + 1]; ++at) {
            const int j = onEdge[at];
            if (j != i && (found == 0 || others[found - 1] != j)) {
                others[found++] = j;
                if (found == 2) {
                    return {i, static_cast<int>(p % 3), others[0], others[1]};
                }
            }
        }
    }
    return {};
}

void Report(const char* format, const void* mesh, auto... args)
{
    char text[512];
    std::snprintf(text, sizeof text, format, Address(mesh), args...);
    theState.PushError(text, false, false);
}

} // namespace

bool Mesh::IsValid(DWORD flags, bool bReport) const
{
    const std::vector<Simplex*> all = ToVector(*this);
    if (const auto [i, j] = FindDuplicate(all); i >= 0) {
        if (bReport) {
            Report("Mesh 0x%08x is invalid. Duplicated simplex  0x%08x  at 0-based indices %d and %d\n", this,
                   Address(all[i]), i, j);
        }
        return false;
    }
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (!all[i]->IsValid(kSimplexCheckLevel, bReport)) {
            return false;
        }
        if (!all[i]->IsValidGeom(kDefaultGeomTolerance)) {
            Report("Mesh 0x%08x is invalid. Simplex at 0-based index %d has zero area", this, i);
            return false;
        }
    }
    if (flags & kValidEdges) {
        if (const ThirdOnEdge t = FindThirdOnEdge(all); t.s >= 0) {
            if (bReport) {
                ReportThirdOnEdge(all, t.s, t.side, t.other1, t.other2);
            }
            return false;
        }
    }
    return IsValidVertexList(bReport);
}

void Mesh::ReportThirdOnEdge(const std::vector<Simplex*>& all, int s, int side, int other1, int other2) const
{
    const auto index = [this](const Vertex* v) { return m_listVtx.GetIndex(v); };
    char first[256];
    std::snprintf(first, sizeof first,
                  "Mesh 0x%08x is invalid. Segment between vertices at 0-based indices %d and %d\n", Address(this),
                  index(all[s]->GetVtx(side)), index(all[s]->GetVtx((side + 1) % 3)));
    char second[256];
    std::snprintf(second, sizeof second,
                  "Belongs to at least three simplexes: 0x%08x ind=%d, 0x%08x  ind=%d and  0x%08x  ind=%d\n",
                  Address(all[s]), s, Address(all[other1]), other1, Address(all[other2]), other2);
    theState.PushError((std::string(first) + second).c_str(), false, false);
}

bool Mesh::IsValidVertexList(bool bReport) const
{
    if (m_listVtx.IsEmpty()) {
        return true;
    }
    std::unordered_set<const Vertex*> used;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            used.insert(s->GetVtx(i));
        }
    }
    const auto listed = static_cast<std::size_t>(m_listVtx.GetCount());
    bool bSame = listed == used.size();
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos && bSame;) {
        bSame = used.count(m_listVtx.GetNext(pos)) != 0;
    }
    if (bSame) {
        return true;
    }
    if (bReport) {
        const char* detail = listed == used.size()  ? "its content either is not complete or has unused vertices\n"
                             : listed > used.size() ? "m_listVtx contains some unused vertices\n"
                                                    : "some vertices are not listed in m_listVtx\n";
        char text[128];
        std::snprintf(text, sizeof text, "Mesh 0x%08x is invalid. Vertex list is not empty but\n", Address(this));
        theState.PushError((std::string(text) + detail).c_str(), false, false);
    }
    return false;
}

bool Mesh::IsValidSegment(VertexSegment* s) const
{
    if (!s || !s->IsValid()) {
        return false;
    }
    const VertexSegmentBase* e = s->GetBase();
    if (!e || !m_listSegm.Find(e)) {
        return false;
    }
    return m_listVtx.Find(e->GetP()) && m_listVtx.Find(e->GetQ());
}

} // namespace svgeom
