// The closure test's corners: distinct vertices numbered through an address index, then welded on
// a grid of cells much wider than the tolerance, so that almost every point looks into one cell.

#include "mesh_closure_weld.h"

#include "foundation/platform/archive_store_index.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cmath>
#include <cstddef>

namespace svgeom {

namespace {

using Point = ClosurePoint;
using Cell = std::array<std::int64_t, 3>;

constexpr std::uint32_t kNone = 0xFFFFFFFF;

/// The cells of the grid that hold points, each with the last point filed in it: open addressing
/// with linear probing over a power of two of slots, at least twice the cells it will hold.
class CellTable
{
public:
    explicit CellTable(std::size_t cells)
    {
        std::size_t size = 16;
        while (size < 2 * cells) {
            size *= 2;
        }
        m_slots.assign(size, Slot{});
        m_mask = size - 1;
    }

    /// The last point filed in the cell of key `key`, or `kNone`.
    std::uint32_t Head(std::uint64_t key) const
    {
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & m_mask) {
            if (m_slots[slot].head == kNone || m_slots[slot].key == key) {
                return m_slots[slot].head;
            }
        }
    }

    /// Makes `point` the last point filed in the cell of key `key`; answers the point filed there
    /// before it, or `kNone`.
    std::uint32_t File(std::uint64_t key, std::uint32_t point)
    {
        std::size_t slot = SlotOf(key);
        while (m_slots[slot].head != kNone && m_slots[slot].key != key) {
            slot = (slot + 1) & m_mask;
        }
        const std::uint32_t before = m_slots[slot].head;
        m_slots[slot] = Slot{key, point};
        return before;
    }

private:
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t head = kNone; ///< `kNone` for a free slot
    };

    std::size_t SlotOf(std::uint64_t key) const
    {
        constexpr std::uint64_t kGoldenMultiplier = 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>((key * kGoldenMultiplier) >> 32) & m_mask;
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
};

/// Welds points closer than the tolerance. Points are filed in grid cells `kCellPerWeld` times the
/// tolerance wide; a point looks into a neighbouring cell only on an axis where it lies within the
/// tolerance of that cell's border.
class Welder
{
public:
    /// Grid cells count from `origin`, so that they stay small numbers far from 0; room for
    /// `points` points.
    Welder(const Point& origin, double tolerance, std::size_t points)
        : m_origin(origin), m_dTolerance(tolerance), m_dCell(kCellPerWeld * tolerance), m_cells(points)
    {
        m_points.reserve(points);
        m_next.reserve(points);
    }

    /// The number of the first point welded before within the tolerance of `p`, else a new one.
    std::uint32_t Weld(const Point& p)
    {
        Cell home{};
        Cell low{};
        Cell high{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double u = (p[axis] - m_origin[axis]) / m_dCell;
            home[axis] = static_cast<std::int64_t>(std::floor(u));
            const double within = u - static_cast<double>(home[axis]);
            low[axis] = within * kCellPerWeld <= 1.0 ? home[axis] - 1 : home[axis];
            high[axis] = (1.0 - within) * kCellPerWeld <= 1.0 ? home[axis] + 1 : home[axis];
        }
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    if (const std::uint32_t id = Find({x, y, z}, p); id != kNone) {
                        return id;
                    }
                }
            }
        }
        const auto id = static_cast<std::uint32_t>(m_points.size());
        m_points.push_back(p);
        m_next.push_back(m_cells.File(Key(home), id));
        return id;
    }

private:
    static constexpr double kCellPerWeld = 64.0;

    /// The first point filed in `cell` within the tolerance of p, else `kNone`.
    std::uint32_t Find(const Cell& cell, const Point& p) const
    {
        for (std::uint32_t id = m_cells.Head(Key(cell)); id != kNone; id = m_next[id]) {
            if (IsWithin(m_points[id], p)) {
                return id;
            }
        }
        return kNone;
    }

    /// Whether q lies within the tolerance of p. The distance is no less than its largest
    /// component, which settles most pairs without it.
    bool IsWithin(const Point& q, const Point& p) const
    {
        const double dx = q[0] - p[0];
        const double dy = q[1] - p[1];
        const double dz = q[2] - p[2];
        if (std::abs(dx) > m_dTolerance || std::abs(dy) > m_dTolerance || std::abs(dz) > m_dTolerance) {
            return false;
        }
        return std::hypot(dx, dy, dz) <= m_dTolerance;
    }

    /// One 64-bit key of a cell; cells that fold onto one key only share a chain, and the
    /// distance still decides.
    static std::uint64_t Key(const Cell& cell)
    {
        constexpr std::uint64_t kSpan = std::uint64_t{1} << 21;
        std::uint64_t key = 0;
        for (const std::int64_t c : cell) {
            key = key * kSpan + static_cast<std::uint64_t>(c + 1) % kSpan;
        }
        return key;
    }

    Point m_origin;
    double m_dTolerance;
    double m_dCell;
    std::vector<Point> m_points;
    /// The point filed before each point in its cell, or `kNone`.
    std::vector<std::uint32_t> m_next;
    CellTable m_cells;
};

} // namespace

ClosureCorners CornersOf(const Mesh& mesh)
{
    ClosureCorners out;
    out.corners.reserve(3 * static_cast<std::size_t>(mesh.GetCount()));
    // The index answers 0 for a vertex it has not seen, so it holds each vertex's place + 1. A
    // closed mesh of shared vertices has half as many vertices as triangles.
    const auto triangles = static_cast<std::size_t>(mesh.GetCount());
    ArchiveStoreIndex seen;
    seen.Reserve(triangles / 2);
    // Two more for a closed surface without holes, and an eighth more for seams whose sides do not
    // share their vertices.
    out.points.reserve(triangles / 2 + triangles / 8 + 2);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            std::uint32_t place = seen.Find(v);
            if (place == 0) {
                const SMat& p = v->GetPoint();
                out.points.push_back({p[0], p[1], p[2]});
                place = static_cast<std::uint32_t>(out.points.size());
                seen.Insert(v, place);
            }
            out.corners.push_back(place - 1);
        }
    }
    return out;
}

std::vector<std::uint32_t> WeldClosurePoints(const std::vector<Point>& points, const Point& origin, double tolerance)
{
    Welder welder(origin, tolerance, points.size());
    std::vector<std::uint32_t> welded(points.size());
    for (std::size_t v = 0; v < points.size(); ++v) {
        welded[v] = welder.Weld(points[v]);
    }
    return welded;
}

} // namespace svgeom
