// The welding builder and its grid.

#include "mesh/mesh_fixture.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_ex_vtx.h"

#include <gtest/gtest.h>

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace svgeom::test {
namespace {

/// A unit length along x and nearly nothing across, so that its diagonal, which the grid's cell
/// size is taken from, is its length: the cells along x are the grid's divisions.
Box Rod()
{
    Box box;
    box.SetRange(0, 0.0, 1.0);
    box.SetRange(1, 0.0, 1e-9);
    box.SetRange(2, 0.0, 1e-9);
    return box;
}

int Divisions(unsigned long count)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    welder.SetupGrid(Rod(), count);
    return welder.GetGrid()->GetDim(0);
}

TEST(MeshExVtx, GridDivisionsAreTheTruncatedCubeRoot)
{
    const std::pair<unsigned long, int> cases[] = {{0, 1}, {1, 1}, {8, 1}, {27, 2}, {64, 3}, {1000, 9}};
    for (const auto& [count, divisions] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(Divisions(count), divisions);
    }
}

TEST(MeshExVtx, CornersWeldWithinTheirCell)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    welder.SetupGrid(Rod(), 1000); // nine cells of 1/9
    const float a[3] = {0.3F, 0.0F, 0.0F};
    const float near[3] = {0.3000001F, 0.0F, 0.0F};
    Vertex* v = welder.AddVertex(a, 1e-6);
    EXPECT_EQ(welder.AddVertex(near, 1e-6), v);
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 1);
    // The same distance across the cell boundary at 2/9 gives two vertices.
    const float below[3] = {0.2222221F, 0.0F, 0.0F};
    const float above[3] = {0.2222223F, 0.0F, 0.0F};
    EXPECT_NE(welder.AddVertex(below, 1e-6), welder.AddVertex(above, 1e-6));
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 3);
}

TEST(MeshExVtx, WithoutAGridTheWholeListIsSearched)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    const float a[3] = {0.25F, 0.0F, 0.0F};
    Vertex* v = welder.AddVertex(a, 1e-3);
    const float b[3] = {0.2505F, 0.0F, 0.0F};
    EXPECT_EQ(welder.AddVertex(b, 1e-3), v);
    MeshExVtx none;
    EXPECT_EQ(none.AddVertex(a, 1e-3), nullptr);
}

TEST(LocalBoxVtx, TheFirstVertexAddedWithinTheToleranceIsFound)
{
    // Two vertices 1.8e-3 apart, both within 1e-3 of a point between them: whichever was added
    // first answers, whatever their order along x.
    Vertex low(0.5, 0.2, 0.1);
    Vertex high(0.5018, 0.2, 0.1);
    const double between[3] = {0.5009, 0.2, 0.1};
    for (const bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst);
        LocalBoxVtx cell;
        Vertex* first = lowFirst ? &low : &high;
        Vertex* second = lowFirst ? &high : &low;
        cell.Add(first);
        cell.Add(second);
        EXPECT_EQ(cell.FindVertex(between, 1e-3), first);
        EXPECT_EQ(cell.FindVertex(low.GetPoint().GetBuffer(), 1e-3), &low);
        cell.Remove(first);
        EXPECT_EQ(cell.FindVertex(between, 1e-3), second);
        cell.Remove(second);
        EXPECT_TRUE(cell.IsEmpty());
    }
}

TEST(LocalBoxVtx, OnlyTheOtherAxesTellVerticesOfOneXApart)
{
    Vertex a(0.5, 0.0, 0.0);
    Vertex b(0.5, 1.0, 0.0);
    Vertex c(0.5, 1.0, 1.0);
    Vertex undefined(std::nan(""), 1.0, 1.0);
    LocalBoxVtx cell;
    for (Vertex* v : {&undefined, &c, &b, &a}) {
        cell.Add(v);
    }
    const double nearB[3] = {0.5, 1.0, 1e-4};
    EXPECT_EQ(cell.FindVertex(nearB, 1e-3), &b);
    EXPECT_EQ(cell.FindVertex(nearB, 0.0), nullptr);
    const double nowhere[3] = {std::nan(""), 1.0, 1.0};
    EXPECT_EQ(cell.FindVertex(nowhere, 1e-3), nullptr);
}

