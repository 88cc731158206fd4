/*
 * Builds the wire frame of a sphere as full circles in one strip section: kWireFrameMeridians
 * meridians and one equator. AddArc appends each circle through m_frame, so the frame must be set
 * before the call.
 */
#include "svgeom/sectiontypes/builders/std_shape_builder.h"
#include "svgeom/foundation/base/angle_constants.h"

#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cmath>

namespace svgeom {

namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
/// The quarter turn that stands the first meridian upright.
constexpr double kQuarterTurn = 1.570796326794895;

} // namespace

void StdShapeBuilder::AddArc(double r, double a0, double sweep, int n, SegmentStripSection* section)
{
    if (!section || n < 1) {
        return;
    }
    const int p = section->GetPointCount();
    const int q = section->GetRefCount();
    // An arc of n segments needs n + 1 points and n + 2 references, the last one a separator. With
    // n = 4 on an empty section, references 0 to 4 name the points and 5 ends the strip.
    section->SetPointCount(p + n + 1, /*closed=*/false, /*rebuild=*/false);
    section->SetRefCount(q + n + 2);
    const double step = sweep / n;
    double a = a0;
    for (int k = 0; k <= n; ++k) {
        SMat point(r * std::cos(a), r * std::sin(a), 0.0);
        m_frame.ToGlobal(point);
        section->SetPoint(p + k, point);
        section->SetPointRef(q + k, p + k);
        a += step;
    }
    section->SetPointRef(q + n + 1, SegmentStripSection::kSeparator);
}

SegmentStripSection* StdShapeBuilder::CreateSphereWireFrame(double r)
{
    StdShapeBuilder builder;
    return builder.CreateSphereWireFrameCore(r);
}

SegmentStripSection* StdShapeBuilder::CreateSphereWireFrameCore(double r)
{
    // Not above the least radius, or no number at all.
    if (!(r > kMinRadius)) {
        return nullptr;
    }
    auto* section = new SegmentStripSection;
    m_frame.Reset();
    m_frame.Rotate(kQuarterTurn, kAxisY);
    for (int k = 0; k < kWireFrameMeridians; ++k) {
        AddArc(r, 0.0, 2.0 * kRulePi, kWireFrameSegments, section);
        // Each circle covers both sides of the sphere, so the meridians are spread over half a
        // turn.
        m_frame.Rotate(kRulePi / kWireFrameMeridians, kAxisX);
    }
    m_frame.Reset();
    AddArc(r, 0.0, 2.0 * kRulePi, kWireFrameSegments, section);
    m_frame.Reset();
    return section;
}

} // namespace svgeom
