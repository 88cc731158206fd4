// The bundle's morphism and the profile's points of the last build that succeeded, for a refused
// edit to go back to.

#include "svgeom/axial/elements/pr_point.h"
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

/// The two coordinate functions of every point of the profile, point by point.
std::vector<CProfile*> FunctionsOf(const PrLineStrip& strip)
{
    std::vector<CProfile*> functions;
    for (int i = 0; i < strip.GetConnectorCount(); ++i) {
        if (CPrPoint* point = strip.GetConnector(i)) {
            functions.push_back(&point->GetProfile(0));
            functions.push_back(&point->GetProfile(1));
        }
    }
    return functions;
}

/// Hands each function of `functions` its values now and those noted for it (`noted`, one a
/// function) to `put`, which puts back what it takes and answers whether it changed the function;
/// false when the two lists do not match, else whether any function changed.
template <class Noted, class Put>
bool PutBackEach(const std::vector<CProfile*>& functions, const std::vector<Noted>& noted, Put&& put)
{
    if (functions.size() != noted.size()) {
        return false;
    }
    bool restored = false;
    for (std::size_t i = 0; i < functions.size(); ++i) {
        Noted now;
        functions[i]->GetData(now.values, now.kinds, now.curvatures);
        restored = put(*functions[i], now, noted[i]) || restored;
    }
    return restored;
}

} // namespace

std::vector<C3DSection::FunctionValues> C3DSection::NoteFunctions(const std::vector<CProfile*>& functions)
{
    std::vector<FunctionValues> noted;
    for (const CProfile* function : functions) {
        FunctionValues& saved = noted.emplace_back();
        function->GetData(saved.values, saved.kinds, saved.curvatures);
    }
    return noted;
}

bool C3DSection::PutBackFunctions(const std::vector<CProfile*>& functions, const std::vector<FunctionValues>& noted)
{
    return PutBackEach(functions, noted, [](CProfile& function, const FunctionValues& now, const FunctionValues& was) {
        return !(now == was) && function.Init(was.values, was.kinds, was.curvatures);
    });
}

void C3DSection::RememberMorphism()
{
    m_builtMorphism = NoteFunctions(FunctionsOf(m_bundle.GetMorphism()));
}

bool C3DSection::RestoreMorphism()
{
    const bool restored = PutBackFunctions(FunctionsOf(m_bundle.GetMorphism()), m_builtMorphism);
    if (restored) {
        m_bundle.GetMorphism()->m_bModified = true;
    }
    return restored;
}

void C3DSection::RememberProfilePoints()
{
    m_builtProfilePoints = NoteFunctions(FunctionsOf(m_strip));
}

bool C3DSection::RestoreProfilePoints()
{
    return PutBackEach(FunctionsOf(m_strip), m_builtProfilePoints,
                       [](CProfile& function, const FunctionValues& now, const FunctionValues& built) {
                           // Only the values go back, so that the cells' hold on the functions and the
                           // states a host pushed stay; a function whose pieces changed since keeps its own.
                           if (now.kinds != built.kinds || now.values.size() != built.values.size()) {
                               return false;
                           }
                           bool restored = false;
                           for (int k = 0; k < static_cast<int>(built.values.size()); ++k) {
                               restored = function.SetValAtKnot(k, built.values[k]) || restored;
                           }
                           return restored;
                       });
}

} // namespace svgeom
