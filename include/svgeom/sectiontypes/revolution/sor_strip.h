#pragma once
/// `SORStrip`: the defining geometry of a surface of revolution. It owns the 2D profile in the
/// (z, r) plane and mirrors it with the strip template: one `StackSOR` per profile line and one
/// `CApex2D` per profile point, in profile order, linked both ways through the 2D elements' data
/// words. Besides the two lists it owns the angle table, the slice and wire counts, the angular
/// range, the adaptive slice angles taken from a blended edge, and the maximum simplex size that
/// drives the sampling.
///
/// Its edits (break, cut, delete, replace, close) keep the lists and the profile in step; edits
/// made on the profile alone are followed by `Reset` and `Init`. A profile of a single point gives
/// one connector and no element (a circle of revolution); a profile on the axis has no slices.
///
/// The interface parts count references on the outer object (the owning section).

#include "sor_strip_interfaces.h"
#include "stack_sor.h"
#include "svgeom/axial/profile/profile_strip_interfaces.h"
#include "svgeom/foundation/base/ranges/ranges_s1.h"
#include "svgeom/foundation/containers/strip.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/math/mat.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/sectiontypes/edged/apex2d.h"

#include <cstddef>
#include <vector>

namespace svgeom {

class MMC;
class ObjectContext;
class PC;
class PCEx;
class Section;
class StripPosn;
class SVObject;
class Vertex;

namespace OG {
class Geometry;
class MLineStrip;
class RangeS1;
} // namespace OG

/// The connectors of `strip` in their order, taken in one walk of its connector list (reading them
/// by index walks the list again for each).
template <typename L, typename P>
std::vector<P*> ConnectorsInOrder(const StripBase<L, P>& strip)
{
    std::vector<P*> connectors;
    connectors.reserve(static_cast<std::size_t>(strip.GetConnectorCount()));
    P* first = strip.GetConnector(0);
    for (POSITION pos = first ? strip.FindConnector(first) : nullptr; pos;) {
        connectors.push_back(strip.GetNextConnector(pos, /*forward=*/true));
    }
    return connectors;
}

class SORStrip : public Strip<StackSOR, CApex2D>
{
public:
    using Mirror = Strip<StackSOR, CApex2D>;

    /// The maximum simplex size of a new strip.
    static constexpr double kDefaultMaxSimplexSize = 1.25;
    /// A profile whose largest radius is below this lies on the axis and has no slices.
    static constexpr double kAxisRadius = 1e-10;
    /// The starting value of the search for the largest radius.
    static constexpr double kRadiusSearchStart = -1e8;
    /// Wires never fewer than this; slices never fewer than `kMinSlices`.
    static constexpr int kMinWires = 4;
    /// One wire for every tenth of a degree: wires closer than that are no longer seen apart, and a
    /// huge radius must not ask for millions of slices.
    static constexpr int kMaxWires = 3600;
    static constexpr int kMinSlices = 3;
    /// Slices never more than this, rounded down to whole wires: one for every tenth of a degree, as
    /// for the wires, whatever resolution a host asks for.
    static constexpr int kMaxSlices = kMaxWires;
    /// The simplexes per dimension taken when the owner section has none.
    static constexpr int kDefaultSimplexesPerDim = 9;
    /// The global wire-frame segment becomes this multiple of a larger maximum simplex size.
    static constexpr double kWireSegmentGrowth = 1.5;
    /// A table that must grow is allocated this many times the rows needed.
    static constexpr double kTableGrowth = 1.4;
    /// A profile angle below this fraction of π makes its connector a crease.
    static constexpr double kCreaseAngleFraction = 0.86;
    /// Angles closer than this are equal.
    static constexpr double kAngleTolerance = 1e-10;
    /// The degree factor and the half turn of `IRange::Set`.
    static constexpr double kRadiansPerDegree = 0.017453292519943278;
    static constexpr double kHalfTurn = 3.14159265358979;
    /// The columns of the angle table.
    static constexpr int kTableColSin = 1;
    static constexpr int kTableColCos = 2;
    /// `Reset(MMC*)` rebuilds the lists for a record of this validity level.
    static constexpr int kValidLevelRebuild = 3;
    /// The answers of `Cut`.
    static constexpr int kCutFailed = 0;
    static constexpr int kCutMadePiece = 2;

    SORStrip();
    /// A strip copied from a legacy surface-of-revolution geometry: its profile and range.
    explicit SORStrip(OG::Geometry* geometry);
    ~SORStrip() override;

    void SetOuterUnknown(IUnknown* outer) { m_pOuter = outer; }
    /// Forwarded to the outer object; 0 without one.
    ULONG AddRef();
    ULONG Release();
    void SetOwnerSection(Section* owner) { m_pOwnerSection = owner; }
    Section* GetOwnerSection() const { return m_pOwnerSection; }

