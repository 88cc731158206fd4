/*
 * Exercises how a section makes, merges, shares, converts and gives back its mesh. The stub
 * sections all supply the same cube of twelve triangles, one kind by adding new triangles to the
 * mesh it is given, the other by merging a member mesh into it. Since the shapes are equal, the
 * tests tell sharing from copying by pointers, owners and reference counts. A count of merges
 * shows whether a call rebuilt the mesh or returned the one that was there.
 */
#include "support/unit_cube_section.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A section type whose merge makes the unit cube afresh, so that its mesh owns the triangles.
class CubeGeometrySection : public MeshSectBase
{
public:
    void MergeMeshPrimary(Mesh& mesh, RM& /*render*/) override { test::AddUnitCube(mesh); }
};

/// A section type that keeps the unit cube in a mesh of its own and merges it by sharing, as
/// sections with generated geometry do: its section mesh is emptied, never cleared.
class SharedCubeSection : public MeshSectBase
{
public:
    SharedCubeSection() { test::AddUnitCube(m_geometry); }
    // This body runs before the member mesh and the base class are destroyed, so the section mesh
    // lets go of the shared triangles while the mesh they came from still lives. The pointer is
    // null when no mesh was ever requested.
    ~SharedCubeSection() override
    {
        if (m_pMesh) {
            m_pMesh->RemoveAll(false, true);
        }
    }
    void MergeMeshPrimary(Mesh& mesh, RM& /*render*/) override
    {
        // Counting here lets a test see a rebuild that leaves the triangle count unchanged.
        ++m_merges;
        m_geometry.MergeTo(mesh);
    }
    Mesh m_geometry;
    int m_merges = 0;
};

TEST(MeshSectBase, GetMeshCreatesAndMergesWhileGetMesh2OnlyCreatesOnRequest)
{
    SharedCubeSection section;
    // Passing false neither creates a mesh nor runs a merge, so this has to come before the first
    // GetMesh.
    EXPECT_EQ(section.GetMesh2(false), nullptr);
    EXPECT_EQ(section.m_merges, 0);

    Mesh* mesh = section.GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetCount(), 12);
    EXPECT_TRUE(section.IsOwnMesh());
    EXPECT_EQ(section.GetMesh(), mesh);
    EXPECT_EQ(section.m_merges, 1) << "a mesh with triangles is not merged again";

    // Unlike GetMesh, this call merges although triangles are present. Without emptying first, the
    // count would be 12 + 12 = 24.
    section.MergeMesh();
    EXPECT_EQ(mesh->GetCount(), 12) << "a rebuild empties the mesh first";
    EXPECT_EQ(section.m_merges, 2);
}

TEST(MeshSectBase, AnExplicitMeshSectionIsNeverMerged)
{
    // For the sections above, a mesh without triangles is the cue to merge; here the empty mesh is
    // handed back as it is.
    MeshSection section;
    EXPECT_TRUE(section.GetMesh()->IsEmpty());
}

TEST(MeshSectBase, AttachingTakesOwnershipOnlyOfAnOwnerlessMesh)
{
    // Declared before both sections, so it is destroyed after them.
    Mesh owned;
    CubeGeometrySection first;
    first.AttachMesh(&owned);
    EXPECT_TRUE(first.IsOwnMesh());

    CubeGeometrySection second;
    second.AttachMesh(&owned);
    EXPECT_FALSE(second.IsOwnMesh()) << "the mesh keeps its owner";

    // The section that is not the owner detaches first, which shows that its leaving does not
    // clear the owner that the first section set.
    second.DetachMesh();
    EXPECT_EQ(owned.GetOwner(), &first);
    first.DetachMesh();
    EXPECT_EQ(owned.GetOwner(), nullptr);
    EXPECT_FALSE(first.IsOwnMesh());
}

/// A mesh that tells when it goes.
class WatchedMesh : public Mesh
{
public:
    explicit WatchedMesh(bool& gone) : m_gone(gone) {}
    ~WatchedMesh() override { m_gone = true; }

private:
    // Written from the destructor, so the flag must outlive the mesh; the test declares it ahead
    // of the section for that reason.
    bool& m_gone;
};

/// A section that takes a mesh with its own reference, as a section does with a mesh it creates.
class HoldingSection : public CubeGeometrySection
{
public:
    using MeshSectBase::HoldMesh;
    using MeshSectBase::ReleaseMesh;
};

TEST(MeshSectBase, AttachingTheMeshTheSectionHoldsKeepsIt)
{
    bool gone = false;
    HoldingSection section;
    auto* mesh = new WatchedMesh(gone);
    section.HoldMesh(mesh);
    // The section's reference is the last one, as the release below shows. Dropping the old mesh
    // before taking the new one would destroy the very mesh being attached.
    section.AttachMesh(mesh);
    EXPECT_FALSE(gone) << "the section's own reference is kept";
    EXPECT_EQ(section.GetMeshPtr(), mesh);
    section.ReleaseMesh();
    EXPECT_TRUE(gone) << "and given back once";
}

