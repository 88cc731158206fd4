// The extent of a section: its local box extended by the instances of its symmetries, the stored
// copy that section types keep, its global box with descendants and located items, and the
// bounding sphere and oriented box derived from them.

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/m_sphere.h"
#include "svgeom/foundation/shapes/polygon3d.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/items/scene_item_loc.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

namespace {

constexpr int kBoxCorners = 8;

/// The corners of `box` and of every instance of the symmetries, nested in list order as the
/// export nests them. Disabled symmetries count: the extent covers every instance they may show.
std::vector<SMat> InstanceCorners(const Box& box, const Symmetries& symmetries)
{
    std::vector<SMat> points;
    points.reserve(kBoxCorners);
    for (int i = 0; i < kBoxCorners; ++i) {
        points.push_back(box.GetCorner(i));
    }
    for (int k = 0; k < symmetries.GetSize(); ++k) {
        Symmetry* symmetry = symmetries.GetAt(k);
        if (!symmetry || symmetry->GetRepeat() <= 0) {
            continue;
        }
        const std::size_t base = points.size();
        for (std::size_t j = 0; j < base; ++j) {
            SMat p = points[j];
            for (int r = 0; r < symmetry->GetRepeat(); ++r) {
                symmetry->Move(p);
                points.push_back(p);
            }
        }
    }
    return points;
}

} // namespace

bool Section::GetLocDims(Box& box)
{
    if (m_symmetries.GetSize() > 0 && box.IsValid(false)) {
        for (const SMat& p : InstanceCorners(box, m_symmetries)) {
            box.Include(p);
        }
    }
    return box.IsValid(false);
}

bool Section::GetLocDimsEnd(Box& box)
{
    Section::GetLocDims(box);
    StoreDims(box);
    return true;
}

void Section::StoreDims(const Box& box)
{
    m_boxStored = box;
    m_boxStored.SetModified(false);
}

void Section::GetStoredDims(Box& box) const
{
    box = m_boxStored;
}

void Section::GetDims(Box& box)
{
    // The stored box is recomputed from an empty one whenever it may be out of date.
    if (!m_bInitDone || !m_boxStored.IsValid(false)) {
        Box local;
        GetLocDims(local);
        const bool modified = m_boxStored.IsModified();
        m_boxStored = local;
        m_boxStored.SetModified(modified);
    }
    box = m_boxStored;
}

void Section::GetDimsEx(Box& box)
{
    GetDims(box);
}

void Section::GetDimensions(Box& box)
{
    box.SetEmpty();
    if (GetLocDims(box)) {
        box.ToGlobal(m_frame);
    }
    ForEachChild([&box](Section* child) {
        Box extent;
        child->GetDimensions(extent);
        if (extent.IsValid(false)) {
            box.Include(extent);
        }
    });
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (const auto* located = dynamic_cast<const SceneItemLoc*>(m_arrItems.GetAt(i))) {
            located->IncludeInto(box);
        }
    }
}

void Section::UpdateBoundingBox()
{
    if (m_boxStored.IsModified()) {
        UpdateGeomResolution();
    }
}

void Section::GetBoundingBox(Box& box, bool local)
{
    UpdateBoundingBox();
    box = m_boxStored;
    if (!local) {
        box.ToGlobal(m_frame);
    }
}

void Section::UpdateMeshBBox(bool local)
{
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return;
    }
    mesh->CreateBoundBox(true);
    GetBoundingBox(*mesh->GetBoundBox(), local);
}

void Section::GetBoundingSphere(MSphere& sphere, bool global)
{
    Box box;
    GetDims(box);
    SMat centre = box.GetCenter();
    if (global) {
        m_frame.ToGlobal(centre);
    }
    sphere.SetCenter(centre);
    sphere.SetRadius(box.GetSize());
}

void Section::GetOrientedBoundingBox(BoxEx& box)
{
    box.SetFrame(m_frame);
    Box extent;
    GetDimsEx(extent);
    box.Copy(extent);
}

bool Section::IsIntersectionEstim(OW& object)
{
    if (object.GetType() != OW::eTypePolygon3D || !object.GetObject()) {
        return false;
    }
    MSphere sphere;
    GetBoundingSphere(sphere, /*global=*/true);
    const OW bounds(&sphere, OW::eTypeSphere);
    return static_cast<const Polygon3D*>(object.GetObject())->IsIntersectionEstim(bounds);
}

double Section::GetSize()
{
    Box box;
    GetBoundingBox(box, true);
    return box.GetMaxDimension();
}

void Section::GetLocation(SMat& point)
{
    if (!m_boxStored.IsValid(false)) {
        point = m_frame.GetOrigin();
        return;
    }
    point = m_boxStored.GetCenter();
    m_frame.ToGlobal(point);
}

} // namespace svgeom
