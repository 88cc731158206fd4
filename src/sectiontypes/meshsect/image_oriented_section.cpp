/*
 * Exposes the width and height of a rectangle section through an interface object that lives
 * inside the section. Calls on that inner object go to its owner, where an axis number picks the
 * side of m_rectangle to read or resize. Interface requests the inner object does not know also go
 * to the owner, which asks its base class before offering its own parts.
 */
#include "svgeom/sectiontypes/meshsect/image_oriented_section.h"

#include "svgeom/foundation/platform/status.h"

namespace svgeom {

namespace {

constexpr int kAxisWidth = 0;
constexpr int kAxisHeight = 1;

} // namespace

HRESULT ImageOrientedSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The base has first say, so the branches below serve just what it refuses; IUnknown gets this
    // far if the base does not answer it.
    if (StickyRectangleSection::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == IImageOriented_SV::kIid || iid == IUnknown::kIid) {
        *out = static_cast<IImageOriented_SV*>(&m_xImageOriented_SV);
        AddRef();
        return status::kOk;
    }
    // This hands out a plain object pointer with no reference added, unlike the interface branch
    // above, so the receiver must not release it.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT ImageOrientedSection::SetLength(int axis, double length, VARIANT_BOOL keepAspect)
{
    // A length under the minimum is refused before the rectangle is touched, so the old size
    // stays.
    if (length < kMinLength) {
        return status::kBadArgument;
    }
    // The centre is the anchor, so both edges along the axis move. Any flag value other than
    // kVariantFalse keeps the aspect ratio.
    m_rectangle.SetLength(axis, length, RangeR12D::eAnchorCentre, keepAspect != kVariantFalse);
    return status::kOk;
}

HRESULT ImageOrientedSection::GetLength(int axis, double* length) const
{
    // A null pointer is tolerated: nothing is written and the answer is still kOk.
    if (length) {
        *length = m_rectangle.GetRange(axis).GetLength();
    }
    return status::kOk;
}

// ---- IImageOriented_SV ------------------------------------------------------------------------------

HRESULT ImageOrientedSection::XImageOriented_SV::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IImageOriented_SV::kIid || iid == IUnknown::kIid) {
        *out = this;
        AddRef();
        return status::kOk;
    }
    return GetOwner()->QueryInterface(iid, out);
}

HRESULT ImageOrientedSection::XImageOriented_SV::SetWidth(double width, VARIANT_BOOL keepAspect)
{
    return GetOwner()->SetLength(kAxisWidth, width, keepAspect);
}

HRESULT ImageOrientedSection::XImageOriented_SV::GetWidth(double* width)
{
    return GetOwner()->GetLength(kAxisWidth, width);
}

HRESULT ImageOrientedSection::XImageOriented_SV::SetHeight(double height, VARIANT_BOOL keepAspect)
{
    return GetOwner()->SetLength(kAxisHeight, height, keepAspect);
}

HRESULT ImageOrientedSection::XImageOriented_SV::GetHeight(double* height)
{
    return GetOwner()->GetLength(kAxisHeight, height);
}

HRESULT ImageOrientedSection::XImageOriented_SV::Reserved1()
{
    return status::kNotImplemented;
}

HRESULT ImageOrientedSection::XImageOriented_SV::Reserved2()
{
    return status::kNotImplemented;
}

} // namespace svgeom
