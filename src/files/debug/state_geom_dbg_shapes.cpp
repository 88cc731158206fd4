// Circles, segments and planes of the math library as display sections of the debug channel.

#include "svgeom/files/debug/state_geom_dbg.h"

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <cmath>

namespace svgeom {

namespace {

/// A circle is drawn as this many pieces, its first point repeated at the end.
constexpr int kCirclePieces = 36;
/// The normal of a plane's dump is this many times the plane's size.
constexpr double kPlaneNormalLength = 3.0;
constexpr int kThinLine = 1;
constexpr int kSegmentLine = 2;

/// A frame at `origin` whose axis 2 runs along `axis`.
MFrame FrameAlong(const SMat& origin, const SMat& axis)
{
    MFrame frame;
    frame.SetOrigin(origin);
    frame.SetAxisRand(2, axis, -1);
    return frame;
}

// The caller owns the strip returned and must set all `points` points before calling
// `UpdateState`.
SegmentStripSection* NewHiddenFrameStrip(int points, int lineWidth)
{
    auto* section = new SegmentStripSection();
    section->SetFrameFlag(/*on=*/false, /*skip=*/false);
    section->SetArraySize(points);
    section->SetLineWidth(lineWidth);
    return section;
}

// The points lie in the local plane of axes 0 and 1 around the origin; the frame set at the end
// carries them to `centre` and turns axis 2 onto `normal`.
SegmentStripSection* CreateCircleDump(const SMat& centre, const SMat& normal, double radius)
{
    SegmentStripSection* section = NewHiddenFrameStrip(kCirclePieces + 1, kThinLine);
    // The bound is inclusive, giving 37 points 10 degrees apart. Index 9 lies at 90 degrees, (0,
    // radius), and index 36 falls on the start again, which is why the strip is not marked closed.
    for (int i = 0; i <= kCirclePieces; ++i) {
        const double t = i * 2.0 * kRulePi / kCirclePieces;
        section->SetPoint(i, radius * std::cos(t), radius * std::sin(t), 0.0);
    }
    section->UpdateState(/*closed=*/false);
    section->SetPointColor(0, 0.0F, 1.0F, 1.0F);
    section->SetFrame(FrameAlong(centre, normal));
    return section;
}

// The segment is laid along local axis 2, from 0 to `length`, and the frame brings it into place.
// Its colours show the direction: red at the start, blue at the end.
SegmentStripSection* CreateSegmentDump(const SMat& start, const SMat& direction, double length)
{
    SegmentStripSection* section = NewHiddenFrameStrip(2, kThinLine);
    section->SetPoint(0, 0.0, 0.0, 0.0);
    section->SetPoint(1, 0.0, 0.0, length);
    section->UpdateState(/*closed=*/false);
    section->SetColorPerVtx(true);
    section->SetPointColor(0, 1.0F, 0.0F, 0.0F);
    section->SetPointColor(1, 0.0F, 0.0F, 1.0F);
    section->SetFrame(FrameAlong(start, direction));
    return section;
}

} // namespace

SegmentStripSection* StateGeomDbg::CreateDump(const Circle& circle)
{
    return CreateCircleDump(circle.GetOrigin(), circle.GetDirection(), circle.GetRadius());
}

SegmentStripSection* StateGeomDbg::CreateDump(const Segment& segment)
{
    return CreateSegmentDump(segment.GetP(), segment.GetDirection(), segment.GetLength());
}

// Shows the plane as a circle of radius `size` with its normal as a child section. With a size of
// 2 the circle has radius 2 and the normal is 6 long.
SegmentStripSection* StateGeomDbg::CreateDump(const Plane& plane, double size)
{
    SegmentStripSection* circle = CreateCircleDump(plane.GetOrigin(), plane.GetNormal(), size);
    SegmentStripSection* normal = CreateSegmentDump(plane.GetOrigin(), plane.GetNormal(), kPlaneNormalLength * size);
    // A child that was accepted belongs to the circle from here on. One that was refused is still
    // owned here and is released, and the circle is returned without it.
    if (!circle->AddChild(normal, -1)) {
        normal->Release();
    }
    return circle;
}

// Returns null when the frame gives no dump object or when that object is not a section; in the
// second case its reference is dropped first.
Section* StateGeomDbg::CreateDump(const MFrame& frame, double size)
{
    IUnknown* object = frame.CreateDump(size);
    if (!object) {
        return nullptr;
    }
    // The object's reference becomes the caller's reference to its section.
    Section* section = ObjectFromInterfaceAs<Section>(object);
    if (!section) {
        object->Release();
    }
    return section;
}

// Takes over the caller's reference to `section`: the stream adds its own during `Dump`, and the
// Release at the end gives up the one passed in. The caller must not use the section afterwards
// unless it holds another reference.
void StateGeomDbg::DumpTransientShape(SegmentStripSection* section, const char* name, DumpKey key)
{
    section->SetFrameFlag(/*on=*/false, /*skip=*/false);
    section->SetName(name);
    Dump(key, section, /*dumpNow=*/true, /*transient=*/true);
    section->Release();
}

void StateGeomDbg::Dump(const Circle& circle)
{
    // The shape's address is the key, so dumping the same circle again replaces its earlier
    // picture instead of adding a second one. A different circle later placed at that address
    // shares the key.
    DumpTransientShape(CreateDump(circle), "Circle", reinterpret_cast<DumpKey>(&circle));
}

void StateGeomDbg::Dump(const Segment& segment)
{
    DumpTransientShape(CreateDump(segment), "Segment", reinterpret_cast<DumpKey>(&segment));
}

void StateGeomDbg::Dp(const Plane& plane, double size)
{
    DumpTransientShape(CreateDump(plane, size), "Plane", reinterpret_cast<DumpKey>(&plane));
}

// The points are used as given, with no frame set. Key 0 means that no earlier section is looked
// up or replaced, so repeated calls add up, and nothing is written until a later dump writes the
// stream.
void StateGeomDbg::DumpSegment(const SMat& p, const SMat& q)
{
    SegmentStripSection* section = NewHiddenFrameStrip(2, kSegmentLine);
    section->SetPoint(0, p);
    section->SetPoint(1, q);
    section->UpdateState(/*closed=*/false);
    section->SetPointColor(0, 1.0F, 0.0F, 0.0F);
    GLColorSet& colors = section->GetColorSet();
    colors.SetColor(1.0F, 0.0F, 0.0F, GLColorSet::eColorMaterial);
    colors.SetColor(1.0F, 0.0F, 0.0F, GLColorSet::eColorCurrent);
    section->SetName("Segment");
    Dump(0, section, /*dumpNow=*/false, /*transient=*/true);
    section->Release();
}

} // namespace svgeom
