#pragma once
/// `CLnArc`: the surface patch that a profile arc sweeps over one knot interval. Its cross-section
/// at an axial position is the circular arc (`CMArc`) between the two edge points, bent by the arc
/// function: its value is the arc's signed curvature, or its radius for a radial arc. Every
/// geometric query of the patch goes through that arc.
///
/// The patch is also a scalar solver over the arc's diatricity along the axis: its geometry is
/// valid only where the diatricity stays within −1 and 1, that is, where an arc of the given bend
/// can span the chord between the edge points.

#include "ln_line.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/scalar_solver.h"

#include <array>

namespace svgeom {

class AxialPosition;
class CAxiLine;

class CLnArc : public CLnLine, public CScalarSolver
{
    SVGEOM_DECLARE_DYNAMIC(CLnArc)

public:
    /// `m_nZeros` before the first validity check.
    static constexpr int kZerosUnknown = -1;
    /// A zero count above this means that the arc function is zero everywhere.
    static constexpr int kZerosMaxCount = 4;
    /// The answer of `GetExtremeVal` for an element it does not know.
    static constexpr double kNoExtreme = -1e307;

    CLnArc();
    /// As `CLnLine(mode)`; no arc function, not radial.
    explicit CLnArc(ELineCreate mode);
    /// As `CLnLine(mode, link)`; mode `eLineCreateOwnedEnds` also creates an owned arc function on
    /// the link.
    CLnArc(ELineCreate mode, int link);
    ~CLnArc() override;

    CAxiLine* GetCurvFunc() const { return m_pCurvFunc; }
    /// Shows `function` as the arc function; the patch does not own it.
    void SetCurvFunc(CAxiLine* function) { m_pCurvFunc = function; }
    bool IsRadial() const { return m_bRadial; }
    void SetRadial(bool radial) { m_bRadial = radial; }
    int GetZeroCount() const { return m_nZeros; }
    const RangeR1& GetExtremeRange() const { return m_rangeExtr; }

    void SetBaseLink(int link) override;
    std::unique_ptr<CMLine> CreateCrossLine(ELineCreate mode) const override;

    /// Fills the arc at s: ends from the edges, curvature from the arc function; throws
    /// `GeometryException` for an arc that cannot span its chord.
    void GetCrossSection(double s, CMLine& arc, bool bTransform, bool bValidateOnly) const override;
    void GetCrossSectionRatio(double r, CMLine& arc, bool bTransform, bool bValidateOnly) const override;
    /// The untransformed arc at r, checked for validity only.
    void GetCrossSectionRatio(double r, CMLine& arc) const { GetCrossSectionRatio(r, arc, false, true); }

    void GetPointParamRatio(double s, double t, SMat& point) override;
    /// The length of the cross-section arc between t0 and t1.
    double GetLayerLength(double r, double t0, double t1) override;
    double Dist(const C2DPoint& a, const C2DPoint& b) override { return DistIntegral(a, b); }
    bool Insident(Vertex* v) override;
    double GetCentralAngleEstim() override;
    double GetCurvatureEstimation() override;
    int GetDegree() const override { return 2 * CLnLine::GetDegree(); }

    /// The diatricity of the transformed cross-section at s.
    double GetExtremFuncVal(double s) override;
    double GetDerivativeExtr(double s) override;
    /// The largest (bMax) or smallest diatricity over the extreme range, its position through pAt;
    /// `kNoExtreme` for any element but the diatricity.
    double GetExtremeVal(CMArc::EElement element, bool bMax, double* pAt);

    /// The edges and the arc function are valid and every cross-section arc can span its chord.
    /// Rewrites the zeros and the extreme range.
    bool IsValidGeometry() const override;
    bool GetEdgeCombination(double r, CLnPoint* edge, bool bMiddle) override;
    /// Bends the cross-section at r towards target and stores the new curvature in the arc
    /// function; only for a circular arc function.
    EModsResult Interpolate(double r, const C2DPoint& target, bool unused);

    bool IsModified() const override;
    bool IsModified(int side) override;
    void SetModifiedFlag(MMC* mmc, bool b) override;
    using CLnLine::SetModifiedFlag;

protected:
    /// The arc patch's cross-section is the untransformed arc at r, checked for validity only; its
    /// points and cross tangents are those of the arc, moved by the bundle's morphism.
    void BuildSection(double r, surface::PatchSection& section) const override;
    void SectionPoint(const surface::PatchSection& section, double t, SMat& point) const override;
    void SectionCrossTangent(surface::PatchSection& section, double t, SMat& tangent) const override;
    /// Without an active morphism the untransformed section's arc is the transformed one: the
    /// distance is taken on its frame.
    double CrossDistance(double s, const C2DPoint& point, C2DPoint& foot, bool bStrict) const override;

private:
    /// Builds the arc at s for the validity check, or answers the diatricity of a point-like
    /// radial section.
    double RadialFallbackDiatricity(double s, const GeometryException& first);
    /// The section's edge points, curvature and frame at `section.s`; a section that is no arc
    /// fails as `GetCrossSection` does at `where`.
    void FillSection(surface::PatchSection& section, const char* where) const;
    /// The radius (or curvature) at s and the cross-section's inverted curvature.
    double CurvatureAt(double s) const;
    /// As above at `at`, sharing its ratio with the edges read there.
    double CurvatureAt(AxialPosition& at) const;
    /// `GetCrossSection` into an arc before its checks: the edges' points at s, then the curvature.
    void CrossArcAt(double s, CMArc& arc, bool bTransform) const;
    bool ZonesAreValid(double begin, double end, double tol);
    bool IsZoneCritical(bool bStart, double tol) const;
    bool SampledZoneIsValid(double a, double b, bool bStart);
    bool ExtremesAreValid(double begin, double end);
    bool CheckZeros(double& begin, double& end);
    bool IsValidGeometryImpl();

    CAxiLine* m_pCurvFunc = nullptr;
    bool m_bRadial = false;
    std::array<double, 2> m_adZero{};
    int m_nZeros = kZerosUnknown;
    RangeR1 m_rangeExtr;
    std::unique_ptr<CAxiLine> m_pOwnedCurvFunc;
};

} // namespace svgeom
