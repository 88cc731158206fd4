// Whether a lofted section's geometry can make a solid: its axis rises from knot to knot, and the
// cross-sections of a closed profile are loops that neither cross nor touch themselves. Where an
// end is covered they run counter-clockwise as well: the walls face the way the profile runs, and
// a cap faces outward at its end of the axis. Cross-sections are looked at on every knot and
// halfway between. The first build of a solid is held to be closed as its rebuilds are.

#include "c3d_section_scopes.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/geo2d/lines/line_outline.h"
#include "svgeom/foundation/geo2d/polyline_faults.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"

#include <memory>
#include <vector>

namespace svgeom {

namespace {

constexpr const char* kFaultAxis = "The knots of a lofted section's axis must rise from one to the next";
constexpr const char* kFaultCrossing = "The profile of a lofted section crosses or touches itself";
constexpr const char* kFaultClockwise = "The profile of a lofted section runs clockwise";

using Outline = std::vector<C2DPoint>;

/// The corners of the cross-sections of the profile's elements at `position`, in profile order.
Outline OutlineAt(const PrLineStrip& strip, double position)
{
    Outline outline;
    for (int i = 0; i < strip.GetCount(); ++i) {
        const CPrLine* element = strip.GetElement(i);
        const std::unique_ptr<CMLine> cross(element ? element->CreateCrossection(position, eLineCreateOwnedEnds)
                                                    : nullptr);
        if (cross) {
            AppendOutline(*cross, outline);
        }
    }
    return outline;
}

/// Why the cross-section at `position` is no loop to fill, one that runs clockwise included when
/// `counterClockwise`; null when it is one. A cross-section that has shrunk to less than three
/// corners is an apex and passes.
const char* LoopFault(const PrLineStrip& strip, double position, bool counterClockwise)
{
    const Outline outline = OutlineAt(strip, position);
    const double tolerance = TouchingTolerance(outline, kOutlineTouchingShare);
    const Outline loop = WithoutRepeats(outline, /*loop=*/true, tolerance);
    if (loop.size() < 3) {
        return nullptr;
    }
    if (CrossesOrTouches(loop, /*loop=*/true, tolerance)) {
        return kFaultCrossing;
    }
    return !counterClockwise || SignedArea(loop) > 0.0 ? nullptr : kFaultClockwise;
}

} // namespace

std::string C3DSection::SolidGeometryFault()
{
    if (m_bIsLine || m_strip.GetCount() == 0) {
        return {};
    }
    const int knots = m_bundle.GetValidCount();
    for (int i = 1; i < knots; ++i) {
        if (!(m_bundle.GetKnotValue(i) > m_bundle.GetKnotValue(i - 1))) {
            return kFaultAxis;
        }
    }
    if (!m_strip.IsClosed()) {
        return {};
    }
    // A tube open at both ends may face inward, as its profile runs.
    const bool capped = m_bCoverEdge[kStartEnd] || m_bCoverEdge[kEndEnd];
    CurrentSectionScope current(*this, /*active=*/true);
    for (int i = 0; i < knots; ++i) {
        const double knot = m_bundle.GetKnotValue(i);
        const char* fault = LoopFault(m_strip, knot, capped);
        if (!fault && i + 1 < knots) {
            fault = LoopFault(m_strip, 0.5 * (knot + m_bundle.GetKnotValue(i + 1)), capped);
        }
        if (fault) {
            return fault;
        }
    }
    return {};
}

void C3DSection::CheckSolidGeometry()
{
    if (const std::string fault = SolidGeometryFault(); !fault.empty()) {
        throw GeometryException(GeometryException::eInvalidGeometry, fault, "C3DSection", "CheckSolidGeometry");
    }
}

void C3DSection::CheckFirstBuildClosed()
{
    // A mesh that the build merged was held by `CheckSolidClosed` already.
    if (m_bIsLine || !IsClosedSurface() || (GetMeshPtr() && !GetMeshPtr()->IsEmpty())) {
        return;
    }
    const Mesh* mesh = GetMesh();
    const bool open = !mesh || mesh->IsEmpty() || CountOpenEdges(*mesh) > 0;
    // The host's first request merges again, as it would have without the test.
    EmptyOwnMesh();
    if (open) {
        throw GeometryException(kMsgOpenSolid, "C3DSection", "InitEx");
    }
}

} // namespace svgeom
