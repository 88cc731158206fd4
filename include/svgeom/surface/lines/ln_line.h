#pragma once
/// `CLnLine`: the surface patch that a profile line sweeps over one knot interval of its bundle,
/// the ruled surface between two edges (`CLnPoint`): the start edge swept by the line's start
/// point P and the end edge swept by its end point Q.
///
/// The patch is addressed by (r, t) in the unit square: r is the ratio along the knot interval
/// (0 at the start knot), t the cross parameter (0 on the start edge, 1 on the end edge). Its
/// cross-section at an axial position is the straight segment from the start edge's point to the
/// end edge's; the arc patch (`CLnArc`) bends it into a circular arc. The cells and meshers ask the
/// patch for points, tangents, normals, vertices, distances and projections.
///
/// The patch deletes only the edges that it created or adopted; edges shown to it stay their
/// owner's. Either edge may be missing while a patch is assembled: the state operations skip a
/// missing edge; everything that evaluates needs both.

#include "ln_point.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom {

class CBundle;
class Cell1D;
class CellBase;
class Lineal;
class MMC;
class Normal;
class ObjectContext;
class Range2D;
class RangeR1;
class Rectangle3D;
class Vertex;

namespace surface {
struct PatchSection;
} // namespace surface

/// The list that a vertex-collecting query (`ObjectContext::eParamCollectVertices`) names by its
/// second result word: position and normal of each point, as six floats.
using ContextPointList = std::vector<std::array<float, 6>>;

class CLnLine : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(CLnLine)

