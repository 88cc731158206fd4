/*
 * Checks which faults IsValid finds and the exact message it leaves on the error list. Each test
 * builds a mesh with one known fault, clears the errors, calls IsValid and reads the newest
 * message through LastError. The flag argument adds the edge check to the basic checks. For edges
 * shared by three triangles the expected message comes from a plain pairwise search,
 * PairwiseThirdOnEdge, which serves as the reference.
 */
#include "mesh_fixture.h"

#include "svgeom/core/state/state_geom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace svgeom {
namespace {

/// The text of the latest message on the error list.
std::string LastError()
{
    // Index 0 is the newest entry; with no entry the result is an empty string, so a search in it
    // fails the test in the normal way.
    const CString* text = theState.GetErrorText(0);
    return text ? std::string(*text) : std::string();
}

/// A strip of n separate triangles, each on vertices of its own.
void AddStrip(Mesh& mesh, int n)
{
    for (int i = 0; i < n; ++i) {
        Vertex* a = mesh.CreateTempVertex();
        Vertex* b = mesh.CreateTempVertex();
        Vertex* c = mesh.CreateTempVertex();
        a->SetPoint(SMat(i, 0, 0));
        b->SetPoint(SMat(i + 1, 0, 0));
        c->SetPoint(SMat(i, 1, 0));
        // Neighbours touch at equal points but share no Vertex object, so the strip has no common
        // edges and no repeated triangles.
        mesh.AddTriangle(a, b, c);
    }
}

TEST(MeshValidity, ADuplicatedTriangleIsFoundAtAnySize)
{
    for (const int n : {3, 800, 2000}) {
        SCOPED_TRACE(n);
        Mesh mesh;
        AddStrip(mesh, n);
        // Listed again after the 2nd and after the 1st: the pair of the lower first index wins.
        mesh.AddTail(mesh.GetAt(mesh.FindIndex(1)));
        // Entry 1 is repeated at index n and entry 0 at index n + 1. For n = 3 the pairs are (1,
        // 3) and (0, 4), and the message must name 0 and 4 although the other repeat comes earlier
        // in the list.
        mesh.AddTail(mesh.GetHead());
        theState.ClearErrors();
        EXPECT_FALSE(mesh.IsValid(0, true));
        const std::string text = LastError();
        EXPECT_NE(text.find("Duplicated simplex"), std::string::npos);
        EXPECT_NE(text.find("at 0-based indices 0 and " + std::to_string(n + 1)), std::string::npos) << text;
        // The two repeated entries are taken off again, so that no triangle is listed twice when
        // the mesh is destroyed.
        mesh.RemoveTail();
        mesh.RemoveTail();
    }
}

TEST(MeshValidity, AZeroAreaTriangleIsReportedEvenWhenNotReporting)
{
    Mesh mesh;
    AddStrip(mesh, 2);
    mesh.GetTail()->GetVtx(1)->SetPoint(SMat(1 + 5e-6, 0, 0));
    // Both short sides are now 5e-6 long, which leaves an area of about 1.25e-11: the corners are
    // distinct objects at distinct points, yet the area counts as zero.
    mesh.GetTail()->GetVtx(2)->SetPoint(SMat(1, 5e-6, 0));
    theState.ClearErrors();
    EXPECT_FALSE(mesh.IsValid(0, false));
    EXPECT_NE(LastError().find("Simplex at 0-based index 1 has zero area"), std::string::npos);
}

TEST(MeshValidity, ThreeTrianglesOnOneEdgeFailOnlyTheEdgeCheck)
{
    Mesh mesh;
    Vertex* v[5];
    const SMat points[5] = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(0, 1, 0), SMat(0, -1, 0), SMat(0, 0, 1)};
    for (int i = 0; i < 5; ++i) {
        v[i] = mesh.CreateTempVertex();
        v[i]->SetPoint(points[i]);
    }
    mesh.AddTriangle(v[0], v[1], v[2]);
    mesh.AddTriangle(v[1], v[0], v[3]);
    mesh.AddTriangle(v[0], v[1], v[4]);
    mesh.UpdateState(false, true);
    // Three triangles on one edge pass the basic checks; the fault shows only when the edge check
    // is asked for.
    EXPECT_TRUE(mesh.IsValid(0, true));
    theState.ClearErrors();
    EXPECT_FALSE(mesh.IsValid(Mesh::kValidEdges, true));
    const std::string text = LastError();
    // The line break after the number keeps an index such as 10 from matching as 1.
    EXPECT_NE(text.find("Segment between vertices at 0-based indices 0 and 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Belongs to at least three simplexes"), std::string::npos);
    EXPECT_NE(text.find("ind=0"), std::string::npos);
    EXPECT_NE(text.find("ind=2\n"), std::string::npos);
}

