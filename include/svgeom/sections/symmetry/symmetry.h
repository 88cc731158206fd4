#pragma once
/// A symmetry multiplies its section's geometry: besides the untransformed geometry (instance 0)
/// it produces `m_nRepeat` further instances, instance i being instance 0 moved by i steps. Each
/// kind implements one step of its motion; export, bounds and merging combine steps:
///
/// - `Apply(MFrame&)` moves a frame by one step and tells the owner (level 2);
/// - `Move` moves a point and `TransformVect` a direction by one step;
/// - `ToPower(k)` multiplies the step by k, so that one `Move` makes k steps; `ToPower(1/k)` undoes it;
/// - `GetInstanceFrame(i, f)` gives instance i's frame relative to instance 0;
/// - `Translate` moves the symmetry's own element with its section.
///
/// A symmetry is born with one reference, which its list takes over.

#include "axis_interface.h"
#include "svgeom/foundation/geo2d/elemt.h"
#include "symmetry_interfaces.h"

namespace svgeom {

class CArchive;
class Lineal;
class MFrame;
class PC;
class Section;
class SMat;
namespace OG {
class SymmetryOg;
} // namespace OG

class Symmetry : public Elemt
{
    SVGEOM_DECLARE_SERIAL(Symmetry)
public:
    /// Levels at which a symmetry tells its owner: visibility, content, structure.
    static constexpr unsigned char kLevelPresentation = 0;
    static constexpr unsigned char kLevelContent = 2;
    static constexpr unsigned char kLevelStructure = 3;
    /// The longest kind name with its terminator.
    static constexpr int kTypeNameSize = 12;

    Symmetry();
    /// Copies every field, owner and reference count included.
    Symmetry(const Symmetry& other);
    Symmetry& operator=(const Symmetry& other);
    ~Symmetry() override = default;
    /// A new symmetry of the legacy symmetry's kind filled from it; null for another kind.
    static Symmetry* Create(OG::SymmetryOg& legacy);

    virtual HRESULT QueryInterface(REFIID iid, void** out);
    /// Stores the count; a different count raises the modified flag and tells the owner (level 3).
    /// A negative count is refused: false, nothing changes.
    virtual bool SetRepeat(int repeat);
    /// The symmetry's axis or plane; null for kinds without one.
    virtual Lineal* GetLineal() { return nullptr; }
    virtual void Apply(MFrame& frame);
    virtual void Apply() {}
    const char* GetName() const override { return "Generic symmetry"; }
    virtual void GetInstanceFrame(int instance, MFrame& frame);
    virtual ESymmType GetType() const { return eSymmAxial; }
    /// Writes the kind name into at least `kTypeNameSize` characters; the base writes nothing.
    virtual void GetType(char* name) const;
    virtual void Translate(const SMat& v);
    virtual void ToPower(double power);
    virtual void TransformVect(SMat& v);
    /// A new symmetry of the same kind with this one's data, one reference; null for the base.
    virtual Symmetry* Replicate() const { return nullptr; }
    virtual void Move(SMat& point);
    /// The three flags, the repeat count (through `SetRepeat`) and the ignore-repeat flag; the
    /// kinds then take their element from a legacy symmetry of the same kind.
    virtual void Copy(OG::SymmetryOg* legacy);
    /// The mirror image of `Copy`; null is ignored.
    virtual void CopyTo(OG::SymmetryOg* legacy);
    /// The legacy symmetry of the same kind, filled by `CopyTo`; null for the base.
    virtual OG::SymmetryOg* CloneOG() { return nullptr; }

    ULONG AddRef() { return ++m_nRefCount; }
    /// At 0 the symmetry destroys itself.
    ULONG Release();

