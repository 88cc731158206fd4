// The runs of the localisation grid: how the steps keep them, and the distance check between the
// runs of one cell that finds where the front comes close to itself.

#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/surface/meshers/mesh_edge.h"
#include "svgeom/surface/meshers/mesh_edge_loc_grid.h"

#include <memory>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// The pull-back stops at this share of the way from the predecessor to the crossing.
constexpr double kPullBackShare = 0.8;

// The strip stores each front position as data on the connector that follows a strip position, so
// at must come from this strip and not from the front.
POSITION FrontPosOf(const MLineStrip& strip, POSITION at)
{
    return reinterpret_cast<POSITION>(strip.GetNextConnector(at, true)->GetData());
}

} // namespace

// Near includes the cell itself, where the distance is zero, and a margin around it whose border
// still counts. A run may wander through this margin without ending.
bool MeshEdgeLocGrid::IsNear(const C2DPoint& uv, const NPair& cell) const
{
    return CellDistance(uv, cell, nullptr, nullptr) <= kNearFraction * GetCellSizeFraction();
}

bool MeshEdgeLocGrid::IsNear(POSITION pos, const NPair& cell) const
{
    return IsNear(m_pOwner->GetAt(pos)->Par(), cell);
}

// Stricter than IsNear: a point in the margin, or on an upper border shared with the next cell, is
// not inside. The anchors that the walks below hand on are inside positions.
bool MeshEdgeLocGrid::IsInside(POSITION pos, const NPair& cell) const
{
    bool inside = false;
    CellDistance(m_pOwner->GetAt(pos)->Par(), cell, &inside, nullptr);
    return inside;
}

bool MeshEdgeLocGrid::IsInCell(POSITION pos, const NPair& cell) const
{
    return CellOf(pos) == cell;
}

bool MeshEdgeLocGrid::StepInRun(POSITION& walk, bool forward, POSITION anchor, POSITION pos, const NPair& cell) const
{
    walk = forward ? m_pOwner->NextPos(walk) : m_pOwner->PrevPos(walk);
    // The test for pos comes before the test for nearness, so a pos that lies just beyond the
    // run's end is still met. InRun then decides by its flag any whether that counts.
    if (walk == pos) {
        return true;
    }
    // Null ends this direction for good: the walk has gone round the whole front, or has left the
    // margin.
    if (walk == anchor || !IsNear(walk, cell)) {
        walk = nullptr;
    }
    return false;
}

// Tells whether pos belongs to the run around anchor. With any set it is enough that a walk meets
// pos; otherwise pos must also lie inside the cell. The anchor itself passes without that test.
bool MeshEdgeLocGrid::InRun(POSITION anchor, POSITION pos, const NPair& cell, bool any) const
{
    if (pos == anchor) {
        return true;
    }
    // The walk backwards and the walk forwards take turns: pos is met by either of them or by
    // neither, whichever goes first, and a pos close to the anchor is found without walking a
    // long run on its other side.
    POSITION back = anchor;
    POSITION ahead = anchor;
    while (back != nullptr || ahead != nullptr) {
        if ((back != nullptr && StepInRun(back, false, anchor, pos, cell)) ||
            (ahead != nullptr && StepInRun(ahead, true, anchor, pos, cell))) {
            return any || IsInside(pos, cell);
        }
    }
    return false;
}

// Finds the next inside position of the run in one direction. Points in the margin are stepped
// over, and null means that the run ended, or the front closed, before one was found. It never
// returns pos itself.
POSITION MeshEdgeLocGrid::WalkRun(POSITION pos, bool forward, const NPair& cell) const
{
    for (POSITION walk = pos;;) {
        walk = forward ? m_pOwner->NextPos(walk) : m_pOwner->PrevPos(walk);
        if (walk == pos || !IsNear(walk, cell)) {
            return nullptr;
        }
        if (IsInside(walk, cell)) {
            return walk;
        }
    }
}

// Picks a new anchor for a run that is about to lose pos, looking behind first and then ahead.
// Null means that pos was the run's only inside position.
POSITION MeshEdgeLocGrid::FindAnchor(POSITION pos, const NPair& cell) const
{
    const POSITION back = WalkRun(pos, false, cell);
    return back != nullptr ? back : WalkRun(pos, true, cell);
}

