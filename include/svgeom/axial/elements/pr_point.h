#pragma once
/// `CPrPoint`: a vertex of a lofted section's 2D profile whose position varies along the section's
/// axis. Its two coordinates are axial profiles over the bundle's knots, Cartesian (x, y) or polar
/// (radius, angle); the coordinate type is the value type of the second profile. Evaluated at an
/// axial position the point gives its cross-section point; over each knot interval it sweeps a 3D
/// line, on which the patches of the profile lines that end at it rest.
///
/// Points are shared by the lines of a profile strip, which holds the reference that the creator
/// starts with. Hosts reach a point through its interface parts: two parameters "Component0" and
/// "Component1" at the base's current position, and the two profiles.

#include "elem_interfaces.h"
#include "elem_parts.h"
#include "pr_elem.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/axial/profile/profile_types.h"
#include "svgeom/axial/profile/profiles_interface.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/meshelem/element_net_part.h"
#include "svgeom/surface/lines/ln_point_strip.h"

#include <cstddef>

namespace svgeom {

class AxiPoint3D;
class Box;
class C2DPoint;
class DictionarySV;
class ExportContext;
class PCEx;
class PrLineStrip;
class Range2D;
class SMat;
struct INotify;
enum EValidLevel : std::int32_t;

namespace OG {
class PrPoint;
} // namespace OG

class CPrPoint : public CPrElem
{
    SVGEOM_DECLARE_SERIAL(CPrPoint)

public:
    /// Coordinates closer than this are the same; a polar radius may fall this far below 0.
    static constexpr double kValueTolerance = 1e-10;
    /// A polar radius this far below 0 at a cross-section is an invalid point; nearer 0 it is 0.
    static constexpr double kCrossRadiusTolerance = -1e-8;
    /// The running extremes of `CalcMinCrossDistEstim` start here.
    static constexpr double kMaxSquaredDistance = 1e10;
    /// The regularity characters.
    static constexpr char kSmooth = '1';
    static constexpr char kNotSmooth = '0';
    /// The singularity flags of the knots.
    static constexpr BYTE kKnotRegular = 1;
    static constexpr BYTE kKnotSingular = 0;
    /// The validity level from which `Reset` only resets the swept lines.
    static constexpr int kResetSweptLevel = 2;

    CPrPoint();
    CPrPoint(const CPrPoint& other);
    /// The constant point (a, b); the constants wait for a bundle when there is none yet.
    CPrPoint(double a, double b, ECoordType ct);
    explicit CPrPoint(ECoordType ct);
    /// A point on `bundle` whose pieces are of `kind`; not smooth.
    CPrPoint(ECoordType ct, ELineElemType kind, CBundle* bundle);
    /// Upgrades a legacy point onto `bundle`.
    CPrPoint(OG::PrPoint& og, CBundle& bundle);
    /// Copies are made with `Copy` or `CopyTo`; assignment copies nothing and answers false.
    bool operator=(const CPrPoint& other);
    ~CPrPoint() override;

    // Coordinates and names.
    ECoordType GetCoordType() const { return IsCartesian() ? eCoordCartesian : eCoordPolar; }
    EScalarType GetValueType() const { return m_profiles[1].GetValueType(); }
    bool IsCartesian() const { return GetValueType() == eScalarR1; }
    /// Converts the point when the type differs; the point and its profiles keep the modified state
    /// that the point had.
    void SetValueType(EScalarType type);
    /// Convert the coordinate profiles in place; true when any value or type changed.
    bool ToPolar();
    bool ToCartesian();
    void SetNames() override;
    void CompileProfiles(CProfileArray* profiles) override;
    /// Profile 0 is x or the polar radius, profile 1 y or the polar angle.
    CProfile& GetProfile(int i) { return m_profiles[i]; }
    const CProfile& GetProfile(int i) const { return m_profiles[i]; }
    /// The piece kind of profile i; for i < 0 the larger kind of the two; 0 for i > 1.
    ELineElemType GetAxialElemType(int i) const;
    const char* GetName() const override { return "3D Curve"; }

