// The vertices of one cell of the welding grid.

#include "svgeom/mesh/builders/local_box_vtx.h"

#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// The entries a cell first has room for: a grid of one cell per vertex holds about a dozen in
/// each cell that the surface crosses.
constexpr std::size_t kFirstRoom = 8;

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

} // namespace

bool LocalBoxVtx::IsBefore(const Entry& a, const Entry& b)
{
    return a.point[0] < b.point[0] || (std::isnan(b.point[0]) && !std::isnan(a.point[0]));
}

void LocalBoxVtx::Add(Vertex* v)
{
    if (m_entries.capacity() == 0) {
        m_entries.reserve(kFirstRoom);
    }
    const Entry added{v->GetPoint(), v, m_entries.size()};
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), added, IsBefore), added);
}

void LocalBoxVtx::Remove(Vertex* v)
{
    auto first = m_entries.end();
    for (auto e = m_entries.begin(); e != m_entries.end(); ++e) {
        if (e->vertex == v && (first == m_entries.end() || e->order < first->order)) {
            first = e;
        }
    }
    if (first == m_entries.end()) {
        return;
    }
    const std::size_t removed = first->order;
    m_entries.erase(first);
    m_bRemoved = true;
    for (Entry& e : m_entries) {
        if (e.order > removed) {
            --e.order;
        }
    }
}

Vertex* LocalBoxVtx::FindVertex(const double* p, double tol) const
{
    if (!(tol > 0.0)) {
        return nullptr;
    }
    // The difference along x grows with x, so the entries near p along x are one run of the
    // sorted list, found by its start and walked to its end; entries without a defined x, last,
    // are never near.
    const auto from = std::partition_point(m_entries.begin(), m_entries.end(),
                                           [&](const Entry& e) { return e.point[0] - p[0] <= -tol; });
    const Entry* first = nullptr;
    for (auto e = from; e != m_entries.end() && e->point[0] - p[0] < tol; ++e) {
        if ((!first || e->order < first->order) && IsNear(e->point, p, tol)) {
            first = &*e;
        }
    }
    return first ? first->vertex : nullptr;
}

} // namespace svgeom
