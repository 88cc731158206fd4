// The object factories of the debug object: objects by their object-type number, and sections of
// revolution from a parameter record.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/ptr_array_oi.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/geo2d/arcs/arc_oi.h"
#include "svgeom/foundation/math/circle_oi.h"
#include "svgeom/foundation/math/frame_oi.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_flat_arc_spline_strip.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace svgeom {

namespace {

/// `ITWObjGenerator::Create2` when no object could be made.
constexpr HRESULT kObjectNotCreated = static_cast<HRESULT>(0x0801A002);
/// The object-type numbers that `ITWObjGenerator::Create` knows beyond the section kinds.
constexpr int kTypeSORGenerator = 4;
constexpr int kTypeFrame = 6;
constexpr int kTypeBox = 11;
constexpr int kTypeArc = 12;
constexpr int kTypeSampledLine = 13;
constexpr int kTypeFlatArcSplineStrip = 14;
constexpr int kTypeCircle = 17;
constexpr int kTypeGraphicsObject = 23;
constexpr int kTypeEllipse = 27;
constexpr int kTypePointerArray = 29;
/// The interfaces of the objects that other modules make for types 23 and 25.
constexpr GUID kIidGraphicsObject = MakeGuid("AA5EBDCD-D212-419C-9E25-50658AD33464");
constexpr GUID kIidViewObject = MakeGuid("69E0904C-8852-4820-82F6-B69AD69C0C53");

/// Leaves the caller with exactly the reference it was given: a creator's reference still held
/// is dropped.
void SettleReferences(IUnknown* object)
{
    // This AddRef exists only so that the Release below reports the current count. An object that
    // arrives with 2 references goes to 3, back to 2, and then loses one more; one that arrives
    // with 1 ends at 1. At most one reference is dropped, so the object cannot vanish here.
    object->AddRef();
    if (object->Release() > 1) {
        object->Release();
    }
}

/// The section's interface into `out`; the section goes when it gives none.
HRESULT OfferSection(Section* section, IUnknown** out)
{
    // On success the section carries its creator's reference besides the one in `out`, and
    // `Create` evens that out through `SettleReferences`. On failure the creator's reference has
    // no other owner, so it is given up here.
    const HRESULT result = section->QueryInterface(ISectionStd::kIid, reinterpret_cast<void**>(out));
    if (result != status::kOk) {
        section->Release();
    }
    return result;
}

/// An object made by another module on the command bus, asked for `iid`.
HRESULT OfferModuleObject(const GUID& module, QC::EObjecType type, const GUID& iid, IUnknown** out)
{
    QC request(&module);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = type;
    // A command that is executed but leaves no result counts as a failure too, so the cast below
    // never works on null.
    if (!dynaModuleGeom.Execute(request) || !request.m_pResult) {
        return status::kNoInterface;
    }
    auto* object = static_cast<IUnknown*>(request.m_pResult);
    const HRESULT result = object->QueryInterface(iid, reinterpret_cast<void**>(out));
    // The reference that came with the result is given up whatever the query answered. After a
    // success the one in `out` keeps the object alive.
    object->Release();
    return result;
}

/// The parameter record of `ISORSectionGenerator::Create`, little-endian.
struct SORSectionParams
{
    std::uint32_t firstFlag;
    std::int32_t count;
    double size;
    std::int32_t elementSelector;
    std::uint32_t secondFlag;
};
// The record is filled by a plain byte copy, so its layout must not shift: two 4-byte fields put
// `size` at offset 8 without padding, and 8 + 4 + 4 more bytes end at 24.
static_assert(sizeof(SORSectionParams) == 24);

/// Selects line elements in `SORSectionParams::elementSelector`; any other value gives arcs.
constexpr std::int32_t kSelectLines = 1;
/// A size of greater magnitude, or none at all (not a number), is taken for garbage and replaced.
constexpr double kMaxSORSize = 10000.0;
constexpr double kFallbackSORSize = 10.0;

double SaneSORSize(double size)
{
    // A comparison with a NaN is false, which sends it to the fallback as well. The limit itself
    // still passes and the sign is kept: 10000 and -50 stay as they are, while -20000 becomes 10.
    return std::fabs(size) <= kMaxSORSize ? size : kFallbackSORSize;
}

} // namespace

