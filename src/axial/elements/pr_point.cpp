// A profile point's construction, copies, life cycle and modification state.

#include "svgeom/axial/elements/pr_point.h"

#include "svgeom/axial/axial_schema.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/foundation/platform/exceptions.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CPrPoint, CPrElem, kAxialSchema)

CPrPoint::CPrPoint()
{
    Contstruct();
}

// The base starts from its default state, and Copy then brings over what CopyMembers lists.
// Contstruct has to run first so that the dynamic properties pointer is null: properties are not
// copied, and the destructor tests that pointer.
CPrPoint::CPrPoint(const CPrPoint& other) : CPrElem()
{
    Contstruct();
    Copy(other);
}

CPrPoint::CPrPoint(double a, double b, ECoordType ct)
{
    Contstruct();
    if (ct == eCoordPolar) {
        m_profiles[1].SetValueType(eScalarS1);
    }
    // The values cannot be written while a profile lacks its base, so they are kept. The attempt
    // below has an effect only if both bases exist; otherwise AttachBundle or Init applies them
    // later.
    m_bPendingConstants = true;
    m_pendingConstants[0] = a;
    m_pendingConstants[1] = b;
    ApplyPendingConstants();
}

CPrPoint::CPrPoint(ECoordType ct)
{
    Contstruct();
    if (ct == eCoordPolar) {
        m_profiles[1].Init();
        m_profiles[1].SetValueType(eScalarS1);
    }
}

// Gives each profile its base before creating attributes of the requested kind. Unlike the other
// constructors, this one leaves the point not smooth.
CPrPoint::CPrPoint(ECoordType ct, ELineElemType kind, CBundle* bundle)
{
    Contstruct();
    CPrPoint::AttachBundle(bundle);
    for (CProfile& profile : m_profiles) {
        profile.SetBase(bundle);
        profile.CreateAttrib(kind);
    }
    if (ct == eCoordPolar) {
        m_profiles[1].SetValueType(eScalarS1);
    }
    m_cRegularity = kNotSmooth;
}

// Assignment transfers nothing and returns false; Copy is the way to take over another point's
// data.
bool CPrPoint::operator=(const CPrPoint& /*other*/)
{
    return false;
}

CPrPoint::~CPrPoint()
{
    if (m_pDynProps) {
        // Gives back the one reference that GetDynamicProperties took on creation.
        m_pDynProps->Release();
    }
}

void CPrPoint::Contstruct()
{
    m_cRegularity = kSmooth;
    m_pDynProps = nullptr;
}

// Writes the kept constants once, when both profiles have a base. A point built from (3, 4)
// without a bundle holds the pair until AttachBundle supplies the bases, and then its profiles
// take 3 and 4.
void CPrPoint::ApplyPendingConstants()
{
    if (!m_bPendingConstants || !m_profiles[0].GetBase() || !m_profiles[1].GetBase()) {
        return;
    }
    // Lowered so that a later AttachBundle or Init does not write the constants over edited
    // values.
    m_bPendingConstants = false;
    for (int i = 0; i < 2; ++i) {
        m_profiles[i].SetVal(m_pendingConstants[i]);
        // Initial values do not count as an edit, so the profile is left unmodified.
        m_profiles[i].SetModifiedFlag(false);
    }
}

void CPrPoint::AttachBundle(CBundle* bundle)
{
    CPrElem::AttachBundle(bundle);
    for (CProfile& profile : m_profiles) {
        profile.SetBase(bundle);
    }
    // Comes after the loop because the constants are applied only when both profiles have a base.
    // With a null bundle they stay pending.
    ApplyPendingConstants();
}

void CPrPoint::SetNames()
{
    if (IsCartesian()) {
        m_profiles[0].SetName("Coordinate x");
        m_profiles[1].SetName("Coordinate y");
    } else {
        m_profiles[0].SetName("Polar radius");
        m_profiles[1].SetName("Polar angle");
    }
}

// Names are set again on each call, since they depend on the present coordinate form. The array
// receives pointers to this point's own members and must not use them after the point is gone.
void CPrPoint::CompileProfiles(CProfileArray* profiles)
{
    SetNames();
    profiles->Add(&m_profiles[0]);
    profiles->Add(&m_profiles[1]);
}

void CPrPoint::AttachNotifySink(INotify* sink)
{
    for (CProfile& profile : m_profiles) {
        profile.AttachNotifySink(sink);
    }
}

void CPrPoint::ClearAll()
{
    for (CProfile& profile : m_profiles) {
        profile.ClearAll();
    }
}

// Without force, an initialised point returns true untouched. A point without a bundle returns
// false before anything changes.
bool CPrPoint::Init(bool force)
{
    if (IsInit() && !force) {
        return true;
    }
    if (!m_pBundle) {
        return false;
    }
    for (CProfile& profile : m_profiles) {
        profile.Init(m_pBundle);
    }
    ApplyPendingConstants();
    // One flag per valid knot, all regular, so a forced call also drops the singular marks set
    // before.
    m_arrSing.assign(static_cast<std::size_t>(m_pBundle->GetValidCount()), kKnotRegular);
    UpdateState();
    SetInit(true);
    return true;
}

