/*
 * Exposes a point section through inner interface parts that work on the section's own points and
 * colours by way of m_pOwner. The section's QueryInterface hands out the parts, and a part passes
 * ids it does not serve back to the section. Setters check index and value before they write, then
 * mark the section modified themselves or leave that to the section method they call. The colour
 * matrix works in two modes, one shared colour or one colour per point, and m_bColorPerVertex
 * picks between them.
 */
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/foundation/math/finite.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

namespace svgeom {

// The interfaces of a point-array section: the point set, its coordinates and colours as
// matrices, the points as an array, translations and point-cloud queries.

namespace {

/// What the translations answer: something moved, or the vector was zero.
constexpr HRESULT kMoved = 1;
// Neither value is negative, so a caller that tests the HRESULT just for failure sees success in
// both cases and must compare the value to learn whether anything moved.
constexpr HRESULT kNotMoved = 0;
constexpr LONG kColumnCount = 3;
constexpr const char* kInternalError = "Internal error";

bool IsOutside(LONG index, int count)
{
    // Valid indices run from 0 to count - 1. With three columns, 0, 1 and 2 pass and 3 is outside;
    // with a count of 0 every index is outside.
    return index < 0 || index >= count;
}

/// Hands out `part` for its own id and, when `withUnknown`, for `IUnknown`, adding a reference;
/// every other id is the section's to answer. `status::kBadArgument` without `out`.
template <typename I>
HRESULT QueryPartOrSection(I* part, PointArraySection& section, REFIID iid, void** out, bool withUnknown)
{
    if (!out) {
        return status::kBadArgument;
    }
    // When `withUnknown` is false, a request for IUnknown falls through to the section, so the
    // pointer returned is the one the section gives and not this part.
    if (iid == I::kIid || (withUnknown && iid == IUnknown::kIid)) {
        *out = part;
        part->AddRef();
        return status::kOk;
    }
    return section.QueryInterface(iid, out);
}

HRESULT HandOutBox(BoxEx* box, IUnknown** out)
{
    return box->QueryInterface(IBox_SV::kIid, reinterpret_cast<void**>(out));
}

} // namespace

HRESULT PointArraySection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    // This id is refused before the base class is asked, so an answer that Section might have for
    // it never reaches the caller.
    if (iid == kIidExtensionObject) {
        return status::kNoInterface;
    }
    // The base class has the first say. The parts below serve just the ids it declines, so a part
    // added here for an id that Section already answers would never be handed out.
    if (status::Succeeded(Section::QueryInterface(iid, out))) {
        return status::kOk;
    }
    if (iid == IMatrixData::kIid) {
        return HandOut(static_cast<IMatrixData*>(&m_xMatrixData), out);
    }
    if (iid == ISectionPointSet::kIid) {
        return HandOut(static_cast<ISectionPointSet*>(&m_xSectionPointSet), out);
    }
    if (iid == IArray2::kIid) {
        return HandOut(static_cast<IArray2*>(&m_xArray2), out);
    }
    if (iid == IGeomModif::kIid) {
        return HandOut(static_cast<IGeomModif*>(&m_xGeomModif), out);
    }
    if (iid == IPointCloud_SV::kIid) {
        return HandOut(static_cast<IPointCloud_SV*>(&m_xPointCloud_SV), out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

// ---- IGeomModif ---------------------------------------------------------------------------------

HRESULT PointArraySection::XGeomModif::QueryInterface(REFIID iid, void** out)
{
    return QueryPartOrSection<IGeomModif>(this, *m_pOwner, iid, out, /*withUnknown=*/false);
}

HRESULT PointArraySection::XGeomModif::Break(CObject*, C2DPoint*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XGeomModif::InsertKnot(SMat*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XGeomModif::Delete(CObject*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XGeomModif::Replace(CObject*, CObject*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XGeomModif::CloseLoop(bool)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XGeomModif::TranslateOrigin(SMat* v)
{
    if (!v) {
        return status::kBadArgument;
    }
    if (*v == SMat()) {
        return kNotMoved;
    }
    // The points move against the frame, so the cloud keeps its place while its origin shifts.
    // With an unrotated frame and v = (1, 0, 0), a point at local x = 5 goes to 4 and the frame
    // moves by +1, which gives the same global x. The symmetries are held in step with the points
    // and take the same negated vector.
    m_pOwner->Translate(-*v);
    m_pOwner->GetFrame().Translate(*v);
    m_pOwner->GetSymmetries().Translate(-*v);
    m_pOwner->Section::SetModifiedEx();
    return kMoved;
}

HRESULT PointArraySection::XGeomModif::TranslateGeometry(SMat* v)
{
    if (!v) {
        return status::kBadArgument;
    }
    if (*v == SMat()) {
        return kNotMoved;
    }
    // Here the frame stays where it is, so the cloud really moves in space. The symmetries take
    // the same vector as the points, or they would no longer match the moved geometry.
    m_pOwner->Translate(*v);
    m_pOwner->GetSymmetries().Translate(*v);
    return kMoved;
}

// ---- IMatrixData over the coordinates ------------------------------------------------------------

HRESULT PointArraySection::XMatrixData::QueryInterface(REFIID iid, void** out)
{
    return QueryPartOrSection<IMatrixData>(this, *m_pOwner, iid, out, /*withUnknown=*/true);
}

HRESULT PointArraySection::XMatrixData::Get(LONG row, LONG column, double* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    // The row is checked against the live point count on each call, so a row that was valid before
    // a removal can be refused afterwards.
    if (IsOutside(row, m_pOwner->GetPointCount()) || IsOutside(column, kColumnCount)) {
        return status::kBadIndex;
    }
    *value = m_pOwner->m_points[static_cast<std::size_t>(row)][column];
    return status::kOk;
}

HRESULT PointArraySection::XMatrixData::Set(LONG row, LONG column, double value)
{
    if (IsOutside(row, m_pOwner->GetPointCount()) || IsOutside(column, kColumnCount)) {
        return status::kBadIndex;
    }
    // NaN and infinity are turned away before the stored value is touched, because one such
    // coordinate would spread into sums over the points such as the mean.
    if (!std::isfinite(value)) {
        return status::kBadArgument;
    }
    double& stored = m_pOwner->m_points[static_cast<std::size_t>(row)][column];
    // A value that zEqual takes as equal to the stored one is dropped without a write. The call
    // still succeeds, and the section is not marked as changed or as needing to be saved.
    if (!zEqual(stored, value)) {
        stored = value;
        m_pOwner->SetModified(eModsContent);
        m_pOwner->SetModifiedPersist(true);
    }
    return status::kOk;
}

HRESULT PointArraySection::XMatrixData::GetTriple(LONG row, double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kBadArgument;
    }
    if (IsOutside(row, m_pOwner->GetPointCount())) {
        return status::kBadIndex;
    }
    const SMat& point = m_pOwner->m_points[static_cast<std::size_t>(row)];
    *x = point[0];
    *y = point[1];
    *z = point[2];
    return status::kOk;
}

HRESULT PointArraySection::XMatrixData::SetTriple(LONG row, double x, double y, double z)
{
    if (IsOutside(row, m_pOwner->GetPointCount())) {
        return status::kBadIndex;
    }
    // The three values are checked together before the write, so a refused call leaves the whole
    // row as it was.
    if (!IsFinite(x, y, z)) {
        return status::kBadArgument;
    }
    m_pOwner->SetPoint(row, x, y, z);
    return status::kOk;
}

// ---- ISectionPointSet -----------------------------------------------------------------------------

HRESULT PointArraySection::XSectionPointSet::QueryInterface(REFIID iid, void** out)
{
    return QueryPartOrSection<ISectionPointSet>(this, *m_pOwner, iid, out, /*withUnknown=*/true);
}

HRESULT PointArraySection::XSectionPointSet::GetPoints(IMatrixData** points)
{
    // Going through the matrix part's own QueryInterface gives the null check on `points` and the
    // added reference in one step.
    return m_pOwner->m_xMatrixData.QueryInterface(IMatrixData::kIid, reinterpret_cast<void**>(points));
}

HRESULT PointArraySection::XSectionPointSet::GetPointSize(LONG* size)
{
    if (!size) {
        return status::kBadArgument;
    }
    *size = m_pOwner->GetPointSize();
    return status::kOk;
}

HRESULT PointArraySection::XSectionPointSet::PointSize(LONG size)
{
    m_pOwner->SetPointSize(size);
    return status::kOk;
}

HRESULT PointArraySection::XSectionPointSet::GetColorPerVertex(VARIANT_BOOL* perVertex)
{
    if (!perVertex) {
        return status::kBadArgument;
    }
    *perVertex = m_pOwner->GetColorPerVtxFlag() ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT PointArraySection::XSectionPointSet::ColorPerVertex(VARIANT_BOOL perVertex)
{
    // Any nonzero value switches the mode on, so a caller may pass 1 as well as the usual -1.
    m_pOwner->SetColorPerVtx(perVertex != 0);
    return status::kOk;
}

HRESULT PointArraySection::XSectionPointSet::GetColors(IMatrixData** colors)
{
    if (!colors) {
        return status::kBadArgument;
    }
    *colors = &m_pOwner->m_xColorMatrixData;
    AddRef();
    return status::kOk;
}

HRESULT PointArraySection::XSectionPointSet::GetPointCount(LONG* count)
{
    if (count) {
        *count = m_pOwner->GetPointCount();
    }
    return status::kOk;
}

// ---- IMatrixData over the colours -----------------------------------------------------------------

HRESULT PointArraySection::XColorMatrixData::QueryInterface(REFIID iid, void** out)
{
    return QueryPartOrSection<IMatrixData>(this, *m_pOwner, iid, out, /*withUnknown=*/true);
}

namespace {

float& Component(GLColor& color, LONG column, float (&rgb)[3])
{
    // The returned reference points into the caller's `rgb`, not into the colour, so `rgb` must
    // outlive it. A write through it changes the colour only once the caller passes `rgb` to
    // SetColor, as Set does. The column must already be known to lie in 0 to 2.
    rgb[0] = color.R();
    rgb[1] = color.G();
    rgb[2] = color.B();
    return rgb[column];
}

} // namespace

HRESULT PointArraySection::XColorMatrixData::Get(LONG row, LONG column, double* value)
{
    if (!value) {
        return status::kBadArgument;
    }
    if (IsOutside(row, m_pOwner->GetPointCount()) || IsOutside(column, kColumnCount)) {
        return status::kBadIndex;
    }
    GLColor color;
    m_pOwner->GetPointColor(row, color);
    float rgb[3];
    *value = Component(color, column, rgb);
    return status::kOk;
}

HRESULT PointArraySection::XColorMatrixData::Set(LONG row, LONG column, double value)
{
    // Row 0 passes even for an empty cloud, because the shared colour can be set before there are
    // points. With no points, row 1 is refused since 1 >= 0.
    if (row < 0 || column < 0 || (row > 0 && row >= m_pOwner->GetPointCount()) || column >= kColumnCount) {
        return status::kBadIndex;
    }
    if (!std::isfinite(value)) {
        return status::kBadArgument;
    }
    // In shared-colour mode a valid row stands for the whole cloud. Setting row 7 therefore
    // changes entry 0, which SingleColor must have left in place for the read below.
    if (!m_pOwner->m_bColorPerVertex) {
        m_pOwner->SingleColor();
        row = 0;
    } else {
        m_pOwner->FitColorsToPoints();
        // Row 0 of an empty cloud got past the first check, so in per-vertex mode it has to be
        // caught here, before m_colors is indexed.
        if (static_cast<std::size_t>(row) >= m_pOwner->m_colors.size()) {
            return status::kBadIndex;
        }
    }
    // The colour is read, changed in one component and written back, so the other two components
    // keep their values: setting column 1 of (0.2, 0.4, 0.6) to 0.9 gives (0.2, 0.9, 0.6).
    GLColor color = m_pOwner->m_colors[static_cast<std::size_t>(row)];
    float rgb[3];
    Component(color, column, rgb) = static_cast<float>(value);
    color.SetColor(rgb);
    m_pOwner->SetPointColor(row, color);
    m_pOwner->SetModified(eModsContent);
    return status::kOk;
}

HRESULT PointArraySection::XColorMatrixData::GetTriple(LONG row, double* r, double* g, double* b)
{
    if (!r || !g || !b) {
        return status::kBadArgument;
    }
    if (IsOutside(row, m_pOwner->GetPointCount())) {
        return status::kBadIndex;
    }
    GLColor color;
    m_pOwner->GetPointColor(row, color);
    *r = color.R();
    *g = color.G();
    *b = color.B();
    return status::kOk;
}

HRESULT PointArraySection::XColorMatrixData::SetTriple(LONG row, double r, double g, double b)
{
    // Unlike Set, this makes no exception for row 0, so an empty cloud is refused here in both
    // colour modes.
    if (IsOutside(row, m_pOwner->GetPointCount())) {
        return status::kBadIndex;
    }
    if (!IsFinite(r, g, b)) {
        return status::kBadArgument;
    }
    if (!m_pOwner->m_bColorPerVertex) {
        m_pOwner->SingleColor();
        row = 0;
    } else {
        // The colours are fitted to the points first, because the row was checked against the
        // point count but is used below as an index into m_colors.
        m_pOwner->FitColorsToPoints();
    }
    GLColor color = m_pOwner->m_colors[static_cast<std::size_t>(row)];
    color.SetColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
    m_pOwner->SetPointColor(row, color);
    m_pOwner->SetModified(eModsContent);
    return status::kOk;
}

// ---- IArray2 over the points ------------------------------------------------------------------------

HRESULT PointArraySection::XArray2::QueryInterface(REFIID iid, void** out)
{
    return QueryPartOrSection<IArray2>(this, *m_pOwner, iid, out, /*withUnknown=*/true);
}

HRESULT PointArraySection::XArray2::GetCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->GetPointCount();
    return status::kOk;
}

HRESULT PointArraySection::XArray2::GetAt(LONG, VARIANT*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XArray2::InsertAt(LONG index, VARIANT* /*value*/)
{
    // The index must name an existing point, so this cannot append: with three points, 0 to 2 are
    // accepted and 3 is refused. Add is the way to append. The new point is a default one, as the
    // passed value is not read.
    if (IsOutside(index, m_pOwner->GetPointCount())) {
        return status::kBadIndex;
    }
    m_pOwner->InsertZeroPoint(index);
    return status::kOk;
}

HRESULT PointArraySection::XArray2::RemoveAt(LONG index)
{
    if (IsOutside(index, m_pOwner->GetPointCount())) {
        return status::kBadIndex;
    }
    m_pOwner->RemovePointAt(index);
    m_pOwner->SetModified(eModsContent);
    return status::kOk;
}

HRESULT PointArraySection::XArray2::Add(VARIANT* /*value*/)
{
    // The point count as index is the position after the last point, which InsertZeroPoint
    // accepts.
    m_pOwner->InsertZeroPoint(m_pOwner->GetPointCount());
    return status::kOk;
}

HRESULT PointArraySection::XArray2::Find(VARIANT*, LONG*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XArray2::InsertNew(LONG /*type*/, LONG index)
{
    // The index rule of InsertAt holds here too, so on an empty array this returns kBadIndex.
    return InsertAt(index, nullptr);
}

HRESULT PointArraySection::XArray2::SetCount(LONG count)
{
    if (count < 0) {
        return status::kBadArgument;
    }
    // Asking for the present size changes nothing and leaves the modified state alone.
    if (count == m_pOwner->GetPointCount()) {
        return status::kOk;
    }
    m_pOwner->SetModified(eModsContent);
    m_pOwner->SetArraySize(count);
    return status::kOk;
}

HRESULT PointArraySection::XArray2::SetAt(LONG, VARIANT*)
{
    return status::kNotImplemented;
}

HRESULT PointArraySection::XArray2::RemoveAll()
{
    // Colours count as content too: a cloud without points but with a shared colour is still
    // cleared and marked modified.
    if (m_pOwner->m_points.empty() && m_pOwner->m_colors.empty()) {
        return status::kOk;
    }
    m_pOwner->m_points.clear();
    m_pOwner->m_colors.clear();
    m_pOwner->SetModified(eModsContent);
    m_pOwner->SetModifiedPersist(true);
    return status::kOk;
}

void PointArraySection::InsertZeroPoint(int index)
{
    // The index may be 0 up to and including the point count; callers check it. The point goes in
    // first so that FitColorsToPoints works with the new count. The insert then shifts the later
    // colours and pop_back drops the surplus one: with fitted colours A, B, C, D and index 1, the
    // result is A, default, B, C.
    m_points.insert(m_points.begin() + index, SMat());
    if (m_bColorPerVertex) {
        FitColorsToPoints();
        m_colors.insert(m_colors.begin() + index, GLColor());
        m_colors.pop_back();
    }
    SetModified(eModsContent);
    SetModifiedPersist(true);
}

// ---- IPointCloud_SV ----------------------------------------------------------------------------------

HRESULT PointArraySection::XPointCloud_SV::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // This part claims no id for itself, not even its own; the section decides on every request
    // and hands the part out through its own table.
    return m_pOwner->QueryInterface(iid, out);
}

HRESULT PointArraySection::XPointCloud_SV::GetBoundingBox(VARIANT_BOOL oriented, IUnknown** box)
{
    if (!box) {
        return status::kBadArgument;
    }
    auto* result = new BoxEx();
    if (oriented) {
        m_pOwner->GetOrientedBoundingBox(*result);
    } else {
        m_pOwner->Section::GetBoundingBox(*result, true);
    }
    return HandOutBox(result, box);
}

HRESULT PointArraySection::XPointCloud_SV::GetOrientedBoundingBox(IUnknown* box)
{
    if (!box) {
        return status::kBadArgument;
    }
    // The caller's box is filled in place, so the object behind the interface has to be a BoxEx.
    // Anything else gives kUnexpected and is not changed.
    auto* target = ObjectFromInterfaceAs<BoxEx>(box);
    if (!target) {
        return status::kUnexpected;
    }
    m_pOwner->GetOrientedBoundingBox(*target);
    return status::kOk;
}

HRESULT PointArraySection::XPointCloud_SV::FitBox(LONG* result, IUnknown** box)
{
    if (!box) {
        return status::kBadArgument;
    }
    theState.ClearErrors();
    // No box fitting is built into this library: the fit reports an internal error.
    if (result) {
        *result = 0;
    }
    theState.PushError(kInternalError, /*warning=*/false, /*clear=*/false);
    return HandOutBox(new BoxEx(), box);
}

HRESULT PointArraySection::XPointCloud_SV::GetNormal(float, LONG, LONG*, IUnknown**)
{
    return status::kOk;
}

HRESULT PointArraySection::XPointCloud_SV::GetMeanPoint(double* x, double* y, double* z)
{
    if (!x || !y || !z) {
        return status::kOk;
    }
    SMat mean;
    // The mean is in the section's local coordinates, whereas GetOrientedBoundingBox takes the
    // points to global ones. A caller that combines the two must apply the frame first.
    m_pOwner->GetMeanPoint(mean);
    *x = mean[0];
    *y = mean[1];
    *z = mean[2];
    return status::kOk;
}

HRESULT PointArraySection::XPointCloud_SV::ReduceData(VARIANT_BOOL keep, LONG start, LONG step, LONG end)
{
    if (start < 0 || step < 0) {
        return status::kBadArgument;
    }
    m_pOwner->ReduceData(keep != 0, start, step, end);
    return status::kOk;
}

} // namespace svgeom
