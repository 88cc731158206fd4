#pragma once
/// `MeshHold`: what an element wrapper handed to a host keeps of its mesh. A mesh that is a counted
/// object is held by a reference, so that the wrapper may be used after the host let go of the
/// mesh; a mesh that lives inside another object (a lofted section's patches) is kept by its weak
/// link, so that the wrapper learns when it went and never touches it after.

#include "mesh_link.h"

#include <memory>

namespace svgeom {

class Mesh;

class MeshHold
{
public:
    MeshHold() = default;
    /// Keeps `mesh` (null: none): by a reference when `counted`, else by its link.
    MeshHold(Mesh* mesh, bool counted);
    /// Releases a held mesh.
    ~MeshHold();
    MeshHold(const MeshHold&) = delete;
    MeshHold& operator=(const MeshHold&) = delete;

    /// The mesh; null when there is none or a linked mesh was destroyed.
    Mesh* Get() const { return m_pLink ? m_pLink->m_pMesh : m_pHeld; }
    operator Mesh*() const { return Get(); }
    Mesh* operator->() const { return Get(); }
    /// The mesh is held by a reference (and a wrapper made from this one should hold it too).
    bool IsCounted() const { return m_pHeld != nullptr; }
    /// Lets go of the mesh.
    void Reset();
    /// Keeps `mesh` in place of the one kept before, as the constructor does.
    void Reset(Mesh* mesh, bool counted);

private:
    Mesh* m_pHeld = nullptr;
    std::shared_ptr<MeshLink> m_pLink;
};

} // namespace svgeom