TEST(MeshSectBase, CopyMeshSharesWithOneMoreReferenceOrClones)
{
    CubeGeometrySection source;
    Mesh* mesh = source.GetMesh();
    // A baseline rather than a fixed number: sharing must give one more than this, cloning must
    // leave it alone, and replacing the shared mesh must bring it back.
    const auto references = mesh->m_nMeshRef;

    CubeGeometrySection sharer;
    sharer.CopyMesh(&source, false);
    EXPECT_EQ(sharer.GetMeshPtr(), mesh);
    EXPECT_EQ(mesh->m_nMeshRef, references + 1);
    EXPECT_FALSE(sharer.IsOwnMesh());

    CubeGeometrySection cloner;
    cloner.CopyMesh(&source, true);
    ASSERT_NE(cloner.GetMeshPtr(), mesh);
    EXPECT_EQ(cloner.GetMeshPtr()->GetCount(), 12);
    EXPECT_EQ(mesh->m_nMeshRef, references + 1);

    // Covers two steps at once: the sharer gives up the source's mesh and receives a clone, not
    // the cloner's own mesh.
    sharer.CopyMesh(&cloner, true);
    EXPECT_EQ(mesh->m_nMeshRef, references) << "the shared mesh is given back when another replaces it";
    EXPECT_NE(sharer.GetMeshPtr(), cloner.GetMeshPtr());

    Section plain;
    CubeGeometrySection untouched;
    untouched.CopyMesh(&plain, true);
    EXPECT_EQ(untouched.GetMeshPtr(), nullptr) << "a source that owns no mesh gives nothing";
}

TEST(MeshSectBase, ClearingCommandsEmptyAnExistingMeshOnly)
{
    SharedCubeSection section;
    QC clear(&DMID_GEOM);
    clear.m_eKind = eQcClearMeshes;
    // With no mesh to empty the command reports false, and it must not create one just to clear
    // it.
    EXPECT_FALSE(section.Execute(clear));
    EXPECT_EQ(section.GetMesh2(false), nullptr);

    section.GetMesh();
    EXPECT_TRUE(section.Execute(clear));
    EXPECT_TRUE(section.GetMeshPtr()->IsEmpty());
    EXPECT_EQ(section.m_geometry.GetCount(), 12) << "the geometry that the mesh shared stays";
}

TEST(MeshSectBase, TheSectionOfATriangleIsTheOneWhoseMeshHoldsIt)
{
    CubeGeometrySection holder;
    CubeGeometrySection other;
    Simplex* triangle = holder.GetMesh()->GetHead();
    // Gives the other section a mesh of equal shape, so the query can succeed only by finding the
    // triangle itself, not one that looks like it.
    other.GetMesh();

    QC query(&DMID_GEOM);
    query.m_eKind = eQcQuery;
    query.m_nSubCode = eQcQuerySectionOfSimplex;
    query.m_pObject = triangle;
    EXPECT_FALSE(other.Execute(query));
    EXPECT_EQ(query.m_pResult, nullptr);
    EXPECT_TRUE(holder.Execute(query));
    EXPECT_EQ(query.m_pResult, static_cast<Section*>(&holder));
}

TEST(MeshSectBase, MeshOwningSectionsAreSurfacesAndHideVerticesWhenAsked)
{
    CubeGeometrySection section;
    ObjectContext kind(ObjectContext::eParamIsLine);
    // Asked before any mesh exists, so the answer cannot depend on triangles being there.
    section.GetContext(kind);
    EXPECT_EQ(kind.m_nResult2, ObjectContext::eGeomKindSurface);
    EXPECT_TRUE(section.Is(Section::eIsTextureFree));

    // The mesh is built first, so that the empty list below comes from the section being invisible
    // and not from a lack of vertices.
    section.GetMesh();
    CPtrList records;
    ObjectContext collect(ObjectContext::eParamCollectVertices, /*recurse=*/false);
    // The list travels as an integer holding its address, so it must stay alive until the query
    // has run.
    collect.m_nResult2 = reinterpret_cast<LONG_PTR>(&records);
    collect.m_bFlag = true;
    section.SetVisible(false, false);
    section.GetContext(collect);
    EXPECT_TRUE(records.IsEmpty()) << "an invisible section adds nothing";
}

TEST(MeshSectBase, ConvertingToAMeshSectionMovesEveryTriangle)
{
    CubeGeometrySection section;
    Mesh* mesh = section.GetMesh();
    const Simplex* first = mesh->GetHead();

    // With the flag false the triangles leave the source, whose mesh stays in place but empty. The
    // result is a separate section that the test has to release.
    Section* converted = section.SetType(eSectTypeMesh, false, nullptr);
    ASSERT_NE(converted, nullptr);
    auto* meshSection = dynamic_cast<MeshSection*>(converted);
    ASSERT_NE(meshSection, nullptr);
    EXPECT_EQ(meshSection->GetMeshPtr()->GetCount(), 12);
    EXPECT_EQ(meshSection->GetMeshPtr()->GetHead(), first) << "the triangles themselves move, in order";
    EXPECT_TRUE(mesh->IsEmpty());
    converted->Release();
}

TEST(MeshSectBase, WithTheFlagSetAConversionCopiesTheMergedGeometry)
{
    CubeGeometrySection section;
    // No mesh was requested beforehand, so the conversion has to run the merge itself to arrive at
    // 12 triangles.
    Section* converted = section.SetType(eSectTypeMesh, true, nullptr);
    auto* meshSection = dynamic_cast<MeshSection*>(converted);
    ASSERT_NE(meshSection, nullptr);
    EXPECT_EQ(meshSection->GetMeshPtr()->GetCount(), 12);
    EXPECT_EQ(section.GetMesh2(false), nullptr) << "the source keeps no mesh of its own";
    converted->Release();

    SceneItem* made = Section::CreateItem(eObjTypeMeshSection);
    EXPECT_NE(dynamic_cast<MeshSection*>(made), nullptr);
    made->Release();
}

} // namespace
} // namespace svgeom
