// The arc's curvature parameter as hosts see it (element parameters, profiles, ranges), its
// patches and its XML form.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/surface/lines/ln_arc.h"

#include <memory>

namespace svgeom {

namespace {

constexpr const char* kXmlArc = "PrA";
constexpr const char* kXmlRadial = "R";
/// A radial arc answers its radius range twice: the radii below and above the excluded interval.
constexpr int kRadialRangeCount = 2;

} // namespace

// XElem::GetParam has already checked the index against the parameter count, so it goes unused
// here. The answer is the curvature at the bundle's current position; with no bundle there is no
// position, and the value is left unwritten.
HRESULT CPrArc::GetParamValue(int /*index*/, double* value) const
{
    if (!m_pBundle) {
        return status::kUnexpected;
    }
    *value = m_curvature.GetValAt(m_pBundle->GetCurPosn(), false);
    return status::kOk;
}

HRESULT CPrArc::SetParamValue(int /*index*/, double value, int* result)
{
    if (!m_pBundle) {
        return status::kUnexpected;
    }
    // Writes at the same position that GetParamValue reads. Hosts get just three answers: any
    // outcome other than eModsNone and eModsRejected is folded into eModsChanged.
    const EModsResult set = m_curvature.SetVal(m_pBundle->GetCurPosn(), value);
    *result = set == eModsNone ? eModsNone : (set == eModsRejected ? eModsRejected : eModsChanged);
    return status::kOk;
}

HRESULT CPrArc::GetProfileInterface(int /*index*/, void** out)
{
    return m_curvature.QueryInterface(IStrip::kIid, out);
}

HRESULT CPrArc::XRange::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    *out = nullptr;
    if (iid == IRangeParam::kIid) {
        AddRef();
        *out = static_cast<IRangeParam*>(this);
        return status::kOk;
    }
    // The part sends identity queries to its owner, so a host comparing IUnknown pointers sees one
    // object whichever part it holds.
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    return status::kNoInterface;
}

HRESULT CPrArc::XRange::GetRange(int param, int index, double* low, double* high)
{
    if (!low || !high) {
        return status::kBadArgument;
    }
    int count = 0;
    GetRangeCount(param, &count);
    // A plain arc accepts index 0 alone, a radial one 0 and 1. The sole parameter is 0.
    if (param != 0 || index < 0 || index >= count) {
        return status::kBadIndex;
    }
    CPrArc* arc = GetArc();
    if (!arc->m_pBundle) {
        return status::kUnexpected;
    }
    RangeR1 range;
    arc->GetRangeAt(arc->m_pBundle->GetCurPosn(), &arc->m_curvature, range);
    range.Get(*low, *high);
    return status::kOk;
}

HRESULT CPrArc::XRange::GetFirstRange(int param, double* low, double* high)
{
    return GetRange(param, 0, low, high);
}

HRESULT CPrArc::XRange::GetRangeCount(int /*param*/, int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = GetArc()->m_bRadial ? kRadialRangeCount : 1;
    return status::kOk;
}

// The patch stays in a unique_ptr until the end, so an exception while it is being bound does not
// leak it. The caller takes ownership of the returned pointer.
CLnLine* CPrArc::CreateLnElement(int i, ELineCreate create)
{
    auto patch = std::make_unique<CLnArc>();
    BindNewPatch(i, create, *patch);
    // A patch beyond the last curvature piece is still made, just without a curvature function;
    // BindCurvature would throw for the same index.
    if (i < m_curvature.GetPieceCount()) {
        patch->SetCurvFunc(m_curvature.GetAt(i));
    }
    patch->SetRadial(m_bRadial);
    return patch.release();
}

void CPrArc::GetLnLineAttrib(CLnLine* patch, int i)
{
    CPrLine::GetLnLineAttrib(patch, i);
    // A patch of another class keeps the attributes the base gave it and gets no curvature.
    if (auto* arc = dynamic_cast<CLnArc*>(patch)) {
        BindCurvature(*arc, i);
    }
}

void CPrArc::BindCurvature(CLnArc& patch, int i) const
{
    if (i < 0 || i >= m_curvature.GetPieceCount()) {
        throw CInvalidArgException("index outside the curvature function");
    }
    patch.SetCurvFunc(m_curvature.GetAt(i));
    patch.SetRadial(m_bRadial);
}

void CPrArc::UpdateState(bool full)
{
    if (full) {
        CPrLine::UpdateState();
    }
    // Stopping at the smaller of the two counts keeps BindCurvature from throwing: with 3 pieces
    // and 2 patches, patches 0 and 1 are bound.
    for (int i = 0; i < m_curvature.GetPieceCount() && i < GetLnLineCount(); ++i) {
        auto* patch = dynamic_cast<CLnArc*>(GetLnLine(i));
        if (!patch) {
            break;
        }
        BindCurvature(*patch, i);
    }
}

bool CPrArc::IsValidGeometry(int first, int last) const
{
    if (!m_pBundle) {
        return true;
    }
    // A negative first asks for the whole profile. Since last is exclusive, 5 valid sections give
    // last = 4 and the intervals 0 to 3 are tested.
    if (first < 0) {
        first = 0;
        last = m_pBundle->GetValidCount() - 1;
    }
    CLnArc work(eLineCreateBothEnds);
    work.AttachBundle(m_pBundle);
    for (int i = first; i < last; ++i) {
        // One work patch is refilled for each interval, so the arc's own patches are not written
        // to; the cast is needed because the filling method is not const. An interval without a
        // curvature piece ends in the exception from BindCurvature, not in false.
        const_cast<CPrArc*>(this)->GetLnLineAttrib(&work, i);
        work.SetBaseLink(i);
        if (!work.IsValidGeometry()) {
            return false;
        }
    }
    return true;
}

void CPrArc::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlArc, true)) {
        return;
    }
    // The base writes its own element nested inside this one, so the order base, radial flag,
    // curvature is part of the format.
    CPrLine::PersistXML(pc);
    bool radial = m_bRadial;
    pc.PersistBool(kXmlRadial, radial);
    m_curvature.PersistXML(pc);
    if (pc.IsLoading()) {
        SetIsRadial(radial);
        // Clearing the flag first marks the arc as not initialised, so that Init runs on the
        // values just read.
        SetInit(false);
        Init();
    }
    pc.PopElement(false);
}

} // namespace svgeom