TEST(LocalBoxVtx, TheDistanceDecidesForPointsNearOnEveryAxis)
{
    // Offsets from the vertex in units of the tolerance: near along each axis, but only those whose
    // distance is below it are found.
    struct Case
    {
        double dx, dy, dz;
        bool found;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0, true},     {0.49, 0.49, 0.49, true}, {0.5, 0.5, 0.5, true},   {0.57, 0.57, 0.57, true},
        {0.58, 0.58, 0.58, false}, {0.9, 0.9, 0.0, false},   {0.7, 0.7, 0.0, true},   {0.99, 0.0, 0.0, true},
        {0.6, -0.6, 0.6, false},   {-0.3, 0.9, -0.3, true},  {0.0, 0.0, -1.0, false},
    };
    constexpr double kTol = 1e-3;
    Vertex v(0.5, 0.25, 0.125);
    LocalBoxVtx cell;
    cell.Add(&v);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz);
        const double p[3] = {0.5 + c.dx * kTol, 0.25 + c.dy * kTol, 0.125 + c.dz * kTol};
        EXPECT_EQ(cell.FindVertex(p, kTol) == &v, c.found);
        EXPECT_EQ(v.GetPoint().Dist(SMat(p[0], p[1], p[2])) < kTol, c.found);
    }
}

/// What a corner welds to by the rule alone: the first vertex made in its grid cell, at the
/// position it was made at, strictly nearer than the tolerance; every cell searched in full.
class ReferenceWeld
{
public:
    explicit ReferenceWeld(const LocalGrid3D<LocalBoxVtx>& grid) : m_grid(grid) {}

    /// The vertex that the corner at p welds to, or null for a new one.
    Vertex* Find(const float* p, double tol) const
    {
        const auto cell = m_made.find(CellOf(p));
        if (cell == m_made.end() || !(tol > 0.0)) {
            return nullptr;
        }
        for (const auto& [at, v] : cell->second) {
            if (at.Dist(SMat(p[0], p[1], p[2])) < tol) {
                return v;
            }
        }
        return nullptr;
    }
    void Made(const float* p, Vertex* v) { m_made[CellOf(p)].emplace_back(SMat(p[0], p[1], p[2]), v); }
    /// Takes the k-th made vertex, counted over the cells in their order, out of its cell; answers it
    /// and writes where it was made to p.
    Vertex* Remove(std::size_t k, float* p)
    {
        for (auto& [cell, made] : m_made) {
            if (k < made.size()) {
                const auto at = made.begin() + static_cast<std::ptrdiff_t>(k);
                Vertex* v = at->second;
                for (int a = 0; a < 3; ++a) {
                    p[a] = static_cast<float>(at->first[a]);
                }
                made.erase(at);
                return v;
            }
            k -= made.size();
        }
        return nullptr;
    }

private:
    long CellOf(const float* p) const
    {
        const double at[3] = {p[0], p[1], p[2]};
        N3 n;
        m_grid.GetCellIndex(n, at);
        return (static_cast<long>(n[2]) * m_grid.GetDim(0) + n[0]) * m_grid.GetDim(1) + n[1];
    }

    const LocalGrid3D<LocalBoxVtx>& m_grid;
    std::map<long, std::vector<std::pair<SMat, Vertex*>>> m_made;
};

