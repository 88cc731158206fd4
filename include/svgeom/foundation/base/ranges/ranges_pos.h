#pragma once
/// A range of list positions: a first and a second node of one list.

#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct RangePos
{
    POSITION m_posBegin = nullptr;
    POSITION m_posEnd = nullptr;

    RangePos() = default;
    RangePos(POSITION begin, POSITION end) : m_posBegin(begin), m_posEnd(end) {}

    /// Both positions are set.
    bool IsValidEx() const { return m_posBegin != nullptr && m_posEnd != nullptr; }
    bool IsEmpty() const { return m_posBegin == nullptr && m_posEnd == nullptr; }
    void Reset() { *this = RangePos(); }
    friend bool operator==(const RangePos&, const RangePos&) = default;
};

} // namespace svgeom
