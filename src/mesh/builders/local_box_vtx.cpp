// The vertices of one cell of the welding grid.

#include "svgeom/mesh/builders/local_box_vtx.h"

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// The entries a cell first has room for: a grid of one cell per vertex holds a dozen or more in
/// each cell that a surface crosses (about 13 on a torus of five thousand vertices, 60 on one of
/// half a million).
constexpr std::size_t kFirstRoom = 16;

/// No entry's number: above every number a cell gives.
constexpr std::uint32_t kNoEntry = UINT32_MAX;

/// Below this share of the tolerance on every axis a point is nearer than the tolerance whatever
/// the rounding of its distance: the distance is at most √3 ≈ 1.73 times the largest difference.
constexpr double kSurelyNearShare = 0.5;

/// a strictly nearer than tol to p, as `SMat::Dist` measures it. No distance is below a
/// component's size, so a point far along one axis is passed over without computing it, and one
/// near on every axis needs none either.
bool IsNear(const SMat& a, const double* p, double tol)
{
    const double dx = std::fabs(a[0] - p[0]);
    const double dy = std::fabs(a[1] - p[1]);
    const double dz = std::fabs(a[2] - p[2]);
    if (!(dx < tol && dy < tol && dz < tol)) {
        return false;
    }
    const double surely = tol * kSurelyNearShare;
    return (dx < surely && dy < surely && dz < surely) || a.Dist(SMat(p[0], p[1], p[2])) < tol;
}

/// x before x, undefined x last.
bool IsBefore(double a, double b)
{
    return a < b || (std::isnan(b) && !std::isnan(a));
}

} // namespace

void LocalBoxVtx::Add(Vertex* v)
{
    if (m_entries.size() >= kMaxEntries) {
        throw CMemoryException();
    }
    if (m_entries.capacity() == 0) {
        m_entries.reserve(kFirstRoom);
        m_byX.reserve(kFirstRoom);
    }
    const auto number = static_cast<std::uint32_t>(m_entries.size());
    m_entries.push_back({v->GetPoint(), v});
    const double x = m_entries.back().point[0];
    const auto at =
        std::upper_bound(m_byX.begin(), m_byX.end(), x, [&](double a, std::uint32_t i) { return IsBefore(a, XOf(i)); });
    m_byX.insert(at, number);
}

void LocalBoxVtx::Remove(Vertex* v)
{
    const auto first = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.vertex == v; });
    if (first == m_entries.end()) {
        return;
    }
    const auto removed = static_cast<std::uint32_t>(first - m_entries.begin());
    m_entries.erase(first);
    m_bRemoved = true;
    // The entries after the removed one move down by one, and so do their numbers.
    m_byX.erase(std::find(m_byX.begin(), m_byX.end(), removed));
    for (std::uint32_t& i : m_byX) {
        if (i > removed) {
            --i;
        }
    }
}

Vertex* LocalBoxVtx::FindVertex(const double* p, double tol) const
{
    if (!(tol > 0.0)) {
        return nullptr;
    }
    // The difference along x grows with x, so the entries near p along x are one run of the
    // sorted numbers, found by its start and walked to its end; entries without a defined x, last,
    // are never near. Of those near, the lowest number was added first.
    const auto from =
        std::partition_point(m_byX.begin(), m_byX.end(), [&](std::uint32_t i) { return XOf(i) - p[0] <= -tol; });
    std::uint32_t first = kNoEntry;
    for (auto i = from; i != m_byX.end() && XOf(*i) - p[0] < tol; ++i) {
        if (*i < first && IsNear(m_entries[*i].point, p, tol)) {
            first = *i;
        }
    }
    return first == kNoEntry ? nullptr : m_entries[first].vertex;
}

} // namespace svgeom
