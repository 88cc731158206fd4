#pragma once
/// `CurveSurfacePoint`: an ordered chain of surface points that traces a curve across a meshed
/// surface, with the cleaning steps that make such a chain usable. The chain owns its points:
/// every removal and the destructor destroy them.

#include "surface_point.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"

namespace svgeom {

class SegmentStripSection;

class CurveSurfacePoint : public TWPtrListBase2<SurfacePoint>
{
public:
    /// Points nearer than this to the last point kept coincide with it.
    static constexpr double kCoincidence = 1e4 * 1e-10;
    /// The line width of the debug section.
    static constexpr int kDumpLineWidth = 4;

    CurveSurfacePoint() = default;
    CurveSurfacePoint(const CurveSurfacePoint&) = delete;
    CurveSurfacePoint& operator=(const CurveSurfacePoint&) = delete;
    ~CurveSurfacePoint() override { DeleteAll(); }

    /// Drops every point that lies closer than `kCoincidence` to the point kept before it.
    void RemoveCoinsiding();
    /// Snaps the ends onto their triangles' sides and drops the interior points that left their
    /// triangle, unless they are far from the point kept before them.
    void RemoveIncorrectLocationPoints();
    /// Reduces each run of points on one triangle to its first and last point.
    void RemoveRedundant();
    /// Snaps every point into its triangle.
    void Snap();
    /// A new section that shows the chain, its first point marked; the caller owns it.
    SegmentStripSection* CreateDump() const;

private:
    /// An interior point off its triangle is snapped rather than dropped when it lies farther
    /// than twice its triangle's size from the point kept before it.
    static bool IsFarFromKept(const SurfacePoint& point, const SurfacePoint* kept);
    void Destroy(POSITION pos);
};

} // namespace svgeom
