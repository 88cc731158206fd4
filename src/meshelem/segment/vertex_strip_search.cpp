/*
 * Searches a strip by position and compares or projects its geometry. FindByVal is the base:
 * FindCoinsidingVtxGeom uses it to find a first common point, and IsSameGeom walks both strips
 * from there in step. GetFirstIntersection and FindGeomReturnPoint walk the edges instead, and
 * both rely on edges that run one after another from P to Q. Project copies the connectors into
 * the coordinates of a frame.
 */
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/clipping/inters_info.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"

#include <cmath>

namespace svgeom {

POSITION VertexStrip::FindByVal(const double* xyz, bool bFromTail, POSITION* pElem, double tol, POSITION start,
                                bool bFarther, bool bWrap) const
{
    if (!xyz) {
        return nullptr;
    }
    // Without a start the search begins at the chosen end and sets pElem to match. With a start,
    // the caller has to supply the matching element in pElem, since the two are only moved in
    // step.
    if (!start) {
        if (pElem) {
            *pElem = bFromTail ? GetTailPosition() : GetHeadPosition();
        }
        start = bFromTail ? m_listConn.GetTailPosition() : m_listConn.GetHeadPosition();
    }
    const bool forward = !bFromTail;
    for (POSITION c = start; c;) {
        const double d = m_listConn.GetAt(c)->Dist(xyz);
        // Both comparisons are strict, so a distance equal to tol satisfies neither.
        if (bFarther ? d > tol : d < tol) {
            return c;
        }
        if (pElem && *pElem) {
            Next(*pElem, forward);
        }
        if (bWrap) {
            forward ? m_listConn.GetNextCyclic(c) : m_listConn.GetPrevCyclic(c);
        } else {
            m_listConn.Next(c, forward);
        }
        // Coming back to start means that a wrapped walk has tried each connector once.
        if (c == start) {
            return nullptr;
        }
    }
    return nullptr;
}

POSITION VertexStrip::FindByVal(const Vertex* v, bool bFromTail, POSITION* pElem, double tol, POSITION start,
                                bool bFarther, bool) const
{
    return v ? FindByVal(v->GetPoint().GetBuffer(), bFromTail, pElem, tol, start, bFarther, false) : nullptr;
}

bool VertexStrip::FindCoinsidingVtxGeom(const VertexStrip* other, double tol, SVPair<POSITION>& pair) const
{
    if (!other) {
        return false;
    }
    // The pair is reset first, so it is empty after a failed search. For each connector here, in
    // order, other is searched backwards from its tail.
    pair = SVPair<POSITION>();
    for (POSITION c = m_listConn.GetHeadPosition(); c; m_listConn.GetNext(c)) {
        const double* at = m_listConn.GetAt(c)->GetPoint().GetBuffer();
        if (POSITION found = other->FindByVal(at, true, nullptr, tol, nullptr, false, true)) {
            pair.first = c;
            pair.second = found;
            return true;
        }
    }
    return false;
}

bool VertexStrip::IsSameGeom(const VertexStrip* other, SVPair<POSITION>& pair) const
{
    if (!other || GetConnectorCount() != other->GetConnectorCount()) {
        return false;
    }
    const int count = GetConnectorCount();
    if (count == 0) {
        return true;
    }
    // pair is both input and output: with both positions given they are used as they are, with
    // only first given its partner is looked up, and without first both are searched for.
    if (!pair.first) {
        if (!FindCoinsidingVtxGeom(other, kSameGeomTolerance, pair)) {
            return false;
        }
    } else if (!pair.second) {
        const double* at = m_listConn.GetAt(pair.first)->GetPoint().GetBuffer();
        pair.second = other->FindByVal(at, true, nullptr, kSameGeomTolerance, nullptr, false, true);
        if (!pair.second) {
            return false;
        }
    }
    // Every connector is compared once: an open strip matches only when the walk covers both lists
    // from end to end, a closed one when it comes round to where it started.
    const bool wrap = IsClosed();
    POSITION mine = pair.first;
    POSITION theirs = pair.second;
    for (int compared = 0; compared < count; ++compared) {
        if (!mine || !theirs) {
            return false;
        }
        if (m_listConn.GetAt(mine)->Dist(other->m_listConn.GetAt(theirs)) > kSameGeomTolerance) {
            return false;
        }
        // Both walks go forward, so three distinct points listed as A, B, C do not match C, B, A.
        // On closed strips, A, B, C does match B, C, A, because the walk may start anywhere.
        if (wrap) {
            m_listConn.GetNextCyclic(mine);
            other->m_listConn.GetNextCyclic(theirs);
        } else {
            m_listConn.GetNext(mine);
            other->m_listConn.GetNext(theirs);
        }
    }
    return wrap ? mine == pair.first : (!mine && !theirs);
}

namespace {
/// The place of a hit on the triangle that the search for a crossing passes over.
constexpr std::int32_t kSkippedHit = 5;
} // namespace

bool VertexStrip::GetFirstIntersection(SimplexEx* x, IntersInfo& info) const
{
    if (!x) {
        return false;
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        const POSITION at = pos;
        VertexSegmentBase* e = GetNext(pos);
        // info is reused for each edge, so its content counts only when the result is true.
        if (x->CalcIntersect(e, info) != 1 || info.SP().m_eLocn == kSkippedHit) {
            continue;
        }
        const Segment::ELocn loc = info.SG().m_eLocn;
        if (loc == Segment::locnBetween) {
            return true;
        }
        // The hit is at an end: the strip crosses when the vertices on either side of that end lie
        // on opposite sides of the triangle's plane.
        const bool atStart = loc == Segment::locnStart;
        // For a hit at the start, a is the side on which Q lies, and b below is the side of the
        // preceding edge's P. A vertex on the plane, or with no defined side, settles nothing and
        // the search goes on.
        const Plane::ELocn a = x->GetVertexLocation(atStart ? e->GetQ() : e->GetP());
        if (a == Plane::locnUndefined || a == Plane::locnOn) {
            continue;
        }
        POSITION beyond = at;
        GetNextLinked(beyond, !atStart);
        const VertexSegmentBase* next = beyond ? GetAt(beyond) : nullptr;
        if (!next || next == e) {
            continue;
        }
        const Plane::ELocn b = x->GetVertexLocation(atStart ? next->GetP() : next->GetQ());
        if (b == Plane::locnUndefined || b == Plane::locnOn) {
            continue;
        }
        if (Plane::GetSegmLocn(a, b) == Plane::segmCrossing) {
            return true;
        }
    }
    return false;
}

bool VertexStrip::IsSameGeometry(const VertexStrip* other) const
{
    SVPair<POSITION> pair;
    return IsSameGeom(other, pair);
}

POSITION VertexStrip::FindGeomReturnPoint(bool bLimit) const
{
    const int n = GetCount();
    if (!IsClosed() || n < 2) {
        return nullptr;
    }
    auto vectorOf = [](const VertexSegmentBase* e) { return e->GetQ()->GetPoint() - e->GetP()->GetPoint(); };
    SMat previous = vectorOf(GetTail());
    int passed = 0;
    for (POSITION p = GetHeadPosition(); p;) {
        const POSITION current = p;
        const SMat direction = vectorOf(GetNext(p));
        if (direction.IsOpposite(previous, kOppositeTolerance)) {
            return current;
        }
        previous = direction;
        // With bLimit and n = 6 the limit is 4, so the search gives up after five edges without a
        // reversal.
        if (bLimit && ++passed > n / 2 + 1) {
            return nullptr;
        }
    }
    return nullptr;
}

bool VertexStrip::Project(const MFrame& f, MLineStrip& ls, bool bLink, bool) const
{
    ls.ClearLists();
    for (POSITION p = m_listConn.GetHeadPosition(); p;) {
        Vertex* v = m_listConn.GetNext(p);
        SMat local;
        f.ToLocal(v->GetPoint(), local);
        // One vertex off the frame's plane fails the projection; ls then keeps the points added
        // before it.
        if (std::fabs(local[2]) > kPlaneTolerance) {
            return false;
        }
        C2DPoint* point = ls.AddPoint(local[0], local[1], MLineStrip::eKindLine, false);
        if (bLink && point) {
            // Each side stores the other's address as an integer, which keeps neither alive, so
            // the link is valid only while both exist.
            point->SetData(reinterpret_cast<DWORD_PTR>(v));
            v->SetData(reinterpret_cast<DWORD_PTR>(point));
        }
    }
    if (IsClosed()) {
        ls.CloseLoop(false);
    }
    return true;
}

} // namespace svgeom