void MeshEdgeLocGrid::GetRunEnds(POSITION anchor, const NPair& cell, POSITION& first, POSITION& last) const
{
    first = anchor;
    last = anchor;
    for (const bool forward : {false, true}) {
        for (POSITION walk = anchor;;) {
            walk = forward ? m_pOwner->NextPos(walk) : m_pOwner->PrevPos(walk);
            if (walk == anchor || !IsNear(walk, cell)) {
                break;
            }
            // Only inside positions become ends, while the walk goes on through the margin. With
            // points inside, near, inside, far after the anchor, last is the third.
            if (IsInside(walk, cell)) {
                (forward ? last : first) = walk;
            }
        }
    }
}

void MeshEdgeLocGrid::GetRunStrip(POSITION anchor, const NPair& cell, bool extended, MLineStrip& strip) const
{
    POSITION first = nullptr;
    POSITION last = nullptr;
    GetRunEnds(anchor, cell, first, last);
    // The extra position on each side adds the segments by which the front enters and leaves the
    // cell. A front of three points or fewer has no room for it.
    if (extended && m_pOwner->GetCount() > 3) {
        first = m_pOwner->PrevPos(first);
        last = m_pOwner->NextPos(last);
    }
    m_pOwner->GetParamStrip(first, last, strip);
}

MeshEdgeLocalEx* MeshEdgeLocGrid::FindRun(MeshEdgeLocalBoxEx& box, POSITION pos, bool any) const
{
    // Runs of one cell may overlap until they are merged: the run that pos anchors comes first, so
    // that an update of pos reaches its anchor.
    for (auto& run : box.m_runs) {
        if (run->m_posAnchor == pos) {
            return run.get();
        }
    }
    for (auto& run : box.m_runs) {
        // A run without an anchor has nowhere to start a walk, so it is skipped until Compact
        // drops it.
        if (run->m_posAnchor != nullptr && InRun(run->m_posAnchor, pos, box.m_cell, any)) {
            return run.get();
        }
    }
    return nullptr;
}

// Gives callers the anchor's own storage, so that they can overwrite it. The pointer holds only
// until the element is compacted or turned into an overflow box.
POSITION* MeshEdgeLocGrid::RunAnchor(MeshEdgeLocal& element, POSITION pos, bool any) const
{
    if (!element.IsOverflow()) {
        // A single run is returned unchecked: its anchor may be null, and pos need not belong to
        // it. Only in an overflow box is pos looked up.
        return &element.m_posAnchor;
    }
    MeshEdgeLocalEx* run = FindRun(*element.m_pBox, pos, any);
    return run != nullptr ? &run->m_posAnchor : nullptr;
}

// Drops the runs that lost their anchor. When none remains, Clear deletes the box and the element
// is again an empty cell with a single anchor.
void MeshEdgeLocGrid::Compact(MeshEdgeLocal& element) const
{
    if (!element.IsOverflow()) {
        return;
    }
    auto& runs = element.m_pBox->m_runs;
    std::erase_if(runs, [](const std::unique_ptr<MeshEdgeLocalEx>& run) { return run->m_posAnchor == nullptr; });
    if (runs.empty()) {
        element.Clear();
    }
}

void MeshEdgeLocGrid::AddPoint(POSITION pos)
{
    NPair cell;
    MeshEdgeLocal& element = LocateCell(m_pOwner->GetAt(pos)->Par(), cell);
    Insert(element, cell, pos);
}

void MeshEdgeLocGrid::Insert(MeshEdgeLocal& element, const NPair& cell, POSITION pos)
{
    if (element.IsOverflow()) {
        AddRun(element, cell, pos, true);
        return;
    }
    if (element.m_posAnchor == nullptr) {
        element.m_posAnchor = pos;
        return;
    }
    // A pos already inside the known run needs no entry, since the walks from the anchor reach it.
    // Any other pos shows that the front visits the cell a second time.
    if (!InRun(element.m_posAnchor, pos, cell, false)) {
        AddRun(element, cell, pos, true);
    }
}

void MeshEdgeLocGrid::MakeOverflow(MeshEdgeLocal& element, const NPair& cell) const
{
    MeshEdgeLocalBox box(m_pOwner, true);
    // Fill carries the present anchor over, and it becomes the first run of the new box. The null
    // owner set below tells the element's destructor that it must delete that box.
    box.Fill(element, cell);
    element.m_pBox = new MeshEdgeLocalBoxEx(box);
    element.m_pOwner = nullptr;
    element.m_posAnchor = nullptr;
}

