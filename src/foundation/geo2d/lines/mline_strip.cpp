/*
 * Builds, edits and tears down a chain of lines and arcs joined at shared points. The strip is
 * itself the list of elements, while m_listConn holds the connectors in the same order. AddPoint
 * extends both lists and AddLine takes a ready line; neither accepts more once the strip is
 * closed. Because neighbours share a connector, moving one reshapes the elements on both sides.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <cmath>

namespace svgeom {

MLineStrip::~MLineStrip()
{
    ClearLists();
}

// Points that belong to a line are taken out of the connector list while the line still exists to
// name them. This is why ClearLists calls it before the base class clears.
void MLineStrip::ForgetOwnedEnds()
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CMLine* line = GetNext(pos);
        if (line->OwnsEnds()) {
            RemoveConnectorEntries(line->GetP());
            RemoveConnectorEntries(line->GetQ());
        }
    }
}

void MLineStrip::ClearLists()
{
    // Fewer than n - 1 connectors for n lines shows a list that lags behind the elements, so
    // UpdateState runs before entries are removed.
    if (m_listConn.GetCount() < GetCount() - 1) {
        UpdateState();
    }
    ForgetOwnedEnds();
    Strip::ClearLists();
}

C2DPoint* MLineStrip::AddPoint(double x, double y, int kind, bool atHead)
{
    if (kind != eKindLine && kind != eKindArc) {
        return nullptr;
    }
    if (!IsEmpty() && IsClosed()) {
        return nullptr;
    }
    auto* point = new C2DPoint(x, y);
    C2DPoint* end = atHead ? GetFirstPoint() : GetLastPoint();
    // A first point has no partner yet: it is only recorded, and the next call makes the first
    // line.
    if (!end) {
        m_listConn.AddTail(point);
        return point;
    }
    std::unique_ptr<CMLine> line = CMLine::Create(eLineCreateNoEnds, kind);
    // Lines run from head to tail, so a point added at the head becomes P and one added at the
    // tail becomes Q.
    line->SetP(atHead ? point : end);
    line->SetQ(atHead ? end : point);
    if (atHead) {
        AddHead(line.release());
        m_listConn.AddHead(point);
    } else {
        AddTail(line.release());
        m_listConn.AddTail(point);
    }
    return point;
}

bool MLineStrip::AddLine(CMLine* line)
{
    if (!line || (!IsEmpty() && IsClosed())) {
        return false;
    }
    // A missing P continues from the last point, which an empty strip cannot supply.
    if (!line->GetP()) {
        C2DPoint* last = GetLastPoint();
        if (!last) {
            return false;
        }
        line->SetP(last);
    }
    const bool closing = !line->GetQ();
    if (closing) {
        // A missing Q closes the loop at the first point, or at the line's own P when the strip is
        // empty.
        line->SetQ(GetFirstPoint() ? GetFirstPoint() : line->GetP());
    }
    if (!AddElem(line, true)) {
        return false;
    }
    if (closing) {
        SetClosed(eTriTrue);
    }
    return true;
}

bool MLineStrip::Init()
{
    bool valid = true;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        // Init() stands before && so that later lines are initialised even after one has failed.
        valid = GetNext(pos)->Init() && valid;
    }
    return valid;
}

bool MLineStrip::InitSafe()
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CMLine* line = GetNext(pos);
        if (line->IsKindOf(RUNTIME_CLASS(CMArc))) {
            static_cast<CMArc*>(line)->MakeValid();
        }
    }
    return Init();
}

EModsResult MLineStrip::ModifyConnector(C2DPoint* point, const C2DPoint& target, bool push)
{
    if (!point || !FindConnector(point) || !target.IsValid()) {
        return eModsRejected;
    }
    const C2DPoint moved = target.GetCartesian();
    const C2DPoint present = point->GetCartesian();
    // Tested before Push, so a move to the same place leaves the stack and the modified flags
    // alone.
    if (moved.X() == present.X() && moved.Y() == present.Y()) {
        return eModsNone;
    }
    CMLine* before = nullptr;
    CMLine* after = nullptr;
    FindAdjoinedElements(point, &before, &after);
    // Push has to precede the move to keep the old position.
    if (push) {
        point->Push();
    }
    point->SetAuto(moved.X(), moved.Y(), true);
    point->SetModifiedFlag(true);
    for (CMLine* line : {before, after}) {
        if (!line) {
            continue;
        }
        if (line->IsKindOf(RUNTIME_CLASS(CMArc))) {
            auto* arc = static_cast<CMArc*>(line);
            if (push) {
                arc->Push();
            }
            // The chord has changed with the point, so the arc is made valid again, after its
            // former state was pushed.
            arc->MakeValid();
        }
        line->SetModifiedFlag(true);
    }
    return eModsChanged;
}

void MLineStrip::SetModifiedFlag(bool modified)
{
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->SetModifiedFlag(modified);
    }
}

void MLineStrip::Translate(double dx, double dy)
{
    TWPtrList<C2DPoint> points;
    ListPoints(points);
    // Falls back on the connectors, as for a strip with one point and no line.
    if (points.IsEmpty()) {
        for (POSITION pos = m_listConn.GetHeadPosition(); pos != nullptr;) {
            points.AddTail(m_listConn.GetNext(pos));
        }
    }
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
        C2DPoint* point = points.GetNext(pos);
        const C2DPoint at = point->GetCartesian();
        point->SetAuto(at.X() + dx, at.Y() + dy, true);
    }
}

} // namespace svgeom
