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

bool IsNearOnEveryAxis(const SMat& a, const double* p, double tol)
{
    return std::fabs(a[0] - p[0]) < tol && std::fabs(a[1] - p[1]) < tol && std::fabs(a[2] - p[2]) < tol;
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
    const SMat at(p[0], p[1], p[2]);
    const Entry* first = nullptr;
    for (auto e = from; e != m_entries.end() && e->point[0] - p[0] < tol; ++e) {
        // No distance is below a component's size, so a vertex that is far along one axis is
        // passed over without computing it.
        if ((!first || e->order < first->order) && IsNearOnEveryAxis(e->point, p, tol) && e->point.Dist(at) < tol) {
            first = &*e;
        }
    }
    return first ? first->vertex : nullptr;
}

} // namespace svgeom
