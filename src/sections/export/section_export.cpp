// The export of a section tree through an export context: the context frame follows each section
// and symmetric instance, the clip planes fill the context's slots, and each section hands its
// clipped primary mesh to the target.

#include "section_primary_copy.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
namespace svgeom {

namespace {

void NegateAxis2(MFrame& frame)
{
    SMat z = frame.GetAxis(2);
    z.SwapDirection();
    frame.SetAxis(2, z);
}

/// The export context that a render-mode record is part of; null for a plain record.
ExportContext* AsContext(RM* render)
{
    return dynamic_cast<ExportContext*>(render);
}

/// Moves the context frame from instance i − 1 to instance i of `symmetry`, which acts in the
/// section's coordinates.
void StepInstance(const Section& section, Symmetry& symmetry, ExportContext& c)
{
    section.GetFrame().ToLocal(c.m_frame);
    symmetry.Apply(c.m_frame);
    section.GetFrame().ToGlobal(c.m_frame);
}

/// The mirror plane of a reversing mirror symmetry, in global coordinates, for the display module.
void NoteMirrorPlane(const Section& section, Symmetry& symmetry, ExportContext& c)
{
    if (!symmetry.IsReversing() || symmetry.GetType() != eSymmMirror) {
        return;
    }
    c.m_attrib.m_plane = static_cast<MirrorSymmetry&>(symmetry).GetPlane();
    section.GetFrame().ToGlobal(c.m_attrib.m_plane);
}

/// The instances of the symmetry at the context's level, each expanding the next level or, at the
/// last, exporting the primary geometry. `outermost` marks the expansion of the first symmetry
/// entered from outside, which draws the children of instance 0.
void ExportInstances(Section& section, ExportContext& c, bool outermost)
{
    if (!section.GetSymmetries().InRange(c.m_nSymmLevel)) {
        section.ExportPrimaryBase(&c);
        return;
    }
    Symmetry* symmetry = section.GetSymmetries().GetAt(c.m_nSymmLevel);
    const bool last = c.m_nSymmLevel == section.GetSymmetries().GetSize() - 1;
    // A null entry exports like a symmetry without copies.
    const int repeat = symmetry ? symmetry->GetRepeat() : 0;
    const bool orientation = c.m_bOrientation;
    if (repeat > 0) {
        c.PushFrame();
    }
    c.PushAttrib(ExportContextData::kMirror);
    for (int i = 0; i <= repeat; ++i) {
        c.m_nSliceIndex = i;
        if (i > 0) {
            c.m_bSecondarySlice = true;
            if (!symmetry->IsEnabled()) {
                break;
            }
            if (!symmetry->GetIncludeChildrenFlag()) {
                c.m_bIncludeChildren = false;
            }
            StepInstance(section, *symmetry, c);
            // Instance i is the symmetry applied i times: mirrored for an odd power of a reflection.
            c.m_bOrientation = orientation != (symmetry->IsReversing() && i % 2 == 1);
        }
        if (last) {
            section.ExportPrimaryBase(&c);
        } else {
            section.Export(&c);
        }
        if (i == 0 && outermost) {
            section.DrawChildren(nullptr, &c);
            if (symmetry) {
                NoteMirrorPlane(section, *symmetry, c);
            }
        } else if (i > 0 && symmetry->GetIncludeChildrenFlag() && c.m_bIncludeChildren) {
            section.DrawChildren(nullptr, &c);
        }
    }
    c.m_bOrientation = orientation;
    c.PopAttrib();
    if (repeat > 0) {
        c.PopFrame();
    }
}

} // namespace

void Section::Export(ExportContext* context)
{
    if (!context) {
        return;
    }
    ExportContext& c = *context;
    c.PushFrame();
    if (c.m_nSymmLevel < 0) {
        // Both modes compose the placement onto the frame of the enclosing instance, so that the
        // descendants of a symmetric copy are placed inside that copy.
        SetCurrentFrame(c.m_frame);
        if (!c.m_bOrientation) {
            NegateAxis2(c.m_frame);
        }
    }
    const int count = m_symmetries.GetSize();
    const bool hasScale = !m_scale.IsTrivial();
    const bool pushed = count > 0 || hasScale;
    if (pushed) {
        c.Push();
    }
    if (count > 0) {
        ++c.m_nSymmLevel;
    }
    if (hasScale) {
        c.m_pScale = &m_scale;
    }
    const bool outermost = !c.m_bSecondarySlice && c.m_nSymmLevel <= 0;
    if (outermost) {
        DrawInitial(nullptr, &c);
        // The slots that the subtree planes take are restored afterwards, so that a child's plane
        // never erases its parent's for later siblings.
        c.PushAttrib(ExportContextData::kClipSet);
        EnableClipPlanes(true, true, &c);
    }
    if (count == 0) {
        ExportPrimaryBase(&c);
        DrawChildren(nullptr, &c);
    } else {
        ExportInstances(*this, c, outermost);
    }
    if (outermost) {
        DrawFinal(nullptr, &c);
        EnableClipPlanes(false, true, &c);
        c.PopAttrib();
    }
    c.PopFrame();
    if (pushed) {
        c.Pop();
    }
}

void Section::ExportPrimaryBase(ExportContext* context)
{
    if (!context || !context->m_pTarget) {
        return;
    }
    const bool bracket = context->m_bTargetTransforms && context->m_bSecondarySlice;
    if (bracket) {
        DrawInitial(nullptr, context);
    }
    context->PushAttrib(ExportContextData::kClipSet);
    EnableClipPlanes(true, false, context);
    ExportPrimary(context);
    EnableClipPlanes(false, false, context);
    context->PopAttrib();
    if (bracket) {
        DrawFinal(nullptr, context);
    }
}

void Section::ExportPrimary(ExportContext* context)
{
    if (!context || !context->m_pTarget) {
        return;
    }
    ExportContext& c = *context;
    Mesh mesh;
    CopyPrimaryMesh(*this, mesh, c);
    // The mesh lies in section coordinates and is placed by the context frame: the active planes
    // are brought into that frame.
    c.Clip(mesh, c.m_frame);
    // The mesh keeps its own geometry: in a mirrored scope the mirror lies in the frame that places
    // it, and a mesh placed by a left-handed frame is turned over with it.
    const bool mirrored = !c.m_bOrientation;
    if (c.m_bTargetTransforms) {
        if (mirrored && !c.m_attrib.m_dwRef) {
            c.m_attrib.m_dwRef = &m_frame;
        }
    } else if (!c.m_frame.IsSame(m_frame)) {
        MFrame instance(c.m_frame);
        instance /= m_frame;
        if (mirrored) {
            NegateAxis2(instance);
        }
        mesh.UpdateVertexList();
        mesh.ToGlobal(instance);
    }
    c.m_pCurrentMesh = &mesh;
    c.m_pTarget->Export(this, &c);
    // The mesh goes with this call: no later call of the target may find it.
    c.m_pCurrentMesh = nullptr;
    mesh.UpdateState(false, true);
}

void Section::DrawInitial(void* /*dc*/, RM* render)
{
    ExportContext* context = AsContext(render);
    if (context && context->GetRenderAction() == eRenderActionTransform) {
        context->BeginTransform(this);
    }
}

void Section::DrawFinal(void* /*dc*/, RM* render)
{
    ExportContext* context = AsContext(render);
    if (context && context->GetRenderAction() == eRenderActionTransform) {
        context->EndTransform(this);
    }
}

void Section::DrawChildren(void* /*dc*/, RM* render)
{
    ExportContext* context = AsContext(render);
    if (!context || context->m_bPrimaryOnly) {
        return;
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        SceneItem* item = GetItem(i);
        if (!item) {
            continue;
        }
        context->Push();
        context->PushFrame();
        context->m_bSecondarySlice = false;
        context->m_nSymmLevel = RM::kNoSymmLevel;
        item->Export(context);
        context->Pop();
        context->PopFrame();
    }
}

void Section::EnableClipPlanes(bool enable, bool clipChildren, ExportContext* context)
{
    if (!IsVisible()) {
        return;
    }
    for (int i = 0; i < kClipPlaneCount; ++i) {
        ClipPlane& plane = m_clipPlanes[static_cast<std::size_t>(i)];
        if (plane.GetClipChildren() != clipChildren) {
            continue;
        }
        if (!context) {
            plane.Activate(enable, &m_frame, nullptr);
            continue;
        }
        const int slot = context->m_nClipSlot;
        context->m_nClipSlot = i;
        plane.Activate(enable, &m_frame, context);
        context->m_nClipSlot = slot;
    }
}

} // namespace svgeom