    int GetRepeat() const { return m_nRepeat; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsReversing() const { return m_bReversing; }
    bool GetIncludeChildrenFlag() const { return m_bIncludeChildren; }
    /// Stores the flag; true when it changed. Tells nobody.
    bool SetIncludeChildren(int include);
    /// Answers the previous value.
    bool SetIgnoreRepeat(bool ignore);
    bool GetIgnoreRepeat() const { return m_bIgnoreRepeat; }
    void AttachOwner(Section* owner) { m_pOwner = owner; }
    Section* GetOwner() const { return m_pOwner; }
    /// Takes the source's repeat count, its flags (include-children among them) and its owner;
    /// a list that copies symmetries attaches them to its own section afterwards.
    void Copy(const Symmetry& src);
    using Elemt::Copy;
    using Elemt::CopyTo;

    /// The object body: visible, enabled and reversing flags, then the repeat count. A negative
    /// count fails the archive.
    void Serialize(CArchive& ar) override;
    /// The include-children flag, below stage 6.
    void Serialize(PC& pc, CArchive& ar);

protected:
    /// Tells the owner `SetModifiedForPresentation(level, false)` when there is one.
    void NotifyOwner(unsigned char level) const;
    /// The same for an edit of the symmetry, which also changes the section's extent and file.
    void NotifyEdit(unsigned char level) const;
    /// The `IUnknown` answer of the base routine: the Std or the Net part, as the mode says.
    void* GetSymmetryInterface();
    /// Copies a kind name into a caller's buffer.
    static void WriteTypeName(const char* kind, char* name);
    /// The `IAxis` slots over the kind's line (`GetLineal`): a setter whose values equal the
    /// stored ones within 1e-10 does nothing; a change tells the owner (level 3). A direction that
    /// cannot be normalised gives 0x0801A001 and changes nothing.
    HRESULT GetLinealLocation(double* x, double* y, double* z);
    HRESULT SetLinealLocation(double x, double y, double z);
    HRESULT GetLinealDirection(double* x, double* y, double* z);
    HRESULT SetLinealDirection(double x, double y, double z);

    /// The `IAxis` part of a kind with a line: the lineal slots above. It answers itself and
    /// `IUnknown`, and nothing else.
    using XLinealAxis = AxisPart<Symmetry>;
    /// The `ILocation` part of a kind with a line: the origin of the line.
    using XLinealLocation = LocationPart<Symmetry>;

    bool m_bVisible = false;
    bool m_bReversing = false;
    bool m_bEnabled = true;
    bool m_bIncludeChildren = true;
    int m_nRepeat = 1;
    bool m_bIgnoreRepeat = true;
    Section* m_pOwner = nullptr;
    ULONG m_nRefCount = 1;

private:
    class XSymmetry : public InterfacePart<Symmetry, ISymmetryStd>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetType(char* name) override;
        HRESULT IsEnabled(VARIANT_BOOL* enabled) override;
        HRESULT Enable(VARIANT_BOOL enable) override;
        HRESULT GetRepeat(LONG* repeat) override;
        HRESULT SetRepeat(LONG repeat) override;
        HRESULT IsVisible(VARIANT_BOOL* visible) override;
        HRESULT SetVisible(VARIANT_BOOL visible) override;
        HRESULT SetIncludeChildren(VARIANT_BOOL include) override;
        HRESULT GetIncludeChildren(VARIANT_BOOL* include) override;
    };
    /// Slots 4 to 11 forward to the Std part.
    class XSymmetryNet : public InterfacePart<Symmetry, ISymmetryNet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetType(BSTR* name) override;
        HRESULT IsEnabled(VARIANT_BOOL* enabled) override;
        HRESULT Enable(VARIANT_BOOL enable) override;
        HRESULT GetRepeat(LONG* repeat) override;
        HRESULT SetRepeat(LONG repeat) override;
        HRESULT IsVisible(VARIANT_BOOL* visible) override;
        HRESULT SetVisible(VARIANT_BOOL visible) override;
        HRESULT SetIncludeChildren(VARIANT_BOOL include) override;
        HRESULT GetIncludeChildren(VARIANT_BOOL* include) override;

    private:
        ISymmetryStd* Std();
    };
    friend class InterfacePart<Symmetry, ISymmetryStd>;
    friend class InterfacePart<Symmetry, ISymmetryNet>;
    friend class InterfacePart<Symmetry, IAxis>;
    friend class InterfacePart<Symmetry, ILocation>;
    friend XLinealAxis;
    friend XLinealLocation;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XSymmetry m_xSymmetry{this};
    XSymmetryNet m_xSymmetryNet{this};
};

} // namespace svgeom
