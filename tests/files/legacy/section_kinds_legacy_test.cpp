/*
 * Builds legacy OG entities of the mesh, point array, segment strip and pipe kinds by hand, turns
 * them into sections and checks what arrives. The sections are then exported with CloneOG and read
 * again on the legacy side, so a value lost in either direction shows up; the texture mesh is
 * instead tested on Mesh alone, with its constructor and CopyTo. The last test hangs six children
 * under one root and converts the tree there, back and there again. Sections obtained from
 * CreateSection sit in a SectionPtr, while exported entities belong to a unique_ptr and children
 * added with own=true belong to their parent.
 */
#include "legacy_entity_fixture.h"
#include "legacy_round_trip.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/legacy/og_mesh.h"
#include "svgeom/foundation/legacy/og_pipe.h"
#include "svgeom/foundation/legacy/og_point_array.h"
#include "svgeom/foundation/shapes/line.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

namespace svgeom {
namespace {

// Ends a section's life with Release() where the default deleter of unique_ptr would call delete.
struct SectionRelease
{
    void operator()(Section* section) const { section->Release(); }
};
using SectionPtr = std::unique_ptr<Section, SectionRelease>;

/// A unit square of two triangles in a coloured format, with a legacy type of its own.
std::unique_ptr<OG::Entity> LegacySquare()
{
    auto entity = std::make_unique<OG::Entity>(OG::kMeshType);
    // The mesh stays inside the entity's geometry, so a test that receives the entity reaches the
    // same mesh again with create=false.
    OG::Mesh& mesh = *static_cast<OG::MeshGeometry*>(entity->GetGeometry())->GetMesh(/*create=*/true);
    // Five types go in and four are expected after the conversion. The 4 stands before the last
    // entry, so a conversion that stopped at it instead of skipping it would lose the 3 as well.
    mesh.GetFormat().types = {0, 1, 2, 4, 3};
    const double corners[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (const auto& p : corners) {
        auto* v = new OG::Vertex();
        v->position = OG::Vector{{p[0], p[1], p[2]}};
        v->rank = 1;
        // Length 3 makes the normalising visible: (0, 0, 3) has to arrive as (0, 0, 1).
        v->normals = {OG::Vector{{0.0, 0.0, 3.0}}};
        mesh.AddVertexBasic(v);
    }
    // Both triangles run counter-clockwise seen from +z and share the diagonal from vertex 0 to
    // vertex 2, so six corners refer to four vertices.
    auto* first = new OG::Simplex(mesh.GetVertex(0), mesh.GetVertex(1), mesh.GetVertex(2));
    // The flag is set on the first triangle alone and is looked for later as Simplex::eFlagMark at
    // the head of the converted list.
    first->SetFlag(1, true);
    mesh.AddSimplex(first);
    mesh.AddSimplex(new OG::Simplex(mesh.GetVertex(0), mesh.GetVertex(2), mesh.GetVertex(3)));
    return entity;
}

TEST(SectionKindsLegacy, SquareGoesToAMeshSectionAndBack)
{
    const auto legacy = LegacySquare();
    SectionPtr section(Section::CreateSection(*legacy));
    ASSERT_NE(section, nullptr);
    Mesh* mesh = section->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->GetFormat().IsColor()) << "the legacy type 4 is left out, the colour kept";
    EXPECT_EQ(mesh->GetFormat().GetCount(), 4);
    ASSERT_EQ(mesh->GetCount(), 2);
    // The head has to be the first legacy triangle, with its corners in the old order: corner 2 is
    // then vertex 2 at (1, 1, 0).
    const Simplex* s = mesh->GetHead();
    EXPECT_TRUE(s->GetFlag(Simplex::eFlagMark));
    EXPECT_NE(dynamic_cast<const VertexDword*>(s->GetVtx(0)), nullptr) << "a coloured mesh gets coloured vertices";
    SMat n;
    s->GetVtx(1)->GetNormal(0, n);
    EXPECT_EQ(n, SMat(0.0, 0.0, 1.0)) << "normals are normalised on the way";
    EXPECT_EQ(s->GetVtx(2)->GetPoint(), SMat(1.0, 1.0, 0.0));

    std::unique_ptr<OG::Entity> back(section->CloneOG());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGeometryType(), OG::kMeshType);
    // With create=false a missing mesh comes back as null instead of being made by the question
    // itself.
    OG::Mesh* out = static_cast<OG::MeshGeometry*>(back->GetGeometry())->GetMesh(false);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->GetVertexCount(), 4);
    ASSERT_EQ(out->GetSimplexCount(), 2);
    // Triangles hold pointers to vertices, so a corner could point at a vertex outside the mesh's
    // list. GetIndex has to find each of the six corners, and the count of 4 above shows that
    // shared corners were not split.
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 3; ++k) {
            const OG::Vertex* corner = out->GetSimplex(i)->GetVertex(k);
            ASSERT_GE(out->GetIndex(corner), 0) << "every corner is a listed legacy vertex";
        }
    }
    // The second triangle was built from vertices 0, 2 and 3, so its last corner is the one at (0,
    // 1, 0).
    const OG::Vertex* c = out->GetSimplex(1)->GetVertex(2);
    EXPECT_DOUBLE_EQ(c->position.v[1], 1.0);
    EXPECT_EQ(c->rank, 1);
}

