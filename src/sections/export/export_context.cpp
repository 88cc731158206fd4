/*
 * Carries the state of an export: frame, clip slots, attributes and the stacks that save them.
 * Planes enter a slot by number through Enable and leave it through DisableClipPlane, and Clip
 * cuts a mesh with each valid slot. PushAttrib and PopAttrib must be paired, because the clip
 * slots are saved on a stack of their own. Transform calls are passed to the target when there is
 * one.
 */
#include "svgeom/sections/export/export_context.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

void Invalidate(ClipPlane& plane)
{
    // The default direction marks a slot as free; Clip passes over planes that are not valid.
    plane.SetDirection(SMat());
}

} // namespace

ExportContextData& ExportContextData::operator=(const ExportContextData& other)
{
    m_dwMask = other.m_dwMask;
    // The mask tells which fields count. Without kMirror the target keeps its former reference and
    // plane, so popping such an entry does not undo changes to them.
    if (other.m_dwMask & kMirror) {
        m_dwRef = other.m_dwRef;
        m_plane = other.m_plane;
    }
    return *this;
}

ExportContext::ExportContext()
{
    ResetMin();
}

ExportContext::ExportContext(const ExportContext& other) : RM(other), m_attrib(other.m_attrib)
{
    CopyExceptAttrib(other);
}

ExportContext& ExportContext::operator=(const ExportContext& other)
{
    if (this != &other) {
        RM::Copy(&other);
        CopyExceptAttrib(other);
        m_attrib = other.m_attrib;
    }
    return *this;
}

void ExportContext::CopyExceptAttrib(const ExportContext& other)
{
    m_frame.Copy(other.m_frame);
    m_pTarget = other.m_pTarget;
    m_clipSlots = other.m_clipSlots;
    m_stackClip = other.m_stackClip;
    m_stackAttrib = other.m_stackAttrib;
    m_nExtra1 = other.m_nExtra1;
    m_pCurrentMesh = other.m_pCurrentMesh;
    m_nExtra2 = other.m_nExtra2;
    m_bPrimaryOnly = other.m_bPrimaryOnly;
    m_bTargetTransforms = other.m_bTargetTransforms;
    m_nClipSlot = other.m_nClipSlot;
    m_pPolylines = other.m_pPolylines;
}

// Leaves the frame and the clip stack to Reset, which calls this first.
void ExportContext::ResetMin()
{
    RM::Reset();
    // Set after the base reset, so that the transform action stands whatever the base chose.
    m_eRenderAction = eRenderActionTransform;
    m_pCurrentMesh = nullptr;
    m_nExtra2 = 0;
    m_bPrimaryOnly = false;
    m_attrib.m_dwRef = nullptr;
    m_nClipSlot = 0;
    InvalidateSlots();
    m_pPolylines = nullptr;
}

void ExportContext::Reset()
{
    ResetMin();
    m_frame.Reset();
    m_stackClip.Reset();
}

void ExportContext::InvalidateSlots()
{
    for (int i = 0; i < kSlotCount; ++i) {
        Invalidate(m_clipSlots[i]);
    }
}

void ExportContext::PushAttrib(std::uint32_t mask)
{
    if (mask & ExportContextData::kClipSet) {
        m_stackClip.Push(m_clipSlots);
    }
    // The mask goes into the attributes before they are pushed, so that the saved entry itself
    // records whether the slots were saved with it.
    m_attrib.m_dwMask = mask;
    m_stackAttrib.Push(m_attrib);
}

void ExportContext::PopAttrib()
{
    m_attrib = m_stackAttrib.Pop();
    // The popped mask, not the current one, decides whether the clip stack gives up an entry.
    // Otherwise the two stacks would drift apart.
    if (m_attrib.m_dwMask & ExportContextData::kClipSet) {
        m_clipSlots = m_stackClip.Pop();
    }
}

int ExportContext::SlotOf(UINT id)
{
    // The lower bound is tested first because the unsigned subtraction below would wrap.
    // kFirstClipID gives slot 0, and kFirstClipID + kSlotCount is already out of range and gives
    // -1.
    if (id == ClipPlane::kNoID || id < ClipPlane::kFirstClipID) {
        return -1;
    }
    const UINT slot = id - ClipPlane::kFirstClipID;
    return slot < static_cast<UINT>(kSlotCount) ? static_cast<int>(slot) : -1;
}

void ExportContext::Enable(UINT id, const ClipPlane* plane)
{
    const int slot = SlotOf(id);
    // A null plane or a number outside the slots leaves the context unchanged.
    if (plane && slot >= 0) {
        m_clipSlots[slot].Copy(*plane);
    }
}

void ExportContext::DisableClipPlane(UINT id)
{
    const int slot = SlotOf(id);
    if (slot >= 0) {
        Invalidate(m_clipSlots[slot]);
    }
}

void ExportContext::Clip(Mesh& mesh, const MFrame& frame) const
{
    for (int i = 0; i < kSlotCount; ++i) {
        if (!m_clipSlots[i].IsValid()) {
            continue;
        }
        // ToLocal changes the plane in place, so it works on a copy; the slot must keep its
        // coordinates for the next mesh, which may have another frame.
        Plane plane = m_clipSlots[i];
        frame.ToLocal(plane);
        mesh.Clip(plane, nullptr, false);
    }
}

void ExportContext::BeginTransform(Section* section)
{
    if (m_pTarget) {
        m_pTarget->BeginTransform(section, this);
    }
}

void ExportContext::EndTransform(Section* section)
{
    if (m_pTarget) {
        m_pTarget->EndTransform(section);
    }
}

unsigned ExportContext::GetTotalPointCount() const
{
    if (!m_pPolylines) {
        return 0;
    }
    std::size_t count = 0;
    for (const Polyline& line : *m_pPolylines) {
        count += line.size();
    }
    return static_cast<unsigned>(count);
}

} // namespace svgeom
