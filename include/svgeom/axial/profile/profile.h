#pragma once
/// An axial profile: a real or angular function of the position along an axis, made of one piece
/// (an axial line or arc) between every two neighbouring knots of an axial base and one axial
/// point at every knot, which the two pieces meeting there share.
///
/// Pieces and points hold knot indices and read the global state's current axial base; every
/// operation of the profile that evaluates or edits them makes the profile's own base current for
/// its duration, so profiles of different bases may be used in any order. A built profile with n
/// pieces has n + 1 points on a base of n + 1 knots; piece i runs from point i to point i + 1 and
/// the profile owns both (unless it is a view made by `CopyAttrib`).

#include "strip_interfaces.h"
#include "svgeom/axial/axial_types.h"
#include "svgeom/foundation/base/notify.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/lines/line_val.h"
#include "svgeom/foundation/geo2d/lines/mline_pair.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace svgeom {

class CAxiArc;
class CAxiBase;
class CAxiLine;
class CAxiPointBase;
class PCEx;

namespace OG {
class AxiBase;
class Profile;
} // namespace OG

/// The points of a profile in the object-array form; loading accepts only axial points.
class CAxiPointArray : public CTypedPtrArray<CObArray, CAxiPointBase*>
{
public:
    void Serialize(CArchive& ar) override;
};

class CProfile : public CTypedPtrArray<CObArray, CAxiLine*>
{
    SVGEOM_DECLARE_SERIAL(CProfile)

public:
    /// A value closer than this to another is the same; a factor this close to 1 changes nothing.
    static constexpr double kValueTolerance = kAxialTolerance;
    /// The limits of the running extremes of `GetMinVal`, `GetMaxVal` and `GetRect`.
    static constexpr double kExtremeStart = 1e8;
    /// `GetDerivativeAt` of a position outside every piece.
    static constexpr double kNoDerivative = 1e20;
    /// The smallest link length that sets the snapping tolerance of `SetValAt` (10^4 × 1e-10).
    static constexpr double kMinSnapLink = 1e-6;

    CProfile();
    explicit CProfile(EScalarType type);
    /// One piece of `kind` per knot interval of `base`; not built yet.
    CProfile(CAxiBase* base, EScalarType type, ELineElemType kind);
    CProfile(CProfile& source);
    /// A default profile with the legacy profile's name and value type.
    explicit CProfile(const OG::Profile& legacy);
    /// Destroys the pieces and points when the profile owns them.
    ~CProfile() override;

