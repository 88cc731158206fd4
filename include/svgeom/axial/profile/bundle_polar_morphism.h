#pragma once
/// The morphism that transforms: at axial position z a cross-section point is scaled by
/// Scale(z), rotated by Rotation(z) and moved by the translations, in that order.

#include "bundle_morphism.h"

namespace svgeom {

class CBundlePolarMorphism : public CBundleMorphism
{
    SVGEOM_DECLARE_SERIAL(CBundlePolarMorphism)

public:
    // Storing, copying state, splitting and breaking reach the scale and the rotation through
    // `GetProfile`.
    /// A scale closer to 0 than this has no inverse.
    static constexpr double kMinScale = 1e-10;
    /// The editor ranges of the scale and the rotation.
    static constexpr double kEditorScaleMin = 0.01;
    static constexpr double kEditorScaleMax = 3.0;

    CBundlePolarMorphism();

    void Copy(CBundleMorphism& source) override;
    std::unique_ptr<CBundleMorphism> Create() const override;
    void Transform(double z, SMat& point) override;
    void Transform(double z, C2DPoint& point) override;
    void Transform(double z, double* point) const override;
    void Transform(Vertex* vertex) const override;
    void Reset() override;
    void TransformVect(double z, double* vector) const override;
    void TransformVect(double z, SMat& vector) override;
    void CompileProfiles(ProfileList* profiles) override;
    void Init() override;
    /// Undoes `Transform`: false, and the point unchanged, for a scale within 1e-10 of 0.
    bool TransformInverse(double z, C2DPoint& point);

    CProfile m_profScale;
    CProfile m_profRotation;

protected:
    int GetProfileCount() const override { return 4; }
    CProfile& GetProfile(int i) override;
};

CArchive& operator>>(CArchive& ar, CBundlePolarMorphism*& morphism);

} // namespace svgeom
