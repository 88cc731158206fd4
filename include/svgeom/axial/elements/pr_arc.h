#pragma once
/// `CPrArc`: the curved edge of a lofted section's 2D profile, a circular arc from P to Q whose bend
/// varies along the axis. One axial profile holds its signed curvature or, for a radial arc, its
/// signed radius; everything the arc reports to others is converted to curvature. Positive
/// curvature runs counter-clockwise from P to Q.
///
/// In every other respect the arc is a `CPrLine`. It adds the curvature function, the radial flag
/// and the parameter-range interface `IRangeParam`.

#include "pr_line.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/axial/profile/range_param_interface.h"

#include <optional>

namespace svgeom {

class CMArc;
class GeometryException;
class CLnArc;
class Range2D;

namespace OG {
class PrArc;
} // namespace OG

class CPrArc : public CPrLine
{
    SVGEOM_DECLARE_SERIAL(CPrArc)

public:
    /// Values of the function closer than this to 0 have no reciprocal.
    static constexpr double kZeroValue = 1e-10;
    /// The curvature that stands for a radius of 0.
    static constexpr double kHugeCurvature = 1e307;
    /// The radius of a flat radial arc.
    static constexpr double kFlatRadius = 900.0;
    /// The radius of a radial arc whose function was never set.
    static constexpr double kDefaultRadius = 1.0;
    /// The message shown when a radial arc cannot be made valid.
    static constexpr int kMsgInvalidTryNonRadial = 13019;

    CPrArc();
    explicit CPrArc(ELineCreate create);
    /// An arc of constant curvature `value`; the value is kept until a bundle arrives.
    explicit CPrArc(double value);
    /// Upgrades a legacy arc onto `bundle`.
    CPrArc(OG::PrArc& og, CBundle& bundle);
    ~CPrArc() override;

    /// A new arc from p to q, initialised.
    static CPrArc* CreatePrArc(CPrPoint* p, CPrPoint* q);
    CPrLine* Create() const override { return new CPrArc; }
    CPrLine* Replicate() const override;
    void Construct(ECoordType ct, ELineCreate create) override;
    /// New end points whose axial pieces are arcs; the radial flag and function stay.
    void ConstructEx(ECoordType ct, ELineCreate create) override;

    // Radial flag and the curvature function.
    bool IsRadial() const { return m_bRadial; }
    /// Stores the flag and renames the function; the stored values are not converted.
    void SetIsRadial(bool radial);
    void SetNames() override;
    CProfile& GetCurvature() { return m_curvature; }
    const CProfile& GetCurvature() const { return m_curvature; }
    /// The curvature at s, converted from the radius for a radial arc.
    double GetCurvAt(double s, bool previous) const;
    /// The curvature as a radial or a plain arc stores it; none for a zero curvature of a radial arc.
    std::optional<double> ToStoredValue(double curvature) const;

    // Geometry.
    CMLine* CreateCrossLine(ELineCreate create) const override;
    bool GetCrossection(double s, Elemt& element, bool previous) const override;
    using CPrLine::GetCrossection;
    /// The point at ratio t of the cross-section at knot k.
    bool GetPointAt(int k, double t, C2DPoint& pt) const;
    /// The extent of the cross-section at s; the range stays when it cannot be built.
    void GetRangeAt(double s, Range2D& range) const;
    /// The admissible curvatures (radii for a radial arc) at s, for the arc's own function only.
    void GetRangeAt(double s, const CProfile* profile, RangeR1& range) const override;
    bool GetRangeEstim(Range2D& range, bool estimate) override;
    double GetMaxVal() const override { return -1.0; }

