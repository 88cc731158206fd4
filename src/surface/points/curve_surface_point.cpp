/*
 * Tidies a list of surface points along a curve, where each pass walks from the head and judges a
 * point by its neighbours, so list order matters. Coincident points are removed, points off their
 * triangle are dropped or snapped, and runs on one triangle are cut down to their ends. Points
 * taken out one at a time go through Destroy.
 */
#include "svgeom/surface/points/curve_surface_point.h"

#include "svgeom/meshelem/simplex/simplex.h"

namespace svgeom {

namespace {
/// How many triangle sizes an off-triangle point must be away from the last kept one to stay.
constexpr double kFarFactor = 2.0;
// Passed as is, it makes SnapToSimplex project to the triangle's edges; negated, to the triangle
// as a whole.
constexpr bool kToEdge = true;
} // namespace

void CurveSurfacePoint::Destroy(POSITION pos)
{
    // The pointer is read first, because pos no longer leads to it after RemoveAt.
    SurfacePoint* point = GetAt(pos);
    RemoveAt(pos);
    DeleteElement(point);
}

void CurveSurfacePoint::RemoveCoinsiding()
{
    const SurfacePoint* kept = nullptr;
    for (POSITION p = GetHeadPosition(); p;) {
        const POSITION current = p;
        SurfacePoint* point = GetNext(p);
        // Compared with the last kept point, not the last visited one, so a chain of tiny steps
        // cannot vanish whole: once the steps add up to kCoincidence, a point stays.
        if (kept && point->pt().Dist(kept->pt()) < kCoincidence) {
            Destroy(current);
        } else {
            kept = point;
        }
    }
}

bool CurveSurfacePoint::IsFarFromKept(const SurfacePoint& point, const SurfacePoint* kept)
{
    const Simplex* simplex = point.GetSimplex();
    // With a triangle of size 0.5 the point must be more than 1.0 away. Without a kept point or a
    // triangle the answer is false, and the caller removes the point.
    return kept && simplex && point.pt().Dist(kept->pt()) > kFarFactor * simplex->GetSize();
}

void CurveSurfacePoint::RemoveIncorrectLocationPoints()
{
    const POSITION head = GetHeadPosition();
    const POSITION tail = GetTailPosition();
    const SurfacePoint* kept = nullptr;
    for (POSITION p = head; p;) {
        const POSITION current = p;
        SurfacePoint* point = GetNext(p);
        // The ends are never removed, so the curve keeps its extent.
        if (current == head || current == tail) {
            point->SnapToSimplex(kToEdge);
        } else if (!point->IsLocationOK()) {
            if (!IsFarFromKept(*point, kept)) {
                Destroy(current);
                continue;
            }
            point->SnapToSimplex(!kToEdge);
        }
        kept = point;
    }
}

void CurveSurfacePoint::RemoveRedundant()
{
    POSITION runStart = GetHeadPosition();
    while (runStart) {
        const Simplex* simplex = GetAt(runStart)->GetSimplex();
        POSITION runEnd = runStart;
        POSITION next = runStart->pNext;
        while (next && GetAt(next)->GetSimplex() == simplex) {
            runEnd = next;
            next = next->pNext;
        }
        // A run A A A A on one triangle keeps its first and last point; a run of one or two has no
        // interior to delete. The next position was taken beyond runEnd, so it survives the
        // deletion.
        if (runEnd != runStart && runStart->pNext != runEnd) {
            Delete(runStart->pNext, runEnd->pPrev, false);
        }
        runStart = next;
    }
}

void CurveSurfacePoint::Snap()
{
    for (POSITION p = GetHeadPosition(); p;) {
        GetNext(p)->SnapToSimplex(!kToEdge);
    }
}

} // namespace svgeom
