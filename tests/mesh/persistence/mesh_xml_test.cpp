/*
 * Checks the XML form of a mesh, both the full form, which can rebuild an empty mesh, and the
 * short form, which is loaded into a mesh that already has its triangles. The main subject is a
 * pleated, coloured grid whose folds give vertices two normals, so a wrong vertex, colour or
 * normal index shows up in ExpectSameCorners. Other tests cover index width, the order of the
 * vertex list, texture in place of colours, and damaged text, which must leave a sound mesh.
 */
#include "mesh/mesh_io_support.h"
#include "mesh/textured_grid.h"
#include "svgeom/foundation/base/buffer_base.h"
#include "svgeom/mesh/buffers/mesh_buffered_xml.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace svgeom::test {
namespace {

/// The colour that the pleated grid gives the vertex at (i, j).
void GridColor(int i, int j, BYTE rgba[4])
{
    // Values past 255 wrap around modulo 256. In the widest grid used here, vertex (300, 220) gets
    // 44, 220, 200 and 211.
    rgba[0] = static_cast<BYTE>(i);
    rgba[1] = static_cast<BYTE>(j);
    rgba[2] = static_cast<BYTE>(i * 7 + j * 3);
    rgba[3] = static_cast<BYTE>(255 - i);
}

/// An nx × ny grid folded along every line x = i (z alternates 0, 1), coloured per vertex. A vertex
/// on an inner fold has two normals, of the strips left and right of it; the triangles of a strip
/// use the right-hand one at their left corners.
void AddPleatedGrid(Mesh& mesh, int nx, int ny)
{
    // Must come before the vertices are made: FromVertex is dereferenced below, which needs
    // vertices that carry a colour.
    mesh.SetShading(true);
    const auto stripNormal = [](int i) {
        const double s = (i % 2 == 0) ? -1.0 : 1.0; // z rises along even strips
        return SMat(s / std::sqrt(2.0), 0.0, 1.0 / std::sqrt(2.0));
    };
    std::vector<Vertex*> v;
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            Vertex* w = mesh.CreateTempVertex();
            w->Set(i, j, i % 2);
            // Normal 0 belongs to the strip on the left, or to strip 0 in the first column. Inner
            // columns get normal 1 for the strip on the right; the last column has no such strip.
            w->SetNormal(0, stripNormal(i > 0 ? i - 1 : 0));
            if (i > 0 && i < nx) {
                w->SetNormal(1, stripNormal(i));
            }
            GridColor(i, j, VertexDword::FromVertex(w)->m_color);
            v.push_back(w);
        }
    }
    // The vertices were added row by row with nx + 1 in each row. For nx = 3, vertex (1, 1) is
    // entry 1 × 4 + 1 = 5.
    const auto at = [&](int i, int j) { return v[static_cast<std::size_t>(j * (nx + 1) + i)]; };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // On the left side of a strip its normal is number 1, except in the first column,
            // where it is number 0. On the right side it is number 0, since the strip lies to the
            // left of that vertex.
            BYTE left = i > 0 ? 1 : 0;
            BYTE first[3] = {left, 0, 0};
            // The second triangle has two left corners, its first and its third, so both take the
            // left index.
            BYTE second[3] = {left, 0, left};
            mesh.AddTriangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), first);
            mesh.AddTriangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), second);
        }
    }
}

/// Both meshes list the same triangles in order: positions, colours and the normals the corners use.
void ExpectSameCorners(const Mesh& a, const Mesh& b)
{
    // Equal counts keep the two positions in step, so that q is valid as long as p is.
    ASSERT_EQ(a.GetCount(), b.GetCount());
    int mismatches = 0;
    POSITION q = b.GetHeadPosition();
    for (POSITION p = a.GetHeadPosition(); p && mismatches < 5;) {
        const Simplex* s = a.GetNext(p);
        const Simplex* t = b.GetNext(q);
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            const Vertex* w = t->GetVtx(i);
            const VertexDword* cv = VertexDword::FromVertex(const_cast<Vertex*>(v));
            const VertexDword* cw = VertexDword::FromVertex(const_cast<Vertex*>(w));
            const Normal* nv = s->GetNormalRef(i);
            const Normal* nw = t->GetNormalRef(i);
            // Points must match exactly, normals to within 1e-7. The y part of the normals is not
            // compared, since it is 0 throughout the pleated grid. A corner without a normal
            // counts as a mismatch.
            const bool same = v->GetPoint() == w->GetPoint() && (cv == nullptr) == (cw == nullptr) &&
                              (!cv || std::memcmp(cv->m_color, cw->m_color, 4) == 0) && nv && nw &&
                              std::abs(nv->GetData()[0] - nw->GetData()[0]) < 1e-7 &&
                              std::abs(nv->GetData()[2] - nw->GetData()[2]) < 1e-7;
            if (!same) {
                ++mismatches;
                ADD_FAILURE() << "corner " << i << " at " << v->GetPoint()[0] << ", " << v->GetPoint()[1];
            }
        }
    }
}

