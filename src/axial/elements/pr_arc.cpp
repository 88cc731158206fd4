/*
 * Keeps the state of a profile edge that can bend: `CPrLine` supplies the line part, and one
 * function along the bundle, `m_curvature`, adds the bend, stored as a curvature or, for a radial
 * arc, as a radius. The function is built on a bundle, so a constant given earlier waits in
 * `m_pendingValue` until `AttachBundle` or `Init` can apply it. Copying, modified flags, validity
 * and archiving cover the line part and the function together.
 */
#include "svgeom/axial/elements/pr_arc.h"

#include "svgeom/axial/axial_schema.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CPrArc, CPrLine, kAxialSchema)

namespace {

constexpr const char* kNameCurvature = "Curvature";
constexpr const char* kNameRadius = "Radius";
/// The archive word of a radial arc; any other value reads as not radial.
constexpr std::int32_t kRadialWord = 1;

} // namespace

CPrArc::CPrArc() = default;

CPrArc::CPrArc(ELineCreate create) : CPrLine(create) {}

CPrArc::CPrArc(double value) : m_pendingValue(value)
{
    Init();
}

CPrArc::~CPrArc() = default;

CPrArc* CPrArc::CreatePrArc(CPrPoint* p, CPrPoint* q)
{
    auto* arc = new CPrArc;
    arc->SetP(p);
    arc->SetQ(q);
    arc->Init();
    return arc;
}

CPrLine* CPrArc::Replicate() const
{
    auto* copy = new CPrArc;
    copy->Copy(this, eLineCreateNoEnds);
    return copy;
}

void CPrArc::Construct(ECoordType ct, ELineCreate create)
{
    CPrLine::Construct(ct, create);
    m_bRadial = false;
    if (m_pBundle) {
        m_curvature.SetBase(m_pBundle);
    }
}

void CPrArc::ConstructEx(ECoordType ct, ELineCreate create)
{
    CPrLine::Construct(ct, create, true);
}

void CPrArc::SetIsRadial(bool radial)
{
    m_bRadial = radial;
    SetNames();
}

void CPrArc::SetNames()
{
    m_curvature.SetName(m_bRadial ? kNameRadius : kNameCurvature);
}

const char* CPrArc::GetParamName(int index) const
{
    if (index != 0) {
        return nullptr;
    }
    return m_bRadial ? kNameRadius : kNameCurvature;
}

void CPrArc::AttachBundle(CBundle* bundle)
{
    CPrLine::AttachBundle(bundle);
    m_curvature.SetBase(bundle);
    if (bundle && m_pendingValue) {
        InitCurvature();
    }
}

void CPrArc::InitCurvature()
{
    m_curvature.SetBase(m_pBundle);
    if (m_pendingValue) {
        // A constant given before the bundle: the function is built on the bundle first.
        m_curvature.Init();
        m_curvature.SetVal(*m_pendingValue);
        m_pendingValue.reset();
    } else if (m_bRadial) {
        // A stored radius of 0 would read as a huge curvature, so a radial arc starts from a
        // definite radius.
        m_curvature.Init();
        m_curvature.SetVal(kDefaultRadius);
    } else {
        m_curvature.Init();
    }
}

bool CPrArc::Init()
{
    if (IsInit()) {
        return true;
    }
    CPrLine::Init();
    // Without a bundle the function waits for one; a constant given meanwhile is kept.
    if (m_pBundle && (!m_curvature.IsInitOK() || m_pendingValue)) {
        InitCurvature();
    }
    UpdateState(false);
    return true;
}

bool CPrArc::Copy(const CPrLine* src, ELineCreate create)
{
    CPrLine::Copy(src, create);
    if (!src || !src->IsKindOf(RUNTIME_CLASS(CPrArc))) {
        return false;
    }
    const auto* arc = static_cast<const CPrArc*>(src);
    // The bundle is taken over first because `CopyCurvature` binds the function to this arc's own
    // `m_pBundle`, a match that `IsValid` demands.
    m_pBundle = arc->m_pBundle;
    return CopyCurvature(*arc);
}

