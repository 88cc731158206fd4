#pragma once
/// The record that a section tree is exported through to the display module: the render-mode
/// state with the symmetry fields, the current frame with its stack, the export target, the six
/// clip-plane slots that the enabled clip planes occupy while they are active (in global
/// coordinates, slot = clip-plane id − 0x3000), saved clip-plane sets and attribute records, and
/// the mesh being handed over.

#include "export_target.h"
#include "svgeom/core/state/state_stack_push.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sections/clipping/clip_plane_array.h"

#include <cstdint>
#include <vector>

namespace svgeom {

class Mesh;
class Section;

/// What a bracket of `ExportContext::PushAttrib` saves: with `kClipSet` the six clip slots, with
/// `kMirror` the reference word and the mirror plane.
class ExportContextData
{
public:
    static constexpr std::uint32_t kClipSet = 1;
    static constexpr std::uint32_t kMirror = 2;

    ExportContextData() = default;
    ExportContextData(const ExportContextData&) = default;
    /// The mask always; the reference word and the plane only when the mask has `kMirror`.
    ExportContextData& operator=(const ExportContextData& other);
    virtual ~ExportContextData() = default;

    std::uint32_t m_dwMask = 0;
    /// The frame of the first section exported in a mirrored scope; not owned.
    const MFrame* m_dwRef = nullptr;
    /// The plane of the current mirror symmetry, in global coordinates.
    Plane m_plane;
};

class ExportContext : public RM
{
public:
    /// A sampled polyline, and the caller's array that samplers append to.
    using Polyline = std::vector<SMat>;
    using PolylineArray = std::vector<Polyline>;
    static constexpr int kSlotCount = ClipPlane::kSlotCount;

    /// The identity frame, six invalid slots, no target, and meshes left in section coordinates.
    ExportContext();
    ExportContext(const ExportContext& other);
    ExportContext& operator=(const ExportContext& other);
    ~ExportContext() override = default;

    /// `RM::Reset`, then the render action that brackets instances, no current mesh or polylines,
    /// the reference word cleared, slot 0 and six invalid slots. Target, frame, stacks and
    /// `m_bTargetTransforms` stay.
    void ResetMin();
    /// `ResetMin`, the identity frame and no saved clip-plane sets.
    void Reset();

    void PushFrame() { m_frame.Push(); }
    void PopFrame() { m_frame.Pop(); }
    /// Saves the attribute record with `mask`, and the clip slots when it has `kClipSet`.
    void PushAttrib(std::uint32_t mask);
    /// Restores what the matching `PushAttrib` saved.
    void PopAttrib();

    /// Copies `plane` into the slot of clip-plane id `id`; ids outside 0x3000 to 0x3005 and a
    /// null plane do nothing.
    void Enable(UINT id, const ClipPlane* plane);
    /// Marks the slot of `id` invalid; -1 and ids outside the slots do nothing.
    void DisableClipPlane(UINT id);
    /// The slot of a clip-plane id, or -1.
    static int SlotOf(UINT id);
    /// Cuts `mesh`, which lies in `frame`, with every valid slot.
    void Clip(Mesh& mesh, const MFrame& frame) const;

    /// The target's transform brackets; nothing without a target.
    void BeginTransform(Section* section);
    void EndTransform(Section* section);
    /// The points of all polylines in the attached array; 0 without one.
    unsigned GetTotalPointCount() const;

    MFrame m_frame;
    /// Not owned, never released.
    IExportTarget* m_pTarget = nullptr;
    ClipPlaneArray m_clipSlots;
    PushStack<ClipPlaneArray> m_stackClip;
    PushStack<ExportContextData> m_stackAttrib;
    std::int32_t m_nExtra1 = 0;
    /// The mesh handed over; valid only inside the target's `Export`.
    Mesh* m_pCurrentMesh = nullptr;
    std::int32_t m_nExtra2 = 0;
    /// Sections export no children or items.
    bool m_bPrimaryOnly = false;
    /// Meshes stay in section coordinates and the target gets transform brackets for symmetric
    /// instances; when clear, instance transforms are applied to the meshes.
    bool m_bTargetTransforms = true;
    ExportContextData m_attrib;
    /// The slot that a clip plane takes when it is activated.
    int m_nClipSlot = 0;
    /// Not owned.
    PolylineArray* m_pPolylines = nullptr;

private:
    void InvalidateSlots();
    /// Everything but the attribute record, which copying and assignment take differently.
    void CopyExceptAttrib(const ExportContext& other);
};

} // namespace svgeom
