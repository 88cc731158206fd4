// The IAxis and ILocation slots that the axial and mirror kinds share, over the kind's line.

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/sections/symmetry.h"

#include "vector_out.h"

namespace svgeom {

namespace {

/// Two vectors are the same when every coordinate agrees within this.
constexpr double kSameTol = 1e-10;
/// A direction shorter than this cannot be normalised.
constexpr double kNormalizeTol = 1e-10;

} // namespace

HRESULT Symmetry::GetLinealLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(GetLineal()->GetOrigin(), x, y, z);
}

HRESULT Symmetry::SetLinealLocation(double x, double y, double z)
{
    Lineal& line = *GetLineal();
    const SMat point(x, y, z);
    if (point.Is(line.GetOrigin(), kSameTol)) {
        return status::kOk;
    }
    line.SetOrigin(point);
    NotifyEdit(kLevelStructure);
    return status::kOk;
}

HRESULT Symmetry::GetLinealDirection(double* x, double* y, double* z)
{
    return WriteVectorOut(GetLineal()->GetDirection(), x, y, z);
}

HRESULT Symmetry::SetLinealDirection(double x, double y, double z)
{
    Lineal& line = *GetLineal();
    SMat direction(x, y, z);
    if (direction.Is(line.GetDirection(), kSameTol)) {
        return status::kOk;
    }
    if (!direction.Normalize(kNormalizeTol)) {
        return status::kNotComputable;
    }
    line.SetDirection(direction);
    NotifyEdit(kLevelStructure);
    return status::kOk;
}

} // namespace svgeom
