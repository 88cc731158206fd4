/*
 * Tests the section type that stores an explicit mesh: its queries, its sharing and copying of
 * that mesh, its geometry interfaces and its archive form. Reference counts are central, because a
 * mesh that a section aggregates counts its references on that section, whereas a mesh made on its
 * own keeps its own count. Interfaces obtained by QueryInterface and sections made by Replicate
 * each hold a reference that the tests give back.
 */
#include "sections/archive_bytes.h"
#include "support/unit_cube_section.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/sv_box.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/render_mode.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

// The count comes back in the query object, and the query is made to recurse. A section without a
// mesh yields 0.
LONG_PTR CountSimplexes(Section& section)
{
    ObjectContext query(ObjectContext::eParamCountSimplexes, /*recurse=*/true);
    section.GetContext(query);
    return query.m_nResult;
}

// Allows a difference of just a few units in the last place, which suits the small whole-number
// coordinates used here.
void ExpectBox(const Box& box, const SMat& lower, const SMat& upper)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_DOUBLE_EQ(box.GetLimit(axis, true), lower[axis]) << "axis " << axis;
        EXPECT_DOUBLE_EQ(box.GetLimit(axis, false), upper[axis]) << "axis " << axis;
    }
}

TEST(MeshSection, TheUnitCubeIsAMeshSectionOfTwelveTrianglesInTheUnitBox)
{
    MeshSection* cube = test::NewUnitCubeSection();
    EXPECT_FALSE(cube->IsEmpty());
    EXPECT_TRUE(cube->IsOwnMesh());
    EXPECT_EQ(cube->GetSectType(), eSectTypeMesh);
    EXPECT_EQ(cube->GetTypeID(), eObjTypeMeshSection);
    // Asking for the type it already has returns the same section and no second object, so the
    // single release at the end is enough.
    EXPECT_EQ(cube->SetType(eSectTypeMesh, false, nullptr), cube);
    EXPECT_EQ(CountSimplexes(*cube), 12);
    Box box;
    ASSERT_TRUE(cube->GetLocDims(box));
    ExpectBox(box, SMat(0, 0, 0), SMat(1, 1, 1));
    EXPECT_EQ(cube->GetMesh(), cube->GetMeshPtr()) << "an explicit mesh is never rebuilt";
    EXPECT_EQ(cube->GetMesh()->GetCount(), 12);
    cube->Release();
}

TEST(MeshSection, WithoutAMeshTheSectionIsEmptyAndHasNoBox)
{
    MeshSection bare(false);
    EXPECT_EQ(bare.GetMeshPtr(), nullptr);
    EXPECT_TRUE(bare.IsEmpty());
    Box box;
    // Failure is reported by the return value, and the box is left empty.
    EXPECT_FALSE(bare.GetLocDims(box));
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(CountSimplexes(bare), 0);
    EXPECT_EQ(bare.GetMesh2(false), nullptr) << "asking without create makes nothing";
}

TEST(MeshSection, AGivenMeshIsSharedAndTakesTheSectionAsOwner)
{
    auto* mesh = new Mesh();
    test::AddUnitCube(*mesh);
    // The mesh starts with an owner, so the test shows that the constructor replaces it.
    // AttachMesh, by contrast, leaves an existing owner in place.
    MeshSection other(false);
    mesh->AttachOwner(&other);
    {
        MeshSection section(mesh);
        EXPECT_EQ(mesh->GetOwner(), &section);
        // One reference belongs to the test, which made the mesh, and one to the section. The
        // inner scope ends the section, so that the fall from 2 to 1 can be seen.
        EXPECT_EQ(mesh->m_nMeshRef, 2u);
        EXPECT_TRUE(section.IsOwnMesh());
    }
    EXPECT_EQ(mesh->m_nMeshRef, 1u) << "the section gives its reference back";
    mesh->Release();
}

