// Projection onto a patch, geodesic sampling between parameter points, edge blends and the
// patch's answer to context queries.

#include "cross_arc.h"
#include "surface/base_scopes.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/line_geod.h"
#include "svgeom/surface/lines/ln_line.h"

namespace svgeom {

namespace {

// At 1e-10 this absorbs rounding in the range tests and marks a radius too small to carry an
// angle.
constexpr double kTolerance = 1e-10;
/// The projection failed: the point lies beyond the patch.
constexpr double kNoProjection = -1.0;
/// The context grid has this many steps in each direction.
constexpr int kContextGridSteps = 4;
/// What a host reads when a point cannot be put on the wall.
constexpr const char* kReasonNoProjection =
    "A point of the mesh cannot be put on a wall of the lofted section: the wall bends or narrows too sharply for "
    "its mesh";

} // namespace

// The distance is measured in the cross-section at v[2], so it need not be the shortest one to the
// surface. pParam may be null. A strict call returns -1 on failure; when the foot is refused, the
// X of pParam has already been overwritten while its Y has not.
double CLnLine::ProjectToSurf(const SMat& v, C2DPoint* pParam, bool bStrict)
{
    const double s = v[2];
    // The strict test is the bundle's range, not this patch's interval: a point just past the
    // interval still has its foot on the patch's cross-section there.
    if (bStrict && !(m_pBundle ? m_pBundle->InRange(s, kTolerance) : InRange(s))) {
        return kNoProjection;
    }
    if (pParam) {
        pParam->SetX(ParamToRatio(s));
    }
    C2DPoint foot;
    const double d = CrossDistance(s, C2DPoint(v[0], v[1]), foot, bStrict);
    // The foot's Y is the ratio along the cross-section, so 1.2 lies past the second edge and is
    // refused; a non-strict call passes it on.
    if (bStrict && (d < 0.0 || !RangeR1::In(foot.Y(), 0.0, 1.0, kTolerance))) {
        return kNoProjection;
    }
    if (pParam) {
        pParam->SetY(foot.Y());
    }
    return d;
}

double CLnLine::CrossDistance(double s, const C2DPoint& point, C2DPoint& foot, bool bStrict) const
{
    surface::CrossArc cross;
    GetCrossSection(s, cross.arc, true, false);
    return cross.arc.Dist(point, &foot, true, bStrict);
}

// Turns the strict call's -1 into an exception, for callers that cannot go on without a foot on
// the wall.
double CLnLine::ProjectToSurf(const SMat& v, C2DPoint* pParam)
{
    const double d = ProjectToSurf(v, pParam, true);
    if (d < -kTolerance) {
        GeometryException failure("Unreliable projection", "CLnLine", "ProjectToSurf");
        failure.SetReason(kReasonNoProjection);
        throw failure;
    }
    return d;
}

// Returns the number of points written, ends left out. If capacity is below that number, verts is
// replaced by an array of exactly n and its old contents are lost, so a caller that reuses the
// array must then take its new size from the result.
int CLnLine::SampleGeod(const C2DPoint& a, const C2DPoint& b, double step, bool bReverse,
                        std::unique_ptr<Vertex[]>& verts, int capacity)
{
    LineGeod& line = theLineGeod;
    line.SetCarrier(this);
    line.SetEnds(a, b);
    const int n = line.Sample(step);
    if (capacity < n || !verts) {
        verts = std::make_unique<Vertex[]>(static_cast<std::size_t>(n));
    }
    const double length = line.GetLength();
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 leaves out both ends: with length 10 and n = 4 the points lie at 2, 4,
        // 6 and 8, or at 8, 6, 4 and 2 when bReverse is set.
        const double along = i * length / (n + 1);
        C2DPoint q;
        line.GetParamAtLength(bReverse ? length - along : along, q);
        Vertex& vertex = verts[static_cast<std::size_t>(i - 1)];
        vertex.SetPoint(PointAt(q.X(), q.Y()));
        vertex.GetParam().Set(q.X(), q.Y());
    }
    return n;
}