TEST(MeshXml, APleatedColouredGridPastSixteenBitsKeepsEveryCorner)
{
    Mesh mesh;
    // 301 × 221 vertices exceed the 65,536 that a 16-bit index can number, and 300 × 220 × 2
    // triangles do so as well.
    AddPleatedGrid(mesh, 300, 220); // 66,521 vertices, 132,000 triangles
    const std::string text = SaveXml(mesh, true);
    EXPECT_NE(text.find("RS=\"16\""), std::string::npos) << "32-bit vertex indices in the extra normals";
    EXPECT_NE(text.find("RS=\"6\""), std::string::npos) << "32-bit triangle indices in the normal indices";
    Mesh loaded;
    ASSERT_TRUE(LoadXml(text, loaded, true));
    EXPECT_TRUE(loaded.IsShading());
    ExpectSameCorners(mesh, loaded);

    // Cloning has to keep the same large indices apart, so the copy is compared corner by corner
    // too.
    std::unique_ptr<Mesh> clone(mesh.Clone(false, true, false, nullptr));
    EXPECT_TRUE(clone->IsShading());
    ExpectSameCorners(mesh, *clone);
}

TEST(MeshXml, SmallMeshesKeepSixteenBitRowsAndWriteOnlyWhatTheyHave)
{
    Mesh plain;
    AddGrid(plain, 2, 1, false);
    EXPECT_EQ(SaveXml(plain, false).find("<Ms"), std::string::npos);
    const std::string bare = SaveXml(plain, true);
    EXPECT_NE(bare.find("<MB"), std::string::npos);
    EXPECT_EQ(bare.find("<BHN"), std::string::npos);
    EXPECT_EQ(bare.find("<BN0I"), std::string::npos);

    Mesh pleated;
    AddPleatedGrid(pleated, 3, 1);
    pleated.GetHead()->GetVtx(0)->SetRank(0, false); // stored without normals
    const std::string text = SaveXml(pleated, true);
    // Rows are two bytes shorter than in the large grid, 14 instead of 16 and 4 instead of 6,
    // because the index in each row takes two bytes instead of four.
    EXPECT_NE(text.find("RS=\"14\""), std::string::npos);
    EXPECT_NE(text.find("RS=\"4\""), std::string::npos);
    Mesh loaded;
    ASSERT_TRUE(LoadXml(text, loaded, true));
    ASSERT_EQ(loaded.GetCount(), 6);
    const Vertex* bare0 = loaded.GetHead()->GetVtx(0);
    // The vertex was saved with no normal but comes back with one, set to zero, so normal index 0
    // of its corners stays valid.
    ASSERT_EQ(bare0->GetRank(), 1);
    SMat n;
    bare0->GetNormal(0, n);
    EXPECT_EQ(n, SMat(0, 0, 0));
    // Vertex (1, 0) lies on an inner fold, so its second normal must have returned as well.
    EXPECT_EQ(loaded.GetHead()->GetVtx(1)->GetRank(), 2);
}

TEST(MeshXml, ColoursReturnToTheirVerticesWhateverTheListOrder)
{
    // Vertex lists in reverse order of first use, as a host may leave them.
    const auto reverseList = [](Mesh& m) {
        m.UpdateVertexList();
        std::vector<Vertex*> listed;
        while (!m.m_listVtx.IsEmpty()) {
            // Taking from the tail and appending in that order reverses the list without making or
            // freeing a vertex.
            listed.push_back(m.m_listVtx.RemoveTail());
        }
        for (Vertex* v : listed) {
            m.m_listVtx.AddTail(v);
        }
    };
    Mesh mesh;
    AddPleatedGrid(mesh, 3, 2); // 12 vertices, all used
    reverseList(mesh);
    const std::string text = SaveXml(mesh, false);
    EXPECT_NE(text.find("Sz=\"48\""), std::string::npos) << "4 bytes for each of the 12 vertices";
    std::unique_ptr<Mesh> target(mesh.Clone(false, true, false, nullptr));
    // If saving and loading numbered the vertices differently, one by the list and one by first
    // use, the first colour of twelve would land on the last vertex.
    reverseList(*target);
    for (POSITION pos = target->m_listVtx.GetHeadPosition(); pos;) {
        // Clears the colours that came with the clone, so the final comparison can succeed only
        // through the load.
        std::memset(VertexDword::FromVertex(target->m_listVtx.GetNext(pos))->m_color, 0, 4);
    }
    ASSERT_TRUE(LoadXml(text, *target, false));
    ExpectSameCorners(mesh, *target);
}

