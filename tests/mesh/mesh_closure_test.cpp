// The closure test of a solid's mesh: welded corners, every edge matched by its reverse.

#include "mesh_fixture.h"

#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>

namespace svgeom::test {
namespace {

/// The unit cube scaled by `scale` and moved by `offset`, each triangle on vertices of its own
/// when `ownVertices` (so that only welding joins them), with triangle `flip` reversed and triangle
/// `skip` left out (−1 for none).
void AddCubeTriangles(Mesh& mesh, double scale, double offset, bool ownVertices, int flip = -1, int skip = -1)
{
    std::array<Vertex*, 8> shared{};
    auto vertex = [&](int corner) {
        Vertex*& v = shared[static_cast<std::size_t>(corner)];
        if (ownVertices || !v) {
            Vertex* made = mesh.CreateTempVertex();
            const SMat p = CubeCorner(corner);
            made->SetPoint(SMat(offset + scale * p[0], offset + scale * p[1], offset + scale * p[2]));
            if (ownVertices) {
                return made;
            }
            v = made;
        }
        return v;
    };
    for (int t = 0; t < static_cast<int>(kCubeTriangles.size()); ++t) {
        if (t == skip) {
            continue;
        }
        const auto& c = kCubeTriangles[static_cast<std::size_t>(t)];
        if (t == flip) {
            mesh.AddTriangle(vertex(c[0]), vertex(c[2]), vertex(c[1]));
        } else {
            mesh.AddTriangle(vertex(c[0]), vertex(c[1]), vertex(c[2]));
        }
    }
}

/// The first corner of the mesh's first triangle.
Vertex* FirstCorner(Mesh& mesh)
{
    POSITION pos = mesh.GetHeadPosition();
    return mesh.GetNext(pos)->GetVtx(0);
}

TEST(MeshClosure, AClosedCubeHasNoOpenEdgeAtAnySizeOrPlace)
{
    for (const double scale : {1e-6, 1.0, 1e6}) {
        for (const double offset : {0.0, 1e6}) {
            for (const bool own : {false, true}) {
                SCOPED_TRACE(std::to_string(scale) + " at " + std::to_string(offset) + (own ? " welded" : ""));
                Mesh mesh;
                AddCubeTriangles(mesh, scale, offset, own);
                EXPECT_EQ(CountOpenEdges(mesh), 0u);
            }
        }
    }
    Mesh empty;
    EXPECT_EQ(CountOpenEdges(empty), 0u);
}

TEST(MeshClosure, HolesAndFlippedTrianglesAreCounted)
{
    Mesh holed;
    AddCubeTriangles(holed, 1.0, 0.0, false, -1, 0);
    EXPECT_EQ(CountOpenEdges(holed), 3u);
    // A reversed triangle runs its three edges the same way as its neighbours.
    Mesh flipped;
    AddCubeTriangles(flipped, 1.0, 0.0, false, 0);
    EXPECT_EQ(CountOpenEdges(flipped), 6u);
    // Corners a thousandth of the cube apart are distinct points.
    Mesh gap;
    AddCubeTriangles(gap, 1.0, 0.0, true);
    FirstCorner(gap)->SetPoint(SMat(1e-3, 0, 0));
    EXPECT_GT(CountOpenEdges(gap), 0u);
}

TEST(MeshClosure, ATriangleWithTwoCornersAtOnePointBoundsNothing)
{
    // A sliver along an edge of the cube, its third corner on the edge's end: a band of no width,
    // as a profile with a repeated point revolves into. Its edges used to count the cube's edge twice.
    Mesh mesh;
    AddCubeTriangles(mesh, 1.0, 0.0, false);
    POSITION pos = mesh.GetHeadPosition();
    const Simplex* first = mesh.GetNext(pos);
    Vertex* copy = mesh.CreateTempVertex();
    copy->SetPoint(first->GetVtx(1)->GetPoint());
    mesh.AddTriangle(first->GetVtx(0), first->GetVtx(1), copy);
    EXPECT_EQ(CountOpenEdges(mesh), 0u);
}

/// Moves every corner of `mesh` towards the plane through the unit cube's centre across the unit
/// direction `d`, so that its width along d becomes `width`.
void Squash(Mesh& mesh, const std::array<double, 3>& d, double width)
{
    std::set<Vertex*> corners;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* t = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            corners.insert(t->GetVtx(i));
        }
    }
    // The cube's width along d is the sum of the magnitudes of d's components.
    const double keep = width / (std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]));
    for (Vertex* v : corners) {
        const SMat p = v->GetPoint();
        const double along = (p[0] - 0.5) * d[0] + (p[1] - 0.5) * d[1] + (p[2] - 0.5) * d[2];
        const double move = (keep - 1.0) * along;
        v->SetPoint(SMat(p[0] + move * d[0], p[1] + move * d[1], p[2] + move * d[2]));
    }
}

/// The unit direction of (x, y, z).
std::array<double, 3> Direction(double x, double y, double z)
{
    const double n = std::sqrt(x * x + y * y + z * z);
    return {x / n, y / n, z / n};
}

TEST(MeshClosure, AMeshFlatterThanTheWeldInAnyDirectionBoundsNothing)
{
    // A cube squashed to 1e-13 of its side: its two sides weld onto each other, which left no edge
    // open, so that a cone of almost no height passed as a solid; squashed across a direction that
    // is no axis, it passed whatever its thickness. 1e-9 is well beyond the weld and still bounds.
    const double kTurn = std::numbers::pi / 6;
    const std::array<double, 3> directions[] = {
        {0, 0, 1},
        Direction(1, 1, 0),
        Direction(1, 1, 1),
        // The z axis turned 30 degrees about x, then about y.
        {std::sin(kTurn) * std::cos(kTurn), -std::sin(kTurn), std::cos(kTurn) * std::cos(kTurn)},
        Direction(0.2, -0.7, 0.05),
    };
    for (const auto& d : directions) {
        for (const bool own : {false, true}) {
            SCOPED_TRACE(std::to_string(d[0]) + " " + std::to_string(d[1]) + " " + std::to_string(d[2]) +
                         (own ? " welded" : ""));
            Mesh flat;
            AddCubeTriangles(flat, 1.0, 0.0, own);
            Squash(flat, d, 1e-13);
            EXPECT_EQ(CountOpenEdges(flat), 3 * kCubeTriangles.size());
            Mesh thin;
            AddCubeTriangles(thin, 1.0, 0.0, own);
            Squash(thin, d, 1e-9);
            EXPECT_EQ(CountOpenEdges(thin), 0u);
        }
    }
}

TEST(MeshClosure, ACornerThatIsNotFiniteOpensEveryEdge)
{
    Mesh mesh;
    AddCubeTriangles(mesh, 1.0, 0.0, true);
    FirstCorner(mesh)->SetPoint(SMat(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_EQ(CountOpenEdges(mesh), 3 * kCubeTriangles.size());
}

} // namespace
} // namespace svgeom::test
