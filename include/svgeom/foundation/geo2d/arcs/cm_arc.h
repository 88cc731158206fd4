#pragma once
/// A circular 2D arc through its two ends with a signed curvature k.
///
/// k > 0 runs counter-clockwise from P to Q: the centre lies left of the chord and the bulge on its
/// right; ends and curvature always mean the minor arc. With chord c the diatricity is d = k·c/2,
/// ±1 for a semicircle. The arc caches nothing, so callers may overwrite ends and curvature and
/// evaluate without `Init`; k = 0 and a zero chord are valid everywhere, and queries clamp |d| to 1.
/// Separately, `Define` gives the arc a form by centre, radius and angles, which may exceed π.
/// The arc keeps a stack of saved curvatures of its own, allocated on first `Push`.

#include "svgeom/foundation/geo2d/lines/cm_line.h"

namespace svgeom {

class CMArc : public CMLine
{
    SVGEOM_DECLARE_SERIAL(CMArc)

public:
    static constexpr int kElemType = eElemType2DArc;
    /// How far |d| may exceed 1 and still be valid, and the relative slack of the projectable limit.
    static constexpr double kValidSlack = 1e-10;
    /// A curvature change smaller than this is no change.
    static constexpr double kCurvatureTolerance = 1e-10;
    /// `TouchLine` answers.
    static constexpr int kTouchNone = 0;
    static constexpr int kTouchFound = 1;
    /// The element kinds that extreme searches name.
    enum EElement
    {
        eElementDiatricity = 0,
    };

    CMArc() = default;
    explicit CMArc(ELineCreate mode) : CMLine(mode) {}
    /// An arc that owns its two ends, placed at `p` and `q`, with curvature `k`.
    CMArc(const C2DPoint& p, const C2DPoint& q, double k) : CMLine(p, q), m_dCurv(k) {}
    ~CMArc() override;

    std::unique_ptr<CMLine> Create(ELineCreate mode) const override;
    using CMLine::Create;

    double GetCurvature() const override { return m_dCurv; }
    double GetCurv() const { return m_dCurv; }
    /// The address by which range queries name the curvature.
    const double* GetCurvParam() const { return &m_dCurv; }
    /// Sets the curvature; with `check`, refuses (false, unchanged) one for which |d| > 1.
    bool SetCurv(double k, bool check);

    /// k·c/2, snapped to ±1 within 1e-10, not clamped.
    double GetDiatricity() const;
    /// The signed angle that the arc turns through.
    double GetCentralAngle() const;
    using CMLine::GetLength;
    /// The length between parameters t0 and t1.
    double GetLength(double t0, double t1) const;

    /// |d| ≤ 1 + 1e-10 with finite ends and curvature.
    bool IsValidGeometry() const;
    /// The curvature's part of `IsValidGeometry`, for an arc whose chord is `chord`: finite, and
    /// |d| ≤ 1 + 1e-10 there.
    bool IsValidCurvature(double chord) const;
    /// Both ends present and `IsValidGeometry`.
    bool IsValid() const override;
    /// Marks the arc initialised; true when it is valid (false when no circle fits).
    bool Init() override;
    /// As `Init` with `check`; without it only the ends must be present.
    bool InitSafe(bool check);
    const char* GetName() const override { return "2D Arc"; }
    int GetElemType() const override { return kElemType; }
    /// Takes the element part and, from an arc, the curvature and the angle form.
    bool Copy(const Elemt* src) override;
    /// Straight again, with no saved states and no angle form; not initialised.
    void Reset();
    /// Exchanges the ends and negates the curvature, so that the arc stays the same.
    void Reverse() override;
    void MakeFlat() override { m_dCurv = 0; }

    /// y at x on the arc, and the finite slope dy/dx there. Outside the arc's x extent the nearest
    /// extreme point answers.
    double GetValAt(double x) const;
    double GetDerivativeAt(double x) const;

    /// The arc projectable onto axis 0 (x) or 1 (y): with L the ends' difference along the axis,
    /// L > 0 and |k| ≤ (2L/c²)(1 + 1e-10).
    bool IsProjectable(int axis) const;
    /// Clamps k to ±2L/c²: 1 when changed, 0 when not, −1 for L ≤ 0.
    EModsResult MakeProjectable(int axis);
    /// Clamps k to ±2/c; true only when it changed k.
    bool MakeValid();

    /// Keeps the ends and bends the arc through `point`, or takes ±2/c where no minor arc can;
    /// 1 when k changed, 0 when not. `push` saves the curvature first.
    EModsResult MakeNearest(const C2DPoint& point, bool push);
    /// As `MakeNearest`, but refuses (−1, unchanged) a point that no minor arc reaches.
    EModsResult Modify(const C2DPoint& point, bool push) override;
    using CMLine::Modify;
    /// Moves the first end (`atStart`) or the second to `target` and keeps k, reduced to ±2/c if
    /// need be; −1 without that end. `push` saves the arc and the end first.
    EModsResult ModifyEnd(bool atStart, const C2DPoint& target, bool push);
    /// Sets k so that the arc touches the carrier of `line` (`kTouchFound`, the point of contact
    /// into `touch` when given), or does nothing (`kTouchNone`) when no minor arc can.
    int TouchLine(const CMLine& line, C2DPoint* touch);

    void GetEndCoordRange(int coord, bool atStart, bool cartesian, RangeR1& range) const override;
    /// [−2/c, 2/c] when `param` is the curvature's address (unbounded for a zero chord), the end
    /// coordinate range when it is a coordinate of an end, else unbounded.
    void GetRange(const double* param, RangeR1& range) const;
    using CMLine::GetRange;

    /// Gives the arc a form by angles: centre, radius and the angles of its two bounds.
    void Define(const C2DPoint& centre, double radius, double a0, double a1);
    /// The form by angles: the defined one, else the one that ends and curvature give; false for a
    /// straight arc that has none.
    bool GetPolarForm(C2DPoint& centre, double& radius, double& a0, double& a1) const;
    /// The point of the form by angles at `angle`; false without a form.
    bool GetPointPolar(double angle, C2DPoint& point) const;

    void Serialize(CArchive& ar) override;
    int GetStackCount() const override;
    void Push() override;
    void Pop() override;
    bool Discard() override;
    void ResetStack() override;
    bool PopDifferent() override;

protected:
    int GetSampleCount(double step) const override;

private:
    struct PolarForm
    {
        double cx;
        double cy;
        double radius;
        double a0;
        double a1;
    };
    /// The diatricity that `GetDiatricity` gives for the chord `chord`.
    double DiatricityOf(double chord) const;
    /// The point of the arc at x, when there is one.
    bool FindPointAtX(double x, C2DPoint& point) const;
    EModsResult TakeCurvature(double k, bool push);

    double m_dCurv = 0;
    std::unique_ptr<PolarForm> m_pPolar;
    std::unique_ptr<std::vector<double>> m_pStack;
};

} // namespace svgeom