TEST(MeshXml, TextureOrColoursAndTheirAbsence)
{
    Mesh textured;
    textured.SetShading(true);
    AddGrid(textured, 2, 2, true);
    const std::string text = SaveXml(textured, true);
    EXPECT_NE(text.find("<Ms2"), std::string::npos);
    EXPECT_EQ(text.find("<VD"), std::string::npos) << "a texture mesh takes the place of the colours";
    Mesh loaded;
    ASSERT_TRUE(LoadXml(text, loaded, true));
    ExpectTextureFollows(loaded);
    EXPECT_FALSE(loaded.GetFormat().IsColor()) << "no colours were loaded";

    Mesh coloured;
    AddPleatedGrid(coloured, 1, 1);
    // Replaces the stored colour data with an empty element. The load still succeeds, and the mesh
    // gives up its colour format instead of keeping colours that were not supplied.
    const std::string emptyBlob =
        std::regex_replace(SaveXml(coloured, false), std::regex("<Bl[^>]*>[^<]*</Bl>"), "<Bl Sz=\"0\"></Bl>");
    ASSERT_TRUE(LoadXml(emptyBlob, coloured, false));
    EXPECT_FALSE(coloured.GetFormat().IsColor());
}

/// Variants of a saved form: each attribute value, and each text, replaced in turn.
std::vector<std::string> Damaged(const std::string& text)
{
    std::vector<std::string> out;
    // Group 1 matches an attribute value, which may be empty, and group 2 the text between two
    // tags; exactly one of them is set for each match.
    const std::regex value("=\"([^\"]*)\"|>([^<]+)<");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), value); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const int group = m[1].matched ? 1 : 2;
        // Positions count from the start of the whole text for later matches too, so they can be
        // used directly to cut it.
        const auto from = static_cast<std::size_t>(m.position(group));
        const auto length = static_cast<std::size_t>(m.length(group));
        // Seven variants per place: the largest 32-bit number, one just past 16 bits, zero, a
        // negative number, something that is no number, the first half of the value, and a run of
        // 'A' of the same length.
        for (const std::string& replacement :
             {std::string("4294967295"), std::string("65537"), std::string("0"), std::string("-1"), std::string("zz"),
              text.substr(from, length / 2), std::string(length, 'A')}) {
            out.push_back(text.substr(0, from) + replacement + text.substr(from + length));
        }
    }
    return out;
}

TEST(MeshXml, ADamagedElementLoadsASoundMeshOrNone)
{
    Mesh mesh;
    AddPleatedGrid(mesh, 3, 2);
    mesh.GetTail()->SetNormalIndex(2, 1);
    for (const bool bFull : {true, false}) {
        const std::string text = SaveXml(mesh, bFull);
        for (const std::string& damaged : Damaged(text)) {
            SCOPED_TRACE(damaged);
            // A fresh clone for each variant, so that damage from one load cannot affect the next.
            std::unique_ptr<Mesh> target(mesh.Clone(false, true, false, nullptr));
            // The result is ignored because both refusing and accepting the text are allowed; what
            // counts is that the mesh is sound afterwards.
            LoadXml(damaged, *target, bFull);
            ExpectSoundMesh(*target);
            // Stops at the first variant that fails, whose full text the trace prints.
            ASSERT_FALSE(HasFailure());
        }
    }
    Mesh textured;
    AddGrid(textured, 2, 2, true);
    for (const std::string& damaged : Damaged(SaveXml(textured, true))) {
        SCOPED_TRACE(damaged);
        Mesh target;
        LoadXml(damaged, target, true);
        ExpectSoundMesh(target);
        // The texture mesh may be missing after a damaged load, but if it is there it must have
        // one entry per triangle, or the two would no longer correspond.
        if (target.GetTexMesh()) {
            EXPECT_EQ(target.GetTexMesh()->GetSimplexCount(), static_cast<std::size_t>(target.GetCount()));
        }
        ASSERT_FALSE(HasFailure());
    }
}

} // namespace
} // namespace svgeom::test
