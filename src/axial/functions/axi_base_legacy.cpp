/*
 * Carries axial bases between the legacy OG structures and the present classes. Construction
 * copies each legacy knot into a newly allocated one that the base owns, and CopyToOg writes value
 * and regularity back. A bundle adds nothing and relies on its base class in both directions.
 */
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_knot.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/foundation/legacy/og_axial.h"
#include "svgeom/foundation/legacy/og_entity.h"

// Conversions of the axial base from and into the legacy axial base.

namespace svgeom {

CAxiKnot::CAxiKnot(const OG::AxiKnot& legacy) : m_cRegularity(legacy.regularity), m_dValue(legacy.value) {}

CAxiBase::CAxiBase(OG::Entity& entity)
{
    SetSize(kInitialSlots, kGrowBy);
    auto* geometry = dynamic_cast<OG::S3DGeometry*>(entity.GetGeometry());
    // An entity without 3D geometry gives a base with its initial slots but no knots.
    if (!geometry) {
        return;
    }
    const OG::AxiBase& legacy = geometry->GetAxiBase();
    for (const OG::AxiKnot& knot : legacy.GetKnots()) {
        Add(new CAxiKnot(knot));
    }
    m_dCurPosn = legacy.GetCurPosn();
}

void CAxiBase::CopyToOg(OG::AxiBase* target) const
{
    if (!target) {
        return;
    }
    std::vector<OG::AxiKnot>& knots = target->GetKnots();
    // The target's knots are replaced, while its current position is left as it was.
    knots.clear();
    for (int i = 0; i < GetValidCount(); ++i) {
        if (const CAxiKnot* knot = GetAt(i)) {
            knots.push_back(OG::AxiKnot{knot->GetValue(), knot->GetRegularity()});
        }
    }
}

CBundle::CBundle(OG::Entity& entity) : CAxiBase(entity) {}

void CBundle::CopyToOg(OG::AxiBase* target) const
{
    CAxiBase::CopyToOg(target);
}

} // namespace svgeom
