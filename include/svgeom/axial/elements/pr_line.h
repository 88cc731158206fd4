#pragma once
/// `CPrLine`: the straight edge of a lofted section's 2D profile, from its first end point P to its
/// second end point Q. Both ends are profile points whose coordinates vary along the section's
/// axis; they are shared with the neighbouring edges of the strip, which owns them.
///
/// For every knot interval of the bundle the line owns one surface patch whose two edges are the
/// lines that P and Q sweep through that interval (`UpdateState` keeps them in step). Hosts reach
/// the line through its interface parts: the element parameters (`IElementStd`, `IElemStd` and
/// their Net flavours) and its profiles (`IProfiles`). A straight line has no parameters.

#include "elem_interfaces.h"
#include "elem_parts.h"
#include "pr_elem.h"
#include "svgeom/axial/profile/ln_line_strip.h"
#include "svgeom/axial/profile/profile_types.h"
#include "svgeom/axial/profile/profiles_interface.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/meshelem/element_interfaces.h"

#include <cstddef>

namespace svgeom {

class C2DPoint;
class CMLine;
class CPrPoint;
class MMC;
class PatchInfo;
class PC;
class PCEx;
class Range2D;
class SMat;
class SVObject;
class TextureBase;
struct INotify;
enum EValidLevel : std::int32_t;

namespace OG {
class PrLine;
class PrPoint;
} // namespace OG

class CPrLine : public CPrElem
{
    SVGEOM_DECLARE_SERIAL(CPrLine)

public:
    static constexpr int kElemTypeLine = eElemTypePrLine;
    static constexpr int kElemTypeArc = eElemTypePrArc;

    CPrLine();
    /// Creates default profile points: P for a start, Q for an end, both for both ends.
    explicit CPrLine(ELineCreate create);
    /// Upgrades a legacy line; the strip attaches the end points.
    explicit CPrLine(OG::PrLine& og);
    /// Releases the texture and destroys the patches; the end points stay with the strip.
    ~CPrLine() override;

    /// Whether a creation mode names the first end point, or the second.
    static bool HasStart(ELineCreate create) { return create == eLineCreateStart || create == eLineCreateBothEnds; }
    static bool HasEnd(ELineCreate create) { return create == eLineCreateEnd || create == eLineCreateBothEnds; }

    static CPrLine* Create(ELineCreate create);
    /// A new line, or an arc when the record asks for one, with the end points it asks for.
    static CPrLine* CreatePatch(PatchInfo& info);
    /// A new default element of the same class.
    virtual CPrLine* Create() const;
    /// A new element of the same class sharing this one's bundle and texture, without end points.
    virtual CPrLine* Replicate() const;
    /// New end points of coordinate type `ct`, attached to the bundle when there is one.
    virtual void Construct(ECoordType ct, ELineCreate create);
    virtual void ConstructEx(ECoordType ct, ELineCreate create) { Construct(ct, create); }
    /// New end points whose axial pieces are arcs when `arcAxial`, on the line's bundle.
    void Construct(ECoordType ct, ELineCreate create, bool arcAxial);

    // End points.
    CPrPoint* GetP() const { return m_pP; }
    CPrPoint* GetQ() const { return m_pQ; }
    void SetP(CPrPoint* p) { m_pP = p; }
    void SetQ(CPrPoint* q) { m_pQ = q; }
    void SetQRef(CPrPoint* q) { m_pQ = q; }
    /// The end point becomes the constant (x, y).
    void SetP(double x, double y);
    void SetQ(double x, double y);
    /// Coordinate function c of the end point becomes the line a..b over knot interval k.
    void SetPCoord(int c, double a, double b, int k);
    void SetQCoord(int c, double a, double b, int k);
    /// P's coordinate type when Q has the same, else Cartesian.
    ECoordType GetCoordType() const;
    /// P's axial element type when it is an arc, else the larger of P's and Q's.
    ELineElemType GetAxialElemType() const;
    /// Q becomes the next line's P; with none, Q and every patch's second edge are cleared.
    void Connect(CPrLine* next);
    /// Exchanges the ends and rebinds the patches.
    void SwapEnds();
    virtual void Reverse() { SwapEnds(); }
    EModsResult Modify(const CPrPoint& p, const CPrPoint& q);
    EModsResult CopyState(const CPrLine& other);