TEST(MeshSection, AMeshThatAnotherSectionAggregatesOutlivesASecondSection)
{
    MeshSection* first = test::NewUnitCubeSection();
    Mesh* mesh = first->GetMeshPtr();
    // Taken while the first section alone aggregates the mesh. Both checks below are relative to
    // it, so they do not rest on what a new section's count is.
    const ULONG before = first->GetRefCount();
    {
        // The second section lives only in this scope. Its reference must come off the first
        // section's count, and the mesh must not go with it.
        MeshSection second(mesh);
        EXPECT_EQ(first->GetRefCount(), before + 1) << "the reference counts on the aggregating section";
        EXPECT_EQ(second.GetMesh()->GetCount(), 12);
    }
    EXPECT_EQ(first->GetRefCount(), before);
    EXPECT_EQ(first->GetMeshPtr()->GetCount(), 12) << "the mesh is still there";
    first->Release();
}

TEST(MeshSection, MergingHandsOnCopiesOfTheTriangles)
{
    MeshSection* cube = test::NewUnitCubeSection();
    {
        // The target ends with this scope and takes its triangles along. Had it received the
        // cube's own triangles, the count after the scope would not hold.
        Mesh target;
        RM render;
        cube->MergeMeshPrimary(target, render);
        ASSERT_EQ(target.GetCount(), 12);
        EXPECT_NE(target.GetHead(), cube->GetMeshPtr()->GetHead());
        // Copying the triangles alone is not enough: if vertices were shared, moving the merged
        // mesh would also move the section.
        EXPECT_NE(target.GetHead()->GetVtx(0), cube->GetMeshPtr()->GetHead()->GetVtx(0));
    }
    EXPECT_EQ(cube->GetMeshPtr()->GetCount(), 12) << "the target's end leaves the section's mesh whole";
    Box box;
    EXPECT_TRUE(cube->GetLocDims(box));
    cube->Release();
}

TEST(MeshSection, ReplicasCloneOrShareTheMeshAsTheRequestAsks)
{
    MeshSection* cube = test::NewUnitCubeSection();

    // Without a request the replica gets a mesh of its own, with new triangles.
    Section* clone = cube->Replicate(nullptr);
    Mesh* cloned = clone->GetMesh();
    EXPECT_NE(cloned, cube->GetMeshPtr());
    EXPECT_EQ(cloned->GetCount(), 12);
    EXPECT_NE(cloned->GetHead(), cube->GetMeshPtr()->GetHead()) << "the triangles are copies";

    QC share(nullptr);
    share.m_bFlag[1] = true;
    Section* shared = cube->Replicate(&share);
    EXPECT_EQ(shared->GetMesh(), cube->GetMeshPtr());

    // The first flag is still set, so this also shows which one wins: with both set, the mesh is
    // neither shared nor cloned.
    share.m_bFlag[2] = true;
    Section* attributes = cube->Replicate(&share);
    EXPECT_NE(attributes->GetMesh(), cube->GetMeshPtr());
    EXPECT_TRUE(attributes->IsEmpty()) << "only the attributes are copied";

    attributes->Release();
    shared->Release();
    clone->Release();
    EXPECT_EQ(cube->GetMeshPtr()->GetCount(), 12) << "the copies leave the original whole";
    cube->Release();
}

TEST(MeshSection, TranslationsMoveTheMeshOrItsOriginAndMarkTheSection)
{
    MeshSection* cube = test::NewUnitCubeSection();
    IGeomModif* modif = nullptr;
    ASSERT_EQ(cube->QueryInterface(IGeomModif::kIid, reinterpret_cast<void**>(&modif)), status::kOk);

    SMat zero;
    // Zero vectors must be tried first. They return 0 and leave the section unmarked, which could
    // no longer be seen once a real step has marked it.
    EXPECT_EQ(modif->TranslateGeometry(&zero), 0);
    EXPECT_EQ(modif->TranslateOrigin(&zero), 0);
    EXPECT_FALSE(cube->IsModifiedPersist());

    SMat step(1, 2, 3);
    // Moves the vertices and not the frame: [0, 1] in each axis becomes 1 to 2, 2 to 3 and 3 to 4.
    EXPECT_EQ(modif->TranslateGeometry(&step), 1);
    EXPECT_TRUE(cube->IsModifiedPersist());
    Box box;
    ASSERT_TRUE(cube->GetLocDims(box));
    ExpectBox(box, SMat(1, 2, 3), SMat(2, 3, 4));

    // Moves the frame by the step and the mesh by its opposite. The lower corner goes from local
    // (1, 2, 3) to (0, 0, 0), and with the origin now at (1, 2, 3) its global place is the same.
    EXPECT_EQ(modif->TranslateOrigin(&step), 1);
    ASSERT_TRUE(cube->GetLocDims(box));
    ExpectBox(box, SMat(0, 0, 0), SMat(1, 1, 1));
    SMat origin = cube->GetFrame().GetOrigin();
    EXPECT_EQ(origin, step) << "the frame moved by the vector, so the surface stays in place";

    EXPECT_EQ(modif->Break(nullptr, nullptr), status::kNotImplemented);
    modif->Release();
    cube->Release();
}

