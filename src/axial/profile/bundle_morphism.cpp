/*
 * Runs the bundle's operations over a set of profiles along the axis, here an x and a y
 * translation. Loops bounded by GetProfileCount reach the profiles through GetProfile, while Copy,
 * Reset, CompileProfiles and Init handle the two translations directly and are extended by the
 * polar class. The base supplies the knots that the profiles' pieces must match.
 */
#include "svgeom/axial/profile/bundle_morphism.h"

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CBundleMorphism, CObject, kAxialSchema)

namespace {

constexpr const char* kTranslationNames[2] = {"x-translation", "y-translation"};

} // namespace

CBundleMorphism::CBundleMorphism()
{
    for (int axis = 0; axis < 2; ++axis) {
        m_profTranslation[axis].SetName(kTranslationNames[axis]);
    }
}

CProfile& CBundleMorphism::GetProfile(int i)
{
    return m_profTranslation[i];
}

void CBundleMorphism::Serialize(CArchive& ar)
{
    // No count is written: the profiles follow each other in index order, so reader and writer
    // must agree on their number and order.
    for (int i = 0; i < GetProfileCount(); ++i) {
        GetProfile(i).Serialize(ar);
    }
}

std::size_t CBundleMorphism::GetStorageSizeUpperEstim() const
{
    std::size_t size = 0;
    for (int i = 0; i < GetProfileCount(); ++i) {
        size += GetProfile(i).GetStorageSizeUpperEstim();
    }
    return size;
}

std::unique_ptr<CBundleMorphism> CBundleMorphism::Replicate()
{
    std::unique_ptr<CBundleMorphism> copy = Create();
    copy->Copy(*this);
    return copy;
}

void CBundleMorphism::Copy(CBundleMorphism& source)
{
    // The copy starts on the source's base; CBundle::Copy then moves it to its own.
    SetBase(source.m_pBase);
    for (int axis = 0; axis < 2; ++axis) {
        m_profTranslation[axis].Copy(&source.m_profTranslation[axis], false);
    }
}

void CBundleMorphism::SetBase(CAxiBase* base)
{
    m_pBase = base;
    for (int i = 0; i < GetProfileCount(); ++i) {
        GetProfile(i).SetBase(base);
    }
}

void CBundleMorphism::Split(double x, int k, CBundleMorphism* other)
{
    if (!other) {
        return;
    }
    // Two morphisms may differ in their number of profiles, and only the common indices are split:
    // with 2 and 4, profiles 0 and 1.
    const int shared = std::min(GetProfileCount(), other->GetProfileCount());
    for (int i = 0; i < shared; ++i) {
        GetProfile(i).Split(x, k, other->GetProfile(i));
    }
}

std::unique_ptr<CBundleMorphism> CBundleMorphism::Create() const
{
    return std::make_unique<CBundleMorphism>();
}

void CBundleMorphism::InsertNewKnot(int k, double x)
{
    // Profiles that are not built yet have nothing to break; they are built on the new knots.
    for (int i = 0; i < GetProfileCount(); ++i) {
        CProfile& profile = GetProfile(i);
        // A profile of 3 pieces is broken for k from 1 to 3; k = 0 or k = 4 leaves it as it is.
        if (profile.IsInitOK() && k >= 1 && k <= profile.GetPieceCount()) {
            profile.BreakAtPoint(k, x);
        }
    }
}

bool CBundleMorphism::AgreesWithBase() const
{
    // Without a base the count is 0 and a built profile would need -1 pieces, so it disagrees;
    // profiles not yet built pass in either case.
    const int knotCount = m_pBase ? m_pBase->GetValidCount() : 0;
    for (int i = 0; i < GetProfileCount(); ++i) {
        const CProfile& profile = GetProfile(i);
        if (profile.IsInitOK() && profile.GetPieceCount() != knotCount - 1) {
            return false;
        }
    }
    return true;
}

bool CBundleMorphism::IsModified() const
{
    if (m_bModified) {
        return true;
    }
    for (int i = 0; i < GetProfileCount(); ++i) {
        if (GetProfile(i).IsModified()) {
            return true;
        }
    }
    return false;
}

bool CBundleMorphism::IsModified(int i, bool point) const
{
    for (int p = 0; p < GetProfileCount(); ++p) {
        if (GetProfile(p).IsModified(i, point)) {
            return true;
        }
    }
    return false;
}

void CBundleMorphism::Reset()
{
    for (CProfile& profile : m_profTranslation) {
        profile.Reset();
    }
    m_bModified = false;
}

void CBundleMorphism::SetModifiedFlag(bool modified)
{
    for (int i = 0; i < GetProfileCount(); ++i) {
        GetProfile(i).SetModifiedFlag(modified);
    }
    m_bModified = modified;
}

void CBundleMorphism::CompileProfiles(ProfileList* profiles)
{
    for (CProfile& profile : m_profTranslation) {
        profiles->Add(&profile);
    }
}

void CBundleMorphism::Init()
{
    // CBundle::Init may run many times; after the first pass the profiles are left alone. Copy
    // does not carry this flag over, so a replica still goes through its own Init.
    if (m_bInitialised) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        m_profTranslation[axis].Init();
        m_profTranslation[axis].SetName(kTranslationNames[axis]);
    }
    m_bInitialised = true;
}

CArchive& operator>>(CArchive& ar, CBundleMorphism*& morphism)
{
    morphism = static_cast<CBundleMorphism*>(ar.ReadObject(RUNTIME_CLASS(CBundleMorphism)));
    return ar;
}

} // namespace svgeom