public:
    /// The sides of a patch.
    enum EPatchSide : std::int32_t
    {
        eSideBottom = 0, ///< the start-knot side, r = 0
        eSideEnd = 1,    ///< the end edge, t = 1
        eSideTop = 2,    ///< the end-knot side, r = 1
        eSideStart = 3,  ///< the start edge, t = 0
    };
    /// The regularity character of a regular knot side.
    static constexpr char kRegular = '1';
    /// The factor from a chord to the length of the half circle over it, 0.5·π.
    static constexpr double kDistFactor = 1.570796326794895;

    CLnLine() = default;
    /// Mode `eLineCreateOwnedEnds` marks the edges as owning their functions; modes 1, 3 and 4
    /// create the start edge, modes 2, 3 and 4 the end edge, which the patch owns.
    explicit CLnLine(ELineCreate mode);
    /// As above, the edges' functions spanning knot interval `link`.
    CLnLine(ELineCreate mode, int link);
    CLnLine(const CLnLine&) = delete;
    CLnLine& operator=(const CLnLine&) = delete;
    ~CLnLine() override = default;

    // Wiring.
    CLnPoint* GetEdgeP() const { return m_pEdgeP; }
    CLnPoint* GetEdgeQ() const { return m_pEdgeQ; }
    /// Shows an edge that its owner keeps; an edge the patch owns stays alive until the patch goes.
    void SetEdgeP(CLnPoint* edge) { m_pEdgeP = edge; }
    void SetEdgeQ(CLnPoint* edge) { m_pEdgeQ = edge; }
    /// Takes over a new edge, which the patch then owns and shows.
    void AdoptEdgeP(std::unique_ptr<CLnPoint> edge);
    void AdoptEdgeQ(std::unique_ptr<CLnPoint> edge);
    /// Stores the bundle and attaches it to each present edge.
    void AttachBundle(CBundle* bundle);
    CBundle* GetBundle() const { return m_pBundle; }
    bool OwnsAttrib() const { return m_bOwnAttrib; }
    /// The start edge's knot interval.
    int GetBaseLink() const;
    virtual void SetBaseLink(int link);
    /// The bundle's knots at the link and the next; a bundle must be attached.
    double GetBaseBegin() const;
    double GetBaseEnd() const;
    double RatioToParam(double r) const;
    double ParamToRatio(double s) const;
    const CAISimpArr<double>& GetSamplingArray() const { return m_arrSampling; }
    CAISimpArr<double>& GetSamplingArray() { return m_arrSampling; }
    /// A new cross line of the patch's kind: a straight `CMLine` here.
    virtual std::unique_ptr<CMLine> CreateCrossLine(ELineCreate mode) const;
    std::unique_ptr<CMLine> CreateCrossection(double unused, ELineCreate mode) const { return CreateCrossLine(mode); }
    void AssertParamInRange(double, double) const {}

    // State.
    /// Updates both edges once after a `Reset`; true when an edge changed.
    virtual bool Update();
    bool Reset(EValidLevel level);
    void SetForceUpdate(bool b);
    /// The ascending merge of the two edges' sample tables.
    void UpdateSamplingArray();

    void SetModifiedFlag(bool b);
    /// Follows the record's side bits: 0x10 the start-knot side, 0x20 the end-knot side.
    virtual void SetModifiedFlag(MMC* mmc, bool b);
    void SetSideModified(int side, bool b);
    virtual bool IsModified() const;
    virtual bool IsModified(int side);
    /// The knot of a knot side: the link, plus 1 for the top; true for sides 0 and 2.
    bool SideToStack(int side, int& knot) const;
    bool IsOwnModified() const { return m_bModified; }

    /// Replaces the regularity character of the bottom (or top) side; answers whether it changed,
    /// which also becomes the modified flag.
    bool SetSingularity(char c, bool bBottom);
    bool IsBottomSingular() const { return m_cRegBottom != kRegular; }
    bool IsTopSingular() const { return m_cRegTop != kRegular; }
    bool IsSingular(int side) const;

    // Evaluation.
    /// The surface point at (r, t).
    virtual void GetPointAt(double r, double t, SMat& v);
    void GetPointAt(const C2DPoint& p, SMat& v) { GetPointAt(p.X(), p.Y(), v); }
    void GetPointAt(double r, double t, double* v);
    /// The surface point at axial parameter s, without replacing the current axial base.
    virtual void GetPointParamRatio(double s, double t, SMat& v);
    /// The point's cross-section coordinates, in p's own form; a polar point at the axis takes its
    /// angle from the edges.
    virtual void GetCrossPointAt(double r, double t, C2DPoint& p);
    /// Sets the cross line's ends from the edges at s.
    virtual void GetCrossSection(double s, CMLine& cross, bool bTransform, bool bValidateOnly) const;
    virtual void GetCrossSectionRatio(double r, CMLine& cross, bool bTransform, bool bValidateOnly) const;
    /// The unit tangent along the axis; `bCentral` differentiates through three points.
    virtual bool GetAxialTangent(double r, double t, SMat& v, bool bCentral);
    /// The unit tangent across the patch; throws `GeometryException` where the cross-section has
    /// collapsed strictly inside the patch.
    virtual bool GetCrossTangent(double r, double t, SMat& v);
    /// The cross tangent × the axial tangent: 1 when normalised, 0 when small, −1 when degenerate
    /// (then unnormalised).
    int GetNormalAtBasic(double r, double t, SMat& n);
    /// The unit normal, sampled around degenerate points; throws `GeometryException` when none can
    /// be found.
    void GetNormalAt(double r, double t, SMat& n);
    void GetNormalAt(double r, double t, Normal& n);
    void GetNormalAt(double r, double t, double* n);
    void GetNormal(const C2DPoint& p, Lineal& l);

    /// Position, parameter point and normal k.
    void CalcVertex(double r, double t, int k, Vertex* v);
    /// Position and parameter point only.
    void CalcVertex(double r, double t, Vertex* v);
    void CalcVertex(const C2DPoint& p, Vertex* v) { CalcVertex(p.X(), p.Y(), v); }
    /// A new vertex with its first normal; the caller owns it.
    Vertex* CreateVertex(double r, double t);

    // Measures and estimates.
    /// The polyline length on the surface between two parameter points.
    virtual double Dist(const C2DPoint& a, const C2DPoint& b);
    /// A finer polyline length; 0 for very short distances.
    double DistIntegral(const C2DPoint& a, const C2DPoint& b);
    /// The straight distance between P(r, t0) and P(r, t1).
    virtual double GetLayerLength(double r, double t0, double t1);
    /// The larger of the edges' axial lengths; the caller sets the current axial base.
    double GetAxialSize() const;
    /// The root-mean-square distance between the edges.
    double GetNormL2() const;
    /// The smallest distance between the edges' cross points, skipping the shrinking gap next to a
    /// joined end; the largest through pMax.
    double GetEdgeDistEstim(int n, double tol, double* pMax) const;
    double GetEdgeCurvEstimation() const;
    virtual double GetCurvatureEstimation();
    virtual double GetCentralAngleEstim();
    /// The sampling step reduced for the patch's bend.
    double AdjustSampler(double step);
    double GetDistFactor() const { return kDistFactor; }
    virtual int GetDegree() const;
    ECoordType GetCoordType() const;
    double GetNearParam(double s) const;
    void GetRange(Range2D& range) const;
    /// [begin, end] of the knot interval.
    void GetRange(RangeR1& range) const;
    bool InRange(double s) const;

    // Tests.
    /// Whether the vertex lies on the cross-section at its z.
    virtual bool Insident(Vertex* v);
    bool IsZeroWidth(double tol) const;
    bool IsJoinedEdges(bool bStart, double tol) const;
    bool IsInfDerivEdge() const;
    bool IsValidVertex(Vertex* v);
    bool IsValid1DCell(Cell1D* cell);
    bool IsValidCell(CellBase* cell);
    virtual bool IsValidGeometry() const;
    bool GetRectangle(Rectangle3D& rect);
    /// Answers the vertex-collecting query with a 5 × 5 grid of points and normals.
    void GetContext(ObjectContext& context);

    // Projection, geodesic sampling and edge blends.
    /// The distance of v from the cross-section at its z, with the parameter point of the foot;
    /// −1 in the strict form for a point beyond the patch.
    double ProjectToSurf(const SMat& v, C2DPoint* pParam, bool bStrict);
    /// The strict form; throws "Unreliable projection" for a point beyond the patch.
    double ProjectToSurf(const SMat& v, C2DPoint* pParam);
    /// Vertices at even surface distances strictly between a and b, reusing `verts` when it holds
    /// at least as many; answers the count.
    int SampleGeod(const C2DPoint& a, const C2DPoint& b, double step, bool bReverse, std::unique_ptr<Vertex[]>& verts,
                   int capacity);
    /// Writes into the edge's functions the line that runs along the patch at cross parameter t,
    /// as untransformed values, so that the bundle's morphism moves the edge like the patch.
    virtual bool GetEdgeCombination(double t, CLnPoint* edge, bool bMiddle);

