// The texture mesh of a mesh: creation and removal, its two forms, the row map and the projection
// into a plane.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"

#include <unordered_map>

namespace svgeom {

Mesh2Df* Mesh::GetTexMesh(bool bCreate)
{
    return bCreate ? CreateTexMesh() : m_pTexMesh.get();
}

void Mesh::ClearTexMesh()
{
    if (!m_pTexMesh) {
        return;
    }
    // The free form belongs to the mesh, which alone creates it: it goes with the texture mesh.
    if (Mesh2DfEx* free = m_pTexMesh->GetFreeForm()) {
        // Detached before it is deleted, so the texture mesh does not keep a pointer to a dead
        // free form.
        m_pTexMesh->SetFreeForm(nullptr);
        free->ClearAll();
        delete free;
    }
    m_pTexMesh.reset();
}

// The mesh keeps ownership; the pointer lasts until ClearTexMesh or ExpandTextureMeshFree(false)
// deletes the form. Without bCreate an existing form is returned unchecked, even if IsValid would
// refuse it.
Mesh2DfEx* Mesh::GetFreeTexture(bool bCreate)
{
    if (!bCreate) {
        return m_pTexMesh ? m_pTexMesh->GetFreeForm() : nullptr;
    }
    if (!m_pTexMesh) {
        // CreateTexMesh is evaluated before the argument, so m_pTexMesh is already set when the
        // new form takes it.
        CreateTexMesh()->SetFreeForm(new Mesh2DfEx(m_pTexMesh.get()));
    }
    Mesh2DfEx* free = m_pTexMesh->GetFreeForm();
    if (free && free->IsValid(this)) {
        return free;
    }
    ExpandTextureMeshFree(true);
    return m_pTexMesh->GetFreeForm();
}

// Returns whether anything was done: expanding a valid free form or compacting without one gives
// false. An outdated form is refreshed in place, so pointers to it stay good.
bool Mesh::ExpandTextureMeshFree(bool bExpand)
{
    if (!m_pTexMesh) {
        return false;
    }
    Mesh2DfEx* free = m_pTexMesh->GetFreeForm();
    if (bExpand) {
        if (free && free->IsValid(this)) {
            return false;
        }
        if (!free) {
            free = new Mesh2DfEx(m_pTexMesh.get());
            m_pTexMesh->SetFreeForm(free);
        }
        free->UpdateFreeState(this);
        return true;
    }
    if (!free) {
        return false;
    }
    // The compact state is updated while the free form is still attached and alive; only then is
    // the form dropped.
    free->UpdateCompactState(true);
    m_pTexMesh->SetFreeForm(nullptr);
    delete free;
    return true;
}

// Records each triangle's present list position as its row. RebuildTexMesh looks rows up by
// triangle, so the map has to be filled before the list is re-ordered.
void Mesh::CreateTextureMap(MeshToBufferMap* map)
{
    if (!m_pTexMesh || !map) {
        return;
    }
    DWORD row = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++row) {
        map->SetRow(GetNext(pos), row);
    }
}

// Adds to out without clearing it. Each vertex gets one texel, its first two coordinates in the
// frame, which all its triangles share.
void Mesh::Project(MFrame& frame, Mesh2DfEx& out)
{
    UpdateState(false, true);
    std::unordered_map<const Vertex*, C2DPoint*> texelOf;
    texelOf.reserve(static_cast<std::size_t>(m_listVtx.GetCount()));
    const auto project = [&](const Vertex* v) {
        SMat local;
        frame.ToLocal(v->GetPoint(), local);
        auto* texel = new C2DPoint(local[0], local[1]);
        out.m_listTexels.AddTail(texel);
        texelOf.emplace(v, texel);
        return texel;
    };
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        const Vertex* v = m_listVtx.GetNext(pos);
        if (!texelOf.count(v)) {
            project(v);
        }
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        C2DPoint* corners[3] = {};
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            const auto found = texelOf.find(v);
            // A corner missing from the vertex list is projected when first met and remembered for
            // later triangles; a null corner gives a null texel.
            corners[i] = found != texelOf.end() ? found->second : (v ? project(v) : nullptr);
        }
        out.AddTail(new Triangle2D(corners[0], corners[1], corners[2]));
    }
}

} // namespace svgeom
