#pragma once
/// `CLnPoint`: the 3D line that one profile point sweeps over one knot interval of a bundle. At
/// axial position z its cross-section point is (f0(z), f1(z)), read as Cartesian (x, y) or as polar
/// (radius, angle) and optionally moved by the current bundle's morphism; the 3D point is (x, y, z).
///
/// The line shows two axial pieces that normally belong to its profile point's coordinate profiles
/// and only points at them; a line made with `bOwn` owns a pair of its own. `Update` samples the
/// pieces into the `Line3D` base, which then maps natural (arc-length) ratios to axial positions.
/// It is the edge of every surface patch.

#include "svgeom/axial/axial_types.h"
#include "svgeom/axial/profile/profile_types.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/line3d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom {

class AxialPosition;
class AxiPoint3D;
class C2DPoint;
class CAxiLine;
class CBundle;
class ExportContext;
class Range2D;
class RangeMulti;
enum EValidLevel : std::int32_t;

class CLnPoint : public Line3D
{
    SVGEOM_DECLARE_DYNAMIC(CLnPoint)

public:
    /// The regularity character of a regular line.
    static constexpr char kRegular = '1';
    /// `Update` re-initialises when the samples' shift exceeds this sentinel.
    static constexpr double kShiftSentinel = 1e306;
    /// The shift of two sample arrays that cannot be compared.
    static constexpr double kShiftIncomparable = 1e307;
    /// The sampling step of `Update` is the maximum simplex size divided by this.
    static constexpr double kSamplingDivisor = 1.42;

    CLnPoint();
    /// With `bOwn`, two new empty pieces (no end points, base link −1) that the line owns.
    explicit CLnPoint(bool bOwn);
    /// With `bOwn`, two new scalar pieces over knot interval `nLink`, each owning its end points.
    CLnPoint(bool bOwn, int nLink);
    /// Shares the source's pieces, bundle and connectors; the copy owns no pieces.
    CLnPoint(const CLnPoint& other);
    CLnPoint& operator=(const CLnPoint&) = delete;
    ~CLnPoint() override;

    void AttachBundle(CBundle* bundle) { m_pBundle = bundle; }
    CBundle* GetBundle() const { return m_pBundle; }
    AxiPoint3D* GetP() const { return m_pP; }
    AxiPoint3D* GetQ() const { return m_pQ; }
    void SetP(AxiPoint3D& p) { m_pP = &p; }
    void SetQ(AxiPoint3D& q) { m_pQ = &q; }
    /// Coordinate function i: 0 is x or the polar radius, 1 is y or the polar angle.
    CAxiLine* GetLine(int i) const { return m_pLines[static_cast<std::size_t>(i)]; }
    /// Shows `line` as coordinate function i; the line does not own it.
    void SetLine(int i, CAxiLine* line) { m_pLines[static_cast<std::size_t>(i)] = line; }
    bool OwnsLines() const { return m_bOwnLines; }

    /// The knot interval, read from the first function; −1 without it.
    int GetBaseLink() const;
    void SetBaseLink(int link);
    /// Polar when the second function holds angles.
    ECoordType GetCoordType() const;
    EScalarType GetValueType() const;
    /// 1, 2 or 4: a factor 2 for each arc piece.
    int GetDegree() const;
    /// Knots link and link + 1 of the bundle, or the first function's own ends without one.
    double GetBaseBegin() const;
    double GetBaseEnd() const;

    // Evaluation; t is an axial position, r a natural ratio in [0, 1].
    /// The cross-section point at t into p[0], p[1]; polar values are converted unless `bRaw`,
    /// and with `bTransform` the current bundle's enabled morphism moves the point.
    void GetPoint(double t, double* p, bool bTransform, bool bRaw) const;
    void GetPoint(double t, double* p, bool bTransform) const { GetPoint(t, p, bTransform, false); }
    /// x, y as above and z = t.
    void GetPoint(double t, SMat& p, bool bTransform) const;
    /// As above at `at`, which keeps the ratio that its pieces read for other lines read there.
    void GetPoint(AxialPosition& at, double* p, bool bTransform, bool bRaw) const;
    void GetPoint(AxialPosition& at, SMat& p, bool bTransform) const;
    /// The transformed 3D point; the `Line3D` evaluation.
    void GetPoint(double t, SMat& p) const override { GetPoint(t, p, true); }
    /// The untransformed cross-section point.
    void GetPoint(double t, C2DPoint& p) const;
    /// Writes the untransformed Cartesian point into the connector's two axial points, both at the
    /// base link's knot.
    void GetPoint(double t, AxiPoint3D& connector) const;

    double NatRatioToParam(double r) const;
    double ParamToNatRatio(double t) const;
    /// t clamped into [begin, end].
    double ToRange(double t) const;
    bool ParamInRange(double t) const;
    double GetNearParam(double t) const;

