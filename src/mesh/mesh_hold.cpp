// What an element wrapper keeps of its mesh.
#include "svgeom/mesh/mesh_hold.h"

#include "svgeom/mesh/mesh.h"

namespace svgeom {

MeshHold::MeshHold(Mesh* mesh, bool counted)
{
    Reset(mesh, counted);
}

void MeshHold::Reset(Mesh* mesh, bool counted)
{
    if (mesh && counted) {
        mesh->AddRef(); // first, in case it is the mesh held now
    }
    Reset();
    if (!mesh) {
        return;
    }
    if (counted) {
        m_pHeld = mesh;
    } else {
        m_pLink = mesh->GetLink();
    }
}

MeshHold::~MeshHold()
{
    Reset();
}

void MeshHold::Reset()
{
    if (m_pHeld) {
        m_pHeld->Release();
    }
    m_pHeld = nullptr;
    m_pLink.reset();
}

} // namespace svgeom
