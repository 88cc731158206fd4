/*
 * Carries a profile point over from its legacy counterpart and back: regularity, singularity flags
 * and the profile functions, whose number the legacy kProfileCount fixes. Coming in, the bundle is
 * attached before the functions are filled from the legacy arrays; going out, the caller supplies
 * the legacy base.
 */
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/legacy/og_profile_elements.h"

// Conversions of a profile point from and into the legacy profile point.

namespace svgeom {

CPrPoint::CPrPoint(OG::PrPoint& og, CBundle& bundle) : CPrElem(og)
{
    Contstruct();
    m_cRegularity = og.GetRegularity();
    const OG::Profile* legacy = og.GetProfiles();
    for (int i = 0; i < OG::PrPoint::kProfileCount; ++i) {
        m_profiles[i] = legacy[i];
    }
    m_arrSing.assign(og.GetSingularityFlags().begin(), og.GetSingularityFlags().end());
    AttachBundle(&bundle);
    // A second pass over the same functions, run once the bundle is attached: each is filled again
    // from the values, kinds and parameters read out of its legacy twin.
    for (int i = 0; i < OG::PrPoint::kProfileCount; ++i) {
        CArray<double> values;
        CArray<int> kinds;
        CArray<double> params;
        legacy[i].GetData(values, kinds, params);
        m_profiles[i].Init(values, kinds, params);
    }
}

void CPrPoint::CopyToOg(OG::PrPoint* og, OG::AxiBase* axi)
{
    if (!og) {
        return;
    }
    CPrElem::CopyToOg(og, axi);
    OG::Profile* legacy = og->GetProfiles();
    for (int i = 0; i < OG::PrPoint::kProfileCount; ++i) {
        m_profiles[i].CopyToOg(&legacy[i], axi);
    }
    og->SetRegularity(m_cRegularity);
    og->GetSingularityFlags().assign(m_arrSing.begin(), m_arrSing.end());
}

} // namespace svgeom
