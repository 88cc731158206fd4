#pragma once
/// `LocalBoxVtx`: a cell of the welding builder's grid, listing the vertices made inside it. The
/// cell does not own them. Each entry keeps the position its vertex had when it was added and its
/// place in the order of adding; the entries are sorted along x, so that a search looks only at
/// those near the point along x and still answers the first one added.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/shapes/grid_box.h"

#include <cstddef>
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

    /// Lists v last, at its present position.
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
        std::size_t order; ///< the number of entries added before it, less those removed
    };

    /// x before x, undefined x last.
    static bool IsBefore(const Entry& a, const Entry& b);

    /// First, in the spare end of the cell's index, which keeps a cell at 56 bytes.
    bool m_bRemoved = false;
    std::vector<Entry> m_entries;
};

} // namespace svgeom
