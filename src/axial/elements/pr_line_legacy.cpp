#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/legacy/og_profile_elements.h"

// Conversions of profile lines and arcs from and into the legacy lines and arcs.

namespace svgeom {

CPrLine::CPrLine(OG::PrLine& og) : CPrElem(og) {}

void CPrLine::CopyToOg(OG::PrLine* og, OG::AxiBase* axi, OG::PrPoint* p, OG::PrPoint* q)
{
    if (!og) {
        return;
    }
    CPrElem::CopyToOg(og, axi);
    og->SetP(p);
    og->SetQ(q);
    // Attached again, now that the ends are known, so that they share the line's base.
    og->AttachAxiBase(axi);
    og->UpdateState();
}

CPrArc::CPrArc(OG::PrArc& og, CBundle& bundle) : CPrLine(og)
{
    const OG::Profile& legacy = og.GetProfile();
    m_curvature = legacy;
    m_curvature.SetBase(&bundle);
    CArray<double> values;
    CArray<int> kinds;
    CArray<double> params;
    legacy.GetData(values, kinds, params);
    m_curvature.Init(values, kinds, params);
    SetIsRadial(og.IsRadial());
    AttachBundle(&bundle);
}

void CPrArc::CopyToOg(OG::PrLine* og, OG::AxiBase* axi, OG::PrPoint* p, OG::PrPoint* q)
{
    CPrLine::CopyToOg(og, axi, p, q);
    auto* arc = dynamic_cast<OG::PrArc*>(og);
    if (!arc) {
        return;
    }
    m_curvature.CopyToOg(&arc->GetProfile(), axi);
    arc->SetIsRadial(m_bRadial);
}

} // namespace svgeom
