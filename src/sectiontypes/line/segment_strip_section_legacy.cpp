/*
 * Carries a polyline between the legacy entity and this section. PointArraySection takes its share
 * of the entity first, then this code handles the reference list, and the constructor also reads
 * the line style.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_point_array.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

// Conversions of a polyline from and into the legacy object model.

namespace svgeom {

SegmentStripSection::SegmentStripSection(OG::Entity& legacy) : PointArraySection(legacy)
{
    Construct();
    // The cast gives null for a missing or different geometry, and the section then takes no
    // references from the entity.
    if (auto* geometry = dynamic_cast<OG::SegmentStripGeometry*>(legacy.GetGeometry())) {
        const std::vector<std::int32_t>& references = geometry->GetReferences();
        m_references.insert(m_references.end(), references.begin(), references.end());
    }
    if (const auto* style = dynamic_cast<const OG::LineStyle*>(legacy.GetAppearance())) {
        m_nLineWidth = static_cast<std::int32_t>(style->GetWidth());
        m_bStipple = style->IsStipple();
        m_nStipplePattern = style->GetStipplePattern();
        m_nStippleFactor = style->GetStippleFactor();
    }
}

void SegmentStripSection::Copy(OG::ModelItem* /*legacy*/) {}

void SegmentStripSection::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    PointArraySection::CopyTo(legacy);
    if (auto* geometry = dynamic_cast<OG::SegmentStripGeometry*>(legacy->GetGeometry())) {
        // The assignment replaces the geometry's whole list, unlike the constructor, which appends
        // to its own.
        geometry->GetReferences() = m_references;
    }
}

OG::Entity* SegmentStripSection::CloneOG()
{
    // The caller owns the returned entity.
    auto* legacy = new OG::Entity(OG::kSegmentStripType);
    CopyTo(legacy);
    return legacy;
}

} // namespace svgeom