TEST(SectionKindsLegacy, TextureMeshGoesWithTheMeshBothWays)
{
    const auto legacy = LegacySquare();
    OG::Mesh& source = *static_cast<OG::MeshGeometry*>(legacy->GetGeometry())->GetMesh(/*create=*/false);
    OG::Mesh2D& texture = *source.GetTexMesh(/*create=*/true);
    // The last point has 0.25 where the square would have 1, which tells it apart from the other
    // three when it is read back.
    texture.points = {{0.0F, 0.0F}, {1.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 0.25F}};
    texture.triangles = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}}; // the last names a point that is not there

    // The conversion is called on the mesh itself here, without an entity or a section around it.
    Mesh mesh(source);
    const Mesh2Df* converted = mesh.GetTexMesh();
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(converted->GetVertexCount(), 4U);
    ASSERT_EQ(converted->GetSimplexCount(), 2U) << "a triangle off the texture points is left out";
    // Neither start value occurs among the texture points, so outputs left untouched by GetVertex
    // would fail the checks.
    float u = -1.0F;
    float v = -1.0F;
    ASSERT_TRUE(converted->GetVertex(3, u, v));
    EXPECT_FLOAT_EQ(u, 0.0F);
    EXPECT_FLOAT_EQ(v, 0.25F);
    DWORD corners[3] = {};
    // Index 1 is {0, 2, 3}, which keeps its place because the triangle left out comes after it.
    ASSERT_TRUE(converted->GetSimplexIndecies(1, corners));
    EXPECT_EQ(corners[2], 3U);

    OG::Mesh out;
    // Nine points are put in beforehand. Replacing them gives 4, appending would give 13, and
    // overwriting in place would leave 9.
    out.GetTexMesh(/*create=*/true)->points.resize(9);
    mesh.CopyTo(&out);
    const OG::Mesh2D* back = out.GetTexMesh();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->points.size(), 4U) << "the old texture mesh is replaced";
    EXPECT_FLOAT_EQ(back->points[2][1], 1.0F);
    ASSERT_EQ(back->triangles.size(), 2U);
    EXPECT_EQ(back->triangles[1], (std::array<std::uint32_t, 3>{0, 2, 3}));

    // The target still holds the texture mesh written by the copy above, so null afterwards means
    // that CopyTo removed it, not that it was never there.
    Mesh plain(source);
    plain.ClearTexMesh();
    plain.CopyTo(&out);
    EXPECT_EQ(out.GetTexMesh(), nullptr) << "a mesh without texture leaves none behind";
}

