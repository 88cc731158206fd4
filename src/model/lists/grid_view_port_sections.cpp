/*
 * Enters sections into the cells of a grid laid over the viewport plane and takes them out again.
 * A section's bounding sphere is carried into the eye frame, its x and y extents become index
 * spans, and the cells near enough to the circle list the section. Both entry and removal work
 * from the current `m_frameEye`, so a section has to be removed before the frame or its sphere
 * changes, and entered again afterwards.
 */
#include "svgeom/model/lists/grid_view_port_sections.h"

#include "svgeom/foundation/shapes/sphere_oriented.h"
#include "svgeom/sections/export/bounding_object_set.h"
#include "svgeom/sections/section.h"

#include <cmath>

namespace svgeom {

// The eye frame of the viewport grid and the entry of sections into its cells.

namespace {

/// Half the diagonal of a unit cell: a cell's corner circle has this radius times the cell size.
constexpr double kHalfCellDiagonal = 0.5 * 1.4142135623731;
/// Keeps a cell whose centre lies exactly at the reach.
constexpr double kReachSlack = 1e-10;

} // namespace

BoundingObjectSet* GridViewPortSections::SetOf(Section* section)
{
    if (!section) {
        return nullptr;
    }
    // The cast gives null both for a missing property and for one of another type, so callers have
    // one case to test.
    return dynamic_cast<BoundingObjectSet*>(section->GetDynamicProperty(Section::eDynPropBoundingObjects));
}

bool GridViewPortSections::UpdateEyeFrame(const MFrame& frame)
{
    // The comparison is with the last stored frame, not the last one passed in, so small drifts
    // add up until they exceed the tolerance.
    if (m_frameEye.IsSame(frame, kEyeFrameTol)) {
        return false;
    }
    m_frameEye.Copy(frame);
    return true;
}

bool GridViewPortSections::GetEyeSphere(Section* section, SMat& centre, double& radius)
{
    BoundingObjectSet* set = SetOf(section);
    // The static cast relies on the sphere slot holding nothing but a `SphereOriented`.
    const auto* sphere =
        set ? static_cast<SphereOriented*>(set->GetBuiltBoundingObject(BoundingObjectSet::eSlotSphere, true)) : nullptr;
    if (!sphere) {
        return false;
    }
    m_frameEye.ToLocal(sphere->GetCenter(), centre);
    radius = sphere->GetRadius();
    return true;
}

bool GridViewPortSections::GetIndexSpan(int axis, double centre, double radius, int& first, int& last) const
{
    const RangeR1& range = GetRange().GetRange(axis);
    RangeR1 span(centre - radius, centre + radius);
    // A span wholly outside the range is refused here; one that sticks out is cut to it below.
    // With range 0 to 10, centre 9 and radius 3, the ends 6 and 12 become 6 and 10.
    if (!span.Intersect(range)) {
        return false;
    }
    first = GetIndexSafe(axis, range.ToRange(centre - radius));
    last = GetIndexSafe(axis, range.ToRange(centre + radius));
    return true;
}

void GridViewPortSections::CompileSection(Section* section)
{
    SMat c;
    double r = 0.0;
    int lo[2] = {0, 0};
    int hi[2] = {0, 0};
    // The order matters: the sphere must be read before the spans can use its centre and radius.
    if (!GetEyeSphere(section, c, r) || !GetIndexSpan(0, c[0], r, lo[0], hi[0]) ||
        !GetIndexSpan(1, c[1], r, lo[1], hi[1]) || !(GetBoxSize() > 0.0)) {
        return;
    }
    // A cell takes the section when the circle through its corners meets the bounding circle.
    const double reach = kHalfCellDiagonal * GetBoxSize() + r + kReachSlack;
    for (int i = lo[0]; i <= hi[0]; ++i) {
        for (int j = lo[1]; j <= hi[1]; ++j) {
            const C2DPoint cellCentre = GetRectCenter(i, j);
            const double dx = c[0] - cellCentre.X();
            const double dy = c[1] - cellCentre.Y();
            GridRectElem* cell = GetBox(i, j);
            // Squares are compared to spare the root. With cell size 2 and radius 1 the reach is
            // about 2.414, its square 5.83: offsets (2, 1) give 5 and enter, (2, 2) give 8 and do
            // not.
            if (cell && dx * dx + dy * dy <= reach * reach) {
                cell->Add(kSectionList, section);
            }
        }
    }
}

void GridViewPortSections::RemoveSection(Section* section)
{
    SMat c;
    double r = 0.0;
    if (!GetEyeSphere(section, c, r) || !(GetBoxSize() > 0.0)) {
        return;
    }
    const RangeR12D& range = GetRange();
    // No reach test is made here: the whole index rectangle is walked, which covers each cell that
    // entry could have filled under the same frame and sphere.
    const int lo[2] = {GetIndexSafe(0, range.GetRange(0).ToRange(c[0] - r)),
                       GetIndexSafe(1, range.GetRange(1).ToRange(c[1] - r))};
    const int hi[2] = {GetIndexSafe(0, range.GetRange(0).ToRange(c[0] + r)),
                       GetIndexSafe(1, range.GetRange(1).ToRange(c[1] + r))};
    for (int i = lo[0]; i <= hi[0]; ++i) {
        for (int j = lo[1]; j <= hi[1]; ++j) {
            if (GridRectElem* cell = GetBox(i, j)) {
                cell->Remove(kSectionList, section);
            }
        }
    }
}

} // namespace svgeom
