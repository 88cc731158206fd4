/*
 * Couples the knots inherited from CAxiBase with one owned morphism, whose profiles must have one
 * piece per knot interval. Loading, splitting and copying therefore handle the knots first, then
 * the morphism, and finish by pointing the morphism at the bundle that now holds it. Init
 * publishes the bundle and, when the transformation switch is on, its morphism in theState.
 */
#include "svgeom/axial/profile/bundle.h"

#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/elemt.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

namespace svgeom {

namespace {

constexpr const char* kXmlBundle = "Bnd";
/// The bytes of the stored transformation switch.
constexpr std::size_t kSwitchSize = 2;

} // namespace

CBundle::~CBundle() = default;

void CBundle::Serialize(CArchive& ar)
{
    CAxiBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pMorphism.get());
        ar << static_cast<std::uint16_t>(m_bTransform ? 1 : 0);
        return;
    }
    m_pMorphism.reset(static_cast<CBundleMorphism*>(ar.ReadOwnedObject(RUNTIME_CLASS(CBundleMorphism))));
    std::uint16_t transform = 0;
    ar >> transform;
    m_bTransform = transform != 0;
    if (m_pMorphism) {
        // The base has to be set before the check, which compares piece counts with its knots: 5
        // valid knots require 4 pieces in each built profile. A morphism that fails is dropped
        // before the throw, so the bundle does not keep it.
        m_pMorphism->SetBase(this);
        if (!m_pMorphism->AgreesWithBase()) {
            m_pMorphism.reset();
            throw CArchiveException(CArchiveException::genericException, "bundle: a profile disagrees with the knots");
        }
    }
}

void CBundle::InsertNewKnot(int k, double x)
{
    // The profiles break while the knots are still the old ones, so that their shape stays.
    if (m_pMorphism) {
        m_pMorphism->InsertNewKnot(k, x);
    }
    CAxiBase::InsertNewKnot(k, x);
}

void CBundle::Split(double x, int k, CBundle& other)
{
    CAxiBase::Split(x, other);
    other.m_bTransform = m_bTransform;
    if (!m_pMorphism) {
        other.m_pMorphism.reset();
        return;
    }
    // Create yields a morphism of the same class, so both halves have matching profiles.
    std::unique_ptr<CBundleMorphism> split = m_pMorphism->Create();
    m_pMorphism->Split(x, k, split.get());
    split->SetBase(&other);
    other.m_pMorphism = std::move(split);
}

void CBundle::Copy(CBundle& other)
{
    CAxiBase::Copy(other);
    m_bTransform = other.m_bTransform;
    if (other.m_pMorphism) {
        m_pMorphism = other.m_pMorphism->Replicate();
        // Replicate leaves the copy on the source's base, so it has to be moved to this bundle's
        // knots.
        m_pMorphism->SetBase(this);
    }
}

std::size_t CBundle::GetStorageSizeUpperEstim() const
{
    std::size_t size = CZPtrArray<CAxiKnot>::GetStorageSizeUpperEstim();
    size += Elemt::GetStorageClassSize(m_pMorphism.get());
    if (m_pMorphism) {
        size += m_pMorphism->GetStorageSizeUpperEstim();
    }
    return size + kSwitchSize;
}

void CBundle::Init(double first, double length, int n)
{
    CAxiBase::Init(first, length, n);
    Init(false);
}

void CBundle::Init(bool /*unused*/)
{
    CAxiBase::Init();
    theState.m_pBundle = this;
    if (m_pMorphism) {
        m_pMorphism->SetBase(this);
    }
    // With the switch off, theState gets no morphism, but the bundle keeps its own for when the
    // switch is turned on again.
    if (!m_bTransform) {
        theState.m_pMorphism = nullptr;
        return;
    }
    if (!m_pMorphism) {
        m_pMorphism = std::make_unique<CBundlePolarMorphism>();
        m_pMorphism->SetBase(this);
    }
    theState.m_pMorphism = m_pMorphism.get();
    m_pMorphism->Init();
}

int CBundle::InitDefaultGeometry()
{
    // This has to come first: with the switch on, it creates the polar morphism whose rotation is
    // set below.
    Init(0.0, kTopologyLength, 1);
    if (auto* polar = dynamic_cast<CBundlePolarMorphism*>(m_pMorphism.get()); polar && m_bTransform) {
        polar->m_profRotation.SetValAt(1.0, kDefaultRotation, true);
    }
    return 1;
}

bool CBundle::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlBundle, true)) {
        return true;
    }
    const bool accepted = CAxiBase::PersistXML(pc);
    pc.PopElement();
    return accepted;
}

void CBundle::SetModifiedFlag(bool modified)
{
    CAxiBase::SetModifiedFlag(modified);
    if (m_pMorphism) {
        m_pMorphism->SetModifiedFlag(modified);
    }
}

} // namespace svgeom
