#pragma once
/// `SurfacePointOI`: a reference-counted surface point that the host reads through
/// `ISurfacePointSV`, and through `IMeshPointSV` when it lies on a section's mesh. It starts
/// uncounted; the first `QueryInterface` takes it over.

#include "surface_point.h"
#include "surface_point_interface.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class SurfacePointOI : public SurfacePoint, public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(SurfacePointOI)
public:
    SurfacePointOI() = default;
    SurfacePointOI(const SurfacePointOI& other) : SurfacePoint(other), RefObj(other) {}
    ~SurfacePointOI() override = default;

    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

private:
    /// A new mesh-point wrapper of this point on its section's mesh, asked for `IMeshPointSV`.
    HRESULT QueryMeshPoint(void** out);

    class XSurfacePointSV : public InterfacePart<SurfacePointOI, ISurfacePointSV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetPoint(double* xyz) override;
        HRESULT GetItem(IUnknown** item) override;
        HRESULT GetNormal(double* xyz) override;
    };

public:
    XSurfacePointSV m_xSurfacePointSV{this};
};

} // namespace svgeom