    // Building.
    /// One piece of `kind`, or of the model's kind at the same index (lines without a model), per
    /// knot interval of the base, sharing their end points.
    void CreateAttrib(ELineElemType kind);
    void CreateAttrib(const CProfile* model);
    void Init(CAxiBase* base);
    /// Only when not built and a base is set: builds missing pieces as lines and makes the
    /// profile the constant 0.
    void Init();
    /// Builds the profile from the value at every knot, the kind of every piece and the curvature
    /// of every arc in piece order; false, and nothing changed, when the counts disagree with the
    /// base.
    bool Init(const CArray<double>& values, const CArray<int>& kinds, const CArray<double>& curvatures);
    void GetData(CArray<double>& values, CArray<int>& kinds, CArray<double>& curvatures) const;
    /// Destroys the pieces and points (a view only lets go of them and owns what it builds next)
    /// and marks the profile not built.
    void ClearAll();
    /// Empties both arrays without destroying anything.
    void RemoveAll();
    void SetSize(int n);
    void SetBase(CAxiBase* base) { m_pBase = base; }
    CAxiBase* GetBase() const { return m_pBase; }
    EScalarType GetValueType() const { return m_eValueType; }
    bool IsInitOK() const { return m_bInitOK; }
    void Reset();
    void AttachNotifySink(INotify* sink) { m_pNotifySink = sink; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    double GetEditorMin() const { return m_rangeEditor.GetMin(); }
    double GetEditorMax() const { return m_rangeEditor.GetMax(); }
    void SetEditorMin(double min) { m_rangeEditor.Set(min, m_rangeEditor.GetMax()); }
    void SetEditorMax(double max) { m_rangeEditor.Set(m_rangeEditor.GetMin(), max); }
    void SetEditorValRange(double min, double max) { m_rangeEditor.Set(min, max); }

    // Copying.
    /// Takes the source's values, kinds, type and name; true when something changed. With
    /// `saved` the source's values from before its pending modification are taken.
    bool Copy(const CProfile* source, bool saved);
    /// As `Copy`, first upgrading the lines that are arcs in the source.
    bool Replicate(const CProfile* source, bool saved);
    /// Makes this profile a view of the source's pieces and points, which it does not own.
    void CopyAttrib(const CProfile& source);
    CProfile& operator=(CProfile& source);
    /// Takes the legacy profile's name and value type.
    CProfile& operator=(const OG::Profile& legacy);
    /// Gives `legacy` this profile's name, value type and data arrays over `base`.
    void CopyToOg(OG::Profile* legacy, OG::AxiBase* base) const;

    // Access.
    int GetPieceCount() const { return GetSize(); }
    int GetPointCount() const { return m_arrPoints.GetSize(); }
    CAxiPointBase* GetPoint(int i) const;
    CAxiLine* GetLineAt(double x) const;
    void GetAdjoinedElements(int k, CAxiLine** previous, CAxiLine** next) const;
    bool OwnsPoint(const CAxiPointBase* point) const;
    /// The point of a knot within the snap ratio of the base's length from x, else the piece there.
    Elemt* GetElementAt(double x) const;
    ELineElemType GetElemType(int i) const;
    /// An arc when any piece is one.
    ELineElemType GetElemType() const;
    double GetCurvature(int i) const;
    std::size_t GetStorageSizeUpperEstim() const;

    // Evaluation; positions outside the base raise the invalid-argument exception.
    /// With `previous`, the value from before the pending modification.
    double GetValAt(double x, bool previous) const;
    double GetValAtExtrap(double x) const;
    double GetValAtKnot(int k) const;
    /// The slope of the chords; the mean of both at an inner knot; 1e20 outside.
    double GetDerivativeAt(double x) const;
    void GetNormalAt(float x, float* n) const;
    /// The chord of piece i.
    void GetLineAt(int i, LineVal& line) const;
    double GetMinVal() const;
    double GetMaxVal() const;
    void GetRange(RangeR1& range) const;
    /// First and last knot, smallest and largest knot value.
    void GetRect(double r[4]) const;
    /// The values that point k may take without breaking an adjacent arc.
    void GetAxiPtRange(int k, RangeR1& range) const;
    bool HasRoots() const;
    bool IsValid(bool checkModified) const;
    bool operator==(double v) const;
    bool operator<(double v) const;
    bool operator<=(double v) const;
    bool operator>(double v) const;
    bool operator>=(double v) const;
    CProfile& operator*=(double factor);
    /// The profile becomes the constant v.
    bool operator=(double v) { return SetVal(v); }

    // Modified state.
    bool IsModified() const;
    bool IsModified(int i, bool point) const;
    void SetModifiedFlag(bool modified);
    void ClearModifiedFlags();
    void DiscardModified();
    void PopModified() { PopModified(true); }
    void PopModified(bool clear);
    /// The saved-state depth and own modified flag of every piece and point, and the profile's
    /// flag: what `UndoEdit` restores.
    struct EditMark
    {
        std::vector<std::pair<int, bool>> pieces;
        std::vector<std::pair<int, bool>> points;
        bool modified = false;
    };
    EditMark MarkEdit() const;
    /// Takes back exactly the edits made since `mark`: each piece and point pops the states pushed
    /// since and gets its flag back, so that edits pending from before stay as they were. The
    /// pieces and points must be those of the mark.
    void UndoEdit(const EditMark& mark);
    bool UpdateModifiedFlags();
    int GetFirstNonModified(int i, bool forward) const;
    bool FindModifiedRange(int i, int& first, int& last) const;

    // Value editing.
    bool SetVal(double v);
    EModsResult SetVal(double x, double v);
    EModsResult SetValAt(double x, double v, bool push, bool nearest);
    EModsResult SetValAt(double x, double v, bool push) { return SetValAt(x, v, push, false); }
    bool SetValAtKnot(int k, double v);
    /// Needs the base current.
    EModsResult ModifyValAtKnot(int k, double v, bool push);
    EModsResult ModifyLineAt(int link, double x, double v, bool push, bool nearest);
    EModsResult ModifyLineAt(double x, double v, bool push, bool nearest);
    EModsResult SetCrossectionAt(double x, double v);
    EModsResult Modify(double d);

    // Shaping the whole profile.
    bool MakeLine(double p, double q);
    /// The circle of radius r about the origin; false, and nothing changed, when a knot lies
    /// farther than r from it.
    bool MakeArc(double r);
    bool MakeValid();
    /// The reciprocal; −1 when the profile has a root or a zero knot value.
    EModsResult Invert();

    // Pieces and kinds.
    void SetLine(double p, double q, int k);
    void SetLine(double p, double q, double c, int k);
    /// Puts the piece at its link; answers the piece that was there (the caller's), or null.
    CAxiLine* SetLine(CAxiLine* piece);
    EModsResult SetCurvature(int i, double c, bool push);
    void SetCurvAt(int i, double c);
    /// The converted piece, put in place; the old one stays with the caller.
    CAxiLine* ChangeClass(CAxiLine* piece, const CRuntimeClass* record);
    bool ChangeClass(const CRuntimeClass* record, int i);
    bool SetValueType(EScalarType type);
    void SetValueType(EScalarType type, bool justStore);

    // Breaking and splitting.
    /// Needs the base current, with its knots from before the insertion.
    void BreakAtPoint(int k, double x);
    void Split(double x, int k, CProfile& other);

    // The temporary strip, on the class-wide work pair.
    static int GetTempKnot(int k, int pieceCount);
    int GetTempKnot(int k) const { return GetTempKnot(k, GetSize()); }
    C2DPoint* GetTempPoint(int i) const;
    /// Needs the base current; answers the work knot.
    int UpdateTempStrip(int k) const;
    EModsResult CopyTempStrip(int k, bool push);
    EModsResult UpdateGeometryKnotMods(int k, double x);
    void ToMStrip(MLineStrip& strip) const;
    /// Needs the base current.
    void UpdateStrip(MLineStrip& strip) const;

    // Persistence.
    /// Loading refuses objects of other classes, missing members and arrays that disagree.
    void Serialize(CArchive& ar) override;
    /// Needs a base; false, and nothing read, when the stored arrays disagree with the base.
    bool PersistXML(PCEx& pc);

    // Interfaces.
    HRESULT QueryInterface(REFIID iid, void** out);
    ULONG AddRef() { return static_cast<ULONG>(++m_nRef); }
    ULONG Release() { return static_cast<ULONG>(--m_nRef); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }

    static void InitClass() {}
    static void CloseClass() {}
    /// The work pair of two arcs on which neighbouring arc pieces are edited together, shared by
    /// every profile; it holds nothing between an edit and the next.
    static MLinePair m_stripTemp;

    class XStrip : public InterfacePart<CProfile, IStrip>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetKnotCount(int* count) override;
        HRESULT GetElement(int index, int element, IUnknown** out) override;
        HRESULT IsClosed(int* closed) override;
    };
    class XStripTopol : public InterfacePart<CProfile, IStripTopol>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(int index) override;
        HRESULT Delete(int index, int element) override;
        HRESULT SetType(int index, int type) override;
        HRESULT CloseLoop() override;
        HRESULT Add(double x, double y, int atEnd) override;
        HRESULT DeleteAll() override;
    };

    XStrip m_xStrip{this};
    XStripTopol m_xStripTopol{this};
    std::int32_t m_nRef = 1;
    bool m_bModified = false;
    CString m_strName;
    CAxiPointArray m_arrPoints;
    EScalarType m_eValueType = eScalarR1;
    RangeR1 m_rangeEditor;
    bool m_bInitOK = false;
    CAxiBase* m_pBase = nullptr;
    bool m_bOwner = true;
    INotify* m_pNotifySink = nullptr;

