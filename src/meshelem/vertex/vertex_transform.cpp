// Moving a vertex with its normals: scales, rotations, frames and mirrors.
#include "svgeom/meshelem/vertex/vertex.h"

#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/sv_scale.h"

#include <utility>

namespace svgeom {

void Vertex::DoScale(const SVScale& s)
{
    s.Scale3D(m_coord);
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i].DoScale(s);
    }
}

void Vertex::Rotate(const Lineal& axis, double angle)
{
    // The normals' tips must be built from the position before the turn, so it is saved first.
    const SMat old = m_coord;
    axis.RotatePoint(m_coord, angle);
    for (int i = 0; i < m_wRank; ++i) {
        SMat tip = old + m_pNormals[i].GetVector();
        axis.RotatePoint(tip, angle);
        // Subtracting the turned position leaves a pure direction, wherever the axis lies. For a
        // quarter turn about z, vertex and normal both (1, 0, 0), the tip goes from (2, 0, 0) to
        // (0, 2, 0), and less (0, 1, 0) the normal is (0, 1, 0).
        m_pNormals[i].Set(tip - m_coord);
    }
}

void Vertex::ToGlobal(const MFrame* f)
{
    ToGlobalNoNorm(f);
    ToGlobalNorm(f);
}

void Vertex::ToGlobalNoNorm(const MFrame* f)
{
    if (f) {
        f->ToGlobal(m_coord);
    }
}

void Vertex::ToGlobalNorm(const MFrame* f)
{
    for (int i = 0; f && i < m_wRank; ++i) {
        SMat n = m_pNormals[i].GetVector();
        // Normals are directions, so they take the vector transform, which leaves out the frame's
        // origin.
        f->ToGlobalVector(n);
        m_pNormals[i].Set(n);
    }
}

void Vertex::ToLocal(const MFrame* f)
{
    if (!f) {
        return;
    }
    f->ToLocal(m_coord);
    for (int i = 0; i < m_wRank; ++i) {
        SMat n = m_pNormals[i].GetVector();
        f->ToLocalVector(n);
        m_pNormals[i].Set(n);
    }
}

void Vertex::SwapFrameOrientation(const Plane* p)
{
    // Without a plane the mirror is z = 0: (1, 2, 3) becomes (1, 2, -3) and a normal z becomes -z.
    if (!p) {
        m_coord[2] = -m_coord[2];
        for (int i = 0; i < m_wRank; ++i) {
            m_pNormals[i][2] = -m_pNormals[i][2];
        }
        return;
    }
    p->Mirror(m_coord);
    for (int i = 0; i < m_wRank; ++i) {
        SMat n = m_pNormals[i].GetVector();
        p->MirrorVector(n);
        m_pNormals[i].Set(n);
    }
}

// Both indexes must be from 0 to 2. The normals swap the same axes, so they keep their direction
// relative to the mirrored shape.
void Vertex::SwapCoords(int i, int j)
{
    std::swap(m_coord[i], m_coord[j]);
    for (int k = 0; k < m_wRank; ++k) {
        m_pNormals[k].SwapCoords(i, j);
    }
}

} // namespace svgeom
