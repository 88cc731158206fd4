#pragma once
/// Translation by a vector: instance i is shifted by i times the vector, in section coordinates.
/// Directions are not changed, and moving the section does not move the symmetry.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/sections/items/location_interface.h"
#include "symmetry.h"

namespace svgeom {

class TranslationSymmetry : public Symmetry
{
    SVGEOM_DECLARE_SERIAL(TranslationSymmetry)
public:
    TranslationSymmetry();
    TranslationSymmetry(const TranslationSymmetry& other);
    TranslationSymmetry& operator=(const TranslationSymmetry& other);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Apply(MFrame& frame) override;
    /// Translates the frame only; tells nobody.
    void ApplyLoc(MFrame& frame) const;
    const char* GetName() const override { return "Translation"; }
    void GetInstanceFrame(int instance, MFrame& frame) override;
    ESymmType GetType() const override { return eSymmTranslation; }
    void GetType(char* name) const override;
    void ToPower(double power) override { m_vTranslation *= power; }
    Symmetry* Replicate() const override;
    void Move(SMat& point) override { point += m_vTranslation; }
    using Symmetry::Copy;
    using Symmetry::CopyTo;
    void Copy(OG::SymmetryOg* legacy) override;
    void CopyTo(OG::SymmetryOg* legacy) override;
    OG::SymmetryOg* CloneOG() override;

    const SMat& GetTranslation() const { return m_vTranslation; }
    void SetTranslation(const SMat& v) { m_vTranslation = v; }

    /// The base body, then the vector.
    void Serialize(CArchive& ar) override;

private:
    /// The translation vector.
    using XLocation = LocationPart<TranslationSymmetry>;
    friend class InterfacePart<TranslationSymmetry, ILocation>;
    friend XLocation;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XLocation m_xLocation{this};

    SMat m_vTranslation = SMat(0.0, 1.0, 0.0);
};

} // namespace svgeom
