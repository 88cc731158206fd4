#pragma once
/// `EdgePosn`: a vertex on a section edge, as the list position of one of its pieces and a vertex
/// index 0 .. n within it (the piece's end vertex is the next piece's vertex 0). The end of a walk
/// is the null position.

#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct EdgePosn
{
    /// The index of a position that names no vertex.
    static constexpr int kNoIndex = -1;

    POSITION m_pos = nullptr;
    int m_nIndex = kNoIndex;

    EdgePosn() = default;
    EdgePosn(POSITION pos, int index) : m_pos(pos), m_nIndex(index) {}

    bool IsValid() const { return m_pos != nullptr && m_nIndex >= 0; }
    bool operator==(const EdgePosn& other) const = default;
};

} // namespace svgeom
