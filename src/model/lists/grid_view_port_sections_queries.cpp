/*
 * Answers from the grid's cells whether a point is seen, which sections lie under a point or
 * rectangle, and where a section's centre is. Point queries find one cell and run `IsVisiblePoint`
 * on the sections listed there, which compares depth first and the projected outline second; a
 * larger z in the eye frame is nearer to the viewer. Picking turns the same test round: a section
 * is hit when it hides a point placed far behind it. The answers hold only while the cells were
 * filled under the current eye frame.
 */
#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/geo2d/arcs/circle2d.h"
#include "svgeom/foundation/geo2d/sv_polygon.h"
#include "svgeom/foundation/shapes/capsule2d_oriented.h"
#include "svgeom/foundation/shapes/capsule_oriented.h"
#include "svgeom/foundation/shapes/m_sphere.h"
#include "svgeom/foundation/shapes/ow_oriented.h"
#include "svgeom/model/lists/grid_view_port_sections.h"
#include "svgeom/sections/export/bounding_object_set.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

// What the viewport grid answers: visibility of points, the sections under a point or a
// rectangle, and the centres of sections.

namespace {

/// The tolerance of the point-in-circle test of an outline.
constexpr double kCircleTol = 1e-10;
/// The depth of a picked point: behind every section, so that only outlines decide.
constexpr double kBehindEverything = -1e306;

} // namespace

// Needs a section for which `GetEyeSphere` has succeeded, since the bounding set is used without a
// test.
bool GridViewPortSections::IsHiddenByOutline(const SMat& point, Section* section, const SMat& centre, double radius,
                                             double scale)
{
    const C2DPoint seen(point[0], point[1]);
    OWOriented best;
    SetOf(section)->GetBestBoundingObject(best);
    // A capsule, when it is the best shape, gives the outline; for other shapes the circle of the
    // bounding sphere stands in. Both are scaled, so radius 2 with scale 0.5 hides points up to
    // about 1 from the centre.
    if (const auto* capsule = dynamic_cast<CapsuleOriented*>(best.GetShape())) {
        Capsule2DOriented outline;
        capsule->Project(m_frameEye, outline);
        outline.Scale(scale);
        return outline.IsIn(seen, /*bStrict=*/false);
    }
    const Circle2D outline(C2DPoint(centre[0], centre[1]), scale * radius);
    return outline.GetPointLocation(seen, kCircleTol) == Circle2D::eLocationInside;
}

bool GridViewPortSections::IsVisiblePoint(const SMat& point, Section* section, double scale)
{
    // A null or invisible section hides nothing.
    if (!section || !section->IsVisible()) {
        return true;
    }
    SMat centre;
    double radius = 0.0;
    // A section without a sphere answers as if it hid the point. `CompileSection` enters no such
    // section, so from a cell this means the sphere went after entry.
    if (!GetEyeSphere(section, centre, radius)) {
        return false;
    }
    // Depth is judged against the centre, not the surface: with centre z 4 and radius 3, a point
    // at z 5 is seen even though it may lie inside the sphere.
    if (point[2] > centre[2]) {
        return true;
    }
    return !IsHiddenByOutline(point, section, centre, radius, scale);
}

bool GridViewPortSections::IsVisibleSectionPoint(const SMat& point, Section* section, double scale)
{
    SMat seen;
    m_frameEye.ToLocal(point, seen);
    const double plane[2] = {seen[0], seen[1]};
    // A point outside the range, or too near its border, counts as not visible.
    if (!InOpenRange(plane, kRangeMargin)) {
        return false;
    }
    const GridRectElem* cell = GetBox(plane);
    if (!cell) {
        return true;
    }
    for (CObject* object : cell->GetList(kSectionList)) {
        auto* other = static_cast<Section*>(object);
        // The section that carries the point is skipped, so it never hides its own points.
        if (other != section && !IsVisiblePoint(seen, other, scale)) {
            return false;
        }
    }
    return true;
}