TEST(SectionKindsLegacy, PointCloudKeepsPointsColoursAndSize)
{
    OG::Entity legacy(OG::kPointArrayType);
    auto* geometry = static_cast<OG::PointArrayGeometry*>(legacy.GetGeometry());
    geometry->SetPointCount(3);
    for (int i = 0; i < 3; ++i) {
        // Point i lies at (i, 2i, 0) with a red of 0.25·i, so the index can be told from the
        // values: point 2 is (2, 4, 0) with red 0.5.
        geometry->SetPoint(i, OG::Vector{{double(i), 2.0 * i, 0.0}});
        geometry->SetPointColor(i, OG::Color{0.25F * i, 0.5F, 1.0F, 1.0F});
    }
    geometry->SetColorPerVertex(true);
    auto style = std::make_unique<OG::StyleBase>();
    // 4.9 tells truncating from rounding: the section has to hold 4, where rounding would give 5.
    style->SetPointSize(4.9F);
    legacy.SetAppearance(std::move(style));

    SectionPtr section(Section::CreateSection(legacy));
    auto* cloud = dynamic_cast<PointArraySection*>(section.get());
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->GetPointCount(), 3);
    EXPECT_EQ(cloud->GetPoints()[2], SMat(2.0, 4.0, 0.0));
    EXPECT_TRUE(cloud->GetColorPerVtxFlag());
    EXPECT_EQ(cloud->GetColorCount(), 3);
    EXPECT_EQ(cloud->GetPointSize(), 4) << "truncated";

    std::unique_ptr<OG::Entity> back(cloud->CloneOG());
    auto* out = dynamic_cast<OG::PointArrayGeometry*>(back->GetGeometry());
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->GetPointCount(), 3);
    EXPECT_DOUBLE_EQ(out->GetPoint(1).v[1], 2.0);
    EXPECT_TRUE(out->IsColorPerVertex());
    EXPECT_FLOAT_EQ(out->GetPointColor(2).r, 0.5F);
    // The size is read back as a named property, and the default of -1 would show that the export
    // had not written it.
    EXPECT_EQ(back->GetIntProperty("Appearance", "PointSize", -1), 4);

    // Copy on a section that already exists is a second way in beside CreateSection, and it has to
    // bring the same points and size. This section lives on the stack, so it is not put in a
    // SectionPtr.
    PointArraySection copy;
    copy.Copy(back.get());
    EXPECT_EQ(copy.GetPointCount(), 3);
    EXPECT_EQ(copy.GetPointSize(), 4);
    EXPECT_EQ(copy.GetPoints()[1], SMat(1.0, 2.0, 0.0));
}

TEST(SectionKindsLegacy, PolylineKeepsReferencesAndLineStyle)
{
    OG::Entity legacy(OG::kSegmentStripType);
    auto* geometry = static_cast<OG::SegmentStripGeometry*>(legacy.GetGeometry());
    geometry->SetPointCount(2);
    geometry->SetPoint(1, OG::Vector{{1.0, 0.0, 0.0}});
    // References are indices into the points and may repeat: three of them visit two points and
    // return to the first. The point count has to stay 2, so the conversion must not unfold them
    // into three points.
    geometry->GetReferences() = {0, 1, 0};
    auto style = std::make_unique<OG::LineStyle>();
    // The width becomes a whole number by truncation, so 2.7 arrives as 2 and not as 3.
    style->SetWidth(2.7F);
    style->SetStipple(true);
    style->SetStipplePattern(0x0F0F);
    style->SetStippleFactor(3);
    legacy.SetAppearance(std::move(style));

    SectionPtr section(Section::CreateSection(legacy));
    auto* strip = dynamic_cast<SegmentStripSection*>(section.get());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetReferences(), (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(strip->GetLineWidth(), 2);
    EXPECT_TRUE(strip->GetStippleFlag());
    EXPECT_EQ(strip->GetStipplePattern(), 0x0F0F);
    EXPECT_EQ(strip->GetStippleFactor(), 3);
    EXPECT_EQ(strip->GetPointCount(), 2);

    std::unique_ptr<OG::Entity> back(strip->CloneOG());
    auto* out = dynamic_cast<OG::SegmentStripGeometry*>(back->GetGeometry());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetReferences(), (std::vector<std::int32_t>{0, 1, 0}));
    EXPECT_EQ(out->GetPointCount(), 2);
}

