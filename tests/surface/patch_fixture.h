#pragma once
/// What the surface tests share: patches swept over a bundle of knots 0 and 10, with their edges'
/// coordinate functions, and the global sampling state they run under.

#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/bundle_polar_morphism.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/surface/lines/ln_arc.h"
#include "svgeom/surface/lines/ln_line.h"
#include "svgeom/surface/lines/ln_point.h"

#include <memory>

namespace svgeom::test {

inline constexpr double kBundleLength = 10.0;

/// Publishes a maximum simplex size for the scope and clears the current geometry after it.
class SamplingScope
{
public:
    explicit SamplingScope(double maxSimplexSize, int simplexesPerDim = 7)
    {
        theState.m_dMaxSimplexSize = maxSimplexSize;
        oglMaxSimplexSize = maxSimplexSize;
        nglSiplexPerDim = simplexesPerDim;
    }
    ~SamplingScope()
    {
        theState.m_pBase = nullptr;
        theState.m_pBundle = nullptr;
        theState.m_pMorphism = nullptr;
        theState.m_dMaxSimplexSize = 0.0;
        oglMaxSimplexSize = 0.0;
        nglSiplexPerDim = -1;
    }
    SamplingScope(const SamplingScope&) = delete;
    SamplingScope& operator=(const SamplingScope&) = delete;
};

/// An edge over link 0 whose two functions run linearly from (p0, p1) at z = 0 to (q0, q1) at
/// z = 10; polar when `polar`.
class TestEdge
{
public:
    TestEdge(CBundle& bundle, bool polar, double p0, double p1, double q0, double q1)
        : m_first(eScalarR1, 0, eLineCreateOwnedEnds), m_second(polar ? eScalarS1 : eScalarR1, 0, eLineCreateOwnedEnds)
    {
        m_first.GetStartPoint()->SetVal(p0, false);
        m_first.GetEndPoint()->SetVal(q0, false);
        m_second.GetStartPoint()->SetVal(p1, false);
        m_second.GetEndPoint()->SetVal(q1, false);
        m_edge.SetLine(0, &m_first);
        m_edge.SetLine(1, &m_second);
        m_edge.AttachBundle(&bundle);
    }

    CLnPoint& Edge() { return m_edge; }
    CAxiLine& First() { return m_first; }
    CAxiLine& Second() { return m_second; }

private:
    CAxiLine m_first;
    CAxiLine m_second;
    CLnPoint m_edge;
};

/// A bundle over knots 0 and 10; with `scale`, its polar morphism scales by it.
inline void InitBundle(CBundle& bundle, double scale = 0.0)
{
    bundle.EnableMorphism(scale != 0.0);
    bundle.Init(0.0, kBundleLength, 1);
    if (scale != 0.0) {
        dynamic_cast<CBundlePolarMorphism&>(*bundle.GetMorphism()).m_profScale.SetVal(scale);
    }
}

/// A quarter of a cylinder of radius R about the z axis, from angle a0 on the start edge to
/// a1 on the end edge, counter-clockwise: an arc patch whose function gives the curvature 1/R,
/// or the radius R when `radial`.
class CylinderPatch
{
public:
    CylinderPatch(double radius, double a0, double a1, bool radial, double scale = 0.0)
        : m_sampling(1.0), m_p((InitBundle(m_bundle, scale), m_bundle), true, radius, a0, radius, a0),
          m_q(m_bundle, true, radius, a1, radius, a1), m_function(eScalarR1, 0, eLineCreateOwnedEnds)
    {
        m_function.SetVal(radial ? radius : 1.0 / radius);
        m_patch.SetEdgeP(&m_p.Edge());
        m_patch.SetEdgeQ(&m_q.Edge());
        m_patch.AttachBundle(&m_bundle);
        m_patch.SetCurvFunc(&m_function);
        m_patch.SetRadial(radial);
        m_patch.SetBaseLink(0);
    }

    CLnArc& Patch() { return m_patch; }
    CBundle& Bundle() { return m_bundle; }
    TestEdge& P() { return m_p; }
    TestEdge& Q() { return m_q; }
    CAxiLine& Function() { return m_function; }

private:
    SamplingScope m_sampling;
    CBundle m_bundle;
    TestEdge m_p;
    TestEdge m_q;
    CAxiLine m_function;
    CLnArc m_patch;
};

/// A flat patch in the plane y = 0 between x = x0 (start edge) and x = x1 (end edge), each edge's
/// x moving by dx along the axis.
class FlatPatch
{
public:
    FlatPatch(double x0, double x1, double dx = 0.0)
        : m_sampling(1.0), m_p((InitBundle(m_bundle), m_bundle), false, x0, 0.0, x0 + dx, 0.0),
          m_q(m_bundle, false, x1, 0.0, x1 + dx, 0.0)
    {
        m_patch.SetEdgeP(&m_p.Edge());
        m_patch.SetEdgeQ(&m_q.Edge());
        m_patch.AttachBundle(&m_bundle);
    }

    CLnLine& Patch() { return m_patch; }
    CBundle& Bundle() { return m_bundle; }
    TestEdge& P() { return m_p; }
    TestEdge& Q() { return m_q; }

private:
    SamplingScope m_sampling;
    CBundle m_bundle;
    TestEdge m_p;
    TestEdge m_q;
    CLnLine m_patch;
};

} // namespace svgeom::test
