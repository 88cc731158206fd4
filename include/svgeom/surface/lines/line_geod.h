#pragma once
/// `LineGeod`: the line on a surface patch between two points of its parameter square, the image
/// of the straight parameter segment, measured by arc length on the surface. The samplers place
/// points at even surface distances along it, and the surface mesher finds points at given
/// distances from two others.
///
/// A line is reused: attach the carrier, set the ends, sample and read, then the next pair.

#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/line3d.h"

#include <array>

namespace svgeom {

class CLnLine;

class LineGeod : public Line3D
{
    SVGEOM_DECLARE_DYNAMIC(LineGeod)

public:
    /// The chord of a sample pair that triggers a refinement, per unit step: 2.2·(π − 3)/2 + 1.
    static constexpr double kRefineFactor = 1.155751918948769;
    /// A line shorter than this many steps gets no interior points: 1 + (π − 3)/2.
    static constexpr double kMinStepsFactor = 1.070796326794895;
    /// At most this many parameters are inserted by the refinement.
    static constexpr int kMaxInserted = 1002;
    /// `GetPointAtDist` starts with this many steps per published simplex count.
    static constexpr double kDistSearchFactor = 2.5;
    /// The code of the "outside the segment" failure, which the mesher retries nearer the start.
    static constexpr int kOutsideCode = 1;
    /// The code of the "no point within the requested distances" failure, which is not retried.
    static constexpr int kNoPointCode = 0;
    /// `GetPointAtDist` starts with at most this many steps, whatever the published resolution.
    static constexpr int kMaxSearchCount = 1 << 20;
    /// `GetPointAtDist` stops halving its first step below this ratio.
    static constexpr double kMinSearchStep = 1e-9;

    LineGeod() = default;
    ~LineGeod() override = default;

    /// The patch the line lies on; not owned.
    void SetCarrier(CLnLine* carrier) { m_pCarrier = carrier; }
    CLnLine* GetCarrier() const { return m_pCarrier; }
    /// The parameter points at line parameter 0 and 1.
    void SetEnds(const C2DPoint& start, const C2DPoint& end);
    using LineFreeForm::SetEnds;
    const C2DPoint& GetStartParam() const { return m_aptParam[0]; }
    const C2DPoint& GetEndParam() const { return m_aptParam[1]; }

    /// The carrier's point at the parameter point (1 − t)·start + t·end.
    void GetPoint(double t, SMat& point) const override;
    /// The parameter point at surface length `length` from the start.
    void GetParamAtLength(double length, C2DPoint& q) const;
    /// Builds the parameter and length tables for `step` and answers how many interior points to
    /// place; throws `GeometryException` for a step that is not finite and positive. The first
    /// sampling follows the chord, or the polyline through the middle point where that is longer
    /// than an arc over the chord can be, so that a line that nearly closes is not taken for a
    /// short one.
    int Sample(double step);
    /// The parameter point of the farthest sample that stays within dStart of the start and within
    /// dQ of Q. The search starts with 2.5 steps per published simplex count, at most
    /// `kMaxSearchCount`. Throws `GeometryException` of type out-of-range: code
    /// `kOutsideCode` with the chord as value when the point lies beyond the end; code
    /// `kNoPointCode` when no sample near the start is close enough to Q.
    void GetPointAtDist(double dStart, double unused1, double unused2, const SMat& Q, double dQ, C2DPoint& q) const;

private:
    C2DPoint ParamAt(double t) const;
    /// Replaces the length table by one over evenly spaced parameters.
    void MakeTableUniform();

    CLnLine* m_pCarrier = nullptr;
    std::array<C2DPoint, 2> m_aptParam;
};

/// The shared work line of `CLnLine::SampleGeod`, built at load and destroyed at unload.
extern LineGeod theLineGeod;

} // namespace svgeom
