/*
 * Checks that moving, mirroring and reformatting a mesh keeps its geometry, normals, cached box
 * and time stamp consistent. Signed volume serves as the test of facing: 1.0 for a unit cube
 * facing outward, -1.0 for one turned inside out. The cached box is filled by CreateBoundBox
 * followed by GetDimensions, so the tests on it make both calls before they change the mesh.
 * Frames are applied both directly and through the IMeshMods interface.
 */
#include "mesh_fixture.h"

#include "svgeom/foundation/math/frame_oi.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/interfaces/mesh_mods_interface.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace svgeom {
namespace {

/// A left-handed frame: the identity with its third axis reversed, moved off the origin.
MFrame LeftHanded()
{
    MFrame f;
    f.SetOrigin(SMat(1, 2, 3));
    f.SetAxis(2, SMat(0, 0, -1));
    return f;
}

TEST(MeshTransform, ALeftHandedFrameKeepsASolidFacingOutwardBothWays)
{
    Mesh mesh;
    test::AddCube(mesh);
    MFrame f = LeftHanded();
    ASSERT_FALSE(f.GetOrientation());
    // A mirroring frame alone would turn the cube inside out and give a volume of -1.0, so the
    // transform has to reverse the triangles as well. Along the third axis the cube moves from
    // 0..1 to 3 - 1 = 2 up to 3.
    mesh.ToGlobal(f);
    EXPECT_NEAR(test::AuditMesh(mesh).signedVolume, 1.0, 1e-12);
    mesh.ToLocal(f);
    EXPECT_NEAR(test::AuditMesh(mesh).signedVolume, 1.0, 1e-12);
    Box box;
    mesh.GetDimensions(box);
    EXPECT_NEAR(box.GetLimit(2, true), 0.0, 1e-12);
    EXPECT_NEAR(box.GetLimit(2, false), 1.0, 1e-12);
}

TEST(MeshTransform, TheHostPassesFramesAsFrameObjects)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    ComPtr<IMeshMods> mods = Query<IMeshMods>(&mesh);
    ASSERT_TRUE(mods);
    // A copy, because the transforms below move v[7] itself.
    const SMat corner = v[7]->GetPoint();
    SMat placed = corner;
    LeftHanded().ToGlobal(placed);
    ComPtr<IFrame> frame;
    ASSERT_EQ(HandOutNew(new FrameOI(LeftHanded()), IFrame::kIid, frame.Put()), status::kOk);
    EXPECT_EQ(mods->ToGlobal(frame.Get()), status::kOk);
    EXPECT_TRUE(v[7]->GetPoint().Is(placed, 1e-12));
    // Guards the two checks around it: if the frame left this corner in place, a transform that
    // did nothing would pass as well.
    EXPECT_FALSE(placed.Is(corner, 1e-3));
    EXPECT_EQ(mods->ToLocal(frame.Get()), status::kOk);
    EXPECT_TRUE(v[7]->GetPoint().Is(corner, 1e-12));

    // An object that does not offer IFrame and a null pointer are told apart by their status
    // codes.
    EXPECT_EQ(mods->ToLocal(mods.Get()), status::kUnexpected) << "a mesh is no frame";
    EXPECT_EQ(mods->ToGlobal(nullptr), status::kBadArgument);
}

TEST(MeshTransform, TransformsForgetTheCachedBox)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.CreateBoundBox(true);
    Box box;
    mesh.GetDimensions(box);
    // The box must be filled here, otherwise the checks after the move could not show that an old
    // one was discarded. A box kept by mistake would still give 0 to 1 instead of 10 to 11.
    EXPECT_FALSE(mesh.GetBoundBox()->IsEmpty());
    mesh.Translate(SMat(10, 0, 0));
    mesh.GetDimensions(box);
    EXPECT_NEAR(box.GetLimit(0, true), 10.0, 1e-12);
    EXPECT_NEAR(box.GetLimit(0, false), 11.0, 1e-12);
}

