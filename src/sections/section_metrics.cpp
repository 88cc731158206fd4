/*
 * Answers measuring questions about a section. Distance and proximity calls check their arguments,
 * describe the question in a QC record and send it through AskMetrics; boxes and point location
 * come from the section itself. The record's fields carry both the question and the answer, so
 * results are read only after AskMetrics succeeds.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/sv_box.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Distances and proximity are the geometry-extension module's, reached through the section's
// extension object. When there is none, or it does not answer, the outputs are not written and
// the answer says so (0x8000FFFF), never success.

namespace {

/// An interface of another module that marks the other object as a metric one.
constexpr GUID kIidMetricObject = MakeGuid("77FBA452-3D2B-4361-99BC-6381A57E4885");

// Lets callers pass null for a point they do not want.
void CopyPoint(const SMat& point, double* out)
{
    if (out) {
        point.GetCoord(out);
    }
}

} // namespace

ObjectEx* Section::GetMetricsExtension()
{
    QC record(&DMID_GEOMEX);
    record.m_bFlag[0] = true;
    // The extension is asked for on each call and not kept here, so an extension that becomes
    // available later is found by the next question.
    return dynaModuleGeom.UpgradeObject(this, record);
}

bool Section::AskMetrics(QC& record)
{
    ObjectEx* extension = GetMetricsExtension();
    // The module is set here for all callers, so they need to fill in only the question itself.
    record.m_pModuleID = &DMID_GEOMEX;
    return extension && extension->Execute(record);
}

// ---- IMetrics ---------------------------------------------------------------------------------------

HRESULT Section::XMetrics::Distance(IUnknown* other, LONG param, LONG* result, double* distance)
{
    if (!other || !result || !distance) {
        return status::kBadArgument;
    }
    CObject* object = ObjectFromInterface(other);
    if (!object) {
        return status::kUnexpected;
    }
    QC record;
    record.m_eKind = eQcMetrics;
    record.m_pObject = object;
    // The number itself is stored in the pointer field; it is not an address. XMetrics2 puts real
    // addresses in the same field and sets m_bFlag[1], which stays untouched here.
    record.m_pArg[0] = reinterpret_cast<void*>(static_cast<LONG_PTR>(param));
    if (!m_pOwner->AskMetrics(record)) {
        return status::kUnexpected;
    }
    *distance = record.m_dValue[0];
    *result = static_cast<LONG>(reinterpret_cast<LONG_PTR>(record.m_pResult));
    return status::kOk;
}

HRESULT Section::XMetrics::GetDimensions(double* lower, double* upper)
{
    if (!lower || !upper) {
        return status::kBadArgument;
    }
    Box box;
    m_pOwner->GetDimensions(box);
    SVBox record;
    box.CopyTo(record);
    // The box is passed on as it is, without the validity test that GetLocalDimensions makes.
    for (int i = 0; i < 3; ++i) {
        lower[i] = record.dMin[i];
        upper[i] = record.dMax[i];
    }
    return status::kOk;
}

HRESULT Section::XMetrics::GetPointLocation(double* point, LONG* location)
{
    // With nowhere to write the answer, the call succeeds at once, even if the point is null as
    // well. IsClose treats its output the same way.
    if (!location) {
        return status::kOk;
    }
    if (!point) {
        return status::kBadArgument;
    }
    *location = m_pOwner->GetPointLocation(SMat(point));
    return status::kOk;
}

HRESULT Section::XMetrics::IsClose(IUnknown* other, double tolerance, LONG param, VARIANT_BOOL* close)
{
    if (!close) {
        return status::kOk;
    }
    if (!other) {
        return status::kBadArgument;
    }
    CObject* object = ObjectFromInterface(other);
    if (!object) {
        return status::kUnexpected;
    }
    QC record;
    record.m_eKind = eQcProximity;
    record.m_pObject = object;
    // The tolerance goes in through the value field that returns the distance in a metrics
    // question. Here the answer comes back as a flag instead.
    record.m_dValue[0] = tolerance;
    record.m_pArg[0] = reinterpret_cast<void*>(static_cast<LONG_PTR>(param));
    if (!m_pOwner->AskMetrics(record)) {
        return status::kUnexpected;
    }
    *close = record.m_bFlag[0] ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

// ---- IMetrics2 --------------------------------------------------------------------------------------

HRESULT Section::XMetrics2::GetLocalDimensions(SVBox* clip, SVBox* result)
{
    // The clip box is required even when no result is wanted, so this test comes first.
    if (!clip) {
        return status::kBadArgument;
    }
    if (!result) {
        return status::kOk;
    }
    Box local;
    if (!m_pOwner->GetLocDims(local) || !local.IsValid(false)) {
        return status::kUnexpected;
    }
    Box clipping;
    // The clip box is read completely before the result is written, so both may be the same box. A
    // section from 0 to 10 along an axis, clipped to 5 to 20, gives 5 to 10.
    clipping.Copy(*clip);
    local.Intersect(clipping);
    local.CopyTo(*result);
    return status::kOk;
}

HRESULT Section::XMetrics2::Distance(IUnknown* other, double* nearestHere, double* nearestThere, double* distance)
{
    if (!other || !distance) {
        return status::kBadArgument;
    }
    CObject* object = ObjectFromInterface(other);
    if (!object) {
        return status::kUnexpected;
    }
    SMat here;
    SMat there;
    QC record;
    record.m_eKind = eQcMetrics;
    record.m_bFlag[1] = true;
    record.m_pObject = object;
    // The extension writes the two nearest points through these addresses, so both variables must
    // live until AskMetrics returns.
    record.m_pArg[0] = &here;
    record.m_pArg[1] = &there;
    void* marker = nullptr;
    // Only the presence of the interface matters. A successful query adds a reference, which is
    // given back at once; the object type in the record is what remains of the answer.
    if (other->QueryInterface(kIidMetricObject, &marker) == status::kOk && marker) {
        static_cast<IUnknown*>(marker)->Release();
        record.m_eObjectType = QC::eQcObjMetrics;
    }
    if (!m_pOwner->AskMetrics(record)) {
        return status::kUnexpected;
    }
    *distance = record.m_dValue[0];
    CopyPoint(here, nearestHere);
    CopyPoint(there, nearestThere);
    return status::kOk;
}

HRESULT Section::XMetrics2::DistanceToPoint(double* point, double* nearest, double* distance)
{
    if (!point) {
        return status::kBadArgument;
    }
    SMat target(point);
    SMat here;
    SMat there;
    QC record;
    record.m_eKind = eQcMetrics;
    record.m_bFlag[1] = true;
    // The point stands in for the other object. The object type must be set with it, since the
    // field itself does not tell a point from a scene object.
    record.m_pObject = &target;
    record.m_eObjectType = QC::eQcObjMetrics;
    record.m_pArg[0] = &here;
    record.m_pArg[1] = &there;
    if (!m_pOwner->AskMetrics(record)) {
        return status::kUnexpected;
    }
    if (distance) {
        *distance = record.m_dValue[0];
    }
    // Only the nearest point on this side is returned; the other one is still supplied to the
    // record, as in Distance. Both outputs are optional, but the question is asked in any case.
    CopyPoint(here, nearest);
    return status::kOk;
}

} // namespace svgeom