TEST(MeshExVtx, RepeatedCornersWeldAsASearchOfTheirCellWould)
{
    // Corners drawn from a few hundred points, each coming back exactly or jittered, with
    // tolerances that shrink and grow, so that a corner that made a vertex with one tolerance is
    // asked again with a larger one that reaches an older vertex. Now and then a vertex made
    // earlier is taken out of its cell, after which the cell's later vertices answer in its place.
    Box box;
    for (int a = 0; a < 3; ++a) {
        box.SetRange(a, 0.0, 1.0);
    }
    Mesh mesh;
    MeshExVtx welder(&mesh);
    welder.SetupGrid(box, 64);
    ReferenceWeld reference(*welder.GetGrid());
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0F, 1.0F);
    std::vector<std::array<float, 3>> points(300);
    for (auto& q : points) {
        q = {unit(random), unit(random), unit(random)};
    }
    const double tolerances[] = {1e-2, 3e-2, 1e-3, 0.0, 8e-2};
    std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
    std::normal_distribution<float> jitter(0.0F, 1e-2F);
    int welded = 0;
    std::size_t made = 0;
    for (int i = 0; i < 20000; ++i) {
        if (i % 97 == 96 && made > 0) {
            float at[3];
            Vertex* gone = reference.Remove(std::uniform_int_distribution<std::size_t>(0, made - 1)(random), at);
            LocalBoxVtx* cell = nullptr;
            welder.FindVertex(at, 1e-2, &cell);
            ASSERT_NE(cell, nullptr);
            cell->Remove(gone);
            --made;
        }
        std::array<float, 3> q = points[pick(random)];
        if (i % 3 == 0) {
            for (float& c : q) {
                c += jitter(random);
            }
        }
        const double tol = tolerances[(i / 500) % std::size(tolerances)];
        Vertex* expected = reference.Find(q.data(), tol);
        Vertex* v = welder.AddVertex(q.data(), tol);
        ASSERT_NE(v, nullptr);
        if (expected) {
            ASSERT_EQ(v, expected) << "corner " << i;
            ++welded;
        } else {
            reference.Made(q.data(), v);
            ++made;
        }
    }
    EXPECT_GT(welded, 10000);
    EXPECT_LT(mesh.m_listVtx.GetCount(), 10000);
}

TEST(MeshExVtx, ACornerComingBackIsSearchedAgainWhenItsAnswerMayHaveChanged)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    welder.SetupGrid(Rod(), 1); // one cell
    const float a[3] = {0.5F, 0.0F, 0.0F};
    const float b[3] = {0.5015F, 0.0F, 0.0F};
    Vertex* va = welder.AddVertex(a, 1e-3);
    Vertex* vb = welder.AddVertex(b, 1e-3);
    ASSERT_NE(va, vb);
    EXPECT_EQ(welder.AddVertex(b, 1e-3), vb);
    EXPECT_EQ(welder.AddVertex(b, 1e-4), vb);
    // A larger tolerance reaches the older vertex, which comes first.
    EXPECT_EQ(welder.AddVertex(b, 2e-3), va);
    EXPECT_EQ(welder.AddVertex(b, 1e-3), vb);

    // A corner without a finite position is near nothing, not even itself.
    const float nowhere[3] = {std::numeric_limits<float>::quiet_NaN(), 0.0F, 0.0F};
    const float far[3] = {std::numeric_limits<float>::infinity(), 0.0F, 0.0F};
    for (const float* p : {nowhere, far}) {
        EXPECT_NE(welder.AddVertex(p, 1e-3), welder.AddVertex(p, 1e-3));
    }

    // A vertex taken out of its cell is not found there again.
    LocalBoxVtx* cell = nullptr;
    EXPECT_EQ(welder.FindVertex(b, 1e-3, &cell), vb);
    ASSERT_NE(cell, nullptr);
    cell->Remove(vb);
    EXPECT_EQ(welder.FindVertex(b, 1e-3, &cell), nullptr);
    Vertex* again = welder.AddVertex(b, 1e-3);
    EXPECT_NE(again, vb);
}

