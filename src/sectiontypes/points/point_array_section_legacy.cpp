/*
 * Carries a point cloud over from and into a legacy entity: points, colours, the per-vertex flag
 * and the point size. The constructor and Copy read from the legacy side, while CopyTo writes to
 * it and serves CloneOG as well. In both directions the base Section handles its share first, and
 * the geometry is touched only if it really is a point array.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_point_array.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

// Conversions of a point cloud from and into the legacy object model.

namespace svgeom {

namespace {

/// Where a legacy entity keeps the point size.
constexpr const char* kAppearanceGroup = "Appearance";
constexpr const char* kPointSizeProperty = "PointSize";

OG::PointArrayGeometry* PointGeometryOf(OG::GeometricItem& legacy)
{
    return dynamic_cast<OG::PointArrayGeometry*>(legacy.GetGeometry());
}

} // namespace

PointArraySection::PointArraySection(OG::Entity& legacy) : Section(legacy)
{
    Construct();
    if (const OG::PointArrayGeometry* geometry = PointGeometryOf(legacy)) {
        for (int i = 0; i < geometry->GetPointCount(); ++i) {
            m_points.emplace_back(geometry->GetPoint(i).v);
        }
        m_bColorPerVertex = geometry->IsColorPerVertex();
        // Colours are taken over just in per-vertex mode, one for each point. The alpha value is
        // kept here, whereas Copy passes on three components.
        if (m_bColorPerVertex) {
            for (int i = 0; i < geometry->GetPointCount(); ++i) {
                const OG::Color c = geometry->GetPointColor(i);
                m_colors.emplace_back(c.r, c.g, c.b, c.a);
            }
        }
    }
    if (const auto* style = dynamic_cast<const OG::StyleBase*>(legacy.GetAppearance())) {
        m_nPointSize = static_cast<std::int32_t>(style->GetPointSize());
    }
}

void PointArraySection::Copy(OG::ModelItem* legacy)
{
    Section::Copy(legacy);
    auto* entity = dynamic_cast<OG::Entity*>(legacy);
    // An entity of another kind still gives its base attributes, which were copied above; the
    // points, colours and size then stay as they are.
    if (!entity || entity->GetGeometryType() != OG::kPointArrayType) {
        return;
    }
    if (const OG::PointArrayGeometry* geometry = PointGeometryOf(*entity)) {
        SetPointCount(geometry->GetPointCount());
        for (int i = 0; i < geometry->GetPointCount(); ++i) {
            m_points[static_cast<std::size_t>(i)] = SMat(geometry->GetPoint(i).v);
        }
        // The flag is set before the loop because the loop runs over the section's own colour
        // count, not over the geometry's point count.
        SetColorPerVtx(geometry->IsColorPerVertex());
        for (int i = 0; i < GetColorCount(); ++i) {
            const OG::Color c = geometry->GetPointColor(i);
            SetPointColor(i, c.r, c.g, c.b);
        }
    }
    // The present size serves as the fallback, so an entity without this property leaves it
    // unchanged.
    m_nPointSize = entity->GetIntProperty(kAppearanceGroup, kPointSizeProperty, m_nPointSize);
}

void PointArraySection::CopyTo(OG::Entity* legacy)
{
    if (!legacy) {
        return;
    }
    Section::CopyTo(legacy);
    if (OG::PointArrayGeometry* geometry = PointGeometryOf(*legacy)) {
        // The legacy array gets its size first, because the points are then set by index.
        geometry->SetPointCount(GetPointCount());
        for (int i = 0; i < GetPointCount(); ++i) {
            OG::Vector point;
            m_points[static_cast<std::size_t>(i)].CopyTo(point);
            geometry->SetPoint(i, point);
        }
        geometry->SetColorPerVertex(m_bColorPerVertex);
        for (int i = 0; i < GetColorCount(); ++i) {
            const GLColor& c = m_colors[static_cast<std::size_t>(i)];
            // The legacy colour is written as fully opaque, whatever alpha the section's colour
            // holds.
            geometry->SetPointColor(i, OG::Color{c.R(), c.G(), c.B(), 1.0F});
        }
    }
    legacy->SetIntProperty(kAppearanceGroup, kPointSizeProperty, m_nPointSize);
}

OG::Entity* PointArraySection::CloneOG()
{
    // The caller receives a newly allocated entity, and this section keeps no pointer to it.
    auto* legacy = new OG::Entity(OG::kPointArrayType);
    CopyTo(legacy);
    return legacy;
}

} // namespace svgeom