private:
    /// One piece per knot interval of the base, an arc where `kinds` says 1 (lines past its end),
    /// neighbours sharing their points; the profile is emptied first.
    void BuildPieces(const CArray<int>& kinds);
    /// Empties the state stacks of every piece and point: what a fresh build holds cannot be undone.
    void ResetStacks();
    /// Pushes the arc when asked, tells it `MakeValid` and drops the pushed state when nothing
    /// changed; answers whether it changed.
    static bool MakeArcValid(CAxiArc* arc, bool push);
    /// The check of a loaded profile: its arrays agree, or the archive exception is thrown.
    void CheckLoaded() const;
    /// The points that a failed load read itself and that are not among the profile's own.
    std::vector<CAxiPointBase*> StrayPointsReadSince(const CArchive& ar, std::size_t mark) const;
    CAxiLine* GetPiece(int i) const;
    /// The index of the piece whose interval holds `x`; throws `CInvalidArgException` when `x`
    /// lies outside the knots or the profile has no piece there.
    int LinkAt(double x) const;
    CAxiArc* GetArc(int i) const;
    void DestroyAll();
    int GetKnotCount() const;
    double GetKnot(int k) const;
};

/// Reads a profile object from an archive.
CArchive& operator>>(CArchive& ar, CProfile*& profile);

} // namespace svgeom
