/*
 * Marks where the triangles added in a modification bracket begin in the mesh's list, and picks
 * the method for their normals by estimated cost.
 */
#include "svgeom/mesh/mesh_mods_record.h"

#include "svgeom/mesh/mesh.h"

namespace svgeom {

POSITION MeshModsRecord::GetFirstNew() const
{
    if (!m_posLast) {
        return m_pMesh->GetHeadPosition();
    }
    POSITION pos = m_posLast;
    m_pMesh->GetNext(pos);
    return pos;
}

void MeshModsRecord::LowerAngle(double a)
{
    if (a > -kAngleTolerance && a < m_dAngle) {
        m_dAngle = a;
    }
}

void MeshModsRecord::OnRemoving(POSITION pos)
{
    // Removing the marked triangle moves the mark back one. At the head it becomes null, which
    // GetFirstNew reads as the whole list being new.
    if (pos == m_posLast) {
        m_pMesh->GetPrev(m_posLast);
    }
}

LONG MeshModsRecord::ChooseAutoMode(DWORD ticks, DWORD count, DWORD vertices, const std::array<DWORD, 2>& limits)
{
    if (count == 0) {
        return IMeshMods::eModeCrease;
    }
    // Ticks 10, vertices 300 and count 2 give 1500; with limits 1000 and 5000 that selects crease
    // mode.
    const DWORD cost = static_cast<DWORD>(ticks * vertices) / count;
    if (cost < limits[0]) {
        return IMeshMods::eModeModule;
    }
    return cost < limits[1] ? IMeshMods::eModeCrease : IMeshMods::eModeFast;
}

} // namespace svgeom