TEST(SectionKindsLegacy, PipeKeepsItsLineRadiiAndSolidFlag)
{
    OG::Entity legacy(OG::kPipeType);
    auto* geometry = static_cast<OG::PipeGeometry*>(legacy.GetGeometry());
    auto* line = new OG::MLine();
    // The line goes 5 up along z and then 3 along x, which gives the length of 8 expected below.
    line->points = {OG::Vector{{0.0, 0.0, 0.0}}, OG::Vector{{0.0, 0.0, 5.0}}, OG::Vector{{3.0, 0.0, 5.0}}};
    geometry->AttachLine(line);
    geometry->SetRad(2.0);
    geometry->SetInnnerRad(0.5);
    geometry->SetSolid(true);
    geometry->SetGap(OG::Range{0.2, 0.4});
    geometry->SetCoverEdgeFlag(1, false);

    SectionPtr section(Section::CreateSection(legacy));
    auto* pipe = dynamic_cast<PipeSection*>(section.get());
    ASSERT_NE(pipe, nullptr);
    ASSERT_NE(pipe->GetLine(), nullptr);
    EXPECT_DOUBLE_EQ(pipe->GetLine()->GetLength(), 8.0);
    EXPECT_DOUBLE_EQ(pipe->GetRad(), 2.0);
    EXPECT_DOUBLE_EQ(pipe->GetInnerRad(), 0.5);
    EXPECT_TRUE(pipe->IsSolid());
    EXPECT_FALSE(pipe->GetCoverEdgeFlag(1));
    // The legacy pipe was given no resolution here, so the section has to start with its own
    // constant for such pipes.
    EXPECT_EQ(pipe->GetSimplPDim(), PipeSection::kLegacyResolution);

    std::unique_ptr<OG::Entity> back(pipe->CloneOG());
    auto* out = dynamic_cast<OG::PipeGeometry*>(back->GetGeometry());
    ASSERT_NE(out, nullptr);
    EXPECT_DOUBLE_EQ(out->GetR(), 2.0);
    EXPECT_DOUBLE_EQ(out->GetInnerRadius(), 0.5);
    EXPECT_TRUE(out->IsSolid());
    EXPECT_FALSE(out->GetCoverEdgeFlag(1));
    ASSERT_NE(out->GetLine(), nullptr);
    // The export may hold more points than the three put in, so the size is a lower bound and the
    // end is checked by its x of 3.
    ASSERT_GE(out->GetLine()->points.size(), 3U);
    EXPECT_DOUBLE_EQ(out->GetLine()->points.back().v[0], 3.0);
}