C2DPoint CLnLine::GetUntransformedCross(double s, double t, const CLnPoint& edge) const
{
    const std::unique_ptr<CMLine> cross = CreateCrossLine(eLineCreateOwnedEnds);
    GetCrossSection(s, *cross, false, false);
    C2DPoint p;
    cross->GetPoint(t, p);
    if (edge.GetCoordType() != eCoordPolar) {
        return p;
    }
    p.ToPolar();
    if (p.X() < kTolerance) {
        // At the axis the angle is ill-defined: blend the edges' angles instead.
        const double r = ParamToRatio(s);
        // A polar edge gives the angle from its second function; the point of another edge is
        // turned to polar first. With angles 0.2 and 0.6 at t = 0.25 the blend below is 0.75 * 0.2
        // + 0.25 * 0.6 = 0.3.
        auto angle = [r](const CLnPoint* e) {
            if (e->GetCoordType() == eCoordPolar) {
                return e->GetLine(1)->GetValAtNatRatio(r, false);
            }
            C2DPoint q;
            e->GetCrossSectionNatRatio(r, q);
            q.ToPolar();
            return q.Y();
        };
        p.SetY((1.0 - t) * angle(m_pEdgeP) + t * angle(m_pEdgeQ));
    }
    return p;
}

bool CLnLine::StoreEdgeCross(CLnPoint* edge, double s, double t, bool nearest) const
{
    return edge->SetCrossAt(s, GetUntransformedCross(s, t, *edge), nearest) >= eModsNone;
}

// Needs m_pBundle. A current position at or beyond an end of the interval is replaced by the
// middle, so the extra point does not fall on an end: for 2 to 6 and a position of 6 the result is
// 4.
double CLnLine::InteriorPosition() const
{
    const double begin = GetBaseBegin();
    const double end = GetBaseEnd();
    const double position = m_pBundle->GetCurPosn();
    if (position < begin + kTolerance || position > end - kTolerance) {
        return 0.5 * (begin + end);
    }
    return position;
}

// True without a bundle, when nothing is stored. Both ends go in before the interior point, and a
// rejection stops the sequence with the earlier values left in edge.
bool CLnLine::GetEdgeCombination(double t, CLnPoint* edge, bool bMiddle)
{
    if (!m_pBundle) {
        return true;
    }
    const AxiBaseScope scope(m_pBundle);
    if (!StoreEdgeCross(edge, GetBaseBegin(), t, false) || !StoreEdgeCross(edge, GetBaseEnd(), t, false)) {
        return false;
    }
    return !bMiddle || StoreEdgeCross(edge, InteriorPosition(), t, true);
}

// The context carries the address of the list as an integer in m_nResult2, so it must really point
// to a ContextPointList. Entries are appended with r in the outer loop: 25 in all, the one for i =
// 1, j = 2 being the eighth.
void CLnLine::GetContext(ObjectContext& context)
{
    if (context.m_eParam != ObjectContext::eParamCollectVertices || !m_pBundle) {
        return;
    }
    auto* list = reinterpret_cast<ContextPointList*>(context.m_nResult2);
    if (!list) {
        return;
    }
    const surface::CheckedBaseScope scope(m_pBundle);
    const RangeR1 unit(0.0, 1.0);
    for (int i = 0; i <= kContextGridSteps; ++i) {
        const double r = unit.GetPoint(i, kContextGridSteps);
        for (int j = 0; j <= kContextGridSteps; ++j) {
            const double t = unit.GetPoint(j, kContextGridSteps);
            const SMat p = PointAt(r, t);
            SMat n;
            try {
                GetNormalAt(r, t, n);
            } catch (const GeometryException&) {
                // A collapsed patch still answers with its points; their normal stays zero.
                n = SMat();
            }
            list->push_back({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                             static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2])});
        }
    }
}

} // namespace svgeom