    // Geometry.
    void GetRange(Range2D& range) const;
    /// Without `estimate`, the union of the end points' ranges and true; with it, false.
    virtual bool GetRangeEstim(Range2D& range, bool estimate);
    virtual double GetMaxVal() const;
    /// Moves both ends; false, with nothing moved, for a translation shorter than 1e-5.
    bool Translate(double dx, double dy);
    /// The chord Q(s) − P(s).
    void GetVectorAt(double s, SMat& v) const;
    /// The unnormalised normal of the swept surface at axial position s and ratio t across.
    void GetNormalAt(double s, double t, SMat& n) const;
    virtual bool IsValidChange(double s, C2DPoint& pt, bool first) const;
    ELineElemType GetPatchType() const { return GetElemType() == kElemTypeArc ? eLineElemArc : eLineElemLine; }

    // Patches.
    CLnLine* GetLnLine(int i) const { return m_patches.GetAt(i); }
    /// Stores patch i, sizing an empty array to the bundle's intervals first.
    void SetLnLine(int i, CLnLine* patch);
    int GetLnLineCount() const { return m_patches.GetSize(); }
    /// The regularity character of a patch's singular knot side.
    static constexpr char kSingularKnot = '0';
    /// Marks the patch's singular knots and attaches the bundle.
    void GetLnAttrib(int i, CLnLine* patch) const;
    /// Marks the knot sides of patch i where P or Q is singular.
    void MarkSingularKnots(int i, CLnLine* patch) const;
    virtual void GetLnLineAttrib(CLnLine* patch, int i);
    virtual CLnLine* CreateLnElement(int i, ELineCreate create);
    /// Marks a new patch i, gives it new swept lines of P and Q as `create` asks, which it owns,
    /// and attaches the bundle.
    void BindNewPatch(int i, ELineCreate create, CLnLine& patch) const;
    /// A new 2D element to receive a cross-section.
    virtual CMLine* CreateCrossLine(ELineCreate create) const;
    /// A new 2D element holding the cross-section at s.
    CMLine* CreateCrossection(double s, ELineCreate create) const;
    virtual bool GetCrossection(double s, Elemt& element, bool previous) const;
    bool GetCrossection(double s, Elemt& element) const override { return GetCrossection(s, element, false); }

    // Editing.
    virtual int UpdateGeometry(int k, double value, ELineCreate create);
    virtual EModsResult ModifyEnd(bool first, const C2DPoint& pt, double s);
    /// Writes both ends of a 2D line back at s.
    EModsResult SetCrossectionAt(double s, const CMLine& line);
    /// Writes the first end back at s when its 2D point reports itself modified.
    virtual EModsResult SetCrossectionAt(double s, const Elemt* element);
    /// A new element from a new point at ratio t across the patches to Q; this line then ends at
    /// the new point. Null, with nothing changed, when the line cannot be broken.
    CPrLine* BreakAt(double t);
    /// A new element from a new point, constant along the axis at pt, to Q.
    CPrLine* BreakAtPoint(C2DPoint& pt);
    virtual void BreakAtPoint(int k, double value) { static_cast<void>(k), static_cast<void>(value); }
    virtual void Split(double s, int k, CPrLine* other);
    virtual void InsertNewKnot(int k, double value) { static_cast<void>(k), static_cast<void>(value); }
    virtual bool MakeValid() { return false; }
    virtual void MakeFlat() {}
    virtual bool IsValidGeometry(int first, int last) const;
    virtual void AttachNotifySink(INotify* sink) { static_cast<void>(sink); }

    // Copying.
    bool Copy(const Elemt* src) override;
    /// Shares src's bundle, the ends that `create` names and its texture; false.
    virtual bool Copy(const CPrLine* src, ELineCreate create);
    void CopyTo(Elemt* dst) const override;
    virtual void CopyToOg(OG::PrLine* og, OG::AxiBase* axi, OG::PrPoint* p, OG::PrPoint* q);
    using CPrElem::CopyToOg;

