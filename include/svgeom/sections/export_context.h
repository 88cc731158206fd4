#pragma once
/// The record that a section tree is exported through to the display module: the current frame,
/// and the six clip-plane slots that the enabled clip planes occupy while they are active, in
/// global coordinates, slot = clip-plane id − 0x3000.

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/sections/clip_plane_array.h"

namespace svgeom {

class ExportContext
{
public:
    /// The identity frame and six invalid slots.
    ExportContext();
    // TODO(RM): the render-mode base, the export target, the saved clip-plane sets and attribute
    // records, the current mesh, the flags and the polyline array, with Reset, PushAttrib,
    // PopAttrib and Clip.

    /// Copies `plane` into the slot of clip-plane id `id`; ids outside 0x3000 to 0x3005 and a
    /// null plane do nothing.
    void Enable(UINT id, const ClipPlane* plane);
    /// Marks the slot of `id` invalid; -1 and ids outside the slots do nothing.
    void DisableClipPlane(UINT id);
    /// The slot of a clip-plane id, or -1.
    static int SlotOf(UINT id);

    MFrame m_frame;
    ClipPlaneArray m_clipSlots;
    /// The slot that a clip plane takes when it is activated.
    int m_nClipSlot = 0;
};

} // namespace svgeom