// Each way of adding a vertex stamps the mesh and forgets the cached box, with or without a layer.
TEST(MeshTransform, AddedVerticesStampTheMeshAndForgetTheCachedBox)
{
    const std::vector<std::function<void(Mesh&)>> adds = {
        [](Mesh& mesh) { mesh.AddNewVertex(); },
        [](Mesh& mesh) { mesh.AddVertex(VertexAdaptor::Create(&mesh.GetFormat(), 5, 0, 0)); },
        [](Mesh& mesh) { mesh.AddMadeVertex(VertexAdaptor::Create(&mesh.GetFormat(), 5, 0, 0)); },
    };
    for (bool layer : {false, true}) {
        for (std::size_t k = 0; k < adds.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "add " << k << (layer ? " with a layer" : ""));
            Mesh mesh;
            test::AddCube(mesh);
            // Declared after mesh, ex is destroyed before it. The layer is therefore detached at
            // the end of each pass, so that mesh does not keep a pointer to a dead object.
            MeshEx ex(&mesh);
            if (layer) {
                mesh.AttachExLayer(&ex, false);
            }
            mesh.CreateBoundBox(true);
            Box box;
            mesh.GetDimensions(box);
            ASSERT_FALSE(mesh.GetBoundBox()->IsEmpty());
            // Read after the box has been filled, so a later stamp can come only from the
            // addition.
            const UINT64 stamp = mesh.GetTimeModified();
            adds[k](mesh);
            EXPECT_GT(mesh.GetTimeModified(), stamp);
            EXPECT_TRUE(mesh.GetBoundBox()->IsEmpty());
            // The layer goes before the mesh.
            mesh.AttachExLayer(nullptr, false);
        }
    }
}

TEST(MeshTransform, ATinyTranslationChangesNothing)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    const UINT64 stamp = mesh.GetTimeModified();
    mesh.Translate(SMat(1e-11, 0, 0));
    EXPECT_EQ(mesh.GetTimeModified(), stamp);
    // Exact comparison is intended: 1 + 1e-11 differs from 1.0 in a double, so even this small a
    // shift would show.
    EXPECT_EQ(v[1]->GetPoint()[0], 1.0);
    mesh.Translate(SMat(1, 0, 0));
    EXPECT_GT(mesh.GetTimeModified(), stamp);
    EXPECT_EQ(v[1]->GetPoint()[0], 2.0);
}

TEST(MeshTransform, SwapSidesNegatesEachUsedNormalOnce)
{
    Mesh mesh;
    test::BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    // Triangles may share a vertex normal. Negating it once per corner would turn a normal used
    // twice back to its old direction, and it would then disagree with the reversed face.
    mesh.SwapSides(true);
    EXPECT_NEAR(test::AuditMesh(mesh).signedVolume, -1.0, 1e-12);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        SMat face;
        // The face normal is that of the reversed triangle, so each corner normal must have turned
        // together with the winding.
        ASSERT_TRUE(s->GetFaceNormal(face));
        for (int i = 0; i < 3; ++i) {
            SMat n;
            s->GetNormal(i, n);
            EXPECT_NEAR(n.Dist(face), 0.0, 1e-12);
        }
    }
}

TEST(MeshTransform, UpgradingWithoutAVertexListLeavesItUnbuilt)
{
    Mesh mesh;
    const auto v = test::AddCube(mesh);
    v[3]->SetNormal(0, 0.0, 0.0, 1.0);
    mesh.UpgradeVertexFormat(VertexFormat::eDataColor);
    EXPECT_TRUE(mesh.GetFormat().IsColor());
    // The upgrade has to reach the vertices through the triangles, since no vertex list exists,
    // and must not build one on the way.
    EXPECT_TRUE(mesh.m_listVtx.IsEmpty());
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(VertexDword::FromVertex(s->GetVtx(i)), nullptr);
        }
    }
    EXPECT_NEAR(test::AuditMesh(mesh).signedVolume, 1.0, 1e-12);
    // Now the list is built first, so the change back to plain vertices has to keep its 8 entries.
    mesh.UpdateState(false, true);
    mesh.SetShading(false);
    EXPECT_FALSE(mesh.GetFormat().IsColor());
    EXPECT_EQ(mesh.m_listVtx.GetCount(), 8);
}

} // namespace
} // namespace svgeom
