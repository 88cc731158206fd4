// Merging a section, its symmetric instances and its children into one mesh. Each section is
// merged on copies that the result owns and placed once, by its placement composed down the tree,
// into the coordinates of the section merged; the instances nest as the export nests them.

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

/// Hands every triangle of `src`, which owns its copies, over to `dst`, which then owns them; no
/// triangle or vertex is copied.
void MoveInto(Mesh& dst, Mesh& src)
{
    dst.SetOwnVertexes(true);
    src.MoveTo(dst);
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

/// Whether one of the section's enabled planes clips its subtree.
bool ClipsSubtree(const Section& section)
{
    const ClipPlane* planes = section.GetClipArray();
    for (int i = 0; i < Section::kClipPlaneCount; ++i) {
        if (planes[i].IsEnabled() && planes[i].GetClipChildren()) {
            return true;
        }
    }
    return false;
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

/// Whether the symmetry adds copies to a merge: disabled symmetries and null entries add none.
bool Copies(const Symmetry* symmetry)
{
    return symmetry && symmetry->IsEnabled() && symmetry->GetRepeat() > 0;
}

/// Whether one of the section's symmetries copies its children with it.
bool CopiesChildren(Section& section)
{
    Symmetries& symmetries = section.GetSymmetries();
    for (int k = 0; k < symmetries.GetSize(); ++k) {
        const Symmetry* symmetry = symmetries.GetAt(k);
        if (Copies(symmetry) && symmetry->GetIncludeChildrenFlag()) {
            return true;
        }
    }
    return false;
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
        if (!Copies(symmetry)) {
            continue;
        }
        AppendInstances(own, *symmetry, symmetry->GetRepeat());
        if (symmetry->GetIncludeChildrenFlag()) {
            AppendInstances(children, *symmetry, symmetry->GetRepeat());
        }
    }
}

void MergePlaced(Section& section, Mesh& out, RM& render, const MFrame* place);

/// Every child merged into `out`, whose coordinates are those of `place` applied to the section's
/// (the section's own coordinates when `place` is null). Each child's placement is composed onto
/// the section's, so that every triangle is transformed once, however deep it lies.
void MergeChildren(Section& section, Mesh& out, RM& render, const MFrame* place)
{
    section.ForEachChild([&](Section* child) {
        // Composed with `ToLocal` and `ToGlobal`, which keep a mirrored frame mirrored.
        MFrame childPlace(child->GetFrame());
        section.GetFrame().ToLocal(childPlace);
        if (place) {
            place->ToGlobal(childPlace);
        }
        MergePlaced(*child, out, render, &childPlace);
    });
}

/// `Section::MergeMesh` of `section` into `out`, placed by `place` as `MergeChildren` says. The
/// children join `out` directly unless the section's own symmetries or planes must act on them in
/// the section's coordinates; only then are they gathered there first.
void MergePlaced(Section& section, Mesh& out, RM& render, const MFrame* place)
{
    render.Push();
    // Asked for the children only, the section merges each of them whole.
    const bool childrenOnly = render.m_bChildrenOnly;
    render.m_bChildrenOnly = false;
    const bool expands = !childrenOnly && !render.m_bSecondarySlice;
    const bool gather =
        render.m_bIncludeChildren && !childrenOnly && (ClipsSubtree(section) || (expands && CopiesChildren(section)));
    Mesh children;
    if (render.m_bIncludeChildren) {
        if (gather) {
            MergeChildren(section, children, render, nullptr);
        } else {
            MergeChildren(section, out, render, place);
        }
    }
    if (childrenOnly) {
        render.Pop();
        return;
    }
    Mesh own;
    render.m_bMergeGlobal = false;
    CopyPrimaryMesh(section, own, render);
    ClipWithOwnPlanes(section, own, /*clipChildren=*/false);
    if (expands) {
        render.m_bSecondarySlice = true;
        ExpandSymmetries(section, own, children);
    }
    render.Pop();
    MoveInto(own, children);
    ClipWithOwnPlanes(section, own, /*clipChildren=*/true);
    if (place) {
        MFrame frame(*place);
        own.ToGlobal(frame);
    }
    MoveInto(out, own);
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
    MergePlaced(*this, mesh, render, nullptr);
    mesh.SetOwnVertexes(true);
    mesh.UpdateVertexList();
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
