#pragma once
/// `LoopInf`: the record of a loop cut out of a list: its two list positions, two values that the
/// owner may set, and the side indices at both ends.

#include "svgeom/foundation/platform/plist.h"

#include <cstdint>

namespace svgeom {

class LoopInf
{
public:
    static constexpr std::int32_t kNoSide = -1;

    LoopInf() = default;
    LoopInf(POSITION begin, int beginSide, POSITION end, int endSide);
    /// A copy of src, or a default record for null.
    explicit LoopInf(const LoopInf* src);

    void Construct();
    /// All six fields; nothing for null.
    void Copy(const LoopInf* src);
    /// Swaps begin and end of each pair.
    void Reverse();
    void SetSides(int begin, int end);

    POSITION m_posBegin = nullptr;
    POSITION m_posEnd = nullptr;
    std::int32_t m_nBeginValue = 0;
    std::int32_t m_nEndValue = 0;
    std::int32_t m_nBeginSide = kNoSide;
    std::int32_t m_nEndSide = kNoSide;
};

} // namespace svgeom
