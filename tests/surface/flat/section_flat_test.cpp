// Tests of a flat section's archive and XML forms, with and without a material, its merge
// through a frame and its texture coordinates.

#include "planar_fixture.h"

#include "support/stand_in_module.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::test {
namespace {

constexpr UINT kFileVersion = 12;

/// A flat section with the material that the graphics module gives, or with none.
std::unique_ptr<SectionFlat, void (*)(SectionFlat*)> MakeFlat(bool withMaterial)
{
    std::unique_ptr<StandInModule> noGraphics;
    if (!withMaterial) {
        noGraphics = std::make_unique<StandInModule>(DMID_GRAPHICS);
    }
    // The section is given up through Release instead of delete, which is why the pointer type
    // carries its own deleter.
    return {new SectionFlat(), [](SectionFlat* flat) { flat->Release(); }};
}

std::vector<BYTE> Store(SectionFlat& flat)
{
    CMemFile file;
    {
        // The archive is closed and gone before Detach takes the buffer, so that no bytes are
        // still held back in the archive.
        CArchive ar(&file, CArchive::store);
        PC pc(kFileVersion, eSchema2Material);
        flat.Serialize(pc, ar);
        ar.Close();
    }
    return file.Detach();
}

TEST(SectionFlatForms, TheArchiveCarriesTheIdentifierWithOrWithoutAMaterial)
{
    const UINT saved = uGeomCurSchema2;
    uGeomCurSchema2 = kFileVersionGraphicsIndependent;
    for (const bool withMaterial : {true, false}) {
        SCOPED_TRACE(withMaterial);
        auto flat = MakeFlat(withMaterial);
        ASSERT_EQ(flat->GetMaterial() != nullptr, withMaterial);
        flat->SetID(7);
        const std::vector<BYTE> bytes = Store(*flat);
        // Ties GetStorageSize to what Serialize really writes: a field added to one but not to the
        // other fails here, in the variant with a material or in the one without.
        EXPECT_EQ(bytes.size(), flat->GetStorageSize());

        // The receiving section is built under the same condition as the stored one, so both agree
        // on whether a material is present.
        auto loaded = MakeFlat(withMaterial);
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        PC pc(kFileVersion, eSchema2Material);
        loaded->Serialize(pc, ar);
        EXPECT_EQ(loaded->GetID(), 7u);
        // Nothing left over means that loading consumed exactly the bytes that storing produced.
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    }
    uGeomCurSchema2 = saved;
}

TEST(SectionFlatForms, TheXmlFormNestsTheFlatSectionInTheCell)
{
    for (const bool withMaterial : {true, false}) {
        SCOPED_TRACE(withMaterial);
        std::unique_ptr<StandInModule> noGraphics;
        if (!withMaterial) {
            noGraphics = std::make_unique<StandInModule>(DMID_GRAPHICS);
        }
        CellFree written(4, nullptr);
        written.SetID(1);
        PC writing;
        writing.m_eDirection = PC::eDirectionWriting;
        XmlDocument document;
        {
            PCEx context(&writing, &document, nullptr);
            // The cell is written inside an enclosing element S, which becomes the document's
            // root; reading starts from that root below.
            context.PushElement("S");
            written.PersistXML(context);
            context.PopElement();
        }
        const std::string text = document.Save();
        EXPECT_NE(text.find("<CF"), std::string::npos);
        EXPECT_NE(text.find("<SF"), std::string::npos);

        CellFree loaded(4, nullptr);
        PC reading;
        reading.m_eDirection = PC::eDirectionReading;
        XmlDocument parsed;
        ASSERT_TRUE(parsed.Load(text));
        PCEx context(&reading, &parsed, nullptr);
        context.Push(parsed.GetRoot());
        loaded.PersistXML(context);
        // Only the root pushed above remains, so PersistXML popped every element it entered while
        // reading.
        EXPECT_EQ(context.GetDepth(), 1u);
        EXPECT_EQ(loaded.GetID(), 1u);
    }
}

class FlatMergeTest : public ::testing::Test
{
protected:
    // The rectangle is 4 wide and 2 high and lies off the origin. With x in 1 to 5 and y in 2 to
    // 4, swapped axes, a lost offset or a wrong scale all show up in the coordinates that the
    // tests compare.
    void SetUp() override
    {
        m_flat->GetMeshEdge().ClearFront();
        AddOutline(m_flat->GetMeshEdge(), {{1, 2}, {5, 2}, {5, 4}, {1, 4}}, 0.5);
        ASSERT_TRUE(m_flat->Update(0.5));
    }

    // The test framework builds a new fixture object for each test, so a texture attached in one
    // test does not reach the next.
    std::unique_ptr<SectionFlat, void (*)(SectionFlat*)> m_flat = MakeFlat(true);
};

TEST_F(FlatMergeTest, ThroughAFrameTheCapSwapsItsCoordinatesAndFlips)
{
    MFrame frame;
    frame.SetOrigin(0.0, 0.0, 5.0);
    Mesh mesh;
    m_flat->MergeMeshTo(mesh, frame, 0, true);
    ASSERT_EQ(mesh.GetCount(), m_flat->GetMesh2D().GetCount());
    mesh.UpdateVertexList();
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos != nullptr;) {
        const Vertex* v = mesh.m_listVtx.GetNext(pos);
        // (x, y, 0) becomes (x, 0, y) and then moves by the frame's origin.
        EXPECT_DOUBLE_EQ(v->GetPoint()[1], 0.0);
        // The section's y runs from 2 to 4 and the frame's origin adds 5, which gives 7 to 9.
        EXPECT_GE(v->GetPoint()[2], 7.0 - 1e-12);
        EXPECT_LE(v->GetPoint()[2], 9.0 + 1e-12);
    }
}

TEST_F(FlatMergeTest, ATexturedCapMapsItsRangeOntoTheUnitSquare)
{
    auto* texture = new TextureBase;
    m_flat->GetMaterial()->AttachTexture(texture);
    // Drops the test's own reference; from here on the texture is held through the material it was
    // attached to.
    texture->Release();
    Mesh mesh;
    m_flat->MergeMeshTo(mesh, 0.0, false);
    const Mesh2Df* tex = mesh.GetTexMesh();
    ASSERT_NE(tex, nullptr);
    // One texture vertex for each mesh vertex, in the same order, is what lets the loop pair them
    // by a running index.
    ASSERT_EQ(tex->GetVertexCount(), static_cast<std::size_t>(mesh.m_listVtx.GetCount()));
    std::size_t index = 0;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos != nullptr; ++index) {
        const Vertex* v = mesh.m_listVtx.GetNext(pos);
        float u = 0;
        float w = 0;
        ASSERT_TRUE(tex->GetVertex(index, u, w));
        // The range starts at x = 1 and is 4 wide, so x = 3 maps to 0.5. Likewise y = 3 maps to (3
        // - 2) / 2 = 0.5. The tolerance is wide because the texture coordinates are stored as
        // floats.
        EXPECT_NEAR(u, (v->GetPoint()[0] - 1.0) / 4.0, 1e-6);
        EXPECT_NEAR(w, (v->GetPoint()[1] - 2.0) / 2.0, 1e-6);
    }
}

} // namespace
} // namespace svgeom::test
