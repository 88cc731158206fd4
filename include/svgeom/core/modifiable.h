#pragma once
/// Modification stamps: for each level of change, the stamp of the last change, so that derived
/// data can tell whether it is out of date and how much must be rebuilt.

#include "svgeom/foundation/platform/clock.h"
#include "svgeom/foundation/platform/types.h"

#include <array>
#include <cstdint>

namespace svgeom {

/// Stamps for `N` levels; the highest level is N − 1, and a change at a level counts as a change
/// at every lower level too. Stamps come from the process-wide modification counter, so later
/// changes always carry greater stamps.
template <int N>
class Modifiable
{
    static_assert(N > 0);

public:
    /// Every level is stamped with one new stamp.
    Modifiable() { SetModified(static_cast<BYTE>(N - 1)); }

    /// Stamps `level` and every lower level with a new stamp; levels N and above do nothing.
    void SetModified(BYTE level)
    {
        if (level < N) {
            SetModifiedTime(level, NextModificationStamp());
        }
    }
    /// The same with a given stamp.
    void SetModifiedTime(BYTE level, UINT64 time)
    {
        if (level >= N) {
            return;
        }
        for (int i = 0; i <= level; ++i) {
            m_time[i] = time;
        }
    }
    /// Raises the stamp of `level` alone to `time` when `time` is later.
    void UpdateModified(BYTE level, UINT64 time)
    {
        if (level < N && time > m_time[level]) {
            m_time[level] = time;
        }
    }
    /// Raises each stamp to the other's where the other's is later; null does nothing.
    void UpdateModified(const Modifiable* other)
    {
        if (!other) {
            return;
        }
        for (int i = 0; i < N; ++i) {
            UpdateModified(static_cast<BYTE>(i), other->m_time[i]);
        }
    }
    /// The stamp of `level`; 0 for levels N and above.
    UINT64 GetTimeModified(BYTE level) const { return level < N ? m_time[level] : 0; }
    /// True when `level` changed at or after `time`; false for levels N and above.
    bool IsOutOfDate(UINT64 time, BYTE level) const { return level < N && m_time[level] >= time; }
    /// The highest level changed at or after `time`, or −1 when none is.
    std::int16_t GetRequiredUpdateLevel(UINT64 time) const
    {
        for (int level = N - 1; level >= 0; --level) {
            if (IsOutOfDate(time, static_cast<BYTE>(level))) {
                return static_cast<std::int16_t>(level);
            }
        }
        return -1;
    }

private:
    std::array<UINT64, N> m_time{};
};

} // namespace svgeom
