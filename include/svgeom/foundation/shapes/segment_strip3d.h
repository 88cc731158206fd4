#pragma once
/// A polyline of 3D points that the strip owns, with a word for its user.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/math/smat.h"

#include <cstdint>

namespace svgeom {

class SegmentStrip3D : public TWPtrListBase2<SMat>
{
public:
    SegmentStrip3D() = default;
    SegmentStrip3D(const SegmentStrip3D&) = delete;
    SegmentStrip3D& operator=(const SegmentStrip3D&) = delete;
    ~SegmentStrip3D() { DeleteAll(); }

    /// Destroys the points and clears the word.
    void Reset()
    {
        DeleteAll();
        m_nValue = 0;
    }

    std::int32_t m_nValue = 0; ///< the user's word; 0 for a new or reset strip
};

} // namespace svgeom
