#pragma once
/// The legacy geometry of a view point: three sizes and three ratios.
#include "og_geometry.h"

#include <array>

namespace svgeom::OG {

inline constexpr const char* kViewPointType = "ViewPoint";

class ViewPointOg : public Geometry
{
public:
    ViewPointOg() : Geometry(kViewPointType) {}

    const std::array<double, 3>& GetSize() const { return m_size; }
    void SetSize(const std::array<double, 3>& size) { m_size = size; }
    const std::array<double, 3>& GetRatio() const { return m_ratio; }
    void SetRatio(const std::array<double, 3>& ratio) { m_ratio = ratio; }

private:
    std::array<double, 3> m_size{1.0, 1.0, 1.0};
    std::array<double, 3> m_ratio{0.5, 0.5, 0.5};
};

} // namespace svgeom::OG
