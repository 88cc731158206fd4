// Dumps of vertex lists and free texture meshes, and outside curves shown in a model.

#include "debug_channel_fixture.h"

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

#include <regex>

namespace svgeom::test {
namespace {

using DebugObjectDumps = DebugChannelTest;

/// A free texture mesh that destroys what it holds.
struct FreeTexture : Mesh2DfEx
{
    using Mesh2DfEx::Mesh2DfEx;
    ~FreeTexture() override { ClearAll(); }
};

TEST_F(DebugObjectDumps, AVertexListLoadsBackAsItsPointsWithTheFirstBlue)
{
    Vertex a(SMat(0, 0, 0));
    Vertex b(SMat(1, 2, 3));
    Vertex c(SMat(-1, 0, 4));
    VertexListBase list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    // Writes the file by itself, so LoadDump can follow without a dump of the stream.
    list.Dump(/*bFlag=*/true);
    // The list refers to vertices on the stack; it is emptied before they go out of scope.
    list.RemoveAll();

    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(/*withChildren=*/false), 1);
    auto* points = dynamic_cast<PointArraySection*>(loaded->GetSection(0));
    ASSERT_NE(points, nullptr);
    // The eight hexadecimal digits differ from run to run, so the name is matched by its pattern.
    EXPECT_TRUE(std::regex_match(points->GetNameString(), std::regex("VertexList [0-9a-f]{8}")))
        << points->GetNameString();
    ASSERT_EQ(points->GetPointCount(), 3);
    SMat p;
    points->GetArrayPoint(2, p, /*global=*/true);
    EXPECT_TRUE(p.IsSame(SMat(-1, 0, 4)));
    EXPECT_EQ(points->GetPointSize(), 2);
    EXPECT_FALSE(points->GetFrameFlag());
    GLColor first;
    points->GetPointColor(0, first);
    // The first point is blue, which marks where the list begins.
    EXPECT_EQ(first.R(), 0.0F);
    EXPECT_EQ(first.B(), 1.0F);
}

TEST_F(DebugObjectDumps, AFreeTextureMeshLoadsBackAsAFlatMeshOfItsTexels)
{
    Mesh2Df compact;
    compact.CreateVertexBuffer(4);
    const C2DPoint texels[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        compact.SetVertex(i, texels[i]);
    }
    compact.CreateSimplexBufferAuto(2);
    // The two triangles split the unit square along the diagonal from texel 0 to texel 2, so four
    // vertices are enough for both.
    compact.SetSimplex(0, 0, 1, 2);
    compact.SetSimplex(1, 0, 2, 3);
    FreeTexture free(&compact);
    free.UpdateFreeState();
    free.Dp();

    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(/*withChildren=*/false), 1);
    auto* section = dynamic_cast<MeshSection*>(loaded->GetSection(0));
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(std::regex_match(section->GetNameString(), std::regex("Mesh2DfEx 0x[0-9a-f]{8}")));
    EXPECT_FALSE(section->GetFrameFlag());
    Mesh* mesh = section->GetMesh();
    ASSERT_EQ(mesh->m_listVtx.GetCount(), 4);
    EXPECT_EQ(mesh->GetCount(), 2);
    // GetNext returns the current vertex and moves the position on. After two skipped vertices the
    // third call gives texel 2, which was (1, 1) and now lies in the plane z = 0.
    POSITION p = mesh->m_listVtx.GetHeadPosition();
    mesh->m_listVtx.GetNext(p);
    mesh->m_listVtx.GetNext(p);
    EXPECT_TRUE(mesh->m_listVtx.GetNext(p)->GetPoint().IsSame(SMat(1, 1, 0)));
}

TEST_F(DebugObjectDumps, AModelShowsASampledLineAndRefusesOtherCurves)
{
    Model model;
    SampledLine line;
    line.SetByVal(true, /*holdReference=*/true);
    line.SetPointCount(3);
    // Point 0 is not set and stays at the origin, which the closing point is compared with further
    // down.
    line.SetPoint(1, 1, 0, 0);
    line.SetPoint(2, 1, 1, 0);
    line.SetClosed(true);
    ComPtr<ICurve> curve = Query<ICurve>(&line);
    Section* shown = model.Display(curve.Get(), /*unused=*/false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(model.GetSectCount(/*withChildren=*/false), 1);
    auto* strip = dynamic_cast<SegmentStripSection*>(shown);
    ASSERT_NE(strip, nullptr);
    // Three points and a repeat of the first, because the line is closed.
    ASSERT_EQ(strip->GetPointCount(), 4);
    SMat last;
    strip->GetArrayPoint(3, last, /*global=*/true);
    EXPECT_TRUE(last.IsSame(SMat()));

    // The error count is shared state, so it is cleared to make sure that the one error found
    // below comes from the refused ellipse.
    theState.ClearErrors();
    LineEllipse ellipse(2, 1);
    ellipse.SetByVal(true, /*holdReference=*/true);
    ComPtr<ICurve> other = Query<ICurve>(&ellipse);
    EXPECT_EQ(model.Display(other.Get(), /*unused=*/false), nullptr);
    EXPECT_EQ(theState.GetErrorCount(), 1);
    EXPECT_EQ(model.Display(nullptr, false), nullptr);
    // Neither the ellipse nor the null curve added a section; the sampled line's is still the only
    // one.
    EXPECT_EQ(model.GetSectCount(/*withChildren=*/false), 1);
    // Leaves no error behind for the tests that run later in the same process.
    theState.ClearErrors();
}

} // namespace
} // namespace svgeom::test
