#pragma once
/// The record that travels with a projection of the scene onto a frame. Items that project read
/// what they need of it; the items of this library read nothing, and a null record is accepted.

#include <array>

namespace svgeom {

class ContextProjection
{
public:
    static constexpr int kFlagCount = 3;

    std::array<bool, kFlagCount> m_bFlag{}; ///< options of the caller; all false by default
    int m_nIndex = -1;                      ///< an index of the caller's; −1 for none
    void* m_pObject = nullptr;              ///< an object of the caller's; not owned
};

} // namespace svgeom