    // Evaluation at axial position t.
    /// The point at t into a `C2DPoint` passed as `element`: Cartesian unless `native` keeps a polar
    /// point polar; `previous` evaluates pending pieces in their saved state. A polar radius below
    /// −1e-8 throws a `GeometryException`.
    bool GetCrossection(double t, Elemt& element, bool native, bool previous) const;
    bool GetCrossection(double t, Elemt& element) const override { return GetCrossection(t, element, false, false); }
    void GetKnotCrossPoint(int k, C2DPoint& pt, bool native) const;
    /// (x, y, knot value); untouched without a bundle.
    void GetKnotCrossPoint2(int k, SMat& v, bool native) const;
    /// (x, y, t), counted from 0.
    void GetPointAt(double t, SMat& v) const;
    /// The cross-section point into the first two components counted from 1.
    void GetValAt(double t, SMat& v) const;
    /// The axial derivative of the Cartesian cross-section point, with 1 as the third component.
    void GetDerivativeAt(double t, SMat& d) const;
    void GetCrossPoint(int k, AxiPoint3D* p) const;
    /// The 2D extent of the point over the whole base.
    void GetRange(Range2D& range) const;
    void GetDimensions(Box& box);
    double GetMaxVal() const;
    /// The smallest (or largest) distance between the Cartesian knot points of two points.
    double CalcMinCrossDistEstim(const CPrPoint& other, bool smallest) const;
    /// 1 when p matches knot k of both profiles, as stored.
    int IsEqual(const C2DPoint& p, int k) const;
    bool IsKnotSingular(int k) const;
    /// The number of knots that carry a singularity flag.
    int GetKnotFlagCount() const { return static_cast<int>(m_arrSing.size()); }

    // Editing.
    EModsResult SetComp(int i, double v);
    bool Set(double a, double b);
    EModsResult SetCompAt(int i, double t, double v);
    void SetCrossAtKnot(int k, double a, double b);
    /// Writes p into both profiles at t (p put into the point's form unless `native`); a refusal of
    /// either leaves the point as it was.
    EModsResult SetCrossectionAt(double t, const C2DPoint& p, bool native);
    EModsResult SetCrossectionAt(double t, const C2DPoint& p) { return SetCrossectionAt(t, p, false); }
    /// As above, when the strip accepts the change for its neighbouring lines.
    EModsResult SetCrossectionAt(double t, C2DPoint& p, const PrLineStrip* strip, bool native);
    /// Moves the point by (dx, dy) in the plane; a polar point moves in Cartesian form.
    bool Translate(double dx, double dy);
    int UpdateGeometry(int k, double v);
    /// Breaks both profiles at a new knot k at t (the base still without it); the knot is regular.
    void InsertNewKnot(int k, double t);
    void BreakAtPoint(int k, double t);
    /// `other` takes the part beyond t, in knot interval k.
    void Split(double t, int k, CPrPoint& other);
    void SetSmooth(bool smooth);
    bool IsSmooth() const { return m_cRegularity == kSmooth; }
    char GetRegularity() const { return m_cRegularity; }
    void SetRegularity(char c) { m_cRegularity = c; }
    bool SetSelected(bool selected);
    void ClearSelection();
    void ClearAll();
    void AttachBundle(CBundle* bundle) override;
    void AttachNotifySink(INotify* sink);

    // Swept lines, one per knot interval.
    int GetLineCount() const { return m_profiles[0].GetPieceCount(); }
    /// The number of knot intervals of the bundle, which the swept strip spans; 0 without one.
    int GetSweptCount() const;
    bool GetLinePtAttrib(int i, CLnPoint* line) const;
    CLnPoint* CreateLnPoint(int i) const;
    void InitLnStrip();
    void UpdateState() override;
    /// Builds the profiles over the bundle's base; false without a bundle.
    bool Init(bool force);
    bool Init() override { return Init(false); }
    void Reset(EValidLevel level);
    void Reset();
    void Update();
    LnPointStrip* GetStrip() { return &m_stripLn; }
    const LnPointStrip* GetStrip() const { return &m_stripLn; }
    CLnPoint* GetLnPoint(int i) const;
    void SetLnPoint(int i, CLnPoint* line);
    /// Binds the strip's lines and connectors to this point's pieces and points; throws
    /// `CInvalidArgException`, before touching the strip, when it holds fewer lines or connectors
    /// than the point needs.
    void ToStrip(LnPointStrip& strip) const;
    void Sample(ExportContext* context, double step);
    bool IsValidGeometry() const;

