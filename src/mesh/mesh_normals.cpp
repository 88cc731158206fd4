// Whole-mesh operations on vertex normals and triangle orientation.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/normal.h"

namespace svgeom {

void Mesh::FlipNormals()
{
    UpdateState(false, true);
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        m_listVtx.GetNext(pos)->FlipNormal();
    }
}

void Mesh::SetAllNormals(double x, double y, double z)
{
    // The loop walks the vertex list, so that is brought up to date first.
    UpdateState(false, true);
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        m_listVtx.GetNext(pos)->SetNormal(0, x, y, z);
    }
}

void Mesh::SwapOrientation()
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        GetNext(pos)->SwapOrientation();
    }
    // Texture rows follow the corner order of their triangles, so they must turn along with them.
    ReverseTextureRows();
    SetModified();
}

void Mesh::SwapSides(bool bUsedNormalsOnly)
{
    SwapOrientation();
    if (!bUsedNormalsOnly) {
        FlipNormals();
        return;
    }
    // Triangles can share a normal. The set lets each be swapped once; a second swap, from a
    // neighbour, would turn it back.
    std::unordered_set<const Normal*> flipped;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const Simplex* s = GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            Normal* n = s->GetNormalRef(i);
            if (n && flipped.insert(n).second) {
                n->Swap();
            }
        }
    }
}

void Mesh::SwapVertices(bool bClone, bool bResetInd)
{
    bool bChanged = false;
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The call stands left of the "or" so that it runs for every triangle; on the right it
        // would be skipped after the first change.
        bChanged = GetNext(pos)->SwapVertexes(bClone, bResetInd, nullptr) || bChanged;
    }
    if (bChanged) {
        // The list may still name vertices that the triangles no longer use, so it is emptied.
        EmptyVertexList();
    }
}

} // namespace svgeom
