#pragma once
/// The kind of a profile or axial edge: straight or circular.

#include <cstdint>

namespace svgeom {

enum ELineElemType : std::int32_t
{
    eLineElemLine = 0, ///< a straight piece (`CAxiLine`, `CPrLine`)
    eLineElemArc = 1,  ///< a circular piece (`CAxiArc`, `CPrArc`)
};

} // namespace svgeom
