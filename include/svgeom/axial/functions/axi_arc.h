#pragma once
/// The circular axial piece: over its link the graph of the function, in the plane of (axial
/// position, value), is an arc through the two end values with a signed curvature, and it stays a
/// function of the position (projectable onto the axis); every edit keeps it so or is refused.
///
/// The geometry is the 2D arc's: the piece is written into one shared work arc, which answers or
/// is modified, and the piece takes the curvature back. The work arc is process-wide and holds
/// nothing between calls. The arc keeps a state stack of its own (link and curvature) beside
/// those of its end points; an owner that undoes an arc edit pops the arc and its points together.

#include "axi_line.h"
#include "svgeom/core/state/state_stack.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

namespace svgeom {

class CAxiArc : public CAxiLine
{
    SVGEOM_DECLARE_SERIAL(CAxiArc)

public:
    static constexpr int kElemType = eElemTypeAxiArc;
    static constexpr std::int16_t kInitialStackSize = 2;
    /// `UpdateMArc` answers.
    static constexpr int kArcWritten = 1;
    static constexpr int kArcFailed = -1;

    CAxiArc();
    explicit CAxiArc(int link);
    CAxiArc(EScalarType type, int link, ELineCreate mode);
    /// Two new scalar points of knot 0 with values p and q, owned by the arc: nobody else holds them.
    CAxiArc(double p, double q, int link);
    /// Link, point pointers and curvature; the copy starts without saved states, with src's initial
    /// stack size.
    CAxiArc(const CAxiArc& src);
    /// Missing end points take src's, then link and curvature are copied.
    CAxiArc& operator=(const CAxiArc& src);
    ~CAxiArc() override;
    /// Equal points where both have them, curvatures within the tolerance.
    bool operator==(const CAxiArc& other) const;

    // The piece operations, as an arc answers them.
    void UpdateStack() override;
    EModsResult Mult(double f) override;
    bool MakeValid() override;
    EModsResult MakeProjectable() override;
    ELineElemType GetLineType() const override { return eLineElemArc; }
    EModsResult ModifyEnd(bool atStart, double v, bool push) override;
    bool HasRoots() const override;
    EModsResult SetCrossectionAt(double x, double v, bool push, bool nearest) override;
    int Solve(double v, double* out) const override;
    /// The curvature.
    double GetCurvature() const override { return m_dCurv; }
    double GetDerivativeAt(double x) const override;
    /// The work arc is valid geometry and projectable onto the axis.
    bool IsValidGeometry() const override;
    bool Sample(double step, std::vector<double>& out) const override;
    bool Invert() override;
    bool Copy(CMLine* line) override;
    bool Copy(const CAxiLine* src, ELineCreate mode, bool saved) override;
    bool ToMLine(CMLine* line) const override;
    std::unique_ptr<CAxiLine> CreateAxiLine(EScalarType type, int link, ELineCreate mode) const override;
    std::unique_ptr<CAxiLine> BreakAtPoint(double x) override;
    double GetMinVal(double* at) const override;
    double GetFuncVal(double x, bool saved) const override;
    /// `SetValS1At` for an angle piece, else `SetValR1At`.
    EModsResult SetValAt(double x, double v, bool push, bool nearest) override;
    double GetMaxVal(double* at) const override;
    using CAxiLine::GetValAtNatRatio;
    /// The work arc's y at natural parameter r.
    double GetValAtNatRatio(double r) const;

    /// With `saved`, the curvature before the last modification.
    double GetCurvature(bool saved) const;
    bool IsStright() const;
    void ClearModifiedFlags() { Elemt::SetModifiedFlag(false); }
    /// Sets the curvature, saving the state first; with `check` an invalid result is undone
    /// (−1) and the arc is left exactly as it was.
    EModsResult SetCurv(double k, bool check);
    /// Bends the arc towards (x, v); refused (−1) when it would not stay projectable.
    EModsResult MakeNearestAt(double x, double v, bool push);
    /// Makes the value at x equal v (`nearest`: as near as a projectable arc can).
    EModsResult SetValR1At(double x, double v, bool push, bool nearest);
    /// The same for an angle, v taken into the turn of the present value.
    EModsResult SetValS1At(double x, double v, bool push, bool nearest);
    /// The curvatures for which the arc stays projectable and, with `bound`, does not cross it.
    void GetCurvatureRange(const double* bound, RangeR1& range) const;
    /// The radii of arcs that stay above 0; empty with a negative end value.
    void GetRadiusRange(RangeR1& range) const;
    /// The curvature range when `param` is the curvature's address, else the range of the end
    /// value that `param` names with the curvature fixed.
    void GetRange(const double* param, RangeR1& range) const;
    using CAxiLine::GetRange;
    /// The values that the arc can take at x while its ends stay, bounded by `bound`.
    void GetRangeAt(double x, const double* bound, RangeR1& out) const;
    /// The address by which `GetRange` names the curvature.
    const double* GetCurvParam() const { return &m_dCurv; }

    /// Writes the piece into `arc`; an angle piece across the cut has one end raised by 2π (the
    /// answer is then true). With `check` the arc is initialised and a failure throws.
    bool ToMArc(CMArc& arc, bool check, bool saved) const;
    /// `ToMArc` into the work arc: `kArcWritten`, or `kArcFailed` with the failure in the state.
    int UpdateMArc(bool check, bool saved) const;
    static CMArc& GetWorkArc() { return m_arcTemp; }

    /// Takes a piece: from an arc its curvature, from a line (or null) curvature 0.
    bool Copy(const CAxiLine* src);
    bool Copy(const Elemt* src) override;
    void CopyTo(Elemt* dst) const override;
    bool IsModified() const override;
    using CAxiLine::IsModified;
    bool IsValid() const override;
    const char* GetName() const override { return "Axial arc"; }
    int GetElemType() const override { return kElemType; }
    /// The piece's record, then the curvature.
    void Serialize(CArchive& ar) override;

    bool PopDifferent() override { return m_stack.PopDifferent(); }
    int GetStackCount() const override { return m_stack.GetStackCount(); }
    /// Saves link and curvature; the saved state refers to the arc's present end points.
    void Push() override;
    void Pop() override { m_stack.Pop(); }
    bool Discard() override { return m_stack.Discard(); }
    void ResetStack() override { m_stack.ResetStack(); }
    virtual int GetStackSize() const { return m_stack.GetStackSize(); }
    virtual void AttachStack(int size) { m_stack.AttachStack(this, size); }
    virtual void SetInitialStackSize(std::int16_t size) { m_stack.SetInitialStackSize(size); }
    CAxiArc* GetState(int index) const { return m_stack.GetState(index); }

private:
    /// Takes the work arc's curvature after an edit of it answered `r`: the arc is saved first
    /// with `push` and marked modified; answers r.
    EModsResult TakeWorkArcCurvature(EModsResult r, bool push);
    /// Records a refused arc edit in the global state.
    static void RecordFailure();
    /// Writes the ends and the curvature into `arc`; true when an angle end was unwrapped.
    bool WriteArc(CMArc& arc, bool saved) const;

    double m_dCurv = 0.0;
    StateStack<CAxiArc> m_stack;
    static CMArc m_arcTemp;
};

} // namespace svgeom
