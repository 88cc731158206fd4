// Edits of the profile strip: by knot and position, scaling and splitting along the axis, and
// its structure (deleting, closing, replacing).

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/surface/lines/ln_arc.h"

#include <cmath>
#include <memory>
#include <vector>

namespace svgeom {

namespace {

/// Gives back the creator's reference of a profile element that no list holds yet.
struct ReleaseElement
{
    // unique_ptr calls this only for a pointer it still holds, so an element handed over with
    // release() keeps its reference for the list.
    void operator()(CPrElem* element) const { element->Release(); }
};
/// A profile element made for a list, held until the list takes it.
template <typename T>
using Unlisted = std::unique_ptr<T, ReleaseElement>;

} // namespace

// The strip's bundle is made current for the whole pass, which then covers all lines and all
// points with the same knot and position.
void PrLineStrip::BreakAtPoint(int k, double t)
{
    AxiBaseScope scope(GetBundle());
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->BreakAtPoint(k, t);
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->BreakAtPoint(k, t);
    }
}

void PrLineStrip::InsertNewKnot(int k, double t)
{
    // The head point supplies the bundle for the scope below, so a strip without one is left
    // alone.
    if (IsEmptyStrip() || !m_listConn.GetHead()) {
        return;
    }
    // The strip's own base stays current throughout, whatever another section left current.
    AxiBaseScope scope(m_listConn.GetHead()->GetBundle());
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->InsertNewKnot(k, t);
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->InsertNewKnot(k, t);
    }
}

// Updates a lone point directly, otherwise line by line. A result below eModsNone is returned at
// once and leaves the earlier updates in place; otherwise eModsChanged means that at least one
// element changed.
int PrLineStrip::UpdateGeometry(int k, double v)
{
    AxiBaseScope scope(GetBundle());
    if (IsConnector()) {
        return m_listConn.GetHead()->UpdateGeometry(k, v);
    }
    bool changed = false;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const int result = GetNext(pos)->UpdateGeometry(k, v, eLineCreateStart);
        if (result < eModsNone) {
            return result;
        }
        changed |= result >= eModsChanged;
    }
    // The lines are called with eLineCreateStart, and the last point of an open chain starts no
    // line, so it gets its own call.
    if (!IsEmpty() && !IsClosed() && GetTail()->GetQ()) {
        const int result = GetTail()->GetQ()->UpdateGeometry(k, v);
        if (result < eModsNone) {
            return result;
        }
        changed |= result >= eModsChanged;
    }
    return changed ? eModsChanged : eModsNone;
}

bool PrLineStrip::Translate(double dx, double dy)
{
    // Compares squares, which spares the root; a shorter shift is refused and moves nothing.
    if (dx * dx + dy * dy < kMinTranslationSq) {
        return false;
    }
    // Moving the points is enough, since the lines refer to these same points as their ends.
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        m_listConn.GetNext(pos)->Translate(dx, dy);
    }
    return true;
}

bool PrLineStrip::Scale(double sx, double sy)
{
    const CBundle* bundle = GetBundle();
    // Both factors must be near 1 for the call to count as idle. The bundle is tested before its
    // knot count is read.
    if ((std::fabs(sx - 1.0) < kUnitTolerance && std::fabs(sy - 1.0) < kUnitTolerance) || !bundle ||
        bundle->GetValidCount() < 1) {
        return false;
    }
    AxiBaseScope scope(GetBundle());
    ScaleArcs(sx, sy);
    return true;
}

