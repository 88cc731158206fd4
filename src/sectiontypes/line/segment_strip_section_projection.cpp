// A segment-strip section seen flat: its points projected into a frame as a net of lines, and its
// strips as compact runs of references.

#include "svgeom/foundation/base/index_alg.h"
#include "svgeom/foundation/geo2d/point2d_ex.h"
#include "svgeom/foundation/geo2d/scene_item2d_network.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <numeric>

namespace svgeom {

SceneItem2D* SegmentStripSection::CreateProjection(MFrame& frame, bool children)
{
    return ProjectNetwork(frame, children);
}

SceneItem2DNetwork* SegmentStripSection::ProjectNetwork(const MFrame& frame, bool children)
{
    auto* item = new SceneItem2DNetwork;
    NetworkMLine& network = item->GetNetwork();
    // Holds the flat points in the order of m_points, so that a reference can index it directly.
    std::vector<C2DPoint*> projected;
    projected.reserve(m_points.size());
    for (const SMat& point : m_points) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        frame.Project(point, x, y, &z);
        C2DPoint* flat = network.AddPoint(x, y);
        // The flat point has only x and y, so the depth goes into its extension, narrowed to
        // float.
        Point2DEx::GetEx(flat, /*create=*/true, /*checkClass=*/true)->m_fZ = static_cast<float>(z);
        projected.push_back(flat);
    }
    const auto pointCount = static_cast<std::int32_t>(projected.size());
    for (std::size_t k = 1; k < m_references.size(); ++k) {
        const std::int32_t from = m_references[k - 1];
        const std::int32_t to = m_references[k];
        if (from >= 0 && to >= 0 && from < pointCount && to < pointCount && from != to) {
            network.AddLineEx(projected[static_cast<std::size_t>(from)], projected[static_cast<std::size_t>(to)]);
        }
    }
    if (children) {
        // Only direct children are visited, since each child adds its own in the recursive call.
        // Children of other section types are left out.
        for (int i = 0; i < GetChildCount(/*deep=*/false); ++i) {
            if (auto* child = dynamic_cast<SegmentStripSection*>(GetChild(i))) {
                item->AddChild(child->ProjectNetwork(frame, /*children=*/true));
            }
        }
    }
    return item;
}

// Slot i of both arrays describes run i and holds a newly allocated index that the caller must
// delete. Without points it returns 0 and leaves the arrays as they were.
int SegmentStripSection::GetStrips(CPtrArray& values, CPtrArray& positions) const
{
    if (m_points.empty()) {
        return 0;
    }
    IndexAlg::Index index = m_references;
    // Without references all points form one run, so four points are listed as 0 1 2 3. This fills
    // the local copy, not the member.
    if (index.empty()) {
        index.resize(m_points.size());
        std::iota(index.begin(), index.end(), 0);
    }
    const std::vector<IndexAlg::Index> runs = IndexAlg::SplitIndex(index);
    const int count = static_cast<int>(runs.size());
    values.SetSize(count);
    positions.SetSize(count);
    for (int i = 0; i < count; ++i) {
        auto* runValues = new IndexAlg::Index;
        auto* runPositions = new IndexAlg::Index;
        IndexAlg::Compactify(runs[static_cast<std::size_t>(i)], *runValues, *runPositions);
        values.SetAt(i, runValues);
        positions.SetAt(i, runPositions);
    }
    return count;
}

} // namespace svgeom
