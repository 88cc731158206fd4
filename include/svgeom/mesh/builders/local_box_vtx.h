#pragma once
/// `LocalBoxVtx`: a cell of the welding builder's grid, listing the vertices made inside it. The
/// cell does not own them. Each entry keeps the position its vertex had when it was added, in the
/// order of adding; a second array holds the entries' numbers sorted along x, so that a search
/// looks only at those near the point along x and still answers the first one added, and adding
/// moves only the numbers.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/shapes/grid_box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace svgeom {

class Vertex;

class LocalBoxVtx : public CObject, public GridBox
{
public:
    LocalBoxVtx() = default;
    ~LocalBoxVtx() override = default;

    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}

    /// The most vertices a cell lists: an entry's number is 32 bits.
    static constexpr std::size_t kMaxEntries = UINT32_MAX;

    /// Lists v last, at its present position; `CMemoryException` past `kMaxEntries`.
    void Add(Vertex* v);
    /// Removes the first occurrence of v, if any.
    void Remove(Vertex* v);
    bool IsEmpty() const { return m_entries.empty(); }
    /// Whether `Remove` has taken a vertex out, after which a vertex found once may be gone.
    bool HasRemoved() const { return m_bRemoved; }
    /// The first listed vertex strictly nearer than tol to p; null when none is.
    Vertex* FindVertex(const double* p, double tol) const;

private:
    struct Entry
    {
        SMat point;
        Vertex* vertex;
    };

    /// The x of entry number i.
    double XOf(std::uint32_t i) const { return m_entries[i].point[0]; }

    /// First, in the spare end of the cell's index.
    bool m_bRemoved = false;
    /// In the order of adding: an entry's number is the count of entries added before it, less
    /// those removed.
    std::vector<Entry> m_entries;
    /// Every entry's number once, sorted along x, undefined x last.
    std::vector<std::uint32_t> m_byX;
};

} // namespace svgeom