bool CPrArc::Copy(const Elemt* src)
{
    CPrLine::Copy(src);
    if (!src || !src->IsKindOf(RUNTIME_CLASS(CPrArc))) {
        return false;
    }
    return CopyCurvature(*static_cast<const CPrArc*>(src));
}

void CPrArc::CopyTo(Elemt* dst) const
{
    CPrLine::CopyTo(dst);
    if (!dst || !dst->IsKindOf(RUNTIME_CLASS(CPrArc))) {
        return;
    }
    auto* arc = static_cast<CPrArc*>(dst);
    arc->m_pBundle = m_pBundle;
    arc->CopyCurvature(*this);
}

bool CPrArc::CopyCurvature(const CPrArc& src)
{
    m_bRadial = src.m_bRadial;
    // A source still waiting for its bundle passes its constant on, so the copy can build the same
    // function later.
    m_pendingValue = src.m_pendingValue;
    m_curvature.SetBase(m_pBundle);
    return m_curvature.Copy(&src.m_curvature, false);
}

bool CPrArc::IsModified() const
{
    return CPrLine::IsModified() || m_curvature.IsModified();
}

bool CPrArc::IsModified(int k, ESide side) const
{
    if (CPrLine::IsModified(k, side)) {
        return true;
    }
    // For `k` = 2 the start side asks the function about index 2 and the end side about index 3.
    switch (side) {
    case eSideEnd:
        return m_curvature.IsModified(k + 1, true);
    case eSideStart:
        return m_curvature.IsModified(k, true);
    default:
        return false;
    }
}

bool CPrArc::UpdateModifiedFlags(bool deep)
{
    // Both updates run before the test; joined in one `||`, the function's would be skipped
    // whenever the line part reports a change. The element's flag is only raised here, so the
    // result can also be true from an earlier edit.
    const bool line = CPrLine::UpdateModifiedFlags(deep);
    const bool function = m_curvature.UpdateModifiedFlags();
    if (line || function) {
        Elemt::SetModifiedFlag(true);
    }
    return Elemt::IsModified();
}

void CPrArc::SetModifiedFlag(bool modified)
{
    CPrLine::SetModifiedFlag(modified);
    m_curvature.SetModifiedFlag(modified);
}

void CPrArc::ClearModifiedFlags()
{
    SetModifiedFlag(false);
    m_curvature.ClearModifiedFlags();
}

void CPrArc::PopModified(bool clear)
{
    m_curvature.PopModified();
    if (clear) {
        // The base version is named because this class's override would also reset the function's
        // flag.
        CPrLine::SetModifiedFlag(false);
    }
}

bool CPrArc::IsValid(bool full) const
{
    if (!CPrLine::IsValid(false) || !m_curvature.IsValid(full) || m_curvature.GetBase() != m_pBundle) {
        return false;
    }
    // The full check also rejects a stale flag: an element marked modified while neither its line
    // part nor its function is.
    if (!full || CPrLine::IsModified(true) || m_curvature.IsModified()) {
        return true;
    }
    return !Elemt::IsModified();
}

void CPrArc::CompileProfiles(CProfileArray* profiles)
{
    if (m_curvature.GetName().empty()) {
        SetNames();
    }
    if (profiles) {
        profiles->Add(&m_curvature);
    }
    CalcEditorValRange();
}

std::size_t CPrArc::GetStorageSizeUpperEstim() const
{
    return CPrLine::GetStorageSizeUpperEstim() + m_curvature.GetStorageSizeUpperEstim();
}

void CPrArc::Serialize(CArchive& ar)
{
    CPrLine::Serialize(ar);
    m_curvature.Serialize(ar);
    if (ar.IsStoring()) {
        ar << (m_bRadial ? kRadialWord : std::int32_t{0});
        ar << static_cast<BYTE>(IsInit() ? 1 : 0);
        return;
    }
    std::int32_t radial = 0;
    ar >> radial;
    m_bRadial = radial == kRadialWord;
    BYTE init = 0;
    // This byte is read to keep the stream in step with what storing wrote. The arc comes back
    // uninitialised whatever it says, and a later `Init` with a bundle keeps the loaded function
    // if that reports itself built and no constant is waiting.
    ar >> init;
    SetInit(false);
}

} // namespace svgeom