// Each known case only fetches an object and a result code; the checks after the switch then apply
// to all of them alike. `out` is nulled before the switch, so an unknown type leaves the caller
// with null and `kNoInterface`. On success the caller owns one reference and must release it.
HRESULT StateGeomDbg::XTWObjGenerator::Create(int type, IUnknown** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    HRESULT result = status::kNoInterface;
    switch (type) {
    case eObjTypeMeshSection:
        result = OfferSection(new MeshSection(), out);
        break;
    case kTypeSORGenerator:
        // Not a new object: this is the generator part that lives inside the debug object, fetched
        // through its interface lookup.
        result = Dbg().QueryNoUnkn(ISORSectionGenerator::kIid, reinterpret_cast<void**>(out));
        break;
    case kTypeFrame:
        result = HandOutNew(FrameOI::Create(), IUnknown::kIid, out);
        break;
    case eObjTypePointArraySection:
        result = OfferSection(new PointArraySection(), out);
        break;
    case eObjTypeSegmentStripSection:
        result = OfferSection(new SegmentStripSection(), out);
        break;
    case kTypeBox:
        result = HandOutNew(new BoxEx(), IBox_SV::kIid, out);
        break;
    case kTypeArc:
        result = HandOutNew(new ArcOI(/*bOwnedEnds=*/true), IArc_SV::kIid, out);
        break;
    case kTypeSampledLine:
        result = HandOutNew(new SampledLine(), ICurve::kIid, out);
        break;
    case kTypeFlatArcSplineStrip:
        result = HandOutNew(new LineFlatArcSplineStrip(), ICurve::kIid, out);
        break;
    case kTypeCircle:
        result = HandOutNew(new CircleOI(), ICircle_SV::kIid, out);
        break;
    case eObjTypePipeSection:
        result = OfferSection(new PipeSection(), out);
        break;
    case kTypeGraphicsObject:
        // This case and the view item depend on another module answering the command; without an
        // answer they end in `kNoInterface`.
        result = OfferModuleObject(DMID_GRAPHICS, QC::eQcObjDebugViewer, kIidGraphicsObject, out);
        break;
    case eObjTypeViewItem:
        result = OfferModuleObject(DMID_VIEWSV, QC::eQcObjViewItem, kIidViewObject, out);
        break;
    case eObjTypeLineSection:
        result = OfferSection(new LineSection(), out);
        break;
    case kTypeEllipse:
        result = HandOutNew(new LineEllipse(), ILineEllipse_SV::kIid, out);
        break;
    case kTypePointerArray:
        result = PtrArrayOI::Create({}, reinterpret_cast<void**>(out));
        break;
    default:
        return status::kNoInterface;
    }
    if (result != status::kOk) {
        return result;
    }
    // A success code without an object is turned into a failure, because `SettleReferences` calls
    // through the pointer unchecked.
    if (!*out) {
        return status::kNoInterface;
    }
    SettleReferences(*out);
    return status::kOk;
}

// Wraps `Create` for callers that take a variant. Whatever error code `Create` gives is folded
// into `kObjectNotCreated`; only a null `out` is reported separately.
HRESULT StateGeomDbg::XTWObjGenerator::Create2(int type, VARIANT* out)
{
    if (!out) {
        return status::kBadArgument;
    }
    IUnknown* object = nullptr;
    if (Create(type, &object) != status::kOk) {
        return kObjectNotCreated;
    }
    // Cleared only once the object exists, so a failed call leaves the variant's old value in
    // place. The reference from `Create` then passes to the variant without a further AddRef.
    out->Clear();
    out->vt = VT_UNKNOWN;
    out->punkVal = object;
    return status::kOk;
}

HRESULT StateGeomDbg::XTWObjGenerator::Create3(int, void*)
{
    return status::kNotImplemented;
}

// Builds a section of revolution from the raw record in three steps: copy the bytes, translate
// them into a `SectInfoEx`, and let the section compute its geometry from that. `parameters` must
// point to at least 24 readable bytes, since no length is passed along.
HRESULT StateGeomDbg::XSORSectionGenerator::Create(const void* parameters, IUnknown** out)
{
    if (!parameters || !out) {
        return status::kBadArgument;
    }
    SORSectionParams record;
    // Copying instead of casting the pointer means that the caller's bytes need no particular
    // alignment.
    std::memcpy(&record, parameters, sizeof(record));
    // Any nonzero flag counts as true. A selector of 1 gives line elements; 0, 2 or a negative
    // value gives arcs.
    SectInfoEx info(record.firstFlag != 0, record.count,
                    record.elementSelector == kSelectLines ? eLineElemLine : eLineElemArc, record.secondFlag != 0);
    info.SetByVal(true, false);
    info.m_dSize = SaneSORSize(record.size);
    auto* section = new CSectSOR();
    // Without geometry there is nothing to offer, so the new section is released before the error
    // is returned.
    if (!section->InitGeometry(&info)) {
        section->Release();
        return status::kNotComputable;
    }
    // The query adds the caller's reference and the Release below drops the creator's, leaving the
    // caller as sole owner. If the query fails, that same Release disposes of the section.
    const HRESULT result = section->QueryInterface(ISectionStd::kIid, reinterpret_cast<void**>(out));
    section->Release();
    return result;
}

} // namespace svgeom
