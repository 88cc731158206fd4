/*
 * Answers geometric questions about a whole strip: signed area and orientation, the angle at a
 * connector, the first crossing with a segment, the bounding box, the closest connectors of two
 * strips, and the end position. Output arguments of the searches are written only when something
 * is found, so callers have to check the result first. Orientation is the sign of the area, and
 * the area in turn depends on each arc's signed bulge.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace svgeom {

namespace {

/// Below this central angle the circular segment's area comes from its series.
constexpr double kSegmentSeriesLimit = 1e-3;
// Start value of the distance search, and the answer when either strip has no connector.
constexpr double kFarAway = 1e307;

/// The signed area between an arc and its chord: positive when the bulge lies on the chord's right
/// (k > 0), so that P → arc → Q → chord runs counter-clockwise.
double SegmentArea(const CMArc& arc)
{
    const double k = arc.GetCurv();
    const double theta = std::abs(arc.GetCentralAngle());
    if (k == 0 || theta == 0) {
        return 0;
    }
    // R²(θ − sin θ)/2 with R = c / (2 sin(θ/2)), which stays exact as θ shrinks.
    const double chord = arc.GetChordLength();
    const double half = std::sin(theta / 2);
    // For small θ the difference θ − sin θ cancels nearly all digits: at 1e-3 it is about 1.7e-10.
    // The series θ³/6 · (1 − θ²/20) avoids the subtraction.
    const double excess =
        theta < kSegmentSeriesLimit ? theta * theta * theta / 6 * (1 - theta * theta / 20) : theta - std::sin(theta);
    // For a half circle on a chord of 2, half is 1 and the excess is π, giving 4 / 8 · π = π/2.
    const double area = chord * chord / (8 * half * half) * excess;
    return std::copysign(area, k);
}

} // namespace

// Adds half the cross product of each line's ends, plus the bulge of each arc; counter-clockwise
// is positive. The unit square from (0,0) through (1,0), (1,1) and (0,1) gives 0 + ½ + ½ + 0 = 1.
double MLineStrip::GetArea() const
{
    double area = 0;
    const C2DPoint* first = nullptr;
    const C2DPoint* last = nullptr;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CMLine* line = GetNext(pos);
        C2DPoint p;
        C2DPoint q;
        if (!line->GetEnds(p, q)) {
            continue;
        }
        first = first ? first : line->GetP();
        last = line->GetQ();
        area += p.CrossProd(q) / 2;
        if (line->IsKindOf(RUNTIME_CLASS(CMArc))) {
            area += SegmentArea(*static_cast<const CMArc*>(line));
        }
    }
    // A strip whose outer ends are different points is closed by a straight chord from last to
    // first.
    if (first && last && first != last) {
        area += last->GetCartesian().CrossProd(first->GetCartesian()) / 2;
    }
    return area;
}

int MLineStrip::GetOrientation() const
{
    const double area = GetArea();
    // Areas within the tolerance have no orientation and give 0.
    if (area > kAreaTolerance) {
        return 1;
    }
    return area < -kAreaTolerance ? -1 : 0;
}

// Measures the angle between the two lines at a connector, without regard to side: straight on
// gives π, a right-angle turn either way gives π/2, and a full reversal gives 0. Where no such
// angle exists, the answer is also π.
double MLineStrip::GetAngle(const C2DPoint* point) const
{
    constexpr double kStraight = std::numbers::pi;
    CMLine* before = nullptr;
    CMLine* after = nullptr;
    if (!point || !FindConnector(point)) {
        return kStraight;
    }
    FindAdjoinedElements(point, &before, &after);
    // The tangents below are taken at the end of one line and the start of the other, so both must
    // meet at this point in that direction.
    if (!before || !after || before == after || before->GetQ() != point || after->GetP() != point) {
        return kStraight;
    }
    C2DPoint in;
    C2DPoint out;
    before->GetTangentAt(1, in);
    after->GetTangentAt(0, out);
    return kStraight - std::abs(in.GetAngleOriented(out));
}

bool MLineStrip::FindSegmentIntersection(const CMLine& segment, C2DPoint& nearest) const
{
    double best = std::numeric_limits<double>::infinity();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        std::array<C2DPoint, 2> points;
        const int count = GetNext(pos)->Intersect(segment, points);
        for (int i = 0; i < count; ++i) {
            // Crossings are ranked by their place along the segment, not by strip order; on a tie
            // the earlier find stays.
            const double t = segment.FindPtToLineProjection(points[i]);
            if (t < best) {
                best = t;
                nearest = points[i];
            }
        }
    }
    return best != std::numeric_limits<double>::infinity();
}

bool MLineStrip::GetDimensions(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    bool any = false;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const CMLine* line = GetNext(pos);
        if (!line->IsValid()) {
            continue;
        }
        const double x0 = line->GetMinVal(0, nullptr);
        const double x1 = line->GetMaxVal(0, nullptr);
        const double y0 = line->GetMinVal(1, nullptr);
        const double y1 = line->GetMaxVal(1, nullptr);
        // The first valid line sets all four values, so the caller needn't initialise them.
        xMin = any ? std::min(xMin, x0) : x0;
        xMax = any ? std::max(xMax, x1) : x1;
        yMin = any ? std::min(yMin, y0) : y0;
        yMax = any ? std::max(yMax, y1) : y1;
        any = true;
    }
    return any;
}

double MLineStrip::DistPtArray(const MLineStrip& other, POSITION* mine, POSITION* theirs) const
{
    double best = kFarAway;
    for (POSITION a = m_listConn.GetHeadPosition(); a != nullptr;) {
        // GetNext moves the position on, so the current one is saved first for the caller.
        const POSITION atA = a;
        const C2DPoint pa = m_listConn.GetNext(a)->GetCartesian();
        for (POSITION b = other.m_listConn.GetHeadPosition(); b != nullptr;) {
            const POSITION atB = b;
            const double d = pa.Dist(*other.m_listConn.GetNext(b));
            // The strict comparison keeps the first of several equally close pairs.
            if (d < best) {
                best = d;
                if (mine) {
                    *mine = atA;
                }
                if (theirs) {
                    *theirs = atB;
                }
            }
        }
    }
    return best;
}

void MLineStrip::GetEndPosn(StripPosn& position) const
{
    position.Reset();
    // The end is ratio 1 on the last element; an empty strip gives index -1.
    position.Set(GetCount() - 1, 1.0);
    position.m_posElem = GetTailPosition();
}

} // namespace svgeom
