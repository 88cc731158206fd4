// A mesh's check of itself. Every check is linear in the triangles (address tables and edges
// grouped by corner in place of pairwise searches), reporting the same first offender as a walk
// in list order.

#include "foundation/platform/archive_store_index.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/vertex_segment.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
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
    ArchiveStoreIndex seen; // each triangle's first index, plus one; the table keeps no null
    std::uint32_t firstNull = 0;
    std::pair<int, int> first{-1, -1};
    for (int j = 0; j < static_cast<int>(all.size()); ++j) {
        const std::uint32_t at = all[j] ? seen.Find(all[j]) : firstNull;
        if (at == 0) {
            if (all[j]) {
                seen.Insert(all[j], static_cast<std::uint32_t>(j) + 1);
            } else {
                firstNull = static_cast<std::uint32_t>(j) + 1;
            }
            continue;
        }
        // The first repeat of a triangle met is its next occurrence.
        const int i = static_cast<int>(at) - 1;
        if (first.first < 0 || i < first.first) {
            first = {i, j};
        }
    }
    return first;
}

/// A side seen from its lower-numbered corner: the other corner's number and the side's place
/// (3 × triangle + side) in the list.
struct SideEntry
{
    std::uint32_t other;
    std::uint32_t side;
    bool operator<(const SideEntry& o) const { return other != o.other ? other < o.other : side < o.side; }
};

/// The sides of all triangles grouped by edge: for each corner number, its sides towards higher
/// numbers, by the other corner and then in list order, so that the sides of one edge are one
/// run in list order.
struct EdgeTable
{
    std::vector<std::uint32_t> first; ///< per corner number, where its sides begin; one more at the end
    std::vector<SideEntry> entries;
    std::vector<std::uint32_t> where; ///< per side, its entry
};

/// Numbers the triangles' corners in order of first use.
std::vector<std::uint32_t> CornerNumbers(const std::vector<Simplex*>& all, std::uint32_t& count)
{
    ArchiveStoreIndex number; // plus one
    std::vector<std::uint32_t> corners(all.size() * 3);
    count = 0;
    for (std::size_t p = 0; p < corners.size(); ++p) {
        const Vertex* v = all[p / 3]->GetVtx(static_cast<int>(p % 3));
        std::uint32_t n = number.Find(v);
        if (n == 0) {
            n = ++count;
            number.Insert(v, n);
        }
        corners[p] = n - 1;
    }
    return corners;
}

EdgeTable MakeEdgeTable(const std::vector<Simplex*>& all)
{
    std::uint32_t count = 0;
    const std::vector<std::uint32_t> corners = CornerNumbers(all, count);
    const std::size_t sides = corners.size();
    const auto ends = [&](std::size_t p) {
        const std::uint32_t a = corners[p];
        const std::uint32_t b = corners[p - p % 3 + (p % 3 + 1) % 3];
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    EdgeTable t;
    t.first.assign(count + 1, 0);
    for (std::size_t p = 0; p < sides; ++p) {
        ++t.first[ends(p).first + 1];
    }
    std::partial_sum(t.first.begin(), t.first.end(), t.first.begin());
    t.entries.resize(sides);
    std::vector<std::uint32_t> fill(t.first.begin(), t.first.end() - 1);
    for (std::size_t p = 0; p < sides; ++p) {
        const auto [low, high] = ends(p);
        t.entries[fill[low]++] = {high, static_cast<std::uint32_t>(p)};
    }
    t.where.resize(sides);
    for (std::uint32_t v = 0; v < count; ++v) {
        const auto from = t.entries.begin() + t.first[v];
        const auto to = t.entries.begin() + t.first[v + 1];
        std::sort(from, to);
        for (auto e = from; e != to; ++e) {
            t.where[e->side] = static_cast<std::uint32_t>(e - t.entries.begin());
        }
    }
    return t;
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
    const EdgeTable t = MakeEdgeTable(all);
    for (std::size_t p = 0; p < t.where.size(); ++p) {
        const int i = static_cast<int>(p / 3);
        // The run of the side's edge: entries from the same corner towards the same other corner.
        std::size_t at = t.where[p];
        const std::uint32_t other = t.entries[at].other;
        const std::size_t low = std::upper_bound(t.first.begin(), t.first.end(), at) - t.first.begin() - 1;
        while (at > t.first[low] && t.entries[at - 1].other == other) {
            --at;
        }
        // The first two other triangles on the side, a triangle listed twice in a row once.
        int others[2] = {-1, -1};
        int found = 0;
        for (; at < t.first[low + 1] && t.entries[at].other == other; ++at) {
            const int j = static_cast<int>(t.entries[at].side / 3);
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
    ArchiveStoreIndex used; // the table keeps no null: a missing corner counts apart
    bool usesNull = false;
    std::size_t usedCount = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            if (!v && !usesNull) {
                usesNull = true;
                ++usedCount;
            } else if (v && used.Find(v) == 0) {
                used.Insert(v, 1);
                ++usedCount;
            }
        }
    }
    const auto listed = static_cast<std::size_t>(m_listVtx.GetCount());
    bool bSame = listed == usedCount;
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos && bSame;) {
        const Vertex* v = m_listVtx.GetNext(pos);
        bSame = v ? used.Find(v) != 0 : usesNull;
    }
    if (bSame) {
        return true;
    }
    if (bReport) {
        const char* detail = listed == usedCount  ? "its content either is not complete or has unused vertices\n"
                             : listed > usedCount ? "m_listVtx contains some unused vertices\n"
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
