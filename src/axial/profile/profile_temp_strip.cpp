// Editing two neighbouring arcs of a profile together on the shared work pair, and the profile
// as a 2D line strip.

#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"

#include <cmath>

namespace svgeom {

namespace {

/// The profile point that stands for the pair's point 0 around knot k of n pieces.
int FirstTempIndex(int k, int pieceCount)
{
    // Together with GetTempKnot this keeps first + work knot equal to k. With 5 pieces, k = 0
    // gives 0 + 0, k = 2 gives 1 + 1 and k = 5 gives 3 + 2.
    if (k == 0) {
        return 0;
    }
    return k == pieceCount ? pieceCount - 2 : k - 1;
}

} // namespace

// One pair serves all profiles, and even const methods write to it. Its content holds only until
// the next load by any profile, so loading, editing and copying back must follow each other
// directly and use the same k.
MLinePair CProfile::m_stripTemp;

int CProfile::GetTempKnot(int k, int pieceCount)
{
    if (k == 0) {
        return 0;
    }
    return k == pieceCount ? 2 : 1;
}

// The point belongs to the shared pair, so what it shows is the knot loaded last.
C2DPoint* CProfile::GetTempPoint(int i) const
{
    return m_stripTemp.GetPoint(GetTempKnot(i));
}

// Loads the surroundings of knot k into the pair and returns the pair's own index for that knot,
// which callers use to pick the point to edit.
int CProfile::UpdateTempStrip(int k) const
{
    AxiBaseScope scope(m_pBase);
    MLinePair& pair = m_stripTemp;
    pair.Reset();
    const int workKnot = GetTempKnot(k);
    MLinePair::Arcs arcs;
    MLinePair::Points points;
    pair.GetAdjoinedAttributes(workKnot, arcs, points);
    const int first = FirstTempIndex(k, GetSize());
    for (int j = 0; j < MLinePair::kPointCount; ++j) {
        // Slots that do not adjoin the work knot are null. At either end of the profile only one
        // arc and its two points are filled.
        if (points[j]) {
            GetPoint(first + j)->To2DPoint(points[j]);
        }
    }
    if (m_eValueType == eScalarS1) {
        if (arcs[0] && RangeS1::IsSingular(points[0]->Y(), points[1]->Y())) {
            for (int j = 0; j < 2; ++j) {
                // Angles on either side of ±π would make the arc span nearly a full turn. Raising
                // the negative one closes the gap: 3.0 and -3.0 become 3.0 and about 3.28.
                if (points[j]->Y() < 0.0) {
                    points[j]->SetY(points[j]->Y() + kRuleTwoPi);
                }
            }
        }
        if (arcs[1] && RangeS1::IsSingular(points[1]->Y(), points[2]->Y()) && points[2]->Y() < 0.0) {
            points[2]->SetY(points[2]->Y() + kRuleTwoPi);
        }
    }
    for (int j = 0; j < MLinePair::kArcCount; ++j) {
        if (arcs[j]) {
            arcs[j]->SetCurv(GetCurvature(first + j), false);
        }
    }
    // Comes last, when all points and curvatures of the pair are in place.
    pair.InitSafe();
    return workKnot;
}

// Takes only values and curvatures back from the pair; the x positions of its points are not read.
// A result below eModsNone is a refusal and is passed on to the caller at once.
EModsResult CProfile::CopyTempStrip(int k, bool push)
{
    AxiBaseScope scope(m_pBase);
    MLinePair::Arcs arcs;
    MLinePair::Points points;
    m_stripTemp.GetAdjoinedAttributes(GetTempKnot(k), arcs, points);
    const int first = FirstTempIndex(k, GetSize());
    bool changed = false;
    for (int j = 0; j < MLinePair::kPointCount; ++j) {
        if (points[j]) {
            changed |= GetPoint(first + j)->SetVal(points[j]->Y(), push);
        }
    }
    for (int j = 0; j < MLinePair::kArcCount; ++j) {
        // A straight piece has no curvature to receive, so it follows through its end points
        // alone.
        if (!arcs[j] || GetElemType(first + j) != eLineElemArc) {
            continue;
        }
        // Must run before the curvature is read below, since it may alter the arc.
        const EModsResult projected = arcs[j]->MakeProjectable(0);
        if (projected < eModsNone) {
            return projected;
        }
        changed |= projected > eModsNone;
        const EModsResult set = SetCurvature(first + j, arcs[j]->GetCurv(), push);
        if (set < eModsNone) {
            return set;
        }
        changed |= set > eModsNone;
    }
    if (changed) {
        m_bModified = true;
    }
    return changed ? eModsChanged : eModsNone;
}

// Tries out a knot move on the pair: the connector goes to x at its present height, and the values
// and curvatures that result are copied into the profile. The knot position itself is not stored
// here.
EModsResult CProfile::UpdateGeometryKnotMods(int k, double x)
{
    AxiBaseScope scope(m_pBase);
    MLinePair& pair = m_stripTemp;
    C2DPoint* point = pair.GetPoint(UpdateTempStrip(k));
    if (!point) {
        return eModsRejected;
    }
    if (pair.ModifyConnector(point, C2DPoint(x, point->Y()), false) < eModsNone) {
        return eModsRejected;
    }
    return CopyTempStrip(k, false);
}

void CProfile::ToMStrip(MLineStrip& strip) const
{
    AxiBaseScope scope(m_pBase);
    strip.ClearAll();
    for (int i = 0; i < GetSize(); ++i) {
        const CAxiLine* piece = GetPiece(i);
        const int type = piece->GetLineType() == eLineElemArc ? CMLine::eSegmentArc : CMLine::eSegmentLine;
        // Only the first element creates both of its ends. Each later one creates just its end,
        // because its start is the end of the element before.
        std::unique_ptr<CMLine> line = CMLine::Create(i == 0 ? eLineCreateBothEnds : eLineCreateEnd, type);
        piece->ToMLine(line.get());
        // The strip owns the element only once AddLine accepts it; otherwise the unique_ptr frees
        // it.
        if (strip.AddLine(line.get())) {
            line.release();
        }
    }
}

// Refreshes an existing strip in place. Arcs whose ends or curvature changed lose their init flag,
// and InitSafe then runs once at the end. If the lengths differ, only the elements both sides have
// are updated.
void CProfile::UpdateStrip(MLineStrip& strip) const
{
    AxiBaseScope scope(m_pBase);
    CMLine* previous = nullptr;
    const int count = std::min(GetSize(), strip.GetCount());
    for (int i = 0; i < count; ++i) {
        const CAxiLine* piece = GetPiece(i);
        CMLine* line = strip.GetElement(i);
        auto* arc = dynamic_cast<CMArc*>(line);
        if (piece->GetStartPoint() && line->GetP() && piece->GetStartPoint()->To2DPoint(line->GetP())) {
            if (arc) {
                arc->SetInit(false);
            }
            // The moved start point is also the end of the element before, so an arc there is out
            // of date too.
            if (previous && dynamic_cast<CMArc*>(previous)) {
                previous->SetInit(false);
            }
        }
        if (arc && piece->GetLineType() == eLineElemArc &&
            std::abs(piece->GetCurvature() - arc->GetCurv()) > kValueTolerance) {
            arc->SetCurv(piece->GetCurvature(), false);
            arc->SetInit(false);
        }
        previous = line;
    }
    // The loop visits start points only, which leaves the end of the last element to be handled
    // here.
    if (count > 0) {
        const CAxiLine* last = GetPiece(count - 1);
        if (last->GetEndPoint() && previous->GetQ() && last->GetEndPoint()->To2DPoint(previous->GetQ()) &&
            dynamic_cast<CMArc*>(previous)) {
            previous->SetInit(false);
        }
    }
    strip.InitSafe();
}

} // namespace svgeom
