/*
 * Builds a section from a legacy entity and writes one back into such an entity, the base class
 * handling its share first and the strip converting profile and range. Geometry of another class
 * is passed over by the casts.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_revolution.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

// Conversions of a surface of revolution from and into the legacy object model.

namespace svgeom {

CSectSOR::CSectSOR(OG::Entity& legacy) : Section2D(legacy), m_strip(legacy.GetGeometry())
{
    Construct();
    if (const auto* geometry = dynamic_cast<const OG::SORGeometry*>(legacy.GetGeometry())) {
        m_bDrawSide = geometry->IsDrawSide();
    }
}

void CSectSOR::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    Section2D::CopyTo(legacy);
    if (auto* geometry = dynamic_cast<OG::SORGeometry*>(legacy->GetGeometry())) {
        m_strip.CopyToOg(&geometry->GetLineStrip());
        OG::RangeS1 range;
        m_strip.CopyToOg(&range);
        geometry->SetBegin(range.begin);
        geometry->SetEnd(range.end);
    }
}

// The new entity belongs to the caller.
OG::Entity* CSectSOR::CloneOG()
{
    auto* legacy = new OG::Entity(OG::kRevolutionType);
    CopyTo(legacy);
    return legacy;
}

} // namespace svgeom