void PrLineStrip::ScaleArcs(double sx, double sy)
{
    // Every arc is sampled at the middle of its cross-section at each knot and flattened before
    // any point moves; once the points are scaled it is bent again through its scaled samples.
    const int knots = GetBundle()->GetValidCount();
    struct ArcSamples
    {
        CPrArc* arc;
        std::vector<C2DPoint> atKnots;
        std::vector<C2DPoint> inPatches;
    };
    std::vector<ArcSamples> arcs;
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* arc = dynamic_cast<CPrArc*>(GetNext(pos));
        // Straight lines follow their ends and need no samples. With fewer than two knots the arcs
        // are not sampled or flattened either, and only the points are scaled.
        if (!arc || knots < 2) {
            continue;
        }
        ArcSamples samples{arc, std::vector<C2DPoint>(static_cast<std::size_t>(knots)), {}};
        for (int j = 0; j < knots; ++j) {
            C2DPoint& sample = samples.atKnots[static_cast<std::size_t>(j)];
            arc->GetPointAt(j, 0.5, sample);
            // With factors 2 and 0.5 a sample at (3, 2) becomes (6, 1), the place the bent arc has
            // to pass through again.
            sample.Set(sample.X() * sx, sample.Y() * sy);
        }
        for (int i = 0; i < arc->GetLnLineCount(); ++i) {
            C2DPoint middle;
            if (CLnLine* patch = arc->GetLnLine(i)) {
                patch->GetCrossPointAt(0.5, 0.5, middle);
            }
            samples.inPatches.emplace_back(middle.X() * sx, middle.Y() * sy);
        }
        // Flattening comes after both sets of samples, because they are read from the bend it
        // removes.
        arc->MakeFlat();
        arcs.push_back(std::move(samples));
    }
    for (POSITION pos = m_listConn.GetHeadPosition(); pos;) {
        CPrPoint* point = m_listConn.GetNext(pos);
        point->GetProfile(0) *= sx;
        // In polar form the first profile is a radius and takes sx alone; the second is an angle
        // and stays as it is.
        if (point->IsCartesian()) {
            point->GetProfile(1) *= sy;
        }
    }
    for (ArcSamples& samples : arcs) {
        for (int j = 0; j < knots; ++j) {
            samples.arc->Interpolate(j, samples.atKnots[static_cast<std::size_t>(j)], true);
        }
        // The samples between the knots follow those at the knots. The index matches the patch
        // they were taken from, and a patch that is not an arc is skipped.
        for (std::size_t i = 0; i < samples.inPatches.size(); ++i) {
            if (auto* patch = dynamic_cast<CLnArc*>(samples.arc->GetLnLine(static_cast<int>(i)))) {
                patch->Interpolate(0.5, samples.inPatches[i], true);
            }
        }
        if (!samples.arc->IsValidGeometry(-1, 0)) {
            samples.arc->MakeValid();
        }
    }
}

// Cuts each line and point and gathers the new parts in other, whose former contents are cleared
// first. The parts are joined as they are in this strip: three open lines give other 3 starts and
// 1 end, three closed ones 3 starts only.
void PrLineStrip::Split(double t, int k, PrLineStrip& other)
{
    other.ClearLists();
    if (IsConnector()) {
        Unlisted<CPrPoint> point(new CPrPoint);
        m_listConn.GetHead()->Split(t, k, *point);
        other.m_listConn.AddTail(point.get());
        point.release();
    } else {
        CPrLine* previous = nullptr;
        for (POSITION pos = GetHeadPosition(); pos;) {
            CPrLine* line = GetNext(pos);
            Unlisted<CPrLine> part(line->Create());
            line->Split(t, k, part.get());
            Unlisted<CPrPoint> start(new CPrPoint);
            line->GetP()->Split(t, k, *start);
            // The part is let go only after AddTail has returned; if adding throws, the holder
            // still releases it.
            other.AddTail(part.get());
            CPrLine* listed = part.release();
            other.m_listConn.AddTail(start.get());
            listed->SetP(start.get());
            if (previous) {
                // The start of this part is also the end of the one before, so both refer to one
                // point.
                previous->SetQ(start.get());
            }
            start.release();
            previous = listed;
        }
        if (previous && !IsClosed()) {
            Unlisted<CPrPoint> end(new CPrPoint);
            GetTail()->GetQ()->Split(t, k, *end);
            other.m_listConn.AddTail(end.get());
            previous->SetQ(end.release());
        } else if (previous) {
            // In a closed strip the last part ends at the first point of other, so no further
            // point is made.
            previous->SetQ(other.m_listConn.GetHead());
        }
    }
    SetModifiedFlag(false);
    other.SetModifiedFlag(false);
}

// Structural edits.

bool PrLineStrip::Delete(CPrElem* el)
{
    // A null element fails both casts and gives false.
    if (auto* line = dynamic_cast<CPrLine*>(el)) {
        return DeletePrLine(line);
    }
    if (auto* point = dynamic_cast<CPrPoint*>(el)) {
        return RemoveConnector(point);
    }
    return false;
}