    // Modification state.
    bool IsModified() const override { return Elemt::IsModified(); }
    bool IsModified(bool deep) const;
    virtual bool IsModified(int k, ESide side) const;
    virtual bool UpdateModifiedFlags(bool deep);
    virtual bool UpdateModifiedFlags() { return UpdateModifiedFlags(true); }
    virtual void ClearModifiedFlags() { SetModifiedFlag(false); }
    void SetModifiedFlag(bool modified) override { Elemt::SetModifiedFlag(modified); }
    void PopModified(bool clear) override;
    void PopModified() override {}
    void DiscardModified() override {}
    bool IsModifiedPersist() const { return m_bModifiedPersist; }
    void SetModifiedPersist(bool persist) { m_bModifiedPersist = persist; }

    // Validity and life cycle.
    bool IsValid() const override { return IsValid(true); }
    virtual bool IsValid(bool full) const;
    bool Init() override;
    virtual void Reset(EValidLevel level);
    void UpdateState() override;
    void Init(MMC* mmc);
    void Reset(MMC* mmc);
    void AttachBundle(CBundle* bundle) override;

    // Texture.
    void AttachTexture(TextureBase* texture);
    TextureBase* GetTexture(bool create);
    void ReleaseTexture();
    void AttachView(SVObject* view);

    // Persistence.
    void Serialize(CArchive& ar) override;
    /// The texture record of the strip's staged archive.
    void Serialize(PC& pc, CArchive& ar);
    using Elemt::PersistXML;
    virtual void PersistXML(PCEx& pc);
    virtual std::size_t GetStorageSizeUpperEstim() const;

    const char* GetName() const override { return "Flat Patch"; }
    int GetElemType() const override { return kElemTypeLine; }

    // Interfaces.
    HRESULT QueryInterface(REFIID iid, void** out);
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return static_cast<ULONG>(AddRef()); }
    ULONG ExternalRelease() { return static_cast<ULONG>(Release()); }

    /// The element parameters: none for a line, the curvature for an arc.
    class XElem : public InterfacePart<CPrLine, IElemStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetParamCount(int* count) override;
        HRESULT GetParam(int index, double* value) override;
        HRESULT SetParam(int index, double value, int* result) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value, int* result) override;
        HRESULT GetParamName(int index, char* buffer) override;
        HRESULT GetParamIndex(const char* name, int* index) override;
        HRESULT GetElemType(char* buffer) override;
    };
    /// The flavours derived from `XElem`: texts as BSTRs, setters that report a refusal as their
    /// status, and both.
    using XElemNet = ElemNetPart<CPrLine>;
    using XElement = ElementStdPart<CPrLine>;
    using XElementNet = ElementNetPart<CPrLine>;
    IElemStd& GetElemPart() { return m_xElem; }
    IElementStd& GetElementPart() { return m_xElement; }
    class XProfiles : public InterfacePart<CPrLine, IProfiles>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetProfile(int index, void** out) override;
        HRESULT GetNamedProfile(const char* name, void** out) override;
    };

protected:
    /// The parameter interface answers of the element; an arc has one parameter, its curvature.
    virtual int GetParamCount() const { return 0; }
    /// The parameter's name, or null when the element has no parameter `index`.
    virtual const char* GetParamName(int index) const;
    virtual HRESULT GetParamValue(int index, double* value) const;
    virtual HRESULT SetParamValue(int index, double value, int* result);
    virtual HRESULT GetProfileInterface(int index, void** out);
    /// The arc's range part; a line has none.
    virtual void* GetRangePart() { return nullptr; }
    const char* GetElemTypeName() const;

    XElement m_xElement{this};
    XElementNet m_xElementNet{this};
    XElem m_xElem{this};
    XElemNet m_xElemNet{this};
    XProfiles m_xProfiles{this};
    CPrPoint* m_pQ = nullptr;
    CPrPoint* m_pP = nullptr;
    CLnLineStrip m_patches;
    TextureBase* m_pTexture = nullptr;
    bool m_bModifiedPersist = false;

private:
    void CreateEnds(ELineCreate create);
};

} // namespace svgeom
