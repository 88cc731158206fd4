// The bundle's morphism of the last build that succeeded, for a refused edit to go back to.

#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <vector>

namespace svgeom {

namespace {

/// The functions of the axis that a morphism holds: the two translations and, for a polar one,
/// the scale and the rotation; none without a morphism.
std::vector<CProfile*> FunctionsOf(CBundleMorphism* morphism)
{
    if (!morphism) {
        return {};
    }
    std::vector<CProfile*> functions{&morphism->GetTranslation(0), &morphism->GetTranslation(1)};
    if (auto* polar = dynamic_cast<CBundlePolarMorphism*>(morphism)) {
        functions.push_back(&polar->m_profScale);
        functions.push_back(&polar->m_profRotation);
    }
    return functions;
}

} // namespace

void C3DSection::RememberMorphism()
{
    m_builtMorphism.clear();
    for (const CProfile* function : FunctionsOf(m_bundle.GetMorphism())) {
        FunctionValues& saved = m_builtMorphism.emplace_back();
        function->GetData(saved.values, saved.kinds, saved.curvatures);
    }
}

bool C3DSection::RestoreMorphism()
{
    const std::vector<CProfile*> functions = FunctionsOf(m_bundle.GetMorphism());
    if (functions.size() != m_builtMorphism.size()) {
        return false;
    }
    bool restored = false;
    for (std::size_t i = 0; i < functions.size(); ++i) {
        FunctionValues now;
        functions[i]->GetData(now.values, now.kinds, now.curvatures);
        const FunctionValues& built = m_builtMorphism[i];
        // A function whose knots changed since cannot take the old values, and keeps its own.
        if (!(now == built) && functions[i]->Init(built.values, built.kinds, built.curvatures)) {
            restored = true;
        }
    }
    if (restored) {
        m_bundle.GetMorphism()->m_bModified = true;
    }
    return restored;
}

} // namespace svgeom