// An open strip gives up only its first or last line, together with the point that no other line
// uses; removing an inner one would tear the chain in two. A closed strip can lose any line, keeps
// all its points and becomes open.
bool PrLineStrip::DeletePrLine(CPrLine* line)
{
    POSITION at = Find(line);
    if (!at) {
        return false;
    }
    bool adjustHead = false;
    if (!IsClosed()) {
        const bool first = at == GetHeadPosition();
        const bool last = at == GetTailPosition();
        if (!first && !last) {
            return false;
        }
        auto dropPoint = [this](CPrPoint* point) {
            if (POSITION where = m_listConn.Find(point)) {
                m_listConn.RemoveAt(where);
            }
            if (point) {
                point->Release();
            }
        };
        // A sole line takes both of its points with it, so the point list is emptied as a whole.
        if (first && last) {
            m_listConn.RemoveAll();
            for (CPrPoint* end : {line->GetP(), line->GetQ()}) {
                if (end) {
                    end->Release();
                }
            }
            line->SetP(nullptr);
            line->SetQ(nullptr);
        } else if (last) {
            dropPoint(line->GetQ());
            line->SetP(nullptr);
            line->SetQ(nullptr);
        } else {
            dropPoint(line->GetP());
            line->SetP(nullptr);
        }
    } else {
        adjustHead = at != GetHeadPosition() && at != GetTailPosition();
        MarkOpened();
    }
    // The line leaves the list before its reference is given up, so the list never holds a
    // released line.
    RemoveAt(at);
    line->Release();
    if (adjustHead) {
        AdjustHead();
    }
    UpdateState(true);
    return true;
}

// Joins the last point to the first with a straight line and returns 1, or returns 0 for a strip
// that is closed or has fewer than two lines.
int PrLineStrip::CloseLoop(bool reverse)
{
    // A refusal leaves the strip as it was, also in its direction.
    if (GetCount() < 2 || IsClosed()) {
        return 0;
    }
    if (reverse) {
        Reverse(true);
    }
    auto* closing = new CPrLine(eLineCreateNoEnds);
    closing->AttachBundle(m_pBundle);
    // Both ends are set before AddTail; afterwards GetTail would return the closing line itself.
    closing->SetP(GetTail()->GetQ());
    closing->SetQ(GetHead()->GetP());
    AddTail(closing);
    // The new line meets its neighbours at an arbitrary angle, so neither joint can stay marked
    // smooth.
    closing->GetP()->SetSmooth(false);
    closing->GetQ()->SetSmooth(false);
    return 1;
}

bool PrLineStrip::Replace(CPrElem* oldEl, CPrElem* newEl)
{
    if (!oldEl) {
        return false;
    }
    if (auto* line = dynamic_cast<CPrLine*>(oldEl)) {
        return ReplaceLine(line, dynamic_cast<CPrLine*>(newEl));
    }
    if (auto* point = dynamic_cast<CPrPoint*>(oldEl)) {
        return ReplacePoint(point, dynamic_cast<CPrPoint*>(newEl));
    }
    return true;
}

// The strip takes over newLine and releases oldLine. The ends are not carried across, so newLine
// has to bring its own. The same line on both sides is refused, as it would be released while
// still listed.
bool PrLineStrip::ReplaceLine(CPrLine* oldLine, CPrLine* newLine)
{
    POSITION at = Find(oldLine);
    if (!at || !newLine || newLine == oldLine) {
        return false;
    }
    SetAt(at, newLine);
    oldLine->Release();
    return true;
}

// Works like ReplaceLine, but a point may be the end of two lines, and each reference to it has to
// change as well.
bool PrLineStrip::ReplacePoint(CPrPoint* oldPoint, CPrPoint* newPoint)
{
    POSITION at = m_listConn.Find(oldPoint);
    if (!at || !newPoint || newPoint == oldPoint) {
        return false;
    }
    m_listConn.SetAt(at, newPoint);
    // The lines that end at the old point are rewired before it is released.
    for (POSITION pos = GetHeadPosition(); pos;) {
        CPrLine* line = GetNext(pos);
        if (line->GetP() == oldPoint) {
            line->SetP(newPoint);
        }
        if (line->GetQ() == oldPoint) {
            line->SetQ(newPoint);
        }
    }
    oldPoint->Release();
    return true;
}

// Returns true only if something was changed. A point has no shape to repair, so the lines on both
// sides of it are made valid instead; for a line it is the line itself.
bool PrLineStrip::MakeValidGeometry(MMC* mmc)
{
    if (!mmc || !mmc->GetElement()) {
        return false;
    }
    bool changed = false;
    if (mmc->NamesPart(eModelElemProfilePoint)) {
        CPrLine* previous = nullptr;
        CPrLine* next = nullptr;
        FindNeighbours(dynamic_cast<CPrPoint*>(mmc->GetElement()), &previous, &next);
        for (CPrLine* line : {previous, next}) {
            if (line) {
                changed |= line->MakeValid();
            }
        }
    } else if (mmc->NamesPart(eModelElemProfileElement)) {
        if (auto* line = dynamic_cast<CPrLine*>(mmc->GetElement())) {
            changed = line->MakeValid();
        }
    }
    return changed;
}

} // namespace svgeom
