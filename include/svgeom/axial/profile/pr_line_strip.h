#pragma once
/// `PrLineStrip`: the 2D profile of a lofted section, a chain of profile lines and arcs joined at
/// profile points, open or closed, over one bundle. Every point and every arc's bend is a function
/// of the axial position, so the strip yields a planar cross-section (an `MLineStrip`) at any
/// position along the axis.
///
/// The strip is its own line list; an open strip of n lines has n + 1 points, a closed one n. It
/// holds one reference to each line and point and releases them when it lets them go. The owning
/// section sets itself as the outer unknown, to which reference counting then goes; without one
/// the strip deletes itself when its own count reaches 0.
///
/// The work objects shared by the class make the dragged-connector edit and the range queries
/// non-reentrant: the strip is used from one thread at a time.

#include "profile_strip_interfaces.h"
#include "strip_interfaces.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/foundation/containers/geom_strip.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace svgeom {

class CBundle;
class MMC;
class PC;
class PCEx;
class Plane;
class Range2D;
class RangeMulti;
class RangeR1;
class RangeS1;
class SVObject;
class TextureBase;
struct INotify;
enum EValidLevel : std::int32_t;

namespace OG {
class AxiBase;
class Geometry;
class PrLineStrip;
} // namespace OG

class PrLineStrip : public GeomStrip<CPrLine, CPrPoint>
{
public:
    using Base = GeomStrip<CPrLine, CPrPoint>;

    /// The message shown when a neighbouring line refuses a dragged connector.
    static constexpr int kMsgRejectedModifications = 13003;
    /// A polar radius of no more than this has no reciprocal curvature in the work arcs.
    static constexpr double kZeroRadius = 1e-10;
    /// The curvature that stands for a radius of 0 in the work arcs.
    static constexpr double kZeroRadiusCurvature = 1000.0;
    /// Factors this close to 1 change nothing.
    static constexpr double kUnitTolerance = 1e-10;
    /// The upper end of a polar radius range.
    static constexpr double kMaxRadius = 1e307;
    /// The data word of a connector range that no arc limits.
    static constexpr DWORD_PTR kRangeUnlimited = 3;

    PrLineStrip();
    /// Releases every line and point.
    ~PrLineStrip() override;

    // Building and ownership.
    /// Appends a line: a missing first end takes the last point, a missing second end closes the
    /// strip on its first point.
    void AddLine(CPrLine* line);
    /// A new point at p (and the edge of kind `type` that reaches it from the strip's end, or
    /// leaves it for the old head with `atHead`); null for a closed strip.
    CPrPoint* AddPoint(const C2DPoint& p, ECoordType ct, EPrLineType type, bool atHead);
    void AttachBundle(CBundle* bundle);
    /// The bundle of the last point; null without points.
    CBundle* GetBundle() const;
    void AttachView(SVObject* view);
    void UpdateNotifySink();
    void Init(void* bundle, bool reset);
    void Init(MMC* mmc);
    /// Releases every point and line and empties both lists.
    void ClearLists();
    CPrElem* GetPrElem(int i, bool line) const;
    TextureBase* GetSideTexture(bool create);
    void ReleaseSideTexture();
    /// Every point takes the regularity character c, without a modified mark.
    void SetRegularityAll(char c);
    /// Appends deep copies of src's points and lines, wired as in src.
    void Replicate(const PrLineStrip& src);

    // Validity.
    bool IsValid() const { return IsValid(true); }
    bool IsValid(bool full) const;
    bool IsValidGeometry(int first, int last) const;
    /// Whether the lines that meet at pt accept its cross-section at t moving to p (Cartesian).
    bool IsValidChange(double t, CPrPoint* pt, C2DPoint& p) const;
    bool IsMirrorSymmetric(const Plane& plane) const;

    // Modification state.
    void SetModifiedFlag(bool modified);
    bool UpdateModifiedFlags();
    void ClearModifiedFlags();
    bool IsModifiedPersist() const;
    void Reset(MMC* mmc);
    void Reset(EValidLevel level);

    // Cross-sections and ranges at axial position t.
    void CreateCrossection(double t, MLineStrip& ms) const;
    /// Fills ms, rebuilding it when its counts or kinds differ; false when a line fails.
    bool GetCrossection(double t, MLineStrip& ms, bool previous) const;
    /// Updates ms locally after el moved; out is el's own 2D element in ms.
    bool GetCrossection(CPrElem* el, double t, Elemt* out, MLineStrip& ms) const;
    void GetRange(Range2D& range) const;
    /// 1 when the first and last points lie at equal radius at t, 0 when not, −1 when neither
    /// can be made polar; the range runs from the first point's angle to the last one's.
    int GetPolarAngleRangeAt(double t, RangeS1& range) const;
    bool IsAxiPeriodic(double period) const;
    /// The admissible values of one profile of a point or line at t.
    void GetRange(double t, const CProfile* profile, const CPrElem* el, RangeR1& range) const;
    void GetRange(double t, const CProfile* profile, const CPrElem* el, RangeMulti& range) const;