bool CPrPoint::IsKnotSingular(int k) const
{
    ThrowIfBadIndex(k, static_cast<int>(m_arrSing.size()));
    return m_arrSing[static_cast<std::size_t>(k)] == kKnotSingular;
}

void CPrPoint::ThrowIfBadIndex(int i, int count) const
{
    if (i < 0 || i >= count) {
        throw CInvalidArgException("index outside the profile point");
    }
}

void CPrPoint::SetSmooth(bool smooth)
{
    const char c = smooth ? kSmooth : kNotSmooth;
    if (c != m_cRegularity) {
        m_cRegularity = c;
        // The base version marks the point alone; this class's own SetModifiedFlag would mark both
        // profiles as well. Setting the same regularity again marks nothing.
        Elemt::SetModifiedFlag(true);
    }
}

// Modification state.

bool CPrPoint::IsModified(int k, bool point) const
{
    return m_profiles[0].IsModified(k, point) || m_profiles[1].IsModified(k, point);
}

void CPrPoint::SetModifiedFlag(bool modified)
{
    for (CProfile& profile : m_profiles) {
        profile.SetModifiedFlag(modified);
    }
    Elemt::SetModifiedFlag(modified);
}

bool CPrPoint::UpdateModifiedFlags()
{
    // Both profiles are updated before the test, so a change in the first does not hide the
    // second. The point's flag can rise here but is not lowered.
    const bool first = m_profiles[0].UpdateModifiedFlags();
    const bool second = m_profiles[1].UpdateModifiedFlags();
    if (first || second) {
        Elemt::SetModifiedFlag(true);
    }
    return Elemt::IsModified();
}

void CPrPoint::ClearModifiedFlags()
{
    for (CProfile& profile : m_profiles) {
        profile.ClearModifiedFlags();
    }
    SetModifiedFlag(false);
}

void CPrPoint::DiscardModified()
{
    for (CProfile& profile : m_profiles) {
        profile.DiscardModified();
    }
}

void CPrPoint::PopModified(bool clear)
{
    for (CProfile& profile : m_profiles) {
        profile.PopModified(clear);
    }
    // Without clear, the point's own flag stays as it was.
    if (clear) {
        Elemt::SetModifiedFlag(false);
    }
}

bool CPrPoint::IsValid(bool flags) const
{
    if (!m_pBundle) {
        return false;
    }
    for (const CProfile& profile : m_profiles) {
        // Each profile must sit on the very bundle of the point, compared by address, as well as
        // be valid in itself.
        if (!profile.IsValid(flags) || profile.GetBase() != m_pBundle) {
            return false;
        }
    }
    // The point has to be flagged exactly when at least one of its profiles is.
    if (flags && Elemt::IsModified() != (m_profiles[0].IsModified() || m_profiles[1].IsModified())) {
        return false;
    }
    // A polar radius may fall below zero by no more than the tolerance, which leaves room for
    // rounding. Cartesian coordinates have no such limit.
    return IsCartesian() || m_profiles[0].GetMinVal() >= -kValueTolerance;
}

// Copying.

void CPrPoint::CopyMembers(const CPrPoint& src, bool resizeAlways)
{
    // The bundle is shared with the source, not duplicated.
    m_pBundle = src.m_pBundle;
    m_cRegularity = src.m_cRegularity;
    for (int i = 0; i < 2; ++i) {
        m_profiles[i].Copy(&src.m_profiles[i], false);
    }
    if (resizeAlways || m_arrSing.size() != src.m_arrSing.size()) {
        m_arrSing.resize(src.m_arrSing.size());
    }
    m_arrSing = src.m_arrSing;
    // Constants that still wait for a base travel too, so a copy made before a bundle is attached
    // can apply them itself.
    m_bPendingConstants = src.m_bPendingConstants;
    m_pendingConstants[0] = src.m_pendingConstants[0];
    m_pendingConstants[1] = src.m_pendingConstants[1];
    // The profiles may have new pieces and points now; a built point's swept lines must name them.
    RebindSweptLines();
}

bool CPrPoint::Copy(const CPrPoint& src)
{
    if (&src != this) {
        CopyMembers(src, true);
    }
    return false;
}

// A null source or the point itself changes nothing. A source of another class passes on only what
// CPrElem::Copy takes, and the result is false in every case, so it says nothing about success.
bool CPrPoint::Copy(const Elemt* src)
{
    if (!src || src == this) {
        return false;
    }
    CPrElem::Copy(src);
    if (src->IsKindOf(RUNTIME_CLASS(CPrPoint))) {
        CopyMembers(*static_cast<const CPrPoint*>(src), false);
    }
    return false;
}

void CPrPoint::CopyTo(Elemt* dst) const
{
    Elemt::CopyTo(dst);
    if (dst && dst != this && dst->IsKindOf(RUNTIME_CLASS(CPrPoint))) {
        static_cast<CPrPoint*>(dst)->CopyMembers(*this, false);
    }
}

// May return null unless create is set. The point keeps one reference for itself, so a caller that
// stores the pointer needs its own.
DictionarySV* CPrPoint::GetDynamicProperties(bool create)
{
    if (create && !m_pDynProps) {
        m_pDynProps = new DictionarySV;
        m_pDynProps->AddRef();
    }
    return m_pDynProps;
}

} // namespace svgeom
