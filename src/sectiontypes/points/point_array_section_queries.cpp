/*
 * Answers questions about a point cloud and exports it. The points are stored in the section's
 * frame, so the methods that report global boxes or test against a rectangle convert each point
 * first, while GetLocDims and GetMeanPoint stay in local coordinates. GetLocDims also caches its
 * box, and the state set by InitEx bears on whether that cache may be used.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/range_r12d.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

namespace svgeom {

// What a point-array section answers about itself: context queries, boxes, the mean point, the
// prism range, the colour command, and the export of its points as a polyline.

namespace {

/// The tolerance of the prism's open test.
constexpr double kPrismTolerance = 1e-10;

} // namespace

void PointArraySection::GetContext(ObjectContext& context)
{
    if (context.m_eParam == ObjectContext::eParamIsLine) {
        context.m_nResult2 = ObjectContext::eGeomKindPoints;
        context.m_bAnswered = true;
        return;
    }
    if (context.SettlesFindByType(eObjTypePointArraySection, this)) {
        return;
    }
    Section::GetContext(context);
}

bool PointArraySection::GetLocDims(Box& box)
{
    // The stored box is reused only while it is valid and unmodified and both initialisation steps
    // are done. A change to the points must therefore mark the box as modified, or the old extent
    // is returned.
    if (!m_boxStored.IsModified() && IsInitDone() && IsInitExOK() && m_boxStored.IsValid()) {
        GetStoredDims(box);
        return true;
    }
    if (m_points.empty()) {
        // A cloud without points reports the range 0 to 1 instead of an empty box.
        box.SetAll(0.0, 1.0);
    } else {
        box.SetEmpty();
        for (const SMat& point : m_points) {
            box.Include(point);
        }
    }
    Section::GetLocDims(box);
    StoreDims(box);
    return true;
}

void PointArraySection::GetBoundingBox2(Box& box, bool section)
{
    if (section) {
        Section::GetBoundingBox(box, true);
        return;
    }
    // With no points the box stays empty here, unlike in GetLocDims.
    box.SetEmpty();
    for (const SMat& point : m_points) {
        SMat global;
        GetFrame().ToGlobal(point, global);
        box.Include(global);
    }
}

void PointArraySection::GetOrientedBoundingBox(BoxEx& box)
{
    box.SetEmpty();
    for (const SMat& point : m_points) {
        SMat global;
        GetFrame().ToGlobal(point, global);
        box.Include(global);
    }
}

void PointArraySection::GetMeanPoint(SMat& mean) const
{
    mean = SMat();
    if (m_points.empty()) {
        return;
    }
    // Weighting each point avoids a division at the end: four points count 0.25 each. The empty
    // case has returned above, so the divisor is never zero.
    const double weight = 1.0 / static_cast<double>(m_points.size());
    for (const SMat& point : m_points) {
        mean += point * weight;
    }
}

RangeR1 PointArraySection::GetPrizmIntersectionRangeSlow(Rectangle3D& rect)
{
    RangeR1 range;
    const RangeR12D extent(rect.GetRange(0).GetMin(), rect.GetRange(1).GetMin(), rect.GetRange(0).GetMax(),
                           rect.GetRange(1).GetMax());
    for (const SMat& point : m_points) {
        SMat p;
        GetFrame().ToGlobal(point, p);
        // The point goes from the section's frame to global and on into the rectangle's frame,
        // where x and y decide whether it lies in the prism and z is its depth. If the points
        // inside have depths 2 and 5, the range is 2 to 5; with none inside it stays as
        // constructed.
        rect.GetFrame().ToLocal(p);
        if (extent.IsInOpen(p[0], p[1], kPrismTolerance)) {
            range.Include(p[2]);
        }
    }
    return range;
}

std::size_t PointArraySection::GetStorageSizeUpperEstim()
{
    return Section::GetStorageSizeUpperEstim() + kPointStorageSize * m_points.size();
}

bool PointArraySection::Execute(QC& record)
{
    if (record.IsAddressedTo(DMID_GEOM) && record.m_eKind == eQcModuleOperation && record.m_nSubCode == eQcOpSetColor) {
        // The index -1 names no single point; the command carries one colour for the section as a
        // whole.
        SetPointColor(-1, GLColor(static_cast<float>(record.m_dValue[0]), static_cast<float>(record.m_dValue[1]),
                                  static_cast<float>(record.m_dValue[2])));
        return true;
    }
    return Section::Execute(record);
}

void PointArraySection::InitEx()
{
    Section::InitEx();
    m_bInitExDone = true;
}

void PointArraySection::DrawToMeshPrimary(ExportContext* context)
{
    if (!context || !context->m_pPolylines) {
        return;
    }
    ExportContext::Polyline& polyline = context->m_pPolylines->emplace_back();
    // In this mode the polyline carries colours in place of coordinates, with red, green and blue
    // stored as x, y and z.
    if (context->m_bPrimaryOnly) {
        for (const GLColor& color : m_colors) {
            polyline.emplace_back(color.R(), color.G(), color.B());
        }
        return;
    }
    polyline = m_points;
}

} // namespace svgeom
