#pragma once
/// The axial base of a sweep together with the morphism that carries the cross-section along it.
/// A bundle publishes itself and its morphism in the global state when it is initialised.

#include "bundle_morphism.h"
#include "svgeom/axial/functions/axi_base.h"

#include <memory>

namespace svgeom {

class CBundle : public CAxiBase
{
public:
    /// The angle that the default geometry gives the rotation at position 1.
    static constexpr double kDefaultRotation = 0.25 * kRulePi;

    CBundle() = default;
    /// The axial base of a legacy entity (`CAxiBase(OG::Entity&)`).
    explicit CBundle(OG::Entity& entity);
    /// Only the axial base goes to the legacy form.
    void CopyToOg(OG::AxiBase* target) const;
    ~CBundle() override;

    void Serialize(CArchive& ar) override;
    /// The base first, then every profile of the morphism is broken at the new knot.
    void InsertNewKnot(int k, double x) override;
    /// Moves the part from x on, knot k becoming the first, into `other`, with a morphism of the
    /// same class.
    virtual void Split(double x, int k, CBundle& other);

    void Copy(CBundle& other);
    void EnableMorphism(bool enable) { m_bTransform = enable; }
    bool IsTransformEnabled() const { return m_bTransform; }
    std::size_t GetStorageSizeUpperEstim() const;
    void Init(double first, double length, int n);
    /// Makes this bundle current and, with the transformation on, its morphism (a polar one when
    /// it has none); the flag is not used.
    void Init(bool unused);
    /// Knots 0 and 10, the rotation a quarter turn at 1; answers 1.
    int InitDefaultGeometry();
    /// The element "Bnd" around the knots; false when the knots read are refused.
    bool PersistXML(PCEx& pc);
    void SetModifiedFlag(bool modified);
    CBundleMorphism* GetMorphism() const { return m_pMorphism.get(); }

    std::unique_ptr<CBundleMorphism> m_pMorphism;
    bool m_bTransform = false;
};

} // namespace svgeom
