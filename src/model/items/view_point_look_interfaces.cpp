// The view point's `ISection2` and `ILookAt` parts.

#include "svgeom/core/state/state_geom_lock.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/model/base_model.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/items/location_interface.h"

namespace svgeom {

// ---- ISection2 --------------------------------------------------------------------------------------

HRESULT ViewPoint::XSection2::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

HRESULT ViewPoint::XSection2::GetFrameFlag(VARIANT_BOOL* on)
{
    if (!on) {
        return status::kBadArgument;
    }
    *on = m_pOwner->GetFrameFlag() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT ViewPoint::XSection2::SetFrameFlag(VARIANT_BOOL on)
{
    // Any nonzero value counts as true, so a caller that passes 1 instead of `kVariantTrue` is
    // understood too.
    m_pOwner->SetFrameFlag(on != 0);
    return status::kOk;
}

HRESULT ViewPoint::XSection2::Show(VARIANT_BOOL visible, VARIANT_BOOL /*deep*/, VARIANT_BOOL /*keepSelf*/)
{
    // The other two flags have no effect: only the view point's own visibility changes, whatever
    // the caller asks about depth.
    m_pOwner->SetVisible(visible != 0);
    return status::kOk;
}

HRESULT ViewPoint::XSection2::SetColor(float /*r*/, float /*g*/, float /*b*/)
{
    // The request is refused with a status and the view point stays as it was; the remaining
    // methods of this part answer in the same way.
    return status::kNotImplemented;
}

HRESULT ViewPoint::XSection2::Detach()
{
    return status::kNotImplemented;
}

HRESULT ViewPoint::XSection2::RemoveAll()
{
    return status::kNotImplemented;
}

HRESULT ViewPoint::XSection2::RemoveChild(IUnknown* /*item*/)
{
    return status::kNotImplemented;
}

HRESULT ViewPoint::XSection2::Relocate(IFrame* /*frame*/)
{
    return status::kNotImplemented;
}

HRESULT ViewPoint::XSection2::RunCommand(LONG /*arg*/, IUnknown* /*object*/, VARIANT_BOOL* /*done*/)
{
    return status::kNotImplemented;
}

// ---- ILookAt ----------------------------------------------------------------------------------------

HRESULT ViewPoint::XLookAt::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

// The other three methods reduce their argument to a point and end here, so the lock and the
// turning of the frame are handled in this one place.
HRESULT ViewPoint::XLookAt::LookAt(const double* target, const double* up)
{
    if (!target || !up) {
        return status::kBadArgument;
    }
    // The lock object lives until the method returns, so it spans the whole change of the frame.
    // Without the lock the frame is not touched.
    StateGeomLock lock;
    if (!lock.IsLocked()) {
        return status::kLockNotTaken;
    }
    // A refusal by the frame comes back as `kBadArgument`, the same status as a null pointer, so
    // the caller cannot tell the two apart.
    return m_pOwner->GetFrame().LookAt(SMat(target), SMat(up), false) ? status::kOk : status::kBadArgument;
}

HRESULT ViewPoint::XLookAt::LookAtObject(IUnknown* object, const double* up)
{
    if (!object || !up) {
        return status::kBadArgument;
    }
    auto* item = ObjectFromInterfaceAs<SceneItem>(object);
    if (!item) {
        return status::kUnexpected;
    }
    SMat target;
    item->GetLocation(target);
    const double point[3] = {target[0], target[1], target[2]};
    return LookAt(point, up);
}

HRESULT ViewPoint::XLookAt::LookAtLocation(IUnknown* location, const double* up)
{
    if (!location || !up) {
        return status::kBadArgument;
    }
    double point[3] = {};
    // This value survives when the object offers neither interface below, and is then what the
    // caller gets.
    HRESULT hr = status::kNoInterface;
    // `I3DObject` is asked first, so an object with both interfaces is looked at by its origin.
    if (ComPtr<I3DObject> object = Query<I3DObject>(location)) {
        hr = object->GetOrigin(&point[0], &point[1], &point[2]);
    } else if (ComPtr<ILocation> place = Query<ILocation>(location)) {
        hr = place->GetLocation(&point[0], &point[1], &point[2]);
    }
    // Only `kOk` leads on to the turn. Any other status, even another success code, is returned
    // unchanged and the frame stays as it is.
    return hr == status::kOk ? LookAt(point, up) : hr;
}

HRESULT ViewPoint::XLookAt::LookAtObjectCenter(IUnknown* model, const double* up)
{
    if (!model || !up) {
        return status::kBadArgument;
    }
    auto* owner = ObjectFromInterfaceAs<BaseModel>(model);
    if (!owner) {
        return status::kUnexpected;
    }
    Box box;
    // The flag is the visible-only switch, so hidden content is not asked to be left out; a
    // `LineStripModel` ignores it.
    owner->GetDimensions(box, false);
    const SMat centre = box.GetCenter();
    const double point[3] = {centre[0], centre[1], centre[2]};
    return LookAt(point, up);
}

} // namespace svgeom
