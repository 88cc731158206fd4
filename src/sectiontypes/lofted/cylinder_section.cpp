/*
 * Sets up a lofted section as a cylinder, with the default radius kept in the base and a second
 * size kept here. InitDefaultGeometry hands the profile settings to the base, then turns the arcs
 * it finds in the strip into radial ones of that radius.
 */
#include "svgeom/sectiontypes/lofted/cylinder_section.h"

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/core/geom_schema.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CCylindSect, C3DSection, C3DSection::kClassSchema)

namespace {

constexpr int kCylinderLineCount = 1;
constexpr const char* kCylinderElemClass = "CPrLine";
/// The cylinder's profile point is a crease.
constexpr char kCylinderRegularity = '0';

} // namespace

CCylindSect::CCylindSect() = default;

CCylindSect::CCylindSect(double radius, double size2) : m_dSize2(size2)
{
    SetDefaultR(radius);
}

CCylindSect::~CCylindSect() = default;

void CCylindSect::Serialize(CArchive& ar)
{
    C3DSection::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_dSize2;
    } else {
        geomUpdateCurSchema(ar);
        ar >> m_dSize2;
    }
}

// Each size must reach kMinSize, the bundle's length included; a NaN fails its comparison and so
// counts as invalid.
bool CCylindSect::IsValid() const
{
    return m_dSize2 >= kMinSize && m_dDefRadius >= kMinSize && m_bundle.GetLength() >= kMinSize;
}

int CCylindSect::InitDefaultGeometry()
{
    m_bundle.Init(0.0, kAxisLength, 1);
    SetDefaultLineCount(kCylinderLineCount);
    SetDefaultPrLineClass(kCylinderElemClass);
    SetRegularity(kCylinderRegularity);
    // The settings above must be in place before the base sets up its geometry, and the loop below
    // needs the strip as the base leaves it.
    C3DSection::InitDefaultGeometry();
    for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
        // Elements of other classes fail the cast and stay as they are.
        if (auto* arc = dynamic_cast<CPrArc*>(m_strip.GetNext(pos))) {
            arc->SetIsRadial(true);
            arc->GetCurvature().SetVal(m_dDefRadius);
        }
    }
    return 1;
}

} // namespace svgeom
