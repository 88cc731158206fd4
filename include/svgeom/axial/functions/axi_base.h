#pragma once
/// The axial base: the ordered knots over which every axial function of a lofted section is
/// defined, with the current axial position at which the section is viewed or edited.
///
/// The array has two counts: its size (the slots, as the interfaces report it) and the knots in
/// use (`GetValidCount`), on which `GetMin`, `GetMax` and `FindLink` work. A fresh base has two
/// empty slots and no knot in use; one built by `Init`, loaded, copied or edited has both equal.
/// A valid base has at least two slots and strictly increasing knots (by more than the tolerance).
/// The base owns its knots. Pieces and points of its functions hold knot indices and read the
/// global state's current base, so whoever evaluates them makes the base current first
/// (`AxiBaseScope`).

#include "axi_base_interface.h"
#include "axi_knot.h"
#include "svgeom/axial/axial_types.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/containers/z_ptr_array.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class PCEx;

namespace OG {
class AxiBase;
class Entity;
} // namespace OG

class CAxiBase : public CZPtrArray<CAxiKnot>
{
    SVGEOM_DECLARE_SERIAL(CAxiBase)

public:
    /// The slots of a fresh base and their growth step.
    static constexpr int kInitialSlots = 2;
    static constexpr int kGrowBy = 8;
    /// `InitTopolgy` spans this length.
    static constexpr double kTopologyLength = 10.0;

    CAxiBase();
    CAxiBase(const CAxiBase&) = delete;
    CAxiBase& operator=(const CAxiBase&) = delete;
    /// Deletes every knot in its slots.
    ~CAxiBase() override;
    /// The knots and the current position of a legacy lofted geometry's axial base; empty for an
    /// entity of another geometry.
    explicit CAxiBase(OG::Entity& entity);
    /// Empties `target` and gives it one legacy knot per knot; null is ignored.
    void CopyToOg(OG::AxiBase* target) const;

    /// When no knot is in use and n is not 0: n + 1 knots from 0 to `length`, the value advancing
    /// by length/n each step; slots within the array are replaced, the others inserted with the
    /// virtual `InsertNewKnot`. `first` has no effect. Then `Init()`.
    void Init(double first, double length, int n);
    /// Clamps the current position into the base and marks the base initialised.
    void Init();
    /// `Init(0, 10, n)`.
    void InitTopolgy(int n) { Init(0.0, kTopologyLength, n); }
    bool IsInit() const { return m_bInit; }
    /// The object that answers for the base's reference counts; not owned.
    void SetOuterUnknown(IUnknown* outer) { m_pOuter = outer; }
    IUnknown* GetOuterUnknown() const { return m_pOuter; }
    /// New knots with the source's values, one per slot of the source; position and flags stay.
    void Copy(const CAxiBase& source);

    /// The value of knot i; i must lie within the array. Inline, as every evaluation along the
    /// axis asks it.
    double GetKnotValue(int i) const
    {
        const CAxiKnot* knot = GetAt(i);
        if (!knot) {
            ThrowNoKnot();
        }
        return knot->GetValue();
    }
    /// 0 without knots in use, else the first knot's value.
    double GetMin() const;
    /// The last knot in use.
    double GetMax() const;
    double GetLength() const { return GetMax() - GetMin(); }
    /// `tol`, or a few units of round-off at the magnitude of the knots when that is larger: far
    /// from 0 a fixed tolerance adds nothing, and a base's own last knot would fall outside it.
    double GetTolerance(double tol) const;
    /// x > min − tol and x < max + tol, with tol widened by `GetTolerance`.
    bool InRange(double x, double tol) const;
    /// x lies within the tolerance (`GetTolerance`) of either end.
    bool IsEnd(double x) const;
    bool IsKnot(double x, int i) const;
    /// Any slot's knot lies within the tolerance of x.
    bool IsKnot(double x) const;
    /// x is knot `link` or knot `link` + 1.
    bool IsLinkEnd(double x, int link) const;
    bool IsPositionedAtKnot() const { return IsKnot(m_dCurPosn); }
    /// The first slot whose knot lies within `tol` of x, else −1.
    int FindKnot(double x, double tol) const;
    /// The slot of the nearest knot, the first of equal ones; −1 without slots.
    int FindNearestKnot(double x) const;
    /// The link that holds x: an interior knot opens its link, the last knot closes the last one;
    /// −1 outside the base.
    int FindLink(double x) const;
    /// The ratio of x within `link`, x clamped into it; 0.5 on a link shorter than the tolerance.
    double ParamToNatRatio(double x, int link) const;
    double ParamToNatRatio(double x) const { return ParamToNatRatio(x, FindLink(x)); }
    /// The position at ratio r (clamped into [0, 1]) of the whole base or of `link`.
    double RatioToParam(double r) const;
    double RatioToParam(double r, int link) const;
    /// x clamped into the base.
    double ToRange(double x) const;
    /// Clamps x into `link`; true only when that moved it by more than the tolerance.
    bool ToLinkRange(int link, double& x) const;
    double GetCurPosn() const { return m_dCurPosn; }
    /// Stores the position clamped into the base.
    void SetCurPosn(double x) { m_dCurPosn = ToRange(x); }
    /// At least two slots and strictly increasing knots in use.
    bool IsValid() const;

