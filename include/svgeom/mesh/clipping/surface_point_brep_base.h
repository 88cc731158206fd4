#pragma once
/// `SurfacePointBRepBase`: where a surface point lies on a boundary-representation face: the
/// position, a location kind and three parameters. The library sets, clears and copies the kind
/// and the parameters and reads only the position; their meaning belongs to the callers that
/// fill them.

#include "svgeom/foundation/math/smat.h"

#include <array>
#include <cstdint>

namespace svgeom {

class SurfacePointBRepBase : public SMat
{
public:
    enum ELocn : std::int32_t
    {
        eLocnNew = 3, ///< the kind of a record that nobody has placed yet
    };
    static constexpr int kParamCount = 3;

    SurfacePointBRepBase() { Construct(); }
    /// A record of kind k at the three coordinates p.
    SurfacePointBRepBase(ELocn k, const double* p);
    SurfacePointBRepBase(const SurfacePointBRepBase&) = default;
    SurfacePointBRepBase& operator=(const SurfacePointBRepBase&) = default;

    /// The new kind and zero parameters; the position stays.
    void Construct();
    void Copy(const SurfacePointBRepBase& other) { *this = other; }

    std::int32_t m_eLocn = eLocnNew;
    std::array<std::int32_t, kParamCount> m_anParam{};
};

} // namespace svgeom