    // Edits by knot and position.
    void BreakAtPoint(int k, double t);
    void InsertNewKnot(int k, double t);
    int UpdateGeometry(int k, double v);
    bool Translate(double dx, double dy);
    bool Scale(double sx, double sy);
    /// This strip keeps the part up to t (in knot interval k); other takes the rest.
    void Split(double t, int k, PrLineStrip& other);

    // Structural edits.
    bool Delete(CPrElem* el);
    bool DeletePrLine(CPrLine* line);
    int CloseLoop(bool reverse);
    /// Puts newEl in oldEl's place, rewiring the lines that named a replaced point.
    bool Replace(CPrElem* oldEl, CPrElem* newEl);
    EModsResult ModifyConnector(CPrPoint* pt, C2DPoint& p, double t);
    bool MakeValidGeometry(MMC* mmc);

    // The dragged connector on the shared work strip.
    void UpdateTempStrip(CPrPoint* pt, double t);
    /// Writes the work arcs back into the lines at pt; −1 when a write is refused.
    EModsResult CopyTempStrip(double t, CPrPoint* pt);

    // Persistence.
    /// The point list, then the line list; loading checks that they form a strip.
    void Serialize(CArchive& ar) override;
    void Serialize(PC& pc, CArchive& ar);
    std::size_t GetStorageSizeUpperEstim() const;
    void PersistXML(PCEx& pc);
    void CopyToOg(OG::PrLineStrip* og, OG::AxiBase* axi);
    void Init(OG::Geometry* geometry, CBundle& bundle);

    static void InitClass();
    static void CloseClass();
    static CMArc m_arcTemp;
    static CMArc m_arcTemp2;
    static MLineStrip m_stripTemp;

    // Interfaces.
    void SetOuterUnknown(IUnknown* outer) { m_pUnkOuter = outer; }
    ULONG AddRef();
    ULONG Release();
    HRESULT QueryInterface(REFIID iid, void** out);
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    class XStrip : public InterfacePart<PrLineStrip, IStrip>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetKnotCount(int* count) override;
        HRESULT GetElement(int index, int element, IUnknown** out) override;
        HRESULT IsClosed(int* closed) override;
    };
    class XStripModif : public InterfacePart<PrLineStrip, IStripModif>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT BreakAtPoint(int index) override;
        HRESULT DeleteElement(int index) override;
        HRESULT CloseLoop() override;
    };
    class XStripRender : public InterfacePart<PrLineStrip, IStripRender>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetKnotRegularity(int index, int* smooth) override;
        HRESULT SetRegularity(int index, int smooth) override;
    };
    class XProfiledElement_SV : public InterfacePart<PrLineStrip, IProfiledElement_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCrossection(double t, IUnknown** out) override;
    };

    XStrip m_xStrip{this};
    XStripModif m_xStripModif{this};
    XStripRender m_xStripRender{this};
    XProfiledElement_SV m_xProfiledElement{this};
    /// Answers `IUnknown` and `IStripTopol` for the strip when set; not owned.
    IUnknown* m_pUnkTopol = nullptr;
    /// New points and lines are made over it; not owned.
    CBundle* m_pBundle = nullptr;
    std::int32_t m_nRef = 1;
    IUnknown* m_pUnkOuter = nullptr;
    INotify* m_pNotifySink = nullptr;

private:
    /// The adjoining lines of a point: the one that ends and the one that starts there.
    void FindNeighbours(const CPrPoint* pt, CPrLine** previous, CPrLine** next) const;
    /// The cross-section of the lines into ms, built anew.
    void RebuildCrossection(double t, MLineStrip& ms, bool previous) const;
    bool FillCrossection(double t, MLineStrip& ms, bool previous) const;
    /// Whether ms has the strip's counts and, element by element, its kinds.
    bool MatchesCrossection(const MLineStrip& ms) const;
    EModsResult ModifyConnectorBetweenArcs(CPrPoint* pt, const C2DPoint& cartesian, double t);
    bool ReplacePoint(CPrPoint* oldPoint, CPrPoint* newPoint);
    bool ReplaceLine(CPrLine* oldLine, CPrLine* newLine);
    /// Refuses a loaded strip whose members are not this record's own (`readHere`) or that does
    /// not form a chain of lines over its points.
    void CheckLoaded(const std::unordered_set<const CObject*>& readHere) const;
    /// The objects that this strip's record read itself.
    static std::unordered_set<const CObject*> ReadHere(const CArchive& ar, std::size_t mark);
    /// After a failed load: releases what the record read itself and empties both lists.
    void ReleaseLoaded(const std::unordered_set<const CObject*>& readHere);
    void LoadXmlPoints(PCEx& pc, int count);
    void PersistXmlLines(PCEx& pc, bool closed);
    /// The lines between the loaded points, of the stored kinds.
    void BuildXmlLines(const std::vector<INT32>& kinds, bool closed);
    void ScaleArcs(double sx, double sy);
};

} // namespace svgeom