    // Modification state.
    bool IsModified(int k, bool point) const;
    bool IsModified() const override { return Elemt::IsModified(); }
    void SetModifiedFlag(bool modified) override;
    bool UpdateModifiedFlags();
    void ClearModifiedFlags();
    void DiscardModified() override;
    void PopModified(bool clear) override;
    void PopModified() override { PopModified(true); }

    /// Needs a bundle that both profiles share, valid profiles and, for a polar point, no
    /// negative radius; with `flags` the modified byte must agree with the profiles.
    bool IsValid(bool flags) const;
    bool IsValid() const override { return IsValid(true); }

    // Copying; the dynamic properties are never copied.
    bool Copy(const CPrPoint& src);
    bool Copy(const Elemt* src) override;
    void CopyTo(Elemt* dst) const override;
    void CopyToOg(OG::PrPoint* og, OG::AxiBase* axi);
    using CPrElem::CopyToOg;

    // Persistence.
    void Serialize(CArchive& ar) override;
    void SerializeSingArray(CArchive& ar);
    using Elemt::PersistXML;
    void PersistXML(PCEx& pc);
    std::size_t GetStorageSizeUpperEstim() const;

    DictionarySV* GetDynamicProperties(bool create);

    // Interfaces.
    HRESULT QueryInterface(REFIID iid, void** out);
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return static_cast<ULONG>(AddRef()); }
    ULONG ExternalRelease() { return static_cast<ULONG>(Release()); }
    /// The Std element part, which the Net part reads.
    IElementStd& GetElementPart() { return m_xElement; }
    /// The element part with result words, which the Std element part reads.
    IElemStd& GetElemPart() { return m_xElem; }

    /// The shared Std element part; under Net its interface query answers the Net part instead.
    class XElement : public ElementStdPart<CPrPoint>
    {
    public:
        using ElementStdPart::ElementStdPart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
    };
    using XElementNet = ElementNetPart<CPrPoint>;
    class XElem : public InterfacePart<CPrPoint, IElemStd>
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

        /// The name of the first parameter, as the point was built.
        char m_szName[12] = "Component0";
    };
    class XElemNet : public InterfacePart<CPrPoint, IElemNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetParamCount(int* count) override;
        HRESULT GetParam(int index, double* value) override;
        HRESULT SetParam(int index, double value, int* result) override;
        HRESULT GetNamedParam(const char* name, double* value) override;
        HRESULT SetNamedParam(const char* name, double value, int* result) override;
        HRESULT GetParamName(int index, BSTR* name) override;
        HRESULT GetParamIndex(const char* name, int* index) override;
        HRESULT GetElemType(BSTR* name) override;
    };
    class XProfiles : public InterfacePart<CPrPoint, IProfiles>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetProfile(int index, void** out) override;
        HRESULT GetNamedProfile(const char* name, void** out) override;
    };

private:
    /// Regularity '1', no dictionary.
    void Contstruct();
    /// Applies constants given before the point had a bundle.
    void ApplyPendingConstants();
    /// The base position at which the interface parameters are read and written.
    double GetCurrentPosition() const;
    /// The copy of the members that every copying form shares.
    void CopyMembers(const CPrPoint& src, bool resizeAlways);
    /// After the coordinate profiles changed the class of their points, the swept lines and their
    /// connectors are bound to the new points.
    void RebindSweptLines();
    /// The polar translation: through Cartesian form and back.
    bool TranslatePolar(double dx, double dy);
    void ThrowIfBadIndex(int i, int count) const;

    XElement m_xElement{this};
    XElementNet m_xElementNet{this};
    XElem m_xElem{this};
    XElemNet m_xElemNet{this};
    XProfiles m_xProfiles{this};
    CArray<BYTE> m_arrSing;
    CProfile m_profiles[2];
    char m_cRegularity = kSmooth;
    /// The swept lines, one per knot interval, built by `InitLnStrip`.
    LnPointStrip m_stripLn;
    /// Made on the first request; the point holds one reference.
    DictionarySV* m_pDynProps = nullptr;
    /// Constants given before the point had a bundle, applied when one arrives.
    bool m_bPendingConstants = false;
    double m_pendingConstants[2] = {0.0, 0.0};
};

/// Reads a reference to a profile point.
CArchive& operator>>(CArchive& ar, CPrPoint*& point);

} // namespace svgeom
