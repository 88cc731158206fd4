/*
 * Writes mesh sections to XML in two archive stages and reads them back, then puts context queries
 * and texture commands to the same kind of section. Store does the writing: it turns the shared PC
 * stage to writing and fills the document under a root element, after which the test turns the
 * same stage to reading and opens a second PCEx on that document. The cube sections are reference
 * counted and released by each test at its end, while sections that are read into live on the
 * stack.
 */
#include "support/unit_cube_section.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Writes `section` under a root element in stage `stage`, with or without the full-element flag.
void Store(MeshSection& section, XmlDocument& document, PC& stage, bool full, bool derived)
{
    // The stage belongs to the caller, who turns it to reading afterwards, so the direction is set
    // on each call and stays at writing on return.
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    // The root gives the section's own element a parent, which is where the tests look for the
    // child SM.
    writing.PushElement("Root");
    writing.SetFullElements(full);
    if (derived) {
        section.PersistXMLDerived(writing);
    } else {
        section.PersistXML(writing);
    }
}

TEST(MeshSectionXml, TheDerivedPartCarriesTheMeshOnlyWithColours)
{
    MeshSection* cube = test::NewUnitCubeSection();
    PC stage(23, eSchema2XML);
    XmlDocument plain;
    Store(*cube, plain, stage, /*full=*/false, /*derived=*/true);
    EXPECT_FALSE(plain.GetRoot().GetChild("SM")) << "a plain mesh travels in the archive block";

    // Shading is the only thing that differs between the two writes, so the element SM in the
    // second document is due to it alone.
    cube->GetMeshPtr()->SetShading(true);
    XmlDocument coloured;
    Store(*cube, coloured, stage, /*full=*/false, /*derived=*/true);
    ASSERT_TRUE(coloured.GetRoot().GetChild("SM"));

    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &coloured, nullptr);
    // The derived part is read from the parent: the root is pushed, not SM. That one push also
    // accounts for the depth of 1 expected at the end.
    ASSERT_TRUE(reading.Push(coloured.GetRoot()));
    MeshSection read(false);
    read.PersistXMLDerived(reading);
    EXPECT_NE(read.GetMeshPtr(), nullptr);
    EXPECT_EQ(reading.GetDepth(), 1u) << "every element pushed is popped";
    cube->Release();
}

TEST(MeshSectionXml, TheLateSectionsRoundHoldsTheWholeMeshInItsElement)
{
    MeshSection* cube = test::NewUnitCubeSection();
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    // Both the stage's schema and the full-element flag differ from the test above, and the whole
    // section is written, not just its derived part.
    Store(*cube, document, stage, /*full=*/true, /*derived=*/false);
    XmlElement element = document.GetRoot().GetChild("SM");
    ASSERT_TRUE(element);

    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    // PersistXML adds its own element when writing but expects to stand on it when reading, so SM
    // itself is pushed here and not the root.
    ASSERT_TRUE(reading.Push(element));
    reading.SetFullElements(true);
    MeshSection read(false);
    read.PersistXML(reading);
    ASSERT_NE(read.GetMeshPtr(), nullptr);
    // Six faces of two triangles each make 12.
    EXPECT_EQ(read.GetMeshPtr()->GetCount(), 12);
    EXPECT_EQ(reading.GetDepth(), 1u);
    EXPECT_TRUE(reading.IsFullElements()) << "the flag is restored";
    cube->Release();
}

TEST(MeshSectionQueries, AMeshSectionCountsItselfAsAStripAndIsNoNonMesh)
{
    MeshSection* cube = test::NewUnitCubeSection();
    MeshSection bare(false);

    struct Case
    {
        const char* name;
        MeshSection* section;
        LONG_PTR strips;
    };
    // The bare section has no triangles to count and answers 0, the cube answers 1 for itself.
    for (const Case& c : {Case{"cube", cube, 1}, Case{"bare", &bare, 0}}) {
        SCOPED_TRACE(c.name);
        ObjectContext strips(ObjectContext::eParamCountStrips, /*recurse=*/true);
        c.section->GetContext(strips);
        EXPECT_EQ(strips.m_nResult, c.strips);

        ObjectContext notMesh(ObjectContext::eParamIsNotMesh);
        // The result starts at a value that is not the answer, so a query that leaves the context
        // untouched fails the check for 0.
        notMesh.m_nResult = 7;
        c.section->GetContext(notMesh);
        EXPECT_EQ(notMesh.m_nResult, 0);
    }

    ObjectContext find(ObjectContext::eParamFindObject, /*recurse=*/true);
    // For a find query m_nResult carries the kind of search on the way in and m_nParam the type
    // wanted; the object found comes back in m_nResult2.
    find.m_nResult = ObjectContext::eFindByObjectType;
    find.m_nParam = eObjTypeMeshSection;
    cube->GetContext(find);
    EXPECT_TRUE(find.m_bAnswered);
    // The answer is the address of the Section base. The cast to Section comes first because a
    // base may lie at another address than the whole object, and reinterpret_cast would not adjust
    // for that.
    EXPECT_EQ(find.m_nResult2, reinterpret_cast<LONG_PTR>(static_cast<Section*>(cube)));

    ObjectContext other(ObjectContext::eParamFindObject, /*recurse=*/false);
    other.m_nResult = ObjectContext::eFindByObjectType;
    other.m_nParam = eObjTypeViewPoint;
    cube->GetContext(other);
    EXPECT_FALSE(other.m_bAnswered);
    EXPECT_EQ(other.m_nResult2, 0);
    cube->Release();
}

TEST(MeshSectionQueries, CollectedVerticesArriveInGlobalCoordinates)
{
    MeshSection* cube = test::NewUnitCubeSection();
    cube->GetFrame().Translate(SMat(10, 0, 0));
    MeshGeomBase(cube->GetMeshPtr()).FixupNormals(40.0, 3.0); // a record per normal: three per corner
    CPtrList records;
    ObjectContext collect(ObjectContext::eParamCollectVertices, /*recurse=*/false);
    // The list to fill is handed over as an integer in m_nResult2, so it has to outlive the query.
    collect.m_nResult2 = reinterpret_cast<LONG_PTR>(&records);
    cube->GetContext(collect);
    // Eight corners with three normals each give 24 records.
    ASSERT_EQ(records.GetCount(), 24);
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        auto* record = static_cast<float*>(records.GetNext(pos));
        // The cube spans 0 to 1 in x and its frame moves it by 10, so local coordinates would fall
        // below the lower bound.
        EXPECT_GE(record[0], 10.0F);
        EXPECT_LE(record[0], 11.0F);
        // Each record is a float array that the receiver of the list has to free.
        delete[] record;
    }
    cube->Release();
}

TEST(MeshSectionQueries, TextureCommandsOtherThanBakingGoToTheBase)
{
    MeshSection* cube = test::NewUnitCubeSection();
    OpC other("Texture", "Reset");
    EXPECT_FALSE(cube->Execute(other));
    OpC bake("Texture", "UpdateTextureFromPerVertexColor");
    EXPECT_FALSE(cube->Execute(bake)) << "without colours nothing is baked";
    cube->Release();
}

} // namespace
} // namespace svgeom
