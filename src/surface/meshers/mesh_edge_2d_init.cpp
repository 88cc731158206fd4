/*
 * Readies the outline for a run: Init() drops coincident neighbours through CheckEdge(), empties
 * the sorted list, and has Update() give each point its interior angle and sort it by that. False
 * comes back when too few points are left to mesh. GenerateMesh() builds the grid only afterwards,
 * from the points that remain.
 */
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/surface/meshers/mesh_edge_2d.h"

#include "svgeom/foundation/math/range2d.h"

#include <algorithm>

namespace svgeom {

// Preparing the planar mesher's front: coincident points and initial angles.

bool MeshEdge2D::Init()
{
    if (!CheckEdge()) {
        return false;
    }
    // CheckEdge() unlinks points without touching their sort entries, and Update() inserts every
    // point anew, so old entries have to go in between.
    ClearSortedList();
    if (GetCount() < kMinPoints) {
        return false;
    }
    Update();
    return true;
}

bool MeshEdge2D::CheckEdge()
{
    POSITION keptPos = GetHeadPosition();
    if (keptPos == nullptr) {
        return false;
    }
    const double coincident = GetCoincidentDist();
    for (POSITION pos = NextPos(keptPos); GetCount() > 1;) {
        const MeshEdgePoint2D* kept = GetAt(keptPos);
        const MeshEdgePoint2D* point = GetAt(pos);
        if (kept == nullptr || point == nullptr) {
            return false;
        }
        const bool closing = pos == GetHeadPosition();
        // Distance is taken from the last kept point: with a threshold of 0.1 and points at x = 0,
        // 0.06 and 0.12, only the middle one goes.
        if (kept->Dist(*point) < coincident) {
            if (GetCount() < kMinPoints + 1) {
                ClearFront();
                return false;
            }
            // The later point goes; the closing pair drops the last point and keeps the first.
            const POSITION next = NextPos(pos);
            const POSITION gone = closing ? keptPos : pos;
            delete GetAt(gone);
            ListCyclic<MeshEdgePoint2D>::RemoveAt(gone);
            if (closing) {
                break;
            }
            pos = next;
            continue;
        }
        if (closing) {
            break;
        }
        keptPos = pos;
        pos = NextPos(pos);
    }
    return GetCount() >= kMinPoints;
}

double MeshEdge2D::GetCoincidentDist() const
{
    Range2D extent;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const MeshEdgePoint2D* point = GetNext(pos);
        extent.Include(point->X(), point->Y());
    }
    if (extent.IsEmpty()) {
        return 0.0;
    }
    return kCoincidentRatio * std::max(extent.GetRange(0).GetLength(), extent.GetRange(1).GetLength());
}

void MeshEdge2D::Update()
{
    const double turnSign = m_bOrientation ? -1.0 : 1.0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr; GetNext(pos)) {
        MeshEdgePoint2D* B = nullptr;
        MeshEdgePoint2D* A = nullptr;
        MeshEdgePoint2D* C = nullptr;
        GetTrio(pos, B, A, C);
        const double turn = (*B - *A).GetAngleOriented(*C - *B);
        // A turn of π/2 gives an angle of π/2 when m_bOrientation is set and 3π/2 when it is not;
        // a straight corner gives π either way.
        B->SetAngle(kRulePi + turnSign * turn);
        InsertInSortedList(B->GetAngle(), pos);
    }
}

} // namespace svgeom