TEST(MeshSection, LocalDimensionsNeedBothBoxesAndAMesh)
{
    MeshSection* cube = test::NewUnitCubeSection();
    IMetrics2* metrics = nullptr;
    ASSERT_EQ(cube->QueryInterface(IMetrics2::kIid, reinterpret_cast<void**>(&metrics)), status::kOk);
    SVBox clip{};
    // Each box is left out in turn while the section does have a mesh, so the null pointer is the
    // one reason to refuse.
    EXPECT_EQ(metrics->GetLocalDimensions(nullptr, &clip), status::kBadArgument);
    EXPECT_EQ(metrics->GetLocalDimensions(&clip, nullptr), status::kBadArgument);
    metrics->Release();
    cube->Release();

    MeshSection bare(false);
    ASSERT_EQ(bare.QueryInterface(IMetrics2::kIid, reinterpret_cast<void**>(&metrics)), status::kOk);
    SVBox result{};
    // Both boxes are given now, so the different status comes from the lack of a mesh.
    EXPECT_EQ(metrics->GetLocalDimensions(&clip, &result), status::kUnexpected);
    metrics->Release();
}

TEST(MeshSection, TheMeshInterfacesComeFromTheAggregatedMesh)
{
    MeshSection* cube = test::NewUnitCubeSection();
    const ULONG before = cube->GetRefCount();
    IMesh* mesh = nullptr;
    ASSERT_EQ(cube->QueryInterface(IMesh::kIid, reinterpret_cast<void**>(&mesh)), status::kOk);
    EXPECT_EQ(cube->GetRefCount(), before + 1) << "the mesh counts its references on the section";
    mesh->Release();
    EXPECT_EQ(cube->GetRefCount(), before);
    cube->Release();
}

TEST(MeshSection, TheArchiveCarriesTheMeshInTheLateSectionsStageOnly)
{
    MeshSection* cube = test::NewUnitCubeSection();
    for (ESchema2 early : {eSchema2ClipPlanes, eSchema2Shininess}) {
        PC pc(13, early);
        // In these earlier stages nothing at all is written, not even a zero count, so a reader
        // must not expect any bytes from the section there.
        EXPECT_TRUE(test::StoreBytes([&](CArchive& ar) { cube->Serialize(pc, ar); }).empty()) << early;
    }
    PC late(13, eSchema2LateSections);
    const auto bytes = test::StoreBytes([&](CArchive& ar) { cube->Serialize(late, ar); });
    // Storing the mesh alone in the same stage supplies the expected first part, so the test need
    // not spell out the mesh format.
    const auto meshBlock = test::StoreBytes([&](CArchive& ar) { cube->GetMeshPtr()->Serialize(late, ar); });
    // The mesh block comes first; then the section's own: its children of the object record once
    // more (a count of 0) and its late children (a 32-bit 0).
    auto expected = meshBlock;
    // Six zero bytes: two for the count of 0 and four for the 32-bit 0.
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(bytes, expected);

    // Starts without a mesh, so loading has to create one before it can fill in the 12 triangles.
    MeshSection loaded(false);
    PC reading(13, eSchema2LateSections);
    test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(reading, ar); });
    ASSERT_NE(loaded.GetMeshPtr(), nullptr);
    EXPECT_EQ(loaded.GetMeshPtr()->GetCount(), 12);
    cube->Release();

    MeshSection bare(false);
    // Even with no mesh this stage writes bytes, which keeps the block present for a reader that
    // expects it.
    const auto empty = test::StoreBytes([&](CArchive& ar) { bare.Serialize(late, ar); });
    EXPECT_FALSE(empty.empty()) << "a section without a mesh stores an empty one";
}

} // namespace
} // namespace svgeom
