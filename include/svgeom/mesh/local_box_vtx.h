#pragma once
/// `LocalBoxVtx`: a cell of the welding builder's grid, listing the vertices made inside it. The
/// cell does not own them.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/shapes/grid_box.h"

namespace svgeom {

class Vertex;

class LocalBoxVtx : public CObject, public GridBox
{
public:
    static constexpr int kListBlockSize = 10;

    LocalBoxVtx() : m_listVtx(kListBlockSize) {}
    ~LocalBoxVtx() override = default;

    void Serialize(CArchive&) override {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}

    void Add(Vertex* v) { m_listVtx.AddTail(v); }
    /// Removes the first occurrence of v, if any.
    void Remove(Vertex* v);
    bool IsEmpty() const { return m_listVtx.IsEmpty(); }
    /// The first listed vertex strictly nearer than tol to p; null when none is.
    Vertex* FindVertex(const double* p, double tol) const;

private:
    CTypedPtrList<CPtrList, Vertex*> m_listVtx;
};

} // namespace svgeom
