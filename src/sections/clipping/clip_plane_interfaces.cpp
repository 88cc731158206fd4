/*
 * Answers interface queries for a clip plane and carries out the calls of its axis, location and
 * notification parts. QueryInterface decides whether a sharing plane passes the query on before it
 * hands out an embedded part or a new colour wrapper. Axis calls work on the plane that Val()
 * gives and report changes through the plane that was asked; location calls work on their owner
 * plane directly.
 */
#include "svgeom/foundation/geo2d/color/color_oi.h"
#include "svgeom/sections/clipping/clip_plane.h"

#include "foundation/math/vector_out.h"

namespace svgeom {

// A sharing plane hands geometry, notification and colour to its shared plane; only its own
// IClipPlane (and IUnknown) stays with it.
HRESULT ClipPlane::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // A global plane answers for itself, so a query passed on to one goes no further.
    if (m_pShared && !m_bGlobal && m_pShared != this && iid != IUnknown::kIid && iid != IClipPlane::kIid) {
        return m_pShared->QueryInterface(iid, out);
    }
    if (iid == IAxis::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IAxis*>(&m_xAxis);
    } else if (iid == ILocation::kIid) {
        *out = static_cast<ILocation*>(&m_xLocation);
    } else if (iid == IClipPlane::kIid) {
        *out = static_cast<IClipPlane*>(&m_xClipPlane);
    } else if (iid == INotifySV::kIid) {
        *out = static_cast<INotifySV*>(&m_xNotifySV);
    } else if (iid == IColorSV::kIid) {
        // The wrapper is a new object for each query and gives the answer itself. The return skips
        // the AddRef below, which is meant for the embedded parts.
        auto* wrapper = new ColorOI(&m_color, &m_xNotifySV);
        return wrapper->QueryInterface(iid, out);
    } else {
        return RefObj::QueryInterface(iid, out);
    }
    // An embedded part lives inside the plane, so the reference goes to the plane: a global one
    // counts it itself, another hands it to its owner section.
    AddRef();
    return status::kOk;
}

template <>
HRESULT AxisPart<ClipPlane>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

template <>
HRESULT AxisPart<ClipPlane>::GetLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->Val().GetOrigin(), x, y, z);
}

template <>
HRESULT AxisPart<ClipPlane>::SetLocation(double x, double y, double z)
{
    ClipPlane& plane = m_pOwner->Val();
    const SMat point(x, y, z);
    // A point within kLocationSameTol of the origin counts as no move, so the plane is not marked
    // modified for it.
    if (point.Is(plane.GetOrigin(), kLocationSameTol)) {
        return status::kOk;
    }
    plane.SetOrigin(point);
    // The report goes to the plane that was asked, whose SetModified also tells its section if it
    // has one.
    m_pOwner->SetModified(ClipPlane::kLevelContent);
    return status::kOk;
}

template <>
HRESULT AxisPart<ClipPlane>::GetDirection(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->Val().GetNormal(), x, y, z);
}

template <>
HRESULT AxisPart<ClipPlane>::SetDirection(double x, double y, double z)
{
    SMat normal(x, y, z);
    // A vector that cannot be normalized is refused before the plane is touched.
    if (!normal.Normalize(kAxisNormalizeTol)) {
        return status::kBadArgument;
    }
    ClipPlane& plane = m_pOwner->Val();
    if (normal.IsSame(plane.GetNormal(), kLocationSameTol)) {
        return status::kOk;
    }
    // The qualified name calls the version in Lineal itself, and the change is then reported by
    // the next line.
    plane.Lineal::SetDirection(normal);
    m_pOwner->SetModified(ClipPlane::kLevelContent);
    return status::kOk;
}

template <>
HRESULT LocationPart<ClipPlane>::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

template <>
HRESULT LocationPart<ClipPlane>::GetLocation(double* x, double* y, double* z)
{
    return WriteVectorOut(m_pOwner->GetOrigin(), x, y, z);
}

template <>
HRESULT LocationPart<ClipPlane>::SetLocation(double x, double y, double z)
{
    m_pOwner->SetOrigin(SMat(x, y, z));
    return status::kOk;
}

bool ClipPlane::XNotifySV::OnNotify(MessageSv* message)
{
    return m_pOwner->OnNotify(message);
}

} // namespace svgeom
