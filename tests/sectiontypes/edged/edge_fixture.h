#pragma once
// Edges built by hand for the edge and surface-section tests: polylines whose pieces share their
// end vertices, and a small surface section whose only edge is such a polyline.

#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/edged/section2d.h"
#include "svgeom/surface/cells/cell1d.h"

#include <deque>
#include <vector>

namespace svgeom::test {

/// The end vertices of hand-made lines; they outlive the edges built on them.
class VertexPool
{
public:
    Vertex* Add(const SMat& p) { return &m_vertices.emplace_back(p); }

private:
    std::deque<Vertex> m_vertices;
};

/// A line from `from` to `to` with `inner` evenly spaced inner points; the caller holds its one
/// reference.
inline Cell1D* MakeLine(Vertex* from, Vertex* to, int inner)
{
    auto* line = new Cell1D(inner);
    line->SetEndVertex(0, from);
    line->SetEndVertex(1, to);
    for (int k = 0; k < inner; ++k) {
        const double t = static_cast<double>(k + 1) / (inner + 1);
        line->GetVertex(k)->SetPoint(from->GetPoint() * (1.0 - t) + to->GetPoint() * t);
    }
    return line;
}

/// Fills `edge` with one piece per corner step of `corners`, each with `inner` inner points; a
/// closed polyline ends on its first vertex object.
inline void BuildPolyline(CEdge& edge, VertexPool& pool, const std::vector<SMat>& corners, int inner, bool closed)
{
    std::vector<Vertex*> ends;
    for (const SMat& corner : corners) {
        ends.push_back(pool.Add(corner));
    }
    if (closed) {
        ends.push_back(ends.front());
    }
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        Cell1D* line = MakeLine(ends[i], ends[i + 1], inner);
        edge.AddCellOnCell1D(line);
        line->Release();
    }
}

/// The corners of the square of side `side` in the plane z = `z`, counter-clockwise from the origin.
inline std::vector<SMat> Square(double side, double z)
{
    return {SMat(0.0, 0.0, z), SMat(side, 0.0, z), SMat(side, side, z), SMat(0.0, side, z)};
}

/// A surface section whose one edge is a closed square; it records the blends asked of it.
class SquareSection : public Section2D
{
public:
    explicit SquareSection(double z = 0.0, double side = 10.0) : m_dZ(z), m_dSide(side) {}

    int GetEdgeCount() override { return m_edges.GetSize(); }
    bool IsFreeEdge(int i) const override { return m_bFree && Section2D::IsFreeEdge(i); }
    void CreateEdge() override
    {
        ++m_nCreated;
        if (!m_bBuilds) {
            return;
        }
        m_edges.SetSize(1);
        CEdge& edge = *m_edges.GetAt(0);
        edge.Clear();
        BuildPolyline(edge, m_pool, Square(m_dSide, m_dZ), /*inner=*/1, /*closed=*/true);
    }
    void BlendTo(CEdge* edge, int i) override
    {
        m_blendTarget = edge;
        m_nBlendIndex = i;
    }
    using Section2D::BlendTo;
    using Section2D::SerializeEdges;
    using Section2D::UpdateMesh;
    void UpdateMesh(EAspect /*aspect*/) override { ++m_nMeshUpdates; }
    void MarkInitialised() { m_bInitDone = true; }

    bool m_bBuilds = true;
    bool m_bFree = true;
    int m_nCreated = 0;
    int m_nMeshUpdates = 0;
    CEdge* m_blendTarget = nullptr;
    int m_nBlendIndex = kNoEdge;

private:
    double m_dZ;
    double m_dSide;
    VertexPool m_pool;
};

} // namespace svgeom::test