    // ----- building -----

    /// Builds the lists from the profile, once (until `Reset` or `ClearStacks`).
    void Create();
    /// With `force` rebuilds; otherwise builds when not built yet: the lists, the table on every
    /// element, smooth ends. True.
    bool Init(bool force);
    /// Releases every element, deletes every connector, empties both lists.
    void ClearStacks();
    /// Empties the profile, then `ClearStacks`.
    void Clear();
    /// As `ClearStacks`, and the strip is built again by the next `Init`.
    void Reset();
    /// For a record of validity level 3 the strip is built again by the next `Init`; otherwise the
    /// record goes to every element.
    void Reset(MMC* rec);
    /// Re-pairs the k-th connector with the k-th profile point and the k-th element with the
    /// k-th profile line, both ways.
    void Update();
    /// The profile's lines become the elements' lines, in element order; then `Update`.
    void UpdateMLineStrip();
    /// Appends a line to the profile only.
    bool AddLine(CMLine* line) { return m_profile.AddLine(line); }
    /// A new element for `line` (the last of an open profile when `notLast` is clear), linked to
    /// the connectors of its points.
    void AddStack(CMLine* line, bool notLast);
    /// Links `point` with the last connector, or a new one when there is none.
    void AddApex(C2DPoint* point);

    // ----- edits -----

    /// Breaks `line` at `at`: a new element for the new second line and a connector for the new
    /// point. False when the profile refuses.
    bool Break(CMLine* line, C2DPoint& at);
    /// Breaks the index-th line at a ratio of its length; false when there is no such line or the
    /// profile refuses.
    bool BreakSegm(int index, double ratio);
    /// Cuts at the connector, into `other` (this strip again for a closed one): 0 on failure,
    /// else the profile's cut result (2 when a second piece was made). A second piece keeps its
    /// creases and textures and takes this strip's range and slicing.
    int Cut(CApex2D* at, SORStrip& other);
    /// Closes strip and profile, reversing first when asked; the closing element's connectors
    /// become creases. False when either refuses.
    bool CloseLoop(bool reverse);
    bool Delete(C2DPoint* point);
    bool Delete(CMLine* line);
    bool DeleteApex(CApex2D* connector);
    bool DeleteStack(StackSOR* element);
    /// `old`'s element takes the new line, which replaces `old` in the profile.
    bool Replace(Elemt* old, Elemt* line);

    // ----- queries and settings -----

    /// The elements link up: each starts where the one before ends.
    bool IsLinked() const;
    /// The invariants of the lists, the profile and the adaptive slices.
    bool IsValid() const;
    bool IsModifiedPersist() const;
    void SetModifiedFlag(bool modified) { m_profile.SetModifiedFlag(modified); }
    /// The element at `pos`; `pos` moves to the next, round from the last to the first.
    StackSOR* GetNextCyclic(POSITION& pos) const;
    /// The run of lines that an edit at `pos` (the first modified line when null) resamples:
    /// from `first` up to, not including, `last`.
    void FindModifiedRange(POSITION pos, POSITION& first, POSITION& last) const;
    /// From `pos` (included) in the given direction, the first profile line that is not
    /// modified; null when there is none.
    POSITION GetFirstNonModified(POSITION& pos, bool forward) const;
    int GetSliceCount() const { return m_nSlices; }
    int GetWireCount() const { return m_nWires; }
    /// The position of the profile point at `at`, at `slice`, into v.
    void GetSliceVertex(const StripPosn& at, int slice, Vertex* v) const;
    /// `GetSliceVertex` at the profile's start (end 0) or end (end 1).
    void GetEdgeVertex(int end, int slice, Vertex* v) const;
    /// The axial coordinate of the profile's first and last point.
    double GetAxiBegin() const;
    double GetAxiEnd() const;
    void GetRange(RangeS1& range) const { range = m_range; }
    /// True when the range changed by more than the angle tolerance.
    bool SetRange(double a, double b);
    bool IsAdaptive() const { return m_bAdaptive; }
    void SetAdaptive(bool adaptive);
    void ResetAdaptiveInitFlag() { m_bAdaptiveInit = false; }
    /// The slice angles taken from a blended edge, one per slice.
    const std::vector<double>& GetAdaptiveAngles() const { return m_adaptiveAngles; }
    /// Takes the angles of a blended edge's vertices in order, each once: an edge lists its first
    /// vertex again at its end, and that repeat is dropped.
    void SetAdaptiveAngles(std::vector<double> angles);
    /// The distance from the axis below which a profile point or sample lies on it:
    /// `StackSOR::kAxisTolerance`, times the profile's largest radius when that is below 1, so that
    /// a small revolution keeps the rings that the same revolution at a larger size keeps.
    double GetAxisTolerance() const { return m_dAxisTolerance; }
    /// The axis tolerance of a profile whose largest radius is `radius` (see `GetAxisTolerance`).
    static double AxisToleranceFor(double radius);
    double GetMaxSimplexSize() const { return m_dMaxSimplexSize; }
    void SetMaxSimplexSize(double size) { m_dMaxSimplexSize = size; }
    MLineStrip& GetMLineStrip() { return m_profile; }
    const MLineStrip& GetMLineStrip() const { return m_profile; }
    const Mat& GetTable() const { return m_table; }

