#pragma once
/// A clip plane: cuts away the part of a section's geometry behind the plane when the section is
/// exported or merged. A section holds six by value, each clipping the section alone or its whole
/// subtree; a plane may share a stand-alone global plane that several sections use together.
///
/// The number `m_nID` is the plane's slot (0 to 5) at rest, the clip-plane id 0x3000 + slot while
/// the plane is active in an export, and -1 after deactivation or loading until the slot is set
/// again. Geometry of a global plane is global; that of an inline plane is in its section's frame.

#include "clip_plane_interface.h"
#include "svgeom/foundation/base/modifiable_basic.h"
#include "svgeom/foundation/base/notify_sv.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/sections/symmetry/axis_interface.h"

#include <array>
#include <optional>
#include <vector>

namespace svgeom {

class CArchive;
class Elemt;
class ExportContext;
class MFrame;
class PC;
class Section;
namespace OG {
class ClipPlane;
} // namespace OG

class ClipPlane : public Plane, public RefObj, public ModifiableBasic
{
    SVGEOM_DECLARE_SERIAL(ClipPlane)
public:
    /// The number of a plane that holds neither a slot nor an id.
    static constexpr UINT kNoID = 0xFFFFFFFF;
    /// The clip-plane id of slot 0; slot k is active under kFirstClipID + k.
    static constexpr UINT kFirstClipID = 0x3000;
    static constexpr int kSlotCount = 6;
    /// Levels of `SetModified`: the owner's content, and its presentation as a whole.
    static constexpr unsigned char kLevelContent = 2;
    static constexpr unsigned char kLevelStructure = 3;

    ClipPlane();
    explicit ClipPlane(bool global);
    /// The plane a·x + b·y + c·z + d = 0.
    ClipPlane(double a, double b, double c, double d);
    ClipPlane(const ClipPlane& other);
    ClipPlane& operator=(const ClipPlane& other);
    /// Stops sharing.
    ~ClipPlane() override;
    /// The defaults, then the assignment from the legacy plane.
    explicit ClipPlane(const OG::ClipPlane& legacy);
    /// Takes over an enabled legacy plane (`Copy`); a disabled one changes nothing.
    ClipPlane& operator=(const OG::ClipPlane& legacy);
    using Plane::Copy;
    using Plane::CopyTo;
    /// The geometry, the enabled, shown and clip-children flags and the colour; then
    /// `SetModified(kLevelContent)`.
    void Copy(const OG::ClipPlane& legacy);
    /// The geometry, the three flags and the colour into the legacy plane, which is marked
    /// modified at the structure level.
    void CopyTo(OG::ClipPlane& legacy) const;

    /// Exported flags a host may set; the library only reads them in `GetClipPlaneID`.
    static BYTE m_btEnabledSimulationFlags;
    /// 0x3000 plus the index of the first clear flag of `m_btEnabledSimulationFlags`; 0x3000
    /// when all eight are set.
    static UINT GetClipPlaneID();
    /// An upper bound of what `Serialize(CArchive&)` and the staged pass write together.
    static std::size_t GetStorageSize();

    /// The plane in effect: the shared plane when sharing, this plane otherwise.
    ClipPlane& Val() { return m_pShared ? *m_pShared : *this; }
    const ClipPlane& Val() const { return m_pShared ? *m_pShared : *this; }
    /// The effective plane clips.
    bool IsEnabled() const { return Val().m_bEnabled; }
    bool IsShared() const { return m_pShared != nullptr; }
    ClipPlane* GetShared() const { return m_pShared; }
    bool IsGlobal() const { return m_bGlobal; }
    bool PositiveSide() const { return m_bPositiveSide; }
    bool IsActive() const { return m_nID != kNoID; }
    bool IsValid() const { return Lineal::IsValid(); }
    bool IsShown() const { return m_bShown; }
    bool GetClipChildren() const { return m_bClipChildren; }
    UINT GetID() const { return m_nID; }
    /// The slot (0 to 5) that the number holds, or -1 for an id or none.
    int GetSlot() const;
    unsigned short GetActiveCount() const { return m_nActiveCount; }
    /// Copies this plane's own geometry.
    bool GetPlane(Plane& out) const;
    void GetColor(GLColor& out) const { out = m_color; }
    /// The owning section's frame, or null without owner.
    const MFrame* GetOwnerFrame() const;
    Elemt* GetOwner() const { return m_pOwner; }
    /// The owner; no reference is held.
    void AttachOwner(Elemt* owner) { m_pOwner = owner; }
    /// Gives the plane its slot number directly, as its section does when building its planes.
    void SetID(UINT id) { m_nID = id; }

    /// Tells the owner of a change at `level`, then stamps the plane.
    void SetModified(unsigned char level);
    /// Takes the geometry; a real change reports level 2.
    void SetPlane(const Lineal& plane);
    void SelectSide(bool positive);
    void Show(bool show);
    /// Enables or disables; disabling a subtree plane that holds its slot disables the same slot
    /// of every child section.
    void SetEnabledFlag(bool enable);
    /// Sets the effective plane's enabled flag alone: no child section, owner or stamp hears of it.
    /// For a caller that gives the flag back before anything else reads it.
    void SetEnabledQuietly(bool enable) { Val().m_bEnabled = enable; }
    /// Sets whether the plane clips the owner's subtree, handing the change to the child sections
    /// while the plane holds its slot.
    void SetClipChildren(bool clipChildren);
    /// Takes the geometry from the frame's coordinates to global ones, and back; the identity or
    /// a null frame changes nothing.
    void ToGlobal(const MFrame* frame);
    void ToLocal(const MFrame* frame);
    /// Copies geometry, enabled, shown and clip-children flags and colour; reports level 2.
    void Copy(const ClipPlane& src);
    /// `Copy` between sections: the geometry passes through global coordinates when the two
    /// owners' frames differ.
    void CopyEx(ClipPlane& src);