TEST(SectionKindsLegacy, TreeOfEveryExportableKindComesBack)
{
    // Declared first and therefore destroyed last, after the entities and sections made below.
    test::LoftScope scope;
    OG::Entity root(OG::kMeshType);
    // The root gets 7 while the two decorated children are expected to have 12, so a material that
    // ended up on the wrong node would be noticed.
    root.GetMaterial(/*create=*/true)->SetShininess(7.0F);
    for (const char* kind : {OG::kPointArrayType, OG::kSegmentStripType, OG::kPipeType, OG::kMeshType}) {
        root.AddChild(new OG::Entity(kind), -1, /*own=*/true);
    }
    // The raw pointers stay usable after ownership passes to the root with own=true, and they
    // serve below as the originals to compare with.
    OG::Entity* torus = test::MakeLegacyTorus().release();
    C3DSection box;
    test::BuildPrism(box, test::Rectangle(2.0, 1.0), 3.0, 2, 8);
    // Measured before the export, so the later volumes are compared with a section that has not
    // been through the legacy form.
    const double boxVolume = test::MeshedVolume(box);
    OG::Entity* lofted = box.CloneOG();
    for (OG::Entity* child : {torus, lofted}) {
        test::AddSymmetries(*child);
        test::AddAppearance(*child);
        root.AddChild(child, -1, /*own=*/true);
    }
    // Places follow the order of the AddChild calls: the four plain kinds take 0 to 3, the torus 4
    // and the loft 5. A change to the list of kinds has to be followed in these numbers.
    constexpr int kChildren = 6;
    constexpr int kTorusChild = 4;
    constexpr int kLoftedChild = 5;

    SectionPtr section(Section::CreateSection(root));
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetChildCount(false), kChildren);
    auto* sor = dynamic_cast<CSectSOR*>(section->GetChild(kTorusChild));
    ASSERT_NE(sor, nullptr);
    const double torusVolume = test::MeshedVolume(*sor);
    EXPECT_GT(torusVolume, 0.0);
    auto* loft = dynamic_cast<C3DSection*>(section->GetChild(kLoftedChild));
    ASSERT_NE(loft, nullptr);
    EXPECT_NEAR(test::MeshedVolume(*loft), boxVolume, 1e-9);

    std::unique_ptr<OG::Entity> back(section->CloneOG());
    ASSERT_EQ(back->GetChildCount(false), kChildren);
    for (int i = 0; i < kChildren; ++i) {
        EXPECT_EQ(back->GetChild(i)->GetGeometryType(), root.GetChild(i)->GetGeometryType()) << "child " << i;
    }
    EXPECT_FLOAT_EQ(back->GetMaterial(false)->GetShininess(), 7.0F);
    test::ExpectSameProfile(test::ProfileOf(*back->GetChild(kTorusChild)), test::ProfileOf(*torus));
    test::ExpectSameProfilePoints(*back->GetChild(kLoftedChild), *lofted);
    for (const int i : {kTorusChild, kLoftedChild}) {
        SCOPED_TRACE(i);
        OG::Entity& child = *back->GetChild(i);
        EXPECT_EQ(child.GetSymmetries(false)->GetCount(), 3);
        EXPECT_TRUE(child.GetClipArray(false)->GetPlane(test::kMirroredPlane)->IsEnabled());
        EXPECT_FLOAT_EQ(child.GetMaterial(false)->GetShininess(), 12.0F);
    }

    // A second upgrade starts from the exported tree, which shows whether the export holds enough
    // to rebuild the same bodies and not only matching legacy fields.
    SectionPtr again(Section::CreateSection(*back));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->GetChildCount(false), kChildren);
    auto* sorAgain = dynamic_cast<CSectSOR*>(again->GetChild(kTorusChild));
    ASSERT_NE(sorAgain, nullptr);
    EXPECT_DOUBLE_EQ(test::MeshedVolume(*sorAgain), torusVolume);
    auto* loftAgain = dynamic_cast<C3DSection*>(again->GetChild(kLoftedChild));
    ASSERT_NE(loftAgain, nullptr);
    EXPECT_NEAR(test::MeshedVolume(*loftAgain), boxVolume, 1e-9);
    // The casts give both entries one type, without which the braced list could not be deduced for
    // the loop.
    for (Section* child : {static_cast<Section*>(sorAgain), static_cast<Section*>(loftAgain)}) {
        EXPECT_EQ(child->GetSymmetries().GetSize(), 3);
        EXPECT_EQ(child->GetEnabledClipPlaneCount(), 1);
        EXPECT_FLOAT_EQ(child->GetMaterial()->GetShininess(), 12.0F);
    }
}

} // namespace
} // namespace svgeom
