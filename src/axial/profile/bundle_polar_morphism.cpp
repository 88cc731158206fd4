/*
 * Adds a scale and a rotation to the two translations and maps cross-section points at axial
 * position z: scale, turn about the origin, then shift. TransformVect leaves out the shift, and
 * TransformInverse undoes the steps in reverse order. The other methods extend those of the base
 * class to the two added profiles.
 */
#include "svgeom/axial/profile/bundle_polar_morphism.h"

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/foundation/base/angle_s1.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CBundlePolarMorphism, CBundleMorphism, kAxialSchema)

namespace {

constexpr const char* kScaleName = "Scale";
constexpr const char* kRotationName = "Rotation";

/// (u, w) turned by `angle` counter-clockwise.
void Rotate(double angle, double& u, double& w)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Both results need the old u, so the new one waits here until w is done. A quarter turn takes
    // (1, 0) to (0, 1).
    const double turnedU = c * u - s * w;
    w = s * u + c * w;
    u = turnedU;
}

} // namespace

CBundlePolarMorphism::CBundlePolarMorphism()
{
    m_profScale.SetName(kScaleName);
    m_profRotation.SetName(kRotationName);
}

CProfile& CBundlePolarMorphism::GetProfile(int i)
{
    // Indices 0 and 1 fall through to the translations. This order is also the stored order: x, y,
    // scale, rotation.
    switch (i) {
    case 2:
        return m_profScale;
    case 3:
        return m_profRotation;
    default:
        return CBundleMorphism::GetProfile(i);
    }
}

void CBundlePolarMorphism::Copy(CBundleMorphism& source)
{
    CBundleMorphism::Copy(source);
    // A source of another class supplies its translations only; scale and rotation here stay as
    // they were.
    if (auto* polar = dynamic_cast<CBundlePolarMorphism*>(&source)) {
        m_profScale.Copy(&polar->m_profScale, false);
        m_profRotation.Copy(&polar->m_profRotation, false);
    }
}

std::unique_ptr<CBundleMorphism> CBundlePolarMorphism::Create() const
{
    return std::make_unique<CBundlePolarMorphism>();
}

void CBundlePolarMorphism::Transform(double z, SMat& point)
{
    double uw[2] = {point[0], point[1]};
    Transform(z, uw);
    point[0] = uw[0];
    point[1] = uw[1];
}

void CBundlePolarMorphism::Transform(double z, C2DPoint& point)
{
    // With scale 2, a quarter turn and translation (10, 0), the point (1, 0) becomes (2, 0), then
    // (0, 2), then (10, 2).
    const double s = m_profScale.GetValAt(z, false);
    const double a = m_profRotation.GetValAt(z, false);
    double u = s * point.X();
    double w = s * point.Y();
    Rotate(a, u, w);
    point.Set(u + m_profTranslation[0].GetValAt(z, false), w + m_profTranslation[1].GetValAt(z, false));
}

void CBundlePolarMorphism::Transform(double z, double* point) const
{
    TransformVect(z, point);
    point[0] += m_profTranslation[0].GetValAt(z, false);
    point[1] += m_profTranslation[1].GetValAt(z, false);
}

void CBundlePolarMorphism::Transform(Vertex* vertex) const
{
    const SMat& p = vertex->GetPoint();
    double uw[2] = {p[0], p[1]};
    // The vertex's own third coordinate selects the position on the axis and is kept unchanged.
    Transform(p[2], uw);
    vertex->SetPoint(SMat(uw[0], uw[1], p[2]));
}

void CBundlePolarMorphism::TransformVect(double z, double* vector) const
{
    const double s = m_profScale.GetValAt(z, false);
    vector[0] *= s;
    vector[1] *= s;
    Rotate(m_profRotation.GetValAt(z, false), vector[0], vector[1]);
}

void CBundlePolarMorphism::TransformVect(double z, SMat& vector)
{
    double uw[2] = {vector[0], vector[1]};
    TransformVect(z, uw);
    vector[0] = uw[0];
    vector[1] = uw[1];
}

bool CBundlePolarMorphism::TransformInverse(double z, C2DPoint& point)
{
    const double s = m_profScale.GetValAt(z, false);
    // A scale this close to zero cannot be divided out; the point is then left untouched. The
    // absolute value lets negative scales through.
    if (std::abs(s) < kMinScale) {
        return false;
    }
    // The exact inverse of `Transform`: the translation comes off first.
    double u = point.X() - m_profTranslation[0].GetValAt(z, false);
    double w = point.Y() - m_profTranslation[1].GetValAt(z, false);
    Rotate(-m_profRotation.GetValAt(z, false), u, w);
    point.Set(u / s, w / s);
    return true;
}

void CBundlePolarMorphism::Reset()
{
    CBundleMorphism::Reset();
    m_profScale.Reset();
    // A scale of 1 is the neutral value, which leaves sizes unchanged.
    m_profScale.SetVal(1.0);
    m_profRotation.Reset();
}

void CBundlePolarMorphism::CompileProfiles(ProfileList* profiles)
{
    // Scale and rotation enter the list ahead of the translations, so a place in this list is not
    // a GetProfile index.
    m_profScale.SetEditorValRange(kEditorScaleMin, kEditorScaleMax);
    profiles->Add(&m_profScale);
    m_profRotation.SetEditorValRange(-kRulePi, kRulePi);
    profiles->Add(&m_profRotation);
    CBundleMorphism::CompileProfiles(profiles);
}

void CBundlePolarMorphism::Init()
{
    // This test must precede CBundleMorphism::Init, which sets the same flag; made afterwards, it
    // would return with scale and rotation not set up.
    if (m_bInitialised) {
        return;
    }
    CBundleMorphism::Init();
    // Only profiles that are not built yet take their defaults: a loaded, copied or split scale
    // and rotation keep their shape.
    if (!m_profScale.IsInitOK()) {
        m_profScale.SetVal(1.0);
    }
    if (!m_profRotation.IsInitOK()) {
        m_profRotation.SetValueType(eScalarS1);
        m_profRotation.Init();
    }
    m_profScale.Init();
    m_profScale.SetName(kScaleName);
    m_profRotation.SetName(kRotationName);
}

CArchive& operator>>(CArchive& ar, CBundlePolarMorphism*& morphism)
{
    morphism = static_cast<CBundlePolarMorphism*>(ar.ReadObject(RUNTIME_CLASS(CBundlePolarMorphism)));
    return ar;
}

} // namespace svgeom