/// The report of a pairwise search for the first side, in list order, that two other triangles
/// share: "ind=" of the triangle and of the first two others, as the message gives them.
std::vector<std::string> PairwiseThirdOnEdge(const Mesh& mesh)
{
    std::vector<const Simplex*> all;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        all.push_back(mesh.GetNext(pos));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const Vertex* a = all[i]->GetVtx(k);
            const Vertex* b = all[i]->GetVtx((k + 1) % 3);
            std::vector<std::size_t> others;
            // The scan stops at the second match, so others holds the two earliest triangles in
            // list order, without the triangle i itself.
            for (std::size_t j = 0; j < all.size() && others.size() < 2; ++j) {
                const bool hasA = all[j]->GetVtx(0) == a || all[j]->GetVtx(1) == a || all[j]->GetVtx(2) == a;
                const bool hasB = all[j]->GetVtx(0) == b || all[j]->GetVtx(1) == b || all[j]->GetVtx(2) == b;
                // The direction of the side is ignored: both ends only have to be among the
                // corners.
                if (j != i && hasA && hasB) {
                    others.push_back(j);
                }
            }
            if (others.size() == 2) {
                // The character after each number fixes its place in the message and keeps "ind=1"
                // from matching "ind=12".
                return {"ind=" + std::to_string(i) + ",", "ind=" + std::to_string(others[0]) + " and",
                        "ind=" + std::to_string(others[1]) + "\n"};
            }
        }
    }
    return {};
}

TEST(MeshValidity, TheFirstSideOfThreeTrianglesIsReportedWithItsFirstTwoOthers)
{
    // Fins on cube edges, added after the cube: the offender is the cube's first triangle on a
    // finned edge, whichever fin comes first.
    const int fins[][2] = {{6, 7}, {0, 1}, {3, 1}};
    for (const auto& fin : fins) {
        SCOPED_TRACE(fin[0] * 10 + fin[1]);
        Mesh mesh;
        const std::array<Vertex*, 8> v = test::AddCube(mesh);
        mesh.UpdateState(false, true);
        // The closed cube passes the edge check, so a later failure is due to the fin.
        ASSERT_TRUE(mesh.IsValid(Mesh::kValidEdges, false));
        Vertex* tip = mesh.CreateTempVertex();
        tip->SetPoint(SMat(3, 3, 3));
        // The vertex list is already built, so tip is added by hand; a used vertex that is not
        // listed would be a fault of its own.
        mesh.AddVertex(tip);
        mesh.AddTriangle(v[static_cast<std::size_t>(fin[0])], v[static_cast<std::size_t>(fin[1])], tip);
        // The fin is entry 12, after the cube's 0 to 11, so it is the second of the two others and
        // the reported triangle belongs to the cube.
        const std::vector<std::string> expected = PairwiseThirdOnEdge(mesh);
        ASSERT_EQ(expected.size(), 3U);
        theState.ClearErrors();
        EXPECT_FALSE(mesh.IsValid(Mesh::kValidEdges, true));
        const std::string text = LastError();
        for (const std::string& part : expected) {
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        }
    }
}

TEST(MeshValidity, AStaleVertexListIsReportedByItsKind)
{
    struct Case
    {
        int extra;
        int missing;
        const char* ending;
    };
    for (const Case& c : {Case{1, 0, "m_listVtx contains some unused vertices\n"},
                          Case{0, 1, "some vertices are not listed in m_listVtx\n"},
                          Case{1, 1, "its content either is not complete or has unused vertices\n"}}) {
        SCOPED_TRACE(c.ending);
        Mesh mesh;
        test::AddCube(mesh);
        mesh.UpdateState(false, true);
        Vertex* unused = mesh.CreateTempVertex();
        if (c.extra) {
            mesh.m_listVtx.AddTail(unused);
        }
        Vertex* removed = mesh.m_listVtx.GetHead();
        if (c.missing) {
            mesh.m_listVtx.RemoveHead();
        }
        theState.ClearErrors();
        EXPECT_FALSE(mesh.IsValid(0, true));
        const std::string text = LastError();
        EXPECT_EQ(text.substr(text.size() - std::string(c.ending).size()), c.ending);
        // The removed corner is still used by triangles; putting it back on the list lets the mesh
        // free it.
        if (c.missing) {
            mesh.m_listVtx.AddTail(removed);
        }
        // When it was listed, the unused vertex belongs to the mesh; otherwise the test has to
        // delete it.
        if (!c.extra) {
            delete unused;
        }
    }
}

} // namespace
} // namespace svgeom