    /// Shares a global plane, making one on first use; answers it. Each sharer holds one reference.
    ClipPlane* Share();
    /// Takes the shared plane's data back and lets go of it.
    void StopSharing();
    /// Shares `shared` (taking a reference) in place of what this plane shared; null detaches and
    /// lets go without taking the data back.
    void AttachShared(ClipPlane* shared);
    /// The plane's slot in its owner's six, or -1.
    void UpdateID();
    /// True when `handle` denotes a global plane that is alive.
    static bool IsLiveGlobalPlane(const ClipPlane* handle);

    /// Activates or deactivates the plane in an export, the section's frame given: a shared plane
    /// enters the context once, with its first sharer, and leaves it with its last.
    void Activate(bool on, MFrame* sectionFrame, ExportContext* context);
    /// The plane's own step: enters it into the context's current slot in global coordinates, or
    /// takes it out.
    void Activate(bool on, ExportContext* context);
    void Deactivate(UINT id, ExportContext* context);

    /// Any message marks the owner at level 2.
    bool OnNotify(MessageSv* message);

    /// The object body: equation, number, enabled and shown flags. Reading keeps the geometry and
    /// the enabled flag; the number becomes -1 and the plane is not shown. A plane read and not
    /// moved since writes back the very equation it was read from.
    void Serialize(CArchive& ar) override;
    /// The section's staged blocks: sharing, side, line and clip-children flags up to stage 5, the
    /// colour at stage 18. Reading a sharing plane takes its own reference on the shared plane
    /// (the first sharer the one it was read with) and lists the plane once in the context's list
    /// of shared planes, so that the caller adds neither.
    void Serialize(PC& pc, CArchive& ar);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// A global plane counts its own references; a plane with an owner counts its owner's; a plane
    /// with neither counts nothing (2 and 1).
    ULONG AddRef() override;
    ULONG Release() override;

    IAxis* GetAxisInterface() { return &m_xAxis; }
    IClipPlane* GetClipPlaneInterface() { return &m_xClipPlane; }

private:
    using XAxis = AxisPart<ClipPlane>;
    /// The plane's own point, not the shared plane's.
    using XLocation = LocationPart<ClipPlane>;
    class XClipPlane : public InterfacePart<ClipPlane, IClipPlane>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT IsEnabled(VARIANT_BOOL* enabled) override;
        HRESULT Enable(VARIANT_BOOL enable) override;
        HRESULT GetPlane(IAxis** plane) override;
        HRESULT Share(VARIANT_BOOL share) override;
        HRESULT GetLinkedPlane(UINT_PTR* handle) override;
        HRESULT UseShared(UINT_PTR handle) override;
        HRESULT SelectSide(VARIANT_BOOL positive) override;
        HRESULT SetClipChildren(VARIANT_BOOL clipChildren) override;
        HRESULT GetClipChildren(VARIANT_BOOL* clipChildren) override;
        HRESULT Show(VARIANT_BOOL show) override;
        HRESULT GetShown(VARIANT_BOOL* shown) override;
    };
    class XNotifySV : public InterfacePart<ClipPlane, INotifySV>
    {
    public:
        using InterfacePart::InterfacePart;
        bool OnNotify(MessageSv* message) override;
    };
    friend class InterfacePart<ClipPlane, IAxis>;
    friend class InterfacePart<ClipPlane, ILocation>;
    friend XAxis;
    friend XLocation;
    friend class InterfacePart<ClipPlane, IClipPlane>;
    friend class InterfacePart<ClipPlane, INotifySV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    /// The owner is always a section.
    Section* GetOwnerSection() const;
    /// Lets go of a reference on `shared`, taking it off the model's list when it was the last.
    void ReleaseShared(ClipPlane* shared);
    /// Lists a new shared plane in the owner's model.
    void ListInModel(ClipPlane* shared);
    /// Takes a new global plane from this plane's data and shares it.
    ClipPlane* MakeShared();
    /// The plane of the same slot in each child section of the owner, in order; none while the
    /// number holds no slot.
    std::vector<ClipPlane*> GetChildPlanes() const;
    void ActivateShared(MFrame* sectionFrame, ExportContext* context);
    void DeactivateShared(ExportContext* context);
    void WriteStagedBlocks(CArchive& ar);
    void ReadStagedBlocks(PC& pc, CArchive& ar);
    /// Takes this sharer's reference on a shared plane just read and lists it for the model.
    void AdoptLoadedShared(PC& pc);

    XAxis m_xAxis{this};
    XLocation m_xLocation{this};
    XClipPlane m_xClipPlane{this};
    XNotifySV m_xNotifySV{this};

    UINT m_nID = kNoID;
    bool m_bEnabled = false;
    bool m_bShown = false;
    bool m_bClipChildren = true;
    unsigned short m_nActiveCount = 0;
    ClipPlane* m_pShared = nullptr;
    bool m_bGlobal = false;
    bool m_bPositiveSide = true;
    Elemt* m_pOwner = nullptr;
    GLColor m_color;
    /// Set while a plane read from an archive still holds the reference it was created with,
    /// which its first sharer takes over.
    bool m_bCreationReferenceFree = false;
    /// The equation the plane was last read from: taking the equation of a plane made from one
    /// drifts in the last bits, so while the plane is still what it makes, it is stored as read.
    std::optional<std::array<double, 4>> m_loadedEquation;

    /// The equation to store: the loaded one while it still makes this plane, else the plane's.
    void GetStoredEquation(double* abcd) const;
};

/// Reads a clip plane reference; an object of another class fails the archive.
CArchive& operator>>(CArchive& ar, ClipPlane*& plane);

} // namespace svgeom
