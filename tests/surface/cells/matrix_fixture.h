#pragma once
/// A lofted surface for the cell-matrix tests: a profile strip of points over a bundle of equal
/// knot intervals, the cell matrix of its patches built as its lofted section builds it, and the
/// triangles of all cells.

#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "surface/patch_fixture.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell_matrix.h"
#include "svgeom/surface/cells/cell_quad.h"

#include <functional>
#include <vector>

namespace svgeom::test {

/// A profile point's Cartesian cross point at each knot.
using KnotPoints = std::vector<C2DPoint>;

class MatrixFixture
{
public:
    /// Makes the cell of a patch; the matrix owns it.
    using CellMaker = std::function<CellQuad*()>;

    /// Points given knot by knot over `intervals` intervals of the given length, joined by lines;
    /// `closed` adds the line from the last point back to the first. `makeCell` makes the cells
    /// (plain quad cells when empty).
    MatrixFixture(const std::vector<KnotPoints>& points, int intervals, double length, bool closed,
                  double sampler = 1.0, int simplexesPerDim = 7, CellMaker makeCell = {})
        : m_sampling(sampler, simplexesPerDim), m_makeCell(std::move(makeCell))
    {
        PrLineStrip::InitClass();
        m_bundle.EnableMorphism(false);
        m_bundle.Init(0.0, length, intervals);
        theState.m_pBase = &m_bundle;
        m_strip.AttachBundle(&m_bundle);
        for (const KnotPoints& knots : points) {
            CPrPoint* p = m_strip.AddPoint(knots.front(), eCoordCartesian, ePrLineLine, false);
            for (int k = 0; k < static_cast<int>(knots.size()); ++k) {
                p->SetCrossAtKnot(k, knots[k].X(), knots[k].Y());
            }
        }
        if (closed) {
            auto* line = new CPrLine;
            line->AttachBundle(&m_bundle);
            m_strip.AddLine(line);
        }
        m_strip.Init(&m_bundle, false);
        Build();
    }
    /// Constant points.
    static std::vector<KnotPoints> Constant(const std::vector<C2DPoint>& points, int intervals)
    {
        std::vector<KnotPoints> out;
        for (const C2DPoint& p : points) {
            out.emplace_back(static_cast<std::size_t>(intervals + 1), p);
        }
        return out;
    }

    ~MatrixFixture() { m_matrix.ClearAll(); }
    MatrixFixture(const MatrixFixture&) = delete;
    MatrixFixture& operator=(const MatrixFixture&) = delete;

    CellMatrix& Matrix() { return m_matrix; }
    PrLineStrip& Strip() { return m_strip; }
    CBundle& Bundle() { return m_bundle; }
    CPrLine* Edge(int i) { return m_strip.GetElement(i); }

    /// Marks everything modified and meshes it.
    void MeshAll()
    {
        m_matrix.SetModifiedFlag(true);
        m_matrix.UpdateMetricAttrib();
    }

    std::vector<TriangleCorners> Triangles(int i, int k) { return TrianglesOf(m_matrix.GetMesh(i, k)); }
    std::vector<TriangleCorners> Triangles()
    {
        std::vector<TriangleCorners> out;
        const SVPair<int> size = m_matrix.GetSize();
        for (int i = 0; i < size.first; ++i) {
            for (int k = 0; k < size.second; ++k) {
                const std::vector<TriangleCorners> cell = Triangles(i, k);
                out.insert(out.end(), cell.begin(), cell.end());
            }
        }
        return out;
    }

private:
    void Build()
    {
        m_matrix.AttachBundle(&m_bundle);
        m_matrix.Create(m_strip);
        const int intervals = m_bundle.GetValidCount() - 1;
        for (int k = 0; k < intervals; ++k) {
            for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
                CPrLine* edge = m_strip.GetNext(pos);
                CellQuad* cell = m_makeCell ? m_makeCell() : new CellQuad;
                cell->SetPatch(edge->GetLnLine(k));
                m_matrix.SetCell(k, edge, cell);
            }
        }
        m_matrix.LinkNeighbourCells();
        m_matrix.CreateTopologicalAttrib();
        m_matrix.UpdateStackIds();
    }

    SamplingScope m_sampling;
    CellMaker m_makeCell;
    CBundle m_bundle;
    PrLineStrip m_strip;
    CellMatrix m_matrix;
};

} // namespace svgeom::test