    /// The untransformed cross-section point at natural ratio r; answers the axial position.
    double GetCrossSectionNatRatio(double r, C2DPoint& p) const;
    double GetCrossSectionNatRatio(double r, double* p, bool bTransform) const;
    double GetCrossSectionNatRatio(double r, SMat& p, bool bTransform) const;
    /// The transformed 3D point at natural ratio r.
    void GetPointAt(double r, double* p) const;
    void GetPointAt(double r, SMat& p) const;
    void GetPointAt(double r, C2DPoint& p) const;

    /// (f0', f1') at t, in Cartesian terms for a polar line.
    void GetDerivatives(double t, C2DPoint& d) const;
    /// The cross-section points at the start and end knots from the functions' end points.
    void GetEndP(C2DPoint& p) const;
    void GetEndQ(C2DPoint& q) const;
    /// The transformed point at ratio 1 minus that at ratio 0.
    void GetChord(SMat& v);
    void GetRange(Range2D& range) const;
    double GetLinearLength() const override;
    /// The exact length of the line whose radius and angle vary linearly from the start to tEnd.
    double GetLinearPolarLength(double tEnd) const;
    /// The diagonal of the interval's axial length and the two functions' value differences, over
    /// the current axial base.
    double GetAxiLength() const;
    double GetCurvatureEstimation() const;

    // State.
    /// Samples the functions into the base when they changed; true when the samples were rebuilt
    /// or the line was out of date.
    bool Update();
    /// Marks the line out of date and drops its samples; always false.
    bool Reset(EValidLevel level);
    /// With b, the next `Update` re-initialises the samples unconditionally.
    void SetForceUpdate(bool b);
    /// Appends the line sampled at `step` to the context's polylines: trunc(length / step) pieces,
    /// or the first point alone for a step longer than the line. Nothing for a missing polyline
    /// list, a line shorter than 1e-10, or a step that is not finite or would give more than
    /// `surface::kMaxPieceCount` pieces.
    void Sample(ExportContext* context, double step);

    bool IsModified() const override;
    void SetModifiedFlag(bool modified) override { Elemt::SetModifiedFlag(modified); }
    void DiscardModified() override;
    void PopModified() override;
    using Elemt::PopModified;
    /// Either function's start (or end) axial point is modified.
    bool IsEndModified(bool bStart) const;
    void SetEndModified(bool bStart, bool b);
    bool Init() override { return true; }

    /// Stores the regularity character; answers the modified flag.
    bool SetSmooth(char c);
    bool IsSingular() const { return m_cRegularity != kRegular; }
    char GetRegularity() const { return m_cRegularity; }
    /// A derivative component at the start (or end) exceeds tol.
    bool IsSingularEnd(bool bStart, double tol) const;

    /// Cartesian lines are; a polar one needs a radius that stays non-negative and valid angles.
    bool IsValid() const override;
    bool IsValidGeometry() const;
    bool MakeValid();

    // Editing; results are negative on failure, 0 unchanged, positive changed.
    EModsResult Modify(const SMat& v);
    EModsResult Modify(const AxiPoint3D& a);
    EModsResult Modify(const AxiPoint3D& a, const AxiPoint3D& unused);
    /// Polar lines only: p.x is an axial position and p.y a target y coordinate, which the angle
    /// reaches as nearly as the radius allows.
    EModsResult Modify(const C2DPoint& p, const C2DPoint& unused);
    /// Sets the cross-section point at t; a Cartesian input converts to polar for a polar line.
    bool SetCrossectionAt(double t, const C2DPoint& p, bool bCartesianInput);
    /// Sets each coordinate through the functions' own `SetCrossectionAt`, without pushing.
    EModsResult SetCrossAt(double t, const C2DPoint& p, bool nearest);

    /// The swept strip asks nothing of these; the range is left as it was.
    void GetConnectorRange(CLnPoint* other, RangeMulti& range) const {}
    void GetEndRange(bool atStart, RangeMulti& range) const {}

private:
    /// Applies the current bundle's enabled morphism to a buffer point.
    static void TransformByCurrent(double t, double* p);
    /// The functions' samples merged into one ascending array.
    static std::vector<double> MergeSamples(const std::vector<double>& a, const std::vector<double>& b);
    /// How far the base's current samples lie from `samples`, relative to their spacing.
    double SampleShift(const std::vector<double>& samples) const;
    void CreateOwnedLines(int link, bool withEnds);
    /// The base holds a valid length table.
    bool HasSampling() const { return IsSampled() && GetTable() != nullptr; }

    CBundle* m_pBundle = nullptr;
    std::array<CAxiLine*, 2> m_pLines{};
    AxiPoint3D* m_pQ = nullptr;
    AxiPoint3D* m_pP = nullptr;
    bool m_bForceUpdate = false;
    char m_cRegularity = kRegular;
    bool m_bUpdated = false;
    bool m_bOwnLines = false;
    std::array<std::unique_ptr<CAxiLine>, 2> m_ownedLines;
};

} // namespace svgeom
