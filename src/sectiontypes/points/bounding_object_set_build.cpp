#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/box_oriented.h"
#include "svgeom/foundation/shapes/capsule_oriented.h"
#include "svgeom/foundation/shapes/sphere_oriented.h"
#include "svgeom/sections/export/bounding_object_set.h"
#include "svgeom/sections/export/section_copy_options.h"
#include "svgeom/sections/symmetry/cyclic_axis_index.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <algorithm>
#include <optional>

namespace svgeom {

// Building the shapes of a bounding-object set round the points of its section. A point cloud is
// its own point set; any other section lends its points to a temporary cloud.

namespace {

/// Below every dimension, so that the first axis always counts as the longest so far.
constexpr double kNoDimension = -1e308;

/// The points to bound: the section itself when it is a point cloud, else a cloud that copies
/// the section's points and is dropped with the source.
class PointSource
{
public:
    explicit PointSource(Section& section) : m_pPoints(dynamic_cast<PointArraySection*>(&section))
    {
        if (m_pPoints) {
            return;
        }
        DictionarySV options;
        options.SetBool(kCopyOptionModelRef, true);
        m_pPoints = &m_copy.emplace();
        m_pPoints->CopyAttributes(&section, &options);
    }
    PointSource(const PointSource&) = delete;
    PointSource& operator=(const PointSource&) = delete;

    PointArraySection& Get() const { return *m_pPoints; }

private:
    std::optional<PointArraySection> m_copy;
    PointArraySection* m_pPoints;
};

/// The axis of the box's longest side; the first of equal ones.
int LongestAxis(const Box& box)
{
    SMat sizes;
    box.GetDimensions(sizes);
    int longest = 0;
    double best = kNoDimension;
    for (int i = 0; i < CyclicAxisIndex::kAxisCount; ++i) {
        if (sizes[i] > best) {
            best = sizes[i];
            longest = i;
        }
    }
    return longest;
}

/// A capsule for a box much longer than it is wide, else a sphere.
OW::EType ChooseKind(const Box& box, int longest)
{
    SMat sizes;
    box.GetDimensions(sizes);
    int first = 0;
    int second = 0;
    CyclicAxisIndex::GetOtherAxes(longest, first, second);
    const double width = std::max(sizes[first], sizes[second]);
    return sizes[longest] > BoundingObjectSet::kCapsuleElongation * width ? OW::eTypeCapsule : OW::eTypeSphere;
}

RefObj* NewShape(BoundingObjectSet::ESlot slot)
{
    switch (slot) {
    case BoundingObjectSet::eSlotBox:
        return new BoxOriented();
    case BoundingObjectSet::eSlotSphere:
        return new SphereOriented();
    default:
        return new CapsuleOriented();
    }
}

template <typename Visit>
void ForEachGlobalPoint(PointArraySection& points, Visit visit)
{
    for (int i = 0; i < points.GetPointCount(); ++i) {
        SMat global;
        points.GetArrayPoint(i, global, /*global=*/true);
        visit(global);
    }
}

void FillSphere(SphereOriented& sphere, const BoxEx& box, PointArraySection& points)
{
    sphere.SetCenter(box.GetCenterEx(/*bGlobal=*/true));
    sphere.SetRadius(0.0);
    ForEachGlobalPoint(points, [&sphere](const SMat& p) { sphere.Include(p); });
}

/// The capsule's axis runs through the box's frame origin along the box's longest side.
void FillCapsule(CapsuleOriented& capsule, const BoxEx& box, int longest, PointArraySection& points)
{
    capsule.Construct();
    MFrame& frame = capsule.GetFrame();
    frame.SetOrigin(box.GetFrame().GetOrigin());
    frame.SetAxis(2, box.GetFrame().GetAxis(longest));
    frame.MakeValid(2);
    ForEachGlobalPoint(points, [&capsule](const SMat& p) { capsule.Include(p); });
}

} // namespace

BoundingObjectSet::ESlot BoundingObjectSet::Build(OW::EType kind)
{
    if (!m_pSection || (kind != OW::eTypeNone && KindToSlot(kind) == eSlotNone)) {
        return eSlotNone;
    }
    const PointSource source(*m_pSection);
    PointArraySection& points = source.Get();
    BoxEx box;
    if (points.FitOrientedBoundingBoxAveragesMethod(box) != PointArraySection::kFitDone) {
        return eSlotNone;
    }
    points.GetFrame().ToGlobal(box.GetFrame());

    const int longest = LongestAxis(box);
    if (kind == OW::eTypeNone) {
        kind = ChooseKind(box, longest);
    }
    const ESlot slot = KindToSlot(kind);
    ComPtr<RefObj>& shape = m_pObjects[static_cast<std::size_t>(slot)];
    if (!shape) {
        shape = ComPtr<RefObj>::Share(NewShape(slot));
    }
    switch (slot) {
    case eSlotBox:
        static_cast<BoxOriented*>(shape.Get())->Copy(box);
        break;
    case eSlotSphere:
        FillSphere(*static_cast<SphereOriented*>(shape.Get()), box, points);
        break;
    default:
        FillCapsule(*static_cast<CapsuleOriented*>(shape.Get()), box, longest, points);
        break;
    }
    return slot;
}

} // namespace svgeom
