// A revolved profile element's band of triangles.
//
// Each segment between two consecutive samples is a ring of S quads split into two triangles
// each; a segment that reaches the axis from one side is a fan of S triangles, and one that lies on
// the axis at both ends makes nothing. On a full circle the rings close (slice S − 1 joins slice
// 0); a partial range has S + 1 slices and its rings end at the range's end angle.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <cmath>

namespace svgeom {

namespace {

bool RingOnAxis(const Vertex* v, double tolerance)
{
    const SMat& p = v->GetPoint();
    return std::hypot(p[0], p[1]) < tolerance;
}

} // namespace

Vertex* StackSOR::NewVertex(Mesh& mesh, int i, int j, bool& onAxis) const
{
    Vertex* v = mesh.CreateTempVertex();
    mesh.m_listVtxCreated.AddTail(v);
    onAxis = GetVtx(i, j, false, v);
    return v;
}

void StackSOR::FillRing(Mesh& mesh, int i, Vertex** ring) const
{
    bool onAxis = false;
    for (int j = 1; j < GetRingSize(); ++j) {
        ring[j] = NewVertex(mesh, i, j, onAxis);
    }
}

void StackSOR::AddTriangle(Mesh& mesh, Vertex* a, Vertex* b, Vertex* c, std::array<unsigned char, 3> normals) const
{
    auto* s = new Simplex(a, b, c, normals[0], normals[1], normals[2]);
    mesh.m_listSimplexCreated.AddTail(s);
    mesh.AddTail(s);
}

void StackSOR::MergeMesh(Mesh& mesh, Vertex** first, Vertex** prev, Vertex** cur, ETri kind)
{
    if (m_nSlices <= 0 || !m_pTable || !prev || !cur) {
        return;
    }
    if (kind == kMergeClosing && !first) {
        // Without the strip's first ring there is nothing to close onto: a ring of its own.
        kind = kMergeInner;
    }
    bool prevOnAxis = false;
    if (kind == kMergeFirst) {
        prev[0] = NewVertex(mesh, 0, 0, prevOnAxis);
        if (!prevOnAxis) {
            FillRing(mesh, 0, prev);
        }
    } else {
        prevOnAxis = RingOnAxis(prev[0], m_dAxisTolerance);
    }
    for (int i = 0; i <= m_nInterior; ++i) {
        MergeSegment(mesh, i, first, prev, cur, kind, prevOnAxis);
    }
}

void StackSOR::MergeSegment(Mesh& mesh, int i, Vertex** first, Vertex** prev, Vertex** cur, ETri kind, bool& prevOnAxis)
{
    const int slices = m_nSlices;
    const int ringSize = GetRingSize();
    const bool closing = kind == kMergeClosing && i == m_nInterior;
    Vertex** ring = closing ? first : cur;
    bool curOnAxis = false;
    if (closing) {
        curOnAxis = RingOnAxis(first[0], m_dAxisTolerance);
    } else {
        cur[0] = NewVertex(mesh, i + 1, 0, curOnAxis);
    }
    if (!curOnAxis && !closing) {
        FillRing(mesh, i + 1, cur);
    }
    const bool creaseStart = i == 0 && IsCreaseAt(m_pP);
    const unsigned char startNormal = creaseStart ? 1 : 0;
    for (int j = 0; j < slices; ++j) {
        const int j1 = j + 1 < ringSize ? j + 1 : 0;
        const unsigned char jNormal = GetAxisNormalOf(j);
        if (curOnAxis) {
            if (!prevOnAxis) {
                AddTriangle(mesh, prev[j1], prev[j], ring[0], {startNormal, startNormal, jNormal});
            }
            continue;
        }
        if (prevOnAxis) {
            AddTriangle(mesh, prev[0], ring[j], ring[j1], {jNormal, 0, 0});
            continue;
        }
        AddTriangle(mesh, prev[j], ring[j1], prev[j1], {startNormal, 0, startNormal});
        AddTriangle(mesh, prev[j], ring[j], ring[j1], {startNormal, 0, 0});
    }
    if (kind == kMergeFirst && i == 0 && first) {
        for (int j = 0; j < ringSize; ++j) {
            first[j] = prevOnAxis ? prev[0] : prev[j];
        }
    }
    prevOnAxis = curOnAxis;
    prev[0] = ring[0];
    if (!curOnAxis) {
        for (int j = 1; j < ringSize; ++j) {
            prev[j] = ring[j];
        }
    }
}

} // namespace svgeom
