// Edits of a lofted section's profile: a local move remeshes only the cells it touches, and an
// edit that is refused or undone gives back exactly the geometry that was there.

#include "loft_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace svgeom::test {
namespace {

constexpr double kHalf = 2.0;
constexpr double kHeight = 3.0;
constexpr int kIntervals = 3;

std::vector<TriangleCorners> Sorted(std::vector<TriangleCorners> triangles)
{
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

/// A square prism over three knot intervals whose first profile point is moved at the last knot.
class LoftEdit : public testing::Test
{
protected:
    LoftEdit()
    {
        BuildPrism(m_section,
                   {C2DPoint(-kHalf, -kHalf), C2DPoint(kHalf, -kHalf), C2DPoint(kHalf, kHalf), C2DPoint(-kHalf, kHalf)},
                   kHeight, kIntervals, 7);
        m_before = Sorted(TrianglesOf(m_section));
    }

    /// Moves the first point's cross-section at the top knot to (x, y), its old state pushed.
    void MoveFirstPoint(double x, double y)
    {
        CPrPoint* point = m_section.GetGeometry().GetFirstPoint();
        m_section.GetGeometry().Push(point);
        point->SetCrossectionAt(kHeight, C2DPoint(x, y), /*native=*/false);
    }

    /// The simplexes of each cell, by cell.
    std::map<int, std::vector<const Simplex*>> CellSimplexes()
    {
        std::map<int, std::vector<const Simplex*>> out;
        for (int k = 0; k < m_section.GetPatchCount(); ++k) {
            Mesh& mesh = *m_section.GetPatchMesh(k);
            for (POSITION pos = mesh.GetHeadPosition(); pos;) {
                out[k].push_back(mesh.GetNext(pos));
            }
        }
        return out;
    }

    LoftScope m_scope;
    C3DSection m_section;
    std::vector<TriangleCorners> m_before;
};

TEST_F(LoftEdit, AMovedPointRemeshesOnlyTheCellsItTouches)
{
    const auto cellsBefore = CellSimplexes();
    std::vector<TriangleCorners> lowBefore;
    for (int k = 0; k < m_section.GetPatchCount(); ++k) {
        if (k % kIntervals == 0) {
            const std::vector<TriangleCorners> cell = TrianglesOf(*m_section.GetPatchMesh(k));
            lowBefore.insert(lowBefore.end(), cell.begin(), cell.end());
        }
    }
    MoveFirstPoint(-kHalf - 0.5, -kHalf - 0.25);
    ASSERT_TRUE(m_section.Update());
    const auto cellsAfter = CellSimplexes();
    int untouched = 0;
    for (const auto& [cell, simplexes] : cellsBefore) {
        // Patch k is element k / intervals over interval k % intervals; the move reaches the last
        // interval of the two elements that meet at the first point.
        const int element = cell / kIntervals;
        const bool touched = cell % kIntervals == kIntervals - 1 && (element == 0 || element == 3);
        if (!touched) {
            EXPECT_EQ(simplexes, cellsAfter.at(cell)) << "cell " << cell;
            ++untouched;
        }
    }
    EXPECT_EQ(untouched, 10);
    const MeshAudit audit = Audit(TrianglesOf(m_section));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_NE(Sorted(TrianglesOf(m_section)), m_before);
}

TEST_F(LoftEdit, RemeshingAnEndRemeshesOnlyTheCellsAtThatEnd)
{
    const auto before = CellSimplexes();
    m_section.UpdateMesh(C3DSection::kEndEnd, eAspectMesh);
    const auto after = CellSimplexes();
    for (const auto& [cell, simplexes] : before) {
        const bool atEnd = cell % kIntervals == kIntervals - 1;
        EXPECT_EQ(simplexes == after.at(cell), !atEnd) << "cell " << cell;
    }
    const MeshAudit audit = Audit(TrianglesOf(m_section));
    EXPECT_TRUE(audit.closed);
    EXPECT_NEAR(audit.signedVolume, 4.0 * kHalf * kHalf * kHeight, 1e-9);
}

TEST_F(LoftEdit, RemeshingAtACrossPositionSamplesWithTheSectionsOwnParameters)
{
    // Remeshing an end leaves the global state as it found it; a remesh at a cross position that
    // follows must not depend on what that was.
    m_section.UpdateMesh(C3DSection::kEndEnd, eAspectMesh);
    m_section.UpdateMesh(kHeight / 2, eAspectMesh);
    EXPECT_EQ(m_section.GetExeption(), nullptr);
    const MeshAudit audit = Audit(TrianglesOf(m_section));
    EXPECT_TRUE(audit.closed);
    EXPECT_NEAR(audit.signedVolume, 4.0 * kHalf * kHalf * kHeight, 1e-9);
}

TEST(LoftRefusedEdit, ARefusedEditRestoresTheGeometryExactly)
{
    LoftScope scope;
    C3DSection section;
    section.SetResolution(5);
    section.InitDefaultGeometry();
    section.InitEx();
    const std::vector<TriangleCorners> before = Sorted(TrianglesOf(section));
    // A bend of the first arc's curvature along the axis that its knots cannot carry.
    auto* arc = dynamic_cast<CPrArc*>(section.GetGeometry().GetElement(0));
    ASSERT_NE(arc, nullptr);
    section.GetGeometry().Push(arc);
    arc->GetCurvature().SetCurvature(0, 1.0, /*push=*/true);
    arc->SetModifiedFlag(true);
    EXPECT_FALSE(section.Update());
    EXPECT_EQ(Sorted(TrianglesOf(section)), before);
    EXPECT_TRUE(Audit(TrianglesOf(section)).closed);
}

TEST_F(LoftEdit, AnUndoneEditRestoresTheGeometryExactly)
{
    MoveFirstPoint(-kHalf - 0.5, -kHalf - 0.25);
    EXPECT_TRUE(m_section.Undo(false));
    EXPECT_EQ(Sorted(TrianglesOf(m_section)), m_before);
    EXPECT_TRUE(Audit(TrianglesOf(m_section)).closed);
}

} // namespace
} // namespace svgeom::test