protected:
    /// Builds the cross-section at ratio r that the point, tangent and normal queries at r share.
    virtual void BuildSection(double r, surface::PatchSection& section) const;
    /// The surface point at cross parameter t of a built cross-section.
    virtual void SectionPoint(const surface::PatchSection& section, double t, SMat& v) const;
    /// The unit cross tangent at t of a built cross-section, with the rules of `GetCrossTangent`.
    virtual void SectionCrossTangent(surface::PatchSection& section, double t, SMat& v) const;
    /// The distance of a cross-section point from the transformed cross-section at s, with the
    /// foot's cross parameter in `foot->Y()`, as `CMLine::Dist` gives it; −1 in the strict form for
    /// a foot off the section.
    virtual double CrossDistance(double s, const C2DPoint& point, C2DPoint& foot, bool bStrict) const;

    /// The point at (r, t) by value.
    SMat PointAt(double r, double t);
    /// The current axial position of the bundle, or the interval's middle when it lies at or
    /// beyond the interval's ends.
    double InteriorPosition() const;
    /// The untransformed cross-section point at axial position s and cross parameter t, polar
    /// for a polar edge; the value that an edge's functions hold there.
    C2DPoint GetUntransformedCross(double s, double t, const CLnPoint& edge) const;
    /// Stores that point in the edge at s; false when the edge refuses it.
    bool StoreEdgeCross(CLnPoint* edge, double s, double t, bool nearest) const;

    CLnPoint* m_pEdgeQ = nullptr;
    CLnPoint* m_pEdgeP = nullptr;
    bool m_bUpdated = false;
    bool m_bModified = false;
    bool m_bOwnAttrib = false;
    char m_cRegBottom = kRegular;
    char m_cRegTop = kRegular;
    CBundle* m_pBundle = nullptr;
    CAISimpArr<double> m_arrSampling;

    /// The edges that mode asks for, owned by the patch: with functions of their own over `link`
    /// (when given) for `bWithFunctions`, else bare.
    void CreateEdges(ELineCreate mode, const int* link, bool bWithFunctions);

private:
    std::unique_ptr<CLnPoint> m_pOwnedEdgeP;
    std::unique_ptr<CLnPoint> m_pOwnedEdgeQ;

    /// The sampled normal around a degenerate point.
    void SampleNormal(double r, double t, int basic, SMat& n);
    /// `GetAxialTangent` with the cross-section at r, when given, taken for the point at r, and
    /// `pointAtR`, when given, as that section's point at t.
    void AxialTangent(const surface::PatchSection* atR, const SMat* pointAtR, double r, double t, SMat& v,
                      bool bCentral) const;
    /// `GetNormalAtBasic` and `GetNormalAt` on the cross-section built at the normal's ratio;
    /// `pointAtR`, when given, is that section's point at t.
    int BasicNormal(surface::PatchSection& atR, const SMat* pointAtR, double t, SMat& n) const;
    void NormalAt(surface::PatchSection& atR, const SMat* pointAtR, double t, SMat& n);
};

} // namespace svgeom