TEST(MeshExVtx, AGridSetUpAgainOverAnotherBoxSearchesItsOwnCells)
{
    // Nine cells along x; the same count over a box shifted by a cell keeps the cells and what
    // they hold, but a corner now belongs to its neighbour cell.
    Mesh mesh;
    MeshExVtx welder(&mesh);
    welder.SetupGrid(Rod(), 1000);
    const float p[3] = {0.5F, 0.0F, 0.0F};
    Vertex* v = welder.AddVertex(p, 1e-6);
    Box shifted = Rod();
    shifted.SetRange(0, 1.0 / 9.0, 1.0 + 1.0 / 9.0);
    welder.SetupGrid(shifted, 1000);
    ASSERT_EQ(welder.GetGrid()->GetDim(0), 9);
    Vertex* w = welder.AddVertex(p, 1e-6);
    EXPECT_NE(w, v);
    EXPECT_EQ(welder.AddVertex(p, 1e-6), w);
    welder.SetupGrid(Rod(), 1000);
    EXPECT_EQ(welder.AddVertex(p, 1e-6), v);
}

TEST(MeshExVtx, WeldedVerticesAreListedOnceInTheMesh)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    welder.SetupGrid(Rod(), 1000);
    const float p[3][3] = {{0.1F, 0.0F, 0.0F}, {0.5F, 0.0F, 0.0F}, {0.9F, 0.0F, 0.0F}};
    Vertex* v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = welder.AddVertex(p[i], 1e-6);
        EXPECT_EQ(welder.AddVertex(p[i], 1e-6), v[i]);
    }
    ASSERT_EQ(mesh.m_listVtx.GetCount(), 3);
    EXPECT_EQ(mesh.m_listVtx.GetHead(), v[0]);
    EXPECT_EQ(mesh.m_listVtx.GetTail(), v[2]);
    EXPECT_NE(mesh.m_listVtx.FindPosition(v[1]), nullptr);
    EXPECT_EQ(mesh.m_listVtx.AddVertex(v[1]), nullptr);
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 3);
}

TEST(MeshExVtx, TrianglesGiveEachCornerANormalOfItsOwn)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    const float p[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vertex* v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = welder.AddVertex(p[i], 1e-6);
    }
    float n[3] = {0, 0, 0};
    Simplex* first = welder.AddTriangle(v[0], v[2], v[1], n);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(n[2], -1.0F); // the face normal, written back
    float side[3] = {0, -2, 0};
    welder.AddTriangle(v[0], v[1], v[3], side);
    float back[3] = {-1, 0, 0};
    Simplex* third = welder.AddTriangle(v[0], v[3], v[2], back);
    EXPECT_EQ(v[0]->GetRank(), 3);
    EXPECT_EQ(third->GetNormalIndex(0), 2);
    SMat normal;
    v[0]->GetNormal(1, normal);
    EXPECT_EQ(normal.Dist(SMat(0, -1, 0)), 0.0); // normalised
    float zero[3] = {0, 0, 0};
    const float line[3] = {2, 0, 0};
    EXPECT_EQ(welder.AddTriangle(v[0], v[1], welder.AddVertex(line, 1e-6), zero), nullptr);
    EXPECT_EQ(welder.AddTriangle(v[0], v[1], v[2], nullptr), nullptr);
    EXPECT_EQ(mesh.GetCount(), 3);
}

// A triangle that the weld collapsed, one with a missing corner, or one without a mesh to go to is
// not made; no vertex gets a normal for it.
TEST(MeshExVtx, TrianglesWithoutThreeVerticesOrAMeshAreRefused)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    const float p[3][3] = {{0, 0, 0}, {1, 0, 0}, {1e-7F, 0, 0}};
    Vertex* v0 = welder.AddVertex(p[0], 1e-6);
    Vertex* v1 = welder.AddVertex(p[1], 1e-6);
    ASSERT_EQ(welder.AddVertex(p[2], 1e-6), v0); // welded
    float n[3] = {0, 0, 1};
    EXPECT_EQ(welder.AddTriangle(v0, v1, v0, n), nullptr);
    EXPECT_EQ(welder.AddTriangle(v0, v1, nullptr, n), nullptr);
    EXPECT_EQ(mesh.GetCount(), 0);
    EXPECT_EQ(v0->GetRank(), 0);
    MeshExVtx none;
    Vertex a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    EXPECT_EQ(none.AddTriangle(&a, &b, &c, n), nullptr);
    EXPECT_EQ(a.GetRank(), 0);
}

