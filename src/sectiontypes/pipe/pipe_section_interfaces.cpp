/*
 * Lets outside callers read and edit a pipe through a nested IPipeSection object that works
 * directly on its owner's fields. The interface speaks of diameters while the pipe stores radii,
 * so values are doubled on the way out and halved on the way in. A getter refuses a null result
 * pointer, and the setters for sizes and the solid flag leave the pipe unmarked when nothing has
 * changed.
 */
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"

#include <cmath>

namespace svgeom {

// `IPipeSection`: the axis, the diameters, the solid flag and the form of a pipe. Every edit marks
// the pipe modified and for saving.

HRESULT PipeSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IPipeSection::kIid) {
        return HandOut(static_cast<IPipeSection*>(&m_xPipeSection), out);
    }
    // Whatever success code the base returns, the caller sees kOk.
    if (status::Succeeded(Section2D::QueryInterface(iid, out))) {
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT PipeSection::XPipeSection::QueryInterface(REFIID iid, void** out)
{
    return out ? m_pOwner->QueryInterface(iid, out) : status::kBadArgument;
}

// A pipe without an axis is no error: the status is kOk with a null curve, so callers must test
// the pointer too.
HRESULT PipeSection::XPipeSection::GetAxis(ICurve** axis)
{
    if (!axis) {
        return status::kBadArgument;
    }
    Line* line = m_pOwner->m_pLine;
    if (!line) {
        *axis = nullptr;
        return status::kOk;
    }
    return line->QueryInterface(ICurve::kIid, reinterpret_cast<void**>(axis));
}

HRESULT PipeSection::XPipeSection::SetAxis(IUnknown* axis)
{
    PipeSection& pipe = *m_pOwner;
    Line* line = nullptr;
    if (axis) {
        // The object is checked before the pipe is touched, so a wrong kind leaves the old axis in
        // place. A null argument is accepted and removes the axis.
        line = ObjectFromInterfaceAs<Line>(axis);
        if (!line) {
            return status::kUnexpected;
        }
    }
    pipe.ReplaceLine(line);
    if (line) {
        line->Init();
    }
    pipe.InterfaceEdited();
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::GetDiameter(double* diameter)
{
    if (!diameter) {
        return status::kBadArgument;
    }
    *diameter = 2.0 * m_pOwner->m_dRadius;
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::SetDiameter(double diameter)
{
    if (!IsSize(diameter)) {
        return status::kBadArgument;
    }
    // The tolerance applies to the radius. With a stored radius of 5, a diameter of 10 gives a
    // difference of 0 and changes nothing. Unlike SetRad, a change within the tolerance is not
    // stored.
    if (std::fabs(m_pOwner->m_dRadius - diameter / 2.0) > kDiameterChangeTolerance) {
        m_pOwner->m_dRadius = diameter / 2.0;
        m_pOwner->InterfaceEdited();
    }
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::GetInnerDiameter(double* diameter)
{
    if (!diameter) {
        return status::kBadArgument;
    }
    *diameter = 2.0 * m_pOwner->m_dInnerRadius;
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::SetInnerDiameter(double diameter)
{
    if (!IsSize(diameter)) {
        return status::kBadArgument;
    }
    if (std::fabs(m_pOwner->m_dInnerRadius - diameter / 2.0) > kDiameterChangeTolerance) {
        m_pOwner->m_dInnerRadius = diameter / 2.0;
        m_pOwner->InterfaceEdited();
    }
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::GetIsSolid(VARIANT_BOOL* solid)
{
    if (!solid) {
        return status::kBadArgument;
    }
    *solid = ToVariantBool(m_pOwner->m_bSolid);
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::SetIsSolid(VARIANT_BOOL solid)
{
    // Any value but kVariantFalse counts as solid. It is turned into a bool before comparing,
    // because the usual true value of a VARIANT_BOOL is -1 and would never equal a bool.
    if ((solid != kVariantFalse) != m_pOwner->m_bSolid) {
        m_pOwner->m_bSolid = solid != kVariantFalse;
        m_pOwner->InterfaceEdited();
    }
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::GetRenderMode(LONG* mode)
{
    if (!mode) {
        return status::kBadArgument;
    }
    *mode = m_pOwner->m_pMesh ? kRenderModeMesh : kRenderModeTable;
    return status::kOk;
}

HRESULT PipeSection::XPipeSection::SetRenderMode(LONG mode)
{
    // Any mode other than kRenderModeMesh selects the table. The switch runs even when the mode is
    // already set: asking for the table again releases the mesh and starts a new table, while
    // asking for the mesh again keeps the present one.
    m_pOwner->SetType(/*mesh=*/mode == kRenderModeMesh);
    return status::kOk;
}

} // namespace svgeom