    // Editing.
    /// Sets curvature c at s; with check, a change that spoils any patch is undone (−1), and an
    /// edit pending from before stays as it was.
    EModsResult SetCurvatureAt(double s, double c, bool check);
    void SetCurv(double a, double b, double c, int k);
    void SetPCoord(int i, double a, double b, double c, int k);
    void SetQCoord(int i, double a, double b, double c, int k);
    using CPrLine::SetPCoord;
    using CPrLine::SetQCoord;
    /// Bends the arc at knot k to pass nearest to pt.
    EModsResult Interpolate(int k, C2DPoint& pt, bool unused);
    EModsResult ModifyEnd(bool first, const C2DPoint& pt, double s) override;
    /// Writes both ends and the curvature of a 2D arc back at s.
    EModsResult SetCrossectionAt(double s, const CMArc& arc);
    EModsResult SetCrossectionAt(double s, const Elemt* element) override;
    bool IsValidChange(double s, C2DPoint& pt, bool first) const override;
    int UpdateGeometry(int k, double value, ELineCreate create) override;
    void BreakAtPoint(int k, double value) override;
    using CPrLine::BreakAtPoint;
    void InsertNewKnot(int k, double value) override { BreakAtPoint(k, value); }
    void Split(double s, int k, CPrLine* other) override;
    /// Exchanges the ends and negates the curvature, so that the arc bulges the same way.
    void Reverse() override;
    /// The same reversal; the argument is not used.
    void Reverse(bool /*unused*/) { Reverse(); }
    void MakeFlat() override;
    /// Makes the arc realisable: flat, or a radial arc with a radius as large as its extent.
    /// A radial arc that stays invalid throws a `GeometryException`.
    bool MakeValid() override;
    void AttachBundle(CBundle* bundle) override;
    void AttachNotifySink(INotify* sink) override { m_curvature.AttachNotifySink(sink); }

    // Patches.
    CLnLine* CreateLnElement(int i, ELineCreate create) override;
    void GetLnLineAttrib(CLnLine* patch, int i) override;
    /// Gives the patch curvature piece i and the radial flag; an index outside the pieces raises
    /// the invalid-argument exception.
    void BindCurvature(CLnArc& patch, int i) const;
    void UpdateState() override { UpdateState(true); }
    /// With full, the line's patches first; then each patch gets its curvature piece.
    void UpdateState(bool full);
    bool IsValidGeometry(int first, int last) const override;

    // Copying.
    bool Copy(const CPrLine* src, ELineCreate create) override;
    bool Copy(const Elemt* src) override;
    void CopyTo(Elemt* dst) const override;
    void CopyToOg(OG::PrLine* og, OG::AxiBase* axi, OG::PrPoint* p, OG::PrPoint* q) override;
    using CPrLine::CopyToOg;

    // Modification state.
    bool IsModified() const override;
    bool IsModified(int k, ESide side) const override;
    using CPrLine::IsModified;
    bool UpdateModifiedFlags(bool deep) override;
    using CPrLine::UpdateModifiedFlags;
    void SetModifiedFlag(bool modified) override;
    void ClearModifiedFlags() override;
    void PopModified(bool clear) override;
    void PopModified() override { PopModified(true); }
    void DiscardModified() override { m_curvature.DiscardModified(); }

    // Validity and life cycle.
    bool IsValid(bool full) const override;
    using CPrLine::IsValid;
    bool Init() override;
    using CPrLine::Init;

    // Profiles for the strip.
    void CompileProfiles(CProfileArray* profiles) override;
    /// The range within which an editor offers the curvature or radius.
    void CalcEditorValRange();

    void Serialize(CArchive& ar) override;
    using CPrLine::Serialize;
    void PersistXML(PCEx& pc) override;
    std::size_t GetStorageSizeUpperEstim() const override;
    const char* GetName() const override { return "Arc Patch"; }
    int GetElemType() const override { return kElemTypeArc; }

    class XRange : public InterfacePart<CPrLine, IRangeParam>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetRange(int param, int index, double* low, double* high) override;
        HRESULT GetFirstRange(int param, double* low, double* high) override;
        HRESULT GetRangeCount(int param, int* count) override;

    private:
        CPrArc* GetArc() const { return static_cast<CPrArc*>(m_pOwner); }
    };

protected:
    int GetParamCount() const override { return 1; }
    const char* GetParamName(int index) const override;
    HRESULT GetParamValue(int index, double* value) const override;
    HRESULT SetParamValue(int index, double value, int* result) override;
    HRESULT GetProfileInterface(int index, void** out) override;
    void* GetRangePart() override { return static_cast<IRangeParam*>(&m_xRange); }

private:
    /// The cross-section at s in a work arc; false when it cannot be built.
    bool BuildWorkArc(double s, CMArc& arc) const;
    /// Writes a stored value at s; −1 for a radial arc's zero curvature over a chord.
    EModsResult WriteCurvatureAt(double s, double curvature, double chord);
    /// Takes src's radial flag, function and kept constant, on this arc's bundle.
    bool CopyCurvature(const CPrArc& src);
    /// Defaults an unbuilt function on the bundle, or applies a constant kept for it.
    void InitCurvature();

    XRange m_xRange{this};
    CProfile m_curvature;
    bool m_bRadial = false;
    /// A constant given before the arc had a bundle, applied when one arrives.
    std::optional<double> m_pendingValue;
};

} // namespace svgeom
