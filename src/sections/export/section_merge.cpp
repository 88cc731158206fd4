// Merging a section, its symmetric instances and its children into one mesh. Each section is
// merged on copies that the result owns, in its own coordinates, and mapped into its parent's; the
// instances nest as the export nests them.

#include "section_primary_copy.h"

#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

/// Appends deep copies of `src`'s triangles to `dst`, restoring `src`'s vertex data afterwards.
void AppendCopy(Mesh& dst, Mesh& src)
{
    dst.MergeReplica(&src, /*bSaveState=*/true, /*bBySimplexes=*/false, /*bAddVertices=*/false, nullptr, nullptr,
                     nullptr, /*bByPositions=*/false);
    dst.SetOwnVertexes(true);
    dst.UpdateVertexList();
}

/// Hands every triangle of `src`, which owns its copies, over to `dst`.
void MoveInto(Mesh& dst, Mesh& src)
{
    AppendCopy(dst, src);
    src.ClearLists();
}

/// The plane of `plane` in the coordinates of `frame`; a shared plane is held globally.
Plane LocalPlane(const ClipPlane& plane, const MFrame& frame)
{
    Plane local;
    if (!plane.IsShared()) {
        plane.GetPlane(local);
        return local;
    }
    local = *plane.GetShared();
    frame.ToLocal(local);
    if (!plane.PositiveSide()) {
        local.SwapDirection();
    }
    return local;
}

/// Cuts `mesh`, in the section's coordinates, with the section's enabled planes that clip the
/// subtree (`clipChildren`) or only the section's own geometry.
void ClipWithOwnPlanes(const Section& section, Mesh& mesh, bool clipChildren)
{
    const ClipPlane* planes = section.GetClipArray();
    for (int i = 0; i < Section::kClipPlaneCount; ++i) {
        if (planes[i].IsEnabled() && planes[i].GetClipChildren() == clipChildren) {
            mesh.Clip(LocalPlane(planes[i], section.GetFrame()), nullptr, false);
        }
    }
}

/// Appends instances 1 to `repeat` of `symmetry` applied to `mesh` (each one step further).
void AppendInstances(Mesh& mesh, Symmetry& symmetry, int repeat)
{
    Mesh instances;
    Mesh previous;
    AppendCopy(previous, mesh);
    for (int i = 1; i <= repeat; ++i) {
        previous.Apply(&symmetry);
        AppendCopy(instances, previous);
    }
    MoveInto(mesh, instances);
}

/// Expands the enabled symmetries in list order, each over the instances of those before it; the
/// children join the copies of a symmetry only when it includes them.
void ExpandSymmetries(Section& section, Mesh& own, Mesh& children)
{
    Symmetries& symmetries = section.GetSymmetries();
    for (int k = 0; k < symmetries.GetSize(); ++k) {
        Symmetry* symmetry = symmetries.GetAt(k);
        if (!symmetry || !symmetry->IsEnabled() || symmetry->GetRepeat() <= 0) {
            continue;
        }
        AppendInstances(own, *symmetry, symmetry->GetRepeat());
        if (symmetry->GetIncludeChildrenFlag()) {
            AppendInstances(children, *symmetry, symmetry->GetRepeat());
        }
    }
}

/// Every child merged in its own coordinates and mapped into the section's.
void MergeChildren(Section& section, Mesh& out, RM& render)
{
    section.ForEachChild([&](Section* child) {
        Mesh merged;
        child->MergeMesh(merged, render);
        MFrame childFrame(child->GetFrame());
        MFrame parentFrame(section.GetFrame());
        merged.ToGlobal(childFrame);
        merged.ToLocal(parentFrame);
        MoveInto(out, merged);
    });
}

} // namespace

void CopyPrimaryMesh(Section& section, Mesh& out, RM& render)
{
    if (!section.LendsPrimaryMesh()) {
        section.MergeMeshPrimary(out, render);
        out.SetOwnVertexes(true);
        out.UpdateVertexList();
        return;
    }
    Mesh lent;
    section.MergeMeshPrimary(lent, render);
    AppendCopy(out, lent);
    lent.RemoveAll(/*bDeleteCreated=*/true, /*bClearPositions=*/true);
}

void Section::MergeMesh(Mesh& mesh, RM& render)
{
    render.Push();
    // Asked for the children only, the section merges each of them whole.
    const bool childrenOnly = render.m_bChildrenOnly;
    render.m_bChildrenOnly = false;
    Mesh children;
    if (render.m_bIncludeChildren) {
        MergeChildren(*this, children, render);
    }
    if (childrenOnly) {
        MoveInto(mesh, children);
        render.Pop();
        return;
    }
    Mesh own;
    render.m_bMergeGlobal = false;
    CopyPrimaryMesh(*this, own, render);
    ClipWithOwnPlanes(*this, own, /*clipChildren=*/false);
    if (!render.m_bSecondarySlice) {
        render.m_bSecondarySlice = true;
        ExpandSymmetries(*this, own, children);
    }
    render.Pop();
    MoveInto(own, children);
    ClipWithOwnPlanes(*this, own, /*clipChildren=*/true);
    MoveInto(mesh, own);
}

void Section::MergeMesh(Mesh& mesh, int children)
{
    RM render;
    render.m_bIncludeChildren = children != 0;
    MergeMesh(mesh, render);
}

void Section::ToGlobalMesh(bool toGlobal)
{
    Mesh* mesh = GetMesh();
    if (!mesh) {
        return;
    }
    MFrame frame(m_frame);
    if (toGlobal) {
        mesh->ToGlobal(frame);
    } else {
        mesh->ToLocal(frame);
    }
}

} // namespace svgeom
