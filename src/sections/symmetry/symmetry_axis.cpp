// The IAxis and ILocation slots that the axial and mirror kinds share, over the kind's line.

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/sections/symmetry/symmetry.h"

#include "foundation/math/vector_out.h"

namespace svgeom {

HRESULT Symmetry::GetLinealLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(GetLineal()->GetOrigin(), x, y, z);
}

HRESULT Symmetry::SetLinealLocation(double x, double y, double z)
{
    Lineal& line = *GetLineal();
    const SMat point(x, y, z);
    if (point.Is(line.GetOrigin(), kLocationSameTol)) {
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
    if (direction.Is(line.GetDirection(), kLocationSameTol)) {
        return status::kOk;
    }
    if (!direction.Normalize(kAxisNormalizeTol)) {
        return status::kNotComputable;
    }
    line.SetDirection(direction);
    NotifyEdit(kLevelStructure);
    return status::kOk;
}

template <>
HRESULT AxisPart<Symmetry>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOnly(iid, out);
}

template <>
HRESULT AxisPart<Symmetry>::GetLocation(double* x, double* y, double* z)
{
    return m_pOwner->GetLinealLocation(x, y, z);
}

template <>
HRESULT AxisPart<Symmetry>::SetLocation(double x, double y, double z)
{
    return m_pOwner->SetLinealLocation(x, y, z);
}

template <>
HRESULT AxisPart<Symmetry>::GetDirection(double* x, double* y, double* z)
{
    return m_pOwner->GetLinealDirection(x, y, z);
}

template <>
HRESULT AxisPart<Symmetry>::SetDirection(double x, double y, double z)
{
    return m_pOwner->SetLinealDirection(x, y, z);
}

template <>
HRESULT LocationPart<Symmetry>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOnly(iid, out);
}

template <>
HRESULT LocationPart<Symmetry>::GetLocation(double* x, double* y, double* z)
{
    return m_pOwner->GetLinealLocation(x, y, z);
}

template <>
HRESULT LocationPart<Symmetry>::SetLocation(double x, double y, double z)
{
    return m_pOwner->SetLinealLocation(x, y, z);
}

} // namespace svgeom