void GridViewPortSections::ListSectionsUnder(const RangeR12D& rect, TWPtrListBase2<Section>& out)
{
    if (!GetRange().IsOpenIntersection(rect, kRangeMargin)) {
        return;
    }
    std::vector<GridRectElem*> cells;
    ListCover(rect, cells);
    std::vector<CObject*> gathered;
    // The cells only supply candidates; whether a section is listed is decided by its silhouette
    // below.
    for (const GridRectElem* cell : cells) {
        cell->ListElements(kSectionList, gathered);
    }
    const OW shape(const_cast<RangeR12D*>(&rect), OW::eTypeRectangle);
    SVPolygon silhouette;
    for (CObject* object : gathered) {
        auto* section = static_cast<Section*>(object);
        section->GetSilhouetteBasic(m_frameEye, 0.0, silhouette);
        if (silhouette.IsIntersectionEstim(shape)) {
            out.AddTail(section);
        }
        // One polygon serves the whole loop, so it is emptied before the next section is drawn
        // into it.
        silhouette.Clear();
    }
}

// Returns false only when the section has no bounding set, which ends the pick. A section that is
// missed or lies deeper still returns true, so the search goes on.
bool GridViewPortSections::KeepNearest(const SMat& point, Section* section, double& depth, bool& taken,
                                       TWPtrListBase2<Section>& out)
{
    BoundingObjectSet* set = SetOf(section);
    if (!set) {
        return false;
    }
    MSphere inner;
    set->GetEmbeddedSphere(inner);
    SMat centre;
    m_frameEye.ToLocal(inner.GetCenter(), centre);
    const double dx = point[0] - centre[0];
    const double dy = point[1] - centre[1];
    // The inner sphere decides here: with radius 2 an offset of (1, 1) gives 2 against 4 and
    // counts, (2, 1) gives 5 and does not. At equal depth the later section replaces the earlier.
    if (dx * dx + dy * dy > inner.GetRadius() * inner.GetRadius() || (taken && depth > centre[2])) {
        return true;
    }
    depth = centre[2];
    taken = true;
    // Emptying the list also drops what the caller had in it, but only once something is hit; the
    // mode that lists all sections appends instead.
    out.RemoveAll();
    out.AddTail(section);
    return true;
}

void GridViewPortSections::ListSectionsUnder(const double* point, bool nearestOnly, TWPtrListBase2<Section>& out)
{
    SMat picked(point[0], point[1], kBehindEverything);
    double plane[2] = {point[0], point[1]};
    if (!InRange(plane)) {
        return;
    }
    if (!InOpenRange(plane, kRangeMargin)) {
        // A point on the border is moved a little towards the middle to find its cell.
        const RangeR12D& range = GetRange();
        const double middle[2] = {0.5 * (range.GetRange(0).GetMin() + range.GetRange(0).GetMax()),
                                  0.5 * (range.GetRange(1).GetMin() + range.GetRange(1).GetMax())};
        for (int axis = 0; axis < 2; ++axis) {
            // For a margin of 0.01 and a range of 0 to 100, a point at 0 moves by 0.01 * 50 to
            // 0.5. `picked` follows, so cell and outline are tested at the same place.
            plane[axis] += kRangeMargin * (middle[axis] - plane[axis]);
            picked[axis] = plane[axis];
        }
    }
    const GridRectElem* cell = GetBox(plane);
    if (!cell) {
        return;
    }
    double depth = 0.0;
    bool taken = false;
    for (CObject* object : cell->GetList(kSectionList)) {
        auto* section = static_cast<Section*>(object);
        // A point that stays visible is not covered by this section, so the section is not under
        // it.
        if (IsVisiblePoint(picked, section, 1.0)) {
            continue;
        }
        if (!nearestOnly) {
            out.AddTail(section);
        } else if (!KeepNearest(picked, section, depth, taken, out)) {
            return;
        }
    }
}

void GridViewPortSections::GetCenter(Section* section, bool oriented, bool local, SMat& out)
{
    BoundingObjectSet* set = SetOf(section);
    if (!set) {
        return;
    }
    if (oriented) {
        OWOriented best;
        // On failure the method leaves before the change of frame, so `out` is not converted as if
        // it held a centre.
        if (!set->GetBestBoundingObject(best) || !best.GetCenter(out)) {
            return;
        }
    } else {
        MSphere inner;
        set->GetEmbeddedSphere(inner);
        out = inner.GetCenter();
    }
    if (local) {
        m_frameEye.ToLocal(out);
    }
}

} // namespace svgeom
