#pragma once
/// How the cross-section of a lofted section moves along its axis: profiles over the bundle's
/// knots that give, at every axial position z, the displacement of the cross-section in its plane.
/// The plain morphism carries its two translation profiles but leaves points as they are; the
/// polar morphism (`CBundlePolarMorphism`) adds scale and rotation and transforms.

#include "profile.h"
#include "svgeom/foundation/math/smat.h"

#include <array>
#include <memory>

namespace svgeom {

class Vertex;

class CBundleMorphism : public CObject
{
    SVGEOM_DECLARE_SERIAL(CBundleMorphism)

public:
    using ProfileList = CTypedPtrArray<CObArray, CProfile*>;

    CBundleMorphism();
    CBundleMorphism(const CBundleMorphism&) = delete;
    CBundleMorphism& operator=(const CBundleMorphism&) = delete;

    void Serialize(CArchive& ar) override;
    virtual std::size_t GetStorageSizeUpperEstim() const;
    /// A new morphism of the same class with the same profiles.
    virtual std::unique_ptr<CBundleMorphism> Replicate();
    /// Takes the source's base and profiles.
    virtual void Copy(CBundleMorphism& source);
    virtual void SetBase(CAxiBase* base);
    /// Moves the part of every profile from knot k on into the same profile of `other`.
    virtual void Split(double x, int k, CBundleMorphism* other);
    /// A new empty morphism of the same class.
    virtual std::unique_ptr<CBundleMorphism> Create() const;
    virtual void Transform(double z, SMat& point) {}
    virtual void Transform(double z, C2DPoint& point) {}
    virtual void Transform(double z, double* point) const {}
    virtual void Transform(Vertex* vertex) const {}
    /// Breaks every profile where a knot at x becomes knot k; the shape stays.
    virtual void InsertNewKnot(int k, double x);
    virtual bool IsModified() const;
    virtual bool IsModified(int i, bool point) const;
    virtual void Reset();
    virtual void SetModifiedFlag(bool modified);
    virtual void TransformVect(double z, double* vector) const {}
    virtual void TransformVect(double z, SMat& vector) {}
    /// Appends the profiles that an editor shows, in its order.
    virtual void CompileProfiles(ProfileList* profiles);
    /// Once, after `SetBase`: builds the profiles that are not built yet as their defaults.
    virtual void Init();

    /// Every built profile has one piece per knot interval of the base.
    bool AgreesWithBase() const;
    CAxiBase* GetBase() const { return m_pBase; }
    bool IsInitialised() const { return m_bInitialised; }
    CProfile& GetTranslation(int axis) { return m_profTranslation[axis]; }
    const CProfile& GetTranslation(int axis) const { return m_profTranslation[axis]; }

    std::array<CProfile, 2> m_profTranslation;
    bool m_bInitialised = false;
    bool m_bModified = false;
    CAxiBase* m_pBase = nullptr;

protected:
    /// The profiles in stored order, the translations first.
    virtual int GetProfileCount() const { return 2; }
    virtual CProfile& GetProfile(int i);
    const CProfile& GetProfile(int i) const { return const_cast<CBundleMorphism*>(this)->GetProfile(i); }
};

CArchive& operator>>(CArchive& ar, CBundleMorphism*& morphism);

} // namespace svgeom