    bool IsModified(int i) const;
    void SetModifiedAt(int i, bool modified);
    bool IsSelected(int i) const;
    bool IsModified() const { return m_bModified; }
    /// Every knot's flag, then the base's own.
    void SetModifiedFlag(bool modified);
    void ClearModifiedFlags() { SetModifiedFlag(false); }

    /// Writes knot i's value without any check.
    void SetValAt(int i, double v);
    /// A new knot of value v in slot i, the array growing as needed; the knot it replaces is deleted.
    CAxiKnot* SetNew(int i, double v);
    /// Inserts a new knot of value v before slot `index`.
    virtual void InsertNewKnot(int index, double v);
    /// Inserts a knot into the link that holds v; answers its index. v lies inside and is no knot.
    int InsertNewKnot(double v);
    /// Moves knot i: 0 when within the tolerance, −1 (undone) when the order would break, else 1
    /// and the knot is marked modified.
    EModsResult SetKnotVal(int i, double v);
    /// Shifts every knot; the position moves to the middle when it falls outside.
    void Translate(double dx);
    /// Multiplies every knot; the second argument has no effect.
    void Scale(double f, double unused);
    /// Keeps the part up to x; `tail` receives the part from x on, shifted to start at 0, with its
    /// position at 0 and its flags clear. A position beyond the last knot only empties `tail`.
    void Split(double x, CAxiBase& tail);

    /// The array's object form; what is read must be a base of finite, increasing knots (a base
    /// of only empty slots loads empty).
    void Serialize(CArchive& ar) override;
    /// The element "AxB" with the knot values as the array "Kts". Loading refuses (false, the base
    /// unchanged) values that are not finite and increasing.
    bool PersistXML(PCEx& pc);

    /// `IAxiBase` and `IUnknown` with the base part, `IArray` with the array part (both counted),
    /// `IArray2` through a new wrapper.
    HRESULT QueryInterface(REFIID iid, void** out);
    /// To the outer object when there is one, else the base's own count, which never deletes.
    ULONG AddRef();
    ULONG Release();

private:
    [[noreturn]] static void ThrowNoKnot();
    class XAxiBase : public InterfacePart<CAxiBase, IAxiBase>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCurPos(double* pos) override;
        HRESULT SetCurPos(double pos) override;
        HRESULT GetCount(int* count) override;
        HRESULT GetKnotValue(int index, double* value) override;
        HRESULT SetKnotValue(int index, double value) override;
    };
    class XArray : public InterfacePart<CAxiBase, IArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(int* count) override;
        HRESULT GetAt(int index, IUnknown** item) override;
        /// Asks the outer section for a knot in the middle of link `index`.
        HRESULT InsertAt(int index, IUnknown* item) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(IUnknown* item) override;
        HRESULT Find(IUnknown* item, int* index) override;
        HRESULT RemoveAll() override;
    };
    friend class InterfacePart<CAxiBase, IAxiBase>;
    friend class InterfacePart<CAxiBase, IArray>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    /// Deletes the knots in every slot and empties the array.
    void DeleteKnots();
    /// The position moves to the middle when it lies outside the base.
    void RecentrePosition();
    /// After loading: empty slots only make an empty base; otherwise every slot must hold a knot
    /// and the knots must be finite and increasing.
    void CheckLoaded();

    XAxiBase m_xAxiBase{this};
    XArray m_xArray{this};
    IUnknown* m_pOuter = nullptr;
    std::int32_t m_nRef = 1;
    bool m_bModified = true;
    bool m_bInit = false;
    double m_dCurPosn = 0.0;
};

/// Makes a base the current axial base of the global state for the life of the scope, and puts the
/// previous one back on every way out.
class AxiBaseScope
{
public:
    explicit AxiBaseScope(CAxiBase* base);
    ~AxiBaseScope();
    AxiBaseScope(const AxiBaseScope&) = delete;
    AxiBaseScope& operator=(const AxiBaseScope&) = delete;
};

} // namespace svgeom
