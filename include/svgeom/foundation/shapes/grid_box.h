#pragma once
/// A cell of a 3D grid that knows its own index triple.

#include "svgeom/foundation/math/n3.h"

namespace svgeom {

class GridBox
{
public:
    GridBox() = default;
    virtual ~GridBox() = default;
    GridBox(const GridBox&) = default;
    GridBox& operator=(const GridBox&) = default;

    const N3& GetIndex() const { return m_index; }
    void SetIndex(const N3& index) { m_index = index; }
    void SetIndex(int i, int j, int k) { m_index = N3(i, j, k); }

private:
    N3 m_index;
};

} // namespace svgeom