    // ----- sampling, slicing, normals -----

    /// Slices, resampling of the edited run and its connector normals.
    void UpdateMetricAttrib(MMC* rec);
    /// Slice and wire counts from the profile's largest radius; the line is not used.
    void UpdateSlices(CMLine* line = nullptr);
    /// Fills the angle table for n slices.
    void UpdateTable(int n);
    /// The normals of the connector at the start of the line at `pos` (the profile's end for null).
    void UpdateApex(POSITION pos);
    void UpdateCorners(POSITION first, POSITION last);
    /// The connector becomes a crease where the profile turns sharply; false.
    bool UpdateSingularity(CApex2D* connector);
    /// The end connectors of an open strip become smooth.
    void UpdateEndsSingularity();

    // ----- the rest of the section's needs -----

    void GetContext(ObjectContext& context) const;
    void AttachView(SVObject* view);
    std::size_t GetStorageSizeUpperEstim() const;
    void CopyToOg(OG::MLineStrip* og) const;
    void CopyToOg(OG::RangeS1* og) const;

    /// The profile, then one crease byte per connector.
    void Serialize(CArchive& ar) override;
    /// The angular range in its stage; every element's texture record in the others.
    void Serialize(PC& pc, CArchive& ar);
    /// The element "SSp": profile, crease flags "Sgl", range, each element's "SSor".
    void PersistXML(PCEx& pc);

    // ----- interfaces -----

    HRESULT QueryInterface(REFIID iid, void** out);
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    class XStripIntern : public InterfacePart<SORStrip, IStripIntern>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        POSITION FindElement(StackSOR* element) override;
        POSITION FindConnector(C2DPoint* point) override;
        bool IsStackModified(Elemt* element) override;
        Elemt* SetStackModified(Elemt* element, bool value) override;
        bool IsEnd(C2DPoint* point) override;
        bool IsValid() override;
        bool Init(C2DPoint* point) override;
        void GetConnectorRange(C2DPoint* point, RangeMulti& range) override;
        EModsResult ModifyConnector(C2DPoint* point, C2DPoint value) override;
    };
    class XStripRender : public InterfacePart<SORStrip, IStripRender>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetKnotRegularity(int index, int* regular) override;
        HRESULT SetRegularity(int index, int regular) override;
    };
    class XRange : public InterfacePart<SORStrip, IRange>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetMin(double* out) override;
        HRESULT GetMax(double* out) override;
        HRESULT Set(double minDegrees, double maxDegrees) override;
    };

private:
    static StackSOR* StackOf(const CMLine* line);
    static CApex2D* ApexOf(const C2DPoint* point);
    /// The largest radius over the profile's lines.
    double GetMaxRadius() const;
    /// The slice count for wire count w, from the owner's resolution or the adaptive angles.
    int ComputeSlices(int wires) const;
    bool KeepsTable(double radius) const;
    /// The next (previous) line position, round the end of a closed profile.
    POSITION StepLine(POSITION pos, bool forward) const;
    /// Opens the closed lists at the connector, after the profile was opened there.
    void OpenAt(CApex2D* at);
    /// A piece cut off `source` takes its range, table and counts, and counts as built.
    void TakeSlicing(const SORStrip& source);
    void ReadCreaseFlags(const std::vector<INT32>& flags);
    std::vector<INT32> CreaseFlags() const;
    /// Exchanges the parts of the local interface query.
    template <typename Part>
    HRESULT PartQuery(Part& part, REFIID iid, REFIID own, void** out);

    XStripIntern m_xStripIntern{this};
    IUnknown* m_pOuter = nullptr;
    XStripRender m_xStripRender{this};
    XRange m_xRange{this};
    MLineStrip m_profile;
    Mat m_table;
    std::vector<double> m_adaptiveAngles;
    int m_nWires = -1;
    int m_nSlices = -1;
    double m_dMaxSimplexSize = kDefaultMaxSimplexSize;
    double m_dAxisTolerance = StackSOR::kAxisTolerance;
    bool m_bInit = false;
    bool m_bAdaptiveInit = false;
    bool m_bAdaptive = false;
    bool m_bCreated = false;
    RangeS1 m_range;
    Section* m_pOwnerSection = nullptr;
};

} // namespace svgeom
