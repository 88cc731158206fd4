#pragma once
/// What the cell tests share: a grid of square cells in the plane z = 0, each counter-clockwise
/// about +z, whose neighbours share their edges and corner vertices.

#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell.h"
#include "svgeom/surface/cells/cell1d.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace svgeom::test {

class CellGrid
{
public:
    /// nx by ny unit cells; cell (i, j) has corners (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1).
    CellGrid(int nx, int ny) : m_nx(nx)
    {
        for (int j = 0; j <= ny; ++j) {
            for (int i = 0; i <= nx; ++i) {
                m_vertices[{i, j}] = new Vertex(i, j, 0.0);
            }
        }
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                m_cells.push_back(MakeCell(i, j));
            }
        }
        // The cells hold the vertices now.
        for (auto& [key, v] : m_vertices) {
            v->Release();
        }
    }

    Cell& At(int i, int j) { return *m_cells[j * m_nx + i]; }

private:
    using Key = std::pair<int, int>;

    std::unique_ptr<Cell> MakeCell(int i, int j)
    {
        auto cell = std::make_unique<Cell>(4);
        const Key corners[4] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
        for (int c = 0; c < 4; ++c) {
            cell->SetVertex(c, m_vertices[corners[c]], false);
            cell->SetCornerNormalIndex(c, 0);
        }
        for (int c = 0; c < 4; ++c) {
            const Key a = corners[c];
            const Key b = corners[(c + 1) % 4];
            if (auto found = m_edges.find({b, a}); found != m_edges.end()) {
                cell->Join(c, found->second);
                continue;
            }
            auto* e = new Cell1D;
            e->SetEndVertex(0, m_vertices[a]);
            e->SetEndVertex(1, m_vertices[b]);
            e->GetLengthLinear(true);
            e->JoinCell(cell.get());
            cell->SetSide(c, e, false);
            m_edges[{a, b}] = e;
        }
        return cell;
    }

    int m_nx;
    std::map<Key, Vertex*> m_vertices;
    std::map<std::pair<Key, Key>, Cell1D*> m_edges;
    std::vector<std::unique_ptr<Cell>> m_cells;
};

} // namespace svgeom::test