// Enters pos as a run and, with check set, compares that run with the others of the cell. False
// means that a collision was recorded through SetCollision.
bool MeshEdgeLocGrid::AddRun(MeshEdgeLocal& element, const NPair& cell, POSITION pos, bool check)
{
    if (!element.IsOverflow()) {
        MakeOverflow(element, cell);
    }
    MeshEdgeLocalBoxEx& box = *element.m_pBox;
    // Merging comes before the lookup because it erases runs, which could otherwise destroy the
    // one that run points to.
    MergeRuns(box);
    // Without check a new run is added even if it overlaps an older one; the next call merges
    // them.
    MeshEdgeLocalEx* run = check ? FindRun(box, pos, false) : nullptr;
    if (run == nullptr) {
        box.m_runs.push_back(std::make_unique<MeshEdgeLocalEx>(m_pOwner, cell, nullptr));
        run = box.m_runs.back().get();
    }
    if (run->m_posAnchor == nullptr) {
        run->m_posAnchor = pos;
    }
    if (!check) {
        return true;
    }
    for (std::size_t k = 0; k < box.m_runs.size(); ++k) {
        if (box.m_runs[k].get() == run) {
            return CheckDistance(box, k, pos);
        }
    }
    return true;
}

void MeshEdgeLocGrid::MergeRuns(MeshEdgeLocalBoxEx& box) const
{
    // Going down from the back keeps the indices still to be visited valid after an erase: of runs
    // 0, 1 and 2, run 2 is compared with 0 and 1, then run 1 with 0. After an erase the inner loop
    // must stop, since k no longer names the same run.
    for (std::size_t k = box.m_runs.size(); k-- > 1;) {
        for (std::size_t j = 0; j < k; ++j) {
            if (InRun(box.m_runs[k]->m_posAnchor, box.m_runs[j]->m_posAnchor, box.m_cell, false)) {
                box.m_runs.erase(box.m_runs.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
    }
}

// Looks for the closest approach between run k and the other runs. A close pair pulls pos back, is
// recorded as the collision and gives false. Runs that touch run k are erased on the way, so
// indices into the box are stale afterwards.
bool MeshEdgeLocGrid::CheckDistance(MeshEdgeLocalBoxEx& box, std::size_t k, POSITION pos)
{
    auto& runs = box.m_runs;
    // Strips name front positions, which the steps change: each check builds them afresh.
    GetRunStrip(runs[k]->m_posAnchor, box.m_cell, false, runs[k]->m_strip);
    runs[k]->m_bStripValid = true;
    double best = -1.0;
    POSITION a = nullptr;
    POSITION b = nullptr;
    POSITION pairRunAnchor = nullptr;
    for (std::size_t r = 0; r < runs.size();) {
        if (r == k) {
            ++r;
            continue;
        }
        GetRunStrip(runs[r]->m_posAnchor, box.m_cell, false, runs[r]->m_strip);
        POSITION inR = nullptr;
        POSITION inK = nullptr;
        const double d = runs[r]->m_strip.DistPtArray(runs[k]->m_strip, &inR, &inK);
        if (d < kTolerance) {
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(r));
            // The erase shifts later runs down by one: with k = 2 and r = 0 erased, the checked
            // run is now at 1. r stays, because the next run has moved into its place.
            k -= r < k ? 1 : 0;
            continue;
        }
        if (inR != nullptr && inK != nullptr && (best < 0.0 || d < best)) {
            best = d;
            a = FrontPosOf(runs[r]->m_strip, inR);
            b = FrontPosOf(runs[k]->m_strip, inK);
            pairRunAnchor = runs[r]->m_posAnchor;
        }
        ++r;
    }
    if (a == nullptr) {
        return true;
    }
    const double dist = m_pOwner->GetDist(a, b);
    POSITION twoAfter = m_pOwner->NextPos(m_pOwner->NextPos(a));
    POSITION twoBefore = m_pOwner->PrevPos(m_pOwner->PrevPos(a));
    // The strips only choose the pair; the decision rests on the owner's distance between the two
    // points. Coinciding points, points at least a sampling distance apart, and points with just
    // one front point between them are no collision.
    if (dist < kTolerance || dist >= m_pOwner->GetSampler() || b == twoAfter || b == twoBefore) {
        return true;
    }
    PullBack(pos, pairRunAnchor, box.m_cell);
    SetCollision(a, b);
    return false;
}

void MeshEdgeLocGrid::PullBack(POSITION pos, POSITION anchor, const NPair& cell)
{
    MeshEdgePoint* point = m_pOwner->GetAt(pos);
    // A boundary point is shared with the neighbouring cells and stays where it is.
    if (point->IsBoundary()) {
        return;
    }
    const C2DPoint uv = point->Par();
    const C2DPoint before = m_pOwner->GetAt(m_pOwner->PrevPos(pos))->Par();
    MLineStrip strip;
    GetRunStrip(anchor, cell, true, strip);
    // The segment from pos to its predecessor is built in (v, u), the order in which it is
    // intersected with the strip. The result is swapped back to (u, v) before it is stored.
    const CMLine line(C2DPoint(uv.Y(), uv.X()), C2DPoint(before.Y(), before.X()));
    C2DPoint hit;
    // Without a crossing pos keeps its place, though the caller still records the collision.
    if (!strip.FindSegmentIntersection(line, hit)) {
        return;
    }
    // The point ends on the predecessor's side of the crossing.
    C2DPoint moved = C2DPoint(before.Y(), before.X()) * (1.0 - kPullBackShare) + hit * kPullBackShare;
    moved.Swap();
    m_pOwner->FixupPoint(pos, moved);
}

// Must run while pos is still in the front with its old parameters: they give the cell, and the
// search for a new anchor walks from pos.
void MeshEdgeLocGrid::RemovePoint(POSITION pos)
{
    NPair cell;
    MeshEdgeLocal& element = LocateCell(m_pOwner->GetAt(pos)->Par(), cell);
    if (!element.IsOverflow()) {
        if (element.m_posAnchor == pos) {
            element.m_posAnchor = FindAnchor(pos, cell);
        }
        return;
    }
    // Overlapping runs may share an anchor: none may keep pos.
    for (auto& run : element.m_pBox->m_runs) {
        if (run->m_posAnchor == pos) {
            run->m_posAnchor = FindAnchor(pos, cell);
        }
    }
    Compact(element);
}

void MeshEdgeLocGrid::ClearCellAt(POSITION pos)
{
    NPair cell;
    LocateCell(m_pOwner->GetAt(pos)->Par(), cell).Clear();
}

void MeshEdgeLocGrid::ReplacePoint(POSITION pos, POSITION newPos)
{
    NPair cell;
    MeshEdgeLocal& element = LocateCell(m_pOwner->GetAt(pos)->Par(), cell);
    // The run's anchor becomes newPos whichever position held it before, and pos need not lie
    // inside the cell.
    POSITION* anchor = RunAnchor(element, pos, true);
    if (anchor != nullptr) {
        *anchor = newPos;
    }
}

// Updates a run that loses pos, given the next inside positions ahead (a) and behind (b). If only
// one side remains, the anchor moves there when it was pos. If both remain and differ, the run
// splits: with 3, 4, 5 in the cell and 4 leaving, 3 anchors the old run and 5 a new one.
void MeshEdgeLocGrid::CutRun(MeshEdgeLocal& element, const NPair& cell, POSITION* anchor, POSITION pos, POSITION a,
                             POSITION b)
{
    POSITION split = nullptr;
    if (a == nullptr) {
        if (*anchor == pos) {
            *anchor = WalkRun(*anchor, false, cell);
        }
    } else if (b == nullptr) {
        if (*anchor == pos) {
            *anchor = a;
        }
    } else if (b != a) {
        *anchor = b;
        split = a;
    }
    // This still holds when a and b are the same position, so that no case above moved the anchor.
    if (*anchor == pos) {
        *anchor = FindAnchor(pos, cell);
    }
    // The split comes after the anchor is written, because AddRun may copy that anchor into a new
    // overflow box, after which the pointer is stale.
    if (split != nullptr) {
        AddRun(element, cell, split, false);
    }
    Compact(element);
}

void MeshEdgeLocGrid::MoveInCell(const NPair& cell, POSITION pos, const C2DPoint& uv, bool any)
{
    MeshEdgeLocal& element = At(cell);
    POSITION* anchor = RunAnchor(element, pos, any);
    if (anchor == nullptr) {
        return;
    }
    // Within the margin the moved point still links both sides of the run, so nothing is cut and
    // only the anchor is handed on.
    if (IsNear(uv, cell)) {
        if (*anchor == pos) {
            *anchor = FindAnchor(pos, cell);
        }
        Compact(element);
        return;
    }
    const POSITION a = WalkRun(pos, true, cell);
    const POSITION b = a != nullptr ? WalkRun(pos, false, cell) : nullptr;
    CutRun(element, cell, anchor, pos, a, b);
}

// Call this before the new parameters are stored, since the cell to leave is found from the old
// ones. It does not enter pos in the cell at uv.
void MeshEdgeLocGrid::MovePoint(POSITION pos, const C2DPoint& uv)
{
    MoveInCell(CellOf(pos), pos, uv, false);
    UpdateNeighbourAtJoinedEnd(pos, uv, m_pOwner->PrevPos(pos), false);
}

void MeshEdgeLocGrid::UpdateNeighbourAtJoinedEnd(POSITION pos, const C2DPoint& uv, POSITION via, bool segment)
{
    NPair target;
    GetCellIndex(target, uv);
    const NPair home = CellOf(pos);
    // A joined row is one cell with j = 0, so a step from cell (1, 6) to (0, 0) jumps six columns
    // although the cells touch. Only such jumps can affect a third cell, that of a neighbouring
    // front point.
    if (!IsNearJoinedEnd(uv) || std::abs(home.j - target.j) <= 1) {
        return;
    }
    const POSITION candidates[2] = {via, segment ? via : m_pOwner->NextPos(pos)};
    for (const POSITION q : candidates) {
        const NPair qCell = CellOf(q);
        if (qCell == home || qCell == target || !IsNearJoinedEnd(q) || qCell.DistM(home) > 1) {
            continue;
        }
        const POSITION prev = m_pOwner->PrevPos(pos);
        const POSITION next = m_pOwner->NextPos(pos);
        if (!segment && (!IsNearJoinedEnd(prev) || !IsNearJoinedEnd(next) || qCell.DistM(CellOf(prev)) > 1 ||
                         qCell.DistM(CellOf(next)) > 1)) {
            continue;
        }
        if (segment) {
            SegmentInCell(qCell, pos, m_pOwner->NextPos(pos), true);
        } else {
            // pos lies in another cell than qCell, so its run is looked up with any set.
            MoveInCell(qCell, pos, uv, true);
        }
        return;
    }
}

void MeshEdgeLocGrid::SegmentInCell(const NPair& cell, POSITION pos, POSITION p, bool any)
{
    MeshEdgeLocal& element = At(cell);
    POSITION* anchor = RunAnchor(element, pos, any);
    if (anchor == nullptr) {
        return;
    }
    if (IsNear(p, cell)) {
        if (*anchor == pos) {
            *anchor = FindAnchor(pos, cell);
        }
        Compact(element);
        return;
    }
    // Searches from one end of the gap for the next position of the run. A start outside the
    // margin is allowed one more step; if that is not near either, the run does not continue on
    // this side.
    const auto walkFrom = [this, &cell](POSITION from, bool forward) -> POSITION {
        if (IsInCell(from, cell)) {
            return from;
        }
        if (IsNear(from, cell)) {
            return WalkRun(from, forward, cell);
        }
        const POSITION step = forward ? m_pOwner->NextPos(from) : m_pOwner->PrevPos(from);
        return IsNear(step, cell) ? WalkRun(step, forward, cell) : nullptr;
    };
    const POSITION a = walkFrom(p, true);
    const POSITION b = a != nullptr ? walkFrom(p, false) : nullptr;
    CutRun(element, cell, anchor, pos, a, b);
}

void MeshEdgeLocGrid::UpdateSegmentStep(POSITION pos)
{
    const POSITION p = m_pOwner->NextPos(pos);
    const NPair home = CellOf(pos);
    if (CellOf(p) == home) {
        return;
    }
    const POSITION q = m_pOwner->NextPos(p);
    // The front leaves the cell at p and comes back at q, so one run becomes two, anchored at pos
    // and at the point of re-entry.
    if (!IsNear(p, home) && IsNear(q, home)) {
        const POSITION reentry = IsInCell(q, home) ? q : WalkRun(q, true, home);
        if (reentry != nullptr) {
            MeshEdgeLocal& element = At(home);
            if (!element.IsOverflow()) {
                // The anchor is set before AddRun, which turns it into the first run of the
                // overflow box.
                element.m_posAnchor = pos;
                AddRun(element, home, reentry, true);
            } else if (POSITION* anchor = RunAnchor(element, pos, false); anchor != nullptr) {
                *anchor = pos;
                AddRun(element, home, reentry, false);
            } else if (POSITION* other = RunAnchor(element, reentry, false); other != nullptr) {
                *other = reentry;
                AddRun(element, home, pos, false);
            }
        }
    }
    UpdateNeighbourAtJoinedEnd(pos, m_pOwner->GetAt(p)->Par(), q, true);
}

} // namespace svgeom
