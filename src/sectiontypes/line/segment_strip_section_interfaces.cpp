/*
 * Exposes a segment-strip section through embedded interface objects that work directly on their
 * owner's data. The strip interface handles line attributes and hands out the reference array,
 * whose edits are checked and then reported through ReferencesEdited. The drawing interface
 * collects points between Begin and End, and End adds the references that join them. The curve
 * interface maps a parameter from 0 to 1 to a position along the points. Requests for other
 * interfaces lead back to the owner.
 */
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

namespace svgeom {

// The interfaces of a segment-strip section: its line attributes, its reference array, the
// drawing primitives recorded into it, and its points as one curve by relative arc length.

namespace {

/// A value of a type that the reference array does not take.
constexpr HRESULT kUnsupportedValueType = static_cast<HRESULT>(0x8002802B);
// The pattern is stored in 16 bits, so this is the largest value that survives the narrowing; the
// factor shares the limit.
constexpr int kMaxStippleValue = 65535;
constexpr double kParameterTolerance = 1e-10;
constexpr double kMinCurveLength = 1e-10;

bool IsOutside(LONG index, int count)
{
    return index < 0 || index >= count;
}

} // namespace

HRESULT SegmentStripSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == kIidExtensionObject) {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The base is asked first, so the interfaces below are reached only for identifiers that it
    // does not answer.
    if (status::Succeeded(PointArraySection::QueryInterface(iid, out))) {
        return status::kOk;
    }
    if (iid == ISectionLineStrip::kIid) {
        return HandOut(static_cast<ISectionLineStrip*>(&m_xSectionLineStrip), out);
    }
    if (iid == IDraw::kIid) {
        return HandOut(static_cast<IDraw*>(&m_xDraw), out);
    }
    if (iid == ICurve::kIid) {
        return HandOut(static_cast<ICurve*>(&m_xCurve), out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

// ---- ISectionLineStrip --------------------------------------------------------------------------

HRESULT SegmentStripSection::XSectionLineStrip::QueryInterface(REFIID iid, void** out)
{
    return out ? m_pOwner->QueryInterface(iid, out) : status::kBadArgument;
}

HRESULT SegmentStripSection::XSectionLineStrip::GetIndexArray(IArray2** indices)
{
    if (!indices) {
        return status::kBadArgument;
    }
    *indices = &m_pOwner->m_xRefArray2;
    // The array object is embedded in the section and is not allocated here. The reference handed
    // to the caller is taken through the strip interface.
    AddRef();
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::GetLineWidth(int* width)
{
    if (!width) {
        return status::kBadArgument;
    }
    *width = m_pOwner->m_nLineWidth;
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::LineWidth(int width)
{
    // Only negative widths are refused; no upper limit is applied here, unlike on loading.
    if (width < 0) {
        return status::kBadArgument;
    }
    m_pOwner->m_nLineWidth = width;
    m_pOwner->SetModified(eModsContent);
    m_pOwner->SetModifiedPersist(true);
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::GetStippleFlag(int* on)
{
    // A null pointer is accepted and still answers kOk, whereas GetLineWidth refuses it.
    if (on) {
        *on = m_pOwner->m_bStipple ? 1 : 0;
    }
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::SetStippleFlag(int on)
{
    m_pOwner->m_bStipple = on != 0;
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::GetStipplePattern(int* pattern)
{
    if (pattern) {
        *pattern = m_pOwner->m_nStipplePattern;
    }
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::SetStipplePattern(int pattern)
{
    // The test must come before the cast, which would turn 65536 into 0.
    if (pattern < 0 || pattern > kMaxStippleValue) {
        return status::kBadArgument;
    }
    m_pOwner->m_nStipplePattern = static_cast<std::uint16_t>(pattern);
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::GetStippleFactor(int* factor)
{
    if (factor) {
        *factor = m_pOwner->m_nStippleFactor;
    }
    return status::kOk;
}

HRESULT SegmentStripSection::XSectionLineStrip::SetStippleFactor(int factor)
{
    if (factor < 0 || factor > kMaxStippleValue) {
        return status::kBadArgument;
    }
    m_pOwner->m_nStippleFactor = factor;
    return status::kOk;
}

// ---- IArray2 over the references ------------------------------------------------------------------

HRESULT SegmentStripSection::XArray2::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

// Converts a caller's value to a reference. The result is written before its range is tested, so
// it may be used only when the answer is kOk.
HRESULT SegmentStripSection::XArray2::ReferenceFromValue(const VARIANT* value, std::int32_t& reference) const
{
    if (!value) {
        return status::kBadArgument;
    }
    switch (value->vt) {
    // The 32-bit types are read as signed, so an unsigned value above 2147483647 arrives negative.
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        reference = value->lVal;
        break;
    // Narrower types are read through their own union member, because the remaining bytes need not
    // hold anything meaningful.
    case VT_UI1:
        reference = value->bVal;
        break;
    case VT_I2:
        reference = value->iVal;
        break;
    case VT_UI2:
        reference = value->uiVal;
        break;
    default:
        return kUnsupportedValueType;
    }
    return reference < kSeparator || reference > m_pOwner->GetPointCount() ? status::kBadArgument : status::kOk;
}

HRESULT SegmentStripSection::XArray2::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetRefCount();
    return status::kOk;
}

HRESULT SegmentStripSection::XArray2::GetAt(LONG index, VARIANT* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    // The index is tested before Clear, so a bad index leaves the caller's value as it was.
    if (IsOutside(index, m_pOwner->GetRefCount())) {
        return status::kBadIndex;
    }
    value->Clear();
    value->SetInt(m_pOwner->m_references[static_cast<std::size_t>(index)]);
    return status::kOk;
}

HRESULT SegmentStripSection::XArray2::InsertAt(LONG index, VARIANT* value)
{
    // An index equal to the count is allowed and appends, which is why IsOutside is not used and
    // how Add works.
    if (index < 0 || index > m_pOwner->GetRefCount()) {
        return status::kBadIndex;
    }
    std::int32_t reference = 0;
    // The value is converted before the list is touched, so a refused value changes nothing.
    if (const HRESULT refused = ReferenceFromValue(value, reference); refused != status::kOk) {
        return refused;
    }
    auto& references = m_pOwner->m_references;
    references.insert(references.begin() + index, reference);
    m_pOwner->ReferencesEdited();
    return status::kOk;
}

HRESULT SegmentStripSection::XArray2::RemoveAt(LONG index)
{
    if (IsOutside(index, m_pOwner->GetRefCount())) {
        return status::kBadIndex;
    }
    m_pOwner->m_references.erase(m_pOwner->m_references.begin() + index);
    m_pOwner->ReferencesEdited();
    return status::kOk;
}

HRESULT SegmentStripSection::XArray2::Add(VARIANT* value)
{
    return InsertAt(m_pOwner->GetRefCount(), value);
}

HRESULT SegmentStripSection::XArray2::Find(VARIANT*, LONG*)
{
    return status::kNotImplemented;
}

HRESULT SegmentStripSection::XArray2::InsertNew(LONG, LONG)
{
    return status::kNotImplemented;
}

HRESULT SegmentStripSection::XArray2::SetCount(LONG count)
{
    if (count < 0) {
        return status::kBadArgument;
    }
    // Growing fills with 0, so new entries refer to point 0 until they are set; shrinking drops
    // references from the end.
    m_pOwner->m_references.resize(static_cast<std::size_t>(count), 0);
    m_pOwner->ReferencesEdited();
    return status::kOk;
}

HRESULT SegmentStripSection::XArray2::SetAt(LONG index, VARIANT* value)
{
    if (IsOutside(index, m_pOwner->GetRefCount())) {
        return status::kBadIndex;
    }
    std::int32_t reference = 0;
    if (const HRESULT refused = ReferenceFromValue(value, reference); refused != status::kOk) {
        return refused;
    }
    m_pOwner->m_references[static_cast<std::size_t>(index)] = reference;
    m_pOwner->ReferencesEdited();
    return status::kOk;
}

HRESULT SegmentStripSection::XArray2::RemoveAll()
{
    m_pOwner->m_references.clear();
    m_pOwner->m_bPlainReferences = false;
    return status::kOk;
}

// Shared last step of edits made through the array and of a finished drawing. Clearing the flag
// keeps AddPoint from appending to a list that may no longer be 0, 1, 2 and so on.
void SegmentStripSection::ReferencesEdited()
{
    m_bPlainReferences = false;
    SetModifiedForPresentation(eModsContent, false);
    SetModifiedPersist(true);
}

// ---- IDraw ----------------------------------------------------------------------------------------

HRESULT SegmentStripSection::XDraw::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

// Starts a primitive by remembering the present point count, so its vertices are the points from
// m_nFirst on. The mode is not checked until End.
HRESULT SegmentStripSection::XDraw::Begin(int mode)
{
    m_nMode = mode;
    m_nFirst = m_pOwner->GetPointCount();
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::End()
{
    const int end = m_pOwner->GetPointCount();
    // Without new points the references stay untouched and no modification is reported.
    if (end == m_nFirst) {
        m_nMode = eModeLineStrip;
        return status::kOk;
    }
    // For another mode the points remain in the section, but no references join them.
    if (m_nMode == eModeLines || m_nMode == eModeLineLoop || m_nMode == eModeLineStrip) {
        RecordPrimitive(end);
    }
    m_nMode = eModeLineStrip;
    m_nFirst = 0;
    m_pOwner->ReferencesEdited();
    return status::kOk;
}

// Adds references for points m_nFirst up to but not including end. With m_nFirst = 4 and end = 7,
// separate lines give 4, 5, separator, 6; a loop gives 4, 5, 6, 4; a strip gives 4, 5, 6.
void SegmentStripSection::XDraw::RecordPrimitive(int end)
{
    auto& references = m_pOwner->m_references;
    // The separator keeps the new primitive from being joined to the strip before it.
    if (!references.empty()) {
        references.push_back(kSeparator);
    }
    if (m_nMode == eModeLines) {
        for (int i = m_nFirst; i + 1 < end; i += 2) {
            references.insert(references.end(), {i, i + 1, kSeparator});
        }
        // An odd count leaves one vertex without a partner; it still gets a reference, as a strip
        // of one point.
        if ((end - m_nFirst) % 2 != 0) {
            references.push_back(end - 1);
        }
        return;
    }
    for (int i = m_nFirst; i < end; ++i) {
        references.push_back(i);
    }
    if (m_nMode == eModeLineLoop) {
        // Repeating the first index closes the loop. IsClosed notices this only when that index is
        // 0, that is, when the loop began with the first point of the section.
        references.push_back(m_nFirst);
    }
}

HRESULT SegmentStripSection::XDraw::Vertex(double x, double y, double z)
{
    // The base method is named on purpose: the section's own AddPoint would also extend or rebuild
    // the references, which are left to End here.
    m_pOwner->PointArraySection::AddPoint(x, y, z);
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::Normal(double, double, double)
{
    return status::kNotImplemented;
}

// Colour, width, point size, attribute and matrix calls succeed without effect, so drawing code
// that issues them can run on.
HRESULT SegmentStripSection::XDraw::Color(double, double, double, double)
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::LineWidth(LONG)
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::PointSize(LONG)
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::PushAttrib()
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::PopAttrib()
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::PushMatrix()
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::PopMatrix()
{
    return status::kOk;
}

// Transformations are not applied: vertices are recorded with the coordinates passed to Vertex.
HRESULT SegmentStripSection::XDraw::Translate(double, double, double)
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::Rotate(double, double, double, double)
{
    return status::kOk;
}

HRESULT SegmentStripSection::XDraw::LoadIdentity()
{
    return status::kOk;
}

// ---- ICurve ---------------------------------------------------------------------------------------

HRESULT SegmentStripSection::XCurve::QueryInterface(REFIID iid, void** out)
{
    return out ? m_pOwner->QueryInterface(iid, out) : status::kBadArgument;
}

// Finds the position at the fraction t of the total length. With segments of length 3 and 4, t =
// 0.5 gives d = 3.5; segment 1 starts at 3, so 0.5 remains along it. The walk follows the point
// array, not the references, and the result is in local coordinates, without the frame.
HRESULT SegmentStripSection::XCurve::GetPoint(double t, double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    // Written so that a t that is no number is refused too.
    if (!(t >= -kParameterTolerance && t <= 1.0 + kParameterTolerance)) {
        return status::kBadArgument;
    }
    const double length = m_pOwner->GetLength(-1);
    // A curve of practically no length has no usable segment to place t on, so the request is
    // refused before the search.
    if (length < kMinCurveLength) {
        return status::kLockNotTaken;
    }
    double d = t * length;
    const int k = m_pOwner->FindSegment(d);
    if (k < 0) {
        return status::kUnexpected;
    }
    d -= m_pOwner->GetLength(k);
    // The segment joins points k and k + 1 of the array, or the last point and point 0.
    const auto& points = m_pOwner->m_points;
    // After the last point the next one is point 0, which covers the closing segment.
    const std::size_t next = static_cast<std::size_t>(k) + 1 < points.size() ? static_cast<std::size_t>(k) + 1 : 0;
    const Segment segment(points[static_cast<std::size_t>(k)], points[next]);
    SMat point;
    segment.GetPoint(d, point);
    *x = point[0];
    *y = point[1];
    *z = point[2];
    return status::kOk;
}

HRESULT SegmentStripSection::XCurve::IsClosed(VARIANT_BOOL* closed)
{
    // Closure is judged by the references, although GetPoint walks the points.
    if (closed) {
        *closed = m_pOwner->IsClosed() ? kVariantTrue : kVariantFalse;
    }
    return status::kOk;
}

HRESULT SegmentStripSection::XCurve::Reserved()
{
    return status::kNotImplemented;
}

HRESULT SegmentStripSection::XCurve::GetLength(double* length)
{
    // This is the same total that GetPoint multiplies t by, so a distance s along the curve
    // corresponds to t = s / length.
    if (length) {
        *length = m_pOwner->GetLength(-1);
    }
    return status::kOk;
}

} // namespace svgeom
