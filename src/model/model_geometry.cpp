// Geometric questions about the whole model: its box, largest dimension, oriented box, depth range,
// line hits, closedness and projections.

#include "svgeom/model/model.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/scene_item2d.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sections/items/scene_item_loc.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// The unit range that stands for an empty or invalid extent.
constexpr double kEmptyExtentMin = 0.0;
constexpr double kEmptyExtentMax = 1.0;
constexpr int kDepthAxis = 2;
bool Counts(const SceneItem* item, bool visibleOnly)
{
    return item && (!visibleOnly || item->IsVisible());
}

// Gives null for a null item as well as for one of another kind, so callers may test the result
// alone.
SceneItemLoc* AsLocated(SceneItem* item)
{
    return item && item->IsKindOf(SceneItemLoc::GetThisClass()) ? static_cast<SceneItemLoc*>(item) : nullptr;
}

} // namespace

// Empties the caller's box, then merges the top-level sections and the located items into it.
// Items that are not SceneItemLoc add nothing, since they have no position to include.
bool Model::GetDimensions(Box& box, bool visibleOnly)
{
    box.SetEmpty();
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        Section* top = m_arrSections.GetAt(i);
        if (!Counts(top, visibleOnly)) {
            continue;
        }
        // Each section starts from an empty box of its own, so that none inherits another's extent.
        Box own;
        top->GetDimensions(own);
        if (own.IsValid()) {
            box.Include(own);
        }
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        SceneItem* item = m_arrItems.GetAt(i);
        if (SceneItemLoc* located = AsLocated(item); located && Counts(item, visibleOnly)) {
            located->IncludeDimensions(box);
        }
    }
    // Callers get a usable box even when nothing contributed: an empty model, or one whose counted
    // objects are all hidden, yields the range 0 to 1.
    if (IsEmptyOfGeometry() || !box.IsValid()) {
        box.SetAll(kEmptyExtentMin, kEmptyExtentMax);
    }
    // Only the full pass refreshes the cached box. Storing a visible-only result would make the
    // cache depend on what happens to be hidden.
    if (!visibleOnly) {
        m_boxDims = box;
        m_boxDims.SetModified(false);
    }
    return true;
}

bool Model::IsEmptyOfGeometry() const
{
    return m_arrSections.GetValidCount() == 0 && m_arrItems.GetSize() == 0;
}

// Hidden objects count too. Because this runs the full pass, it also refreshes m_boxDims, and a
// model without geometry is measured by its substitute unit box.
double Model::GetMaxDimens()
{
    Box box;
    GetDimensions(box, false);
    return box.GetMaxDimension();
}

// Unlike GetDimensions, this does not empty the box first, so whatever the caller passes in takes
// part in the result. It walks the flat section list instead of the top-level array.
void Model::GetOrientedBoundingBox(BoxEx& box, bool visibleOnly, bool mirrorZ)
{
    CPtrArray flat;
    ListSectionsFlat(&flat);
    for (int i = 0; i < flat.GetSize(); ++i) {
        auto* section = static_cast<Section*>(flat.GetAt(i));
        if (!Counts(section, visibleOnly)) {
            continue;
        }
        BoxEx own;
        section->GetOrientedBoundingBox(own);
        if (mirrorZ) {
            own.GetFrame().Mirror(Plane(0.0, 0.0, 1.0), false);
        }
        box.Include(own);
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        SceneItem* item = m_arrItems.GetAt(i);
        SceneItemLoc* located = AsLocated(item);
        if (!located || !Counts(item, visibleOnly)) {
            continue;
        }
        // Without mirroring, a located item adds its own dimensions. With mirroring, only its
        // location point is added with Z negated, so (2, 3, 5) enters as (2, 3, -5), and items of
        // another Z order are left out.
        if (!mirrorZ) {
            located->IncludeDimensions(box);
        } else if (located->GetZOrderType() == eZOrderNormal) {
            SMat location;
            located->GetLocation(location);
            location[kDepthAxis] = -location[kDepthAxis];
            box.Include(location);
        }
    }
    if (IsEmptyOfGeometry() || !box.IsValid()) {
        box.SetAll(kEmptyExtentMin, kEmptyExtentMax);
    }
}

// Merges the depth ranges of the visible top-level sections with the Z coordinates of visible
// items in normal Z order. If none qualifies, the range is returned as it was constructed.
RangeR1 Model::GetPrizmIntersectionRange(Rectangle3D& rect, double depth)
{
    RangeR1 range;
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        Section* section = m_arrSections.GetAt(i);
        if (section && Counts(section, true)) {
            range.Include(section->GetPrizmIntersectionRange(rect, depth));
        }
    }
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        SceneItem* item = m_arrItems.GetAt(i);
        SceneItemLoc* located = AsLocated(item);
        if (located && Counts(item, true) && located->GetZOrderType() == eZOrderNormal) {
            SMat location;
            located->GetLocation(location);
            range.Include(location[kDepthAxis]);
        }
    }
    return range;
}

// Tests the line against the oriented box of each section in the flat list and stops at the first
// hit. Hidden sections count as well, and a null exception excludes nothing.
bool Model::IsLineIntersectionBBoxes(Lineal& line, Section* except)
{
    CPtrArray flat;
    ListSectionsFlat(&flat);
    for (int i = 0; i < flat.GetSize(); ++i) {
        auto* section = static_cast<Section*>(flat.GetAt(i));
        if (!section || section == except) {
            continue;
        }
        BoxEx own;
        section->GetOrientedBoundingBox(own);
        RangeR1 hit;
        if (own.GetLineIntersectionEx(line, &hit)) {
            return true;
        }
    }
    return false;
}

// Drops the projections that are not marked as kept, then appends fresh ones for the current
// frame. The list owns a reference to each entry, which is released on removal.
void Model::Project(MFrame& frame, CPtrList& projections, ContextProjection* ctx)
{
    for (POSITION pos = projections.GetHeadPosition(); pos;) {
        // GetNext moves pos onward, so the entry's own position is saved first. Removing at that
        // saved position leaves pos valid for the next round.
        const POSITION at = pos;
        auto* projection = static_cast<SceneItem2D*>(projections.GetNext(pos));
        if (!projection || !projection->IsKept()) {
            projections.RemoveAt(at);
            if (projection) {
                projection->Release();
            }
        }
    }
    for (int i = 0; i < m_arrSections.GetSize(); ++i) {
        Section* section = m_arrSections.GetAt(i);
        SceneItem2D* projection = section ? section->CreateProjection(frame, ctx) : nullptr;
        if (projection) {
            // Clearing the mark makes the new projection replaceable: the next call discards it
            // unless it has been marked as kept in between.
            projection->SetKept(false);
            projections.AddTail(projection);
        }
    }
}

} // namespace svgeom