TEST(MeshExVtx, PastTheLastByteIndexTheNearestNormalIsReused)
{
    Mesh mesh;
    MeshExVtx welder(&mesh);
    const float p[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    Vertex* v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = welder.AddVertex(p[i], 1e-6);
    }
    for (int k = 0; k < MeshExVtx::kMaxNormals; ++k) {
        const double a = 0.01 * k;
        v[0]->AddNormal(SMat(std::cos(a), std::sin(a), 0));
    }
    float n[3] = {static_cast<float>(std::cos(0.5)), static_cast<float>(std::sin(0.5)), 0};
    const Simplex* s = welder.AddTriangle(v[0], v[1], v[2], n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(v[0]->GetRank(), MeshExVtx::kMaxNormals);
    EXPECT_EQ(s->GetNormalIndex(0), 50);
    EXPECT_EQ(s->GetNormalIndex(1), 0);
}

TEST(Tens3, SmallerSizesKeepTheCellsAndNextEnds)
{
    LocalGrid3D<LocalBoxVtx> grid;
    ASSERT_TRUE(grid.SetSize(2, 3, 4));
    EXPECT_FALSE(grid.SetSize(2, 3, 4));
    Vertex marker;
    grid.GetAt(1, 1, 1).Add(&marker);
    const LocalBoxVtx* cells = &grid.GetAt(0, 0, 0);
    ASSERT_TRUE(grid.SetSize(2, 2, 2));
    EXPECT_EQ(&grid.GetAt(0, 0, 0), cells);
    N3 n(1, 1, 1);
    EXPECT_FALSE(grid.Next(n));
    n = N3(1, 0, 0);
    ASSERT_TRUE(grid.Next(n));
    EXPECT_EQ(n, N3(0, 1, 0));
    EXPECT_EQ(grid.GetDim(3), -1);
}

/// An archive that holds three dimensions and then `elements` ints.
std::vector<BYTE> GridArchive(std::int32_t d0, std::int32_t d1, std::int32_t d2, int elements)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << d0 << d1 << d2;
        for (int i = 0; i < elements; ++i) {
            ar << std::int32_t{i + 7};
        }
        ar.Close();
    }
    return file.Detach();
}

TEST(Tens3, LoadingRefusesDimensionsTheArchiveDoesNotHold)
{
    constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
    const std::array<std::int32_t, 3> refused[] = {
        {1 << 21, 1 << 21, 1 << 22}, // the product wraps to 0
        {kBig, kBig, 4},
        {-1, 1, 1},
        {2, 2, 2}, // eight elements, none there
    };
    for (const auto& d : refused) {
        SCOPED_TRACE(testing::Message() << d[0] << " " << d[1] << " " << d[2]);
        const std::vector<BYTE> bytes = GridArchive(d[0], d[1], d[2], 0);
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        Tens3<std::int32_t> grid;
        EXPECT_THROW(grid.Serialize(ar), CArchiveException);
        EXPECT_EQ(grid.GetSize(), 0);
    }
    const std::vector<BYTE> bytes = GridArchive(2, 1, 1, 2);
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    Tens3<std::int32_t> grid;
    grid.Serialize(ar);
    ASSERT_EQ(grid.GetSize(), 2);
    EXPECT_EQ(grid.GetAt(1, 0, 0), 8);
}

TEST(Tens3, SizesThatNoArrayHoldsAreRefused)
{
    Tens3<std::int32_t> grid;
    ASSERT_TRUE(grid.SetSize(2, 2, 2));
    EXPECT_THROW(grid.SetSize(1 << 21, 1 << 21, 1 << 22), CMemoryException);
    EXPECT_THROW(grid.SetSize(-1, 2, 2), CInvalidArgException);
    EXPECT_EQ(grid.GetSize(), 8);
    grid.GetAt(1, 1, 1) = 3;
    EXPECT_EQ(grid.GetAt(1, 1, 1), 3);
}

} // namespace
} // namespace svgeom::test
