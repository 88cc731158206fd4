// A lofted solid through the model file and through the XML form: what is loaded builds the same
// solid again, caps included.

#include "loft_edit_fixture.h"
#include "support/stand_in_module.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/flat/section_flat.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace svgeom::test {
namespace {

/// A model of the one section saved and loaded again; the loaded section, or null.
std::unique_ptr<Model> SaveAndLoad(C3DSection* section)
{
    std::vector<BYTE> bytes;
    {
        Model source;
        source.AddSection(section, -1, false);
        CMemFile file;
        EXPECT_TRUE(source.Persist(file, true, nullptr));
        bytes = file.Detach();
    }
    auto target = std::make_unique<Model>();
    CMemFile in(bytes.data(), bytes.size());
    EXPECT_TRUE(target->Persist(in, false, nullptr));
    return target;
}

TEST(LoftPersist, AModelFileKeepsTheSolidAndItsDefaults)
{
    LoftScope scope;
    auto* written = new C3DSection;
    BuildPrism(*written, Rectangle(1.0, 2.0), 3.0, 2, kBoxResolution);
    written->SetDefaultR(4.5);
    const std::unique_ptr<Model> model = SaveAndLoad(written);
    auto* box = dynamic_cast<C3DSection*>(model->GetSection(0));
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->GetDefaultR(), 4.5);
    EXPECT_EQ(box->GetBundle().GetValidCount(), 3);
    EXPECT_EQ(box->GetGeometry().GetCount(), 4);
    Rebuild(*box);
    ExpectSolid(*box, kBoxVolume);
}

/// A material of a graphics module that writes an extension block of its own.
class BlockMaterial : public MaterialBase
{
public:
    static constexpr std::uint32_t kTag = 0xB10C;
    /// The value that the writers' materials carry; a reader's own materials start without it.
    static constexpr double kValue = 2.5;

    BlockMaterial(std::uint32_t tag, double value) : m_tag(tag), m_value(value) {}

    void Serialize2(CArchive& ar, unsigned /*fileVersion*/) override
    {
        if (ar.IsStoring()) {
            ar << m_tag << m_value;
        } else {
            ar >> m_tag >> m_value;
        }
    }
    int GetStorageSize() const override { return sizeof(m_tag) + sizeof(m_value); }

    std::uint32_t m_tag;
    double m_value;
};

/// The graphics module of a host: one whose materials write an extension block, or (blocks false)
/// one that gives sections and caps no material. A writer's materials carry the tag and the value;
/// a reader's carry neither until they read them.
class GraphicsHost : public StandInModule
{
public:
    GraphicsHost(bool blocks, bool writer) : StandInModule(DMID_GRAPHICS), m_blocks(blocks), m_writer(writer) {}

    /// Answers only the requests for materials.
    bool Execute(QC& record) override
    {
        if (record.m_eKind != eQcCreateObject || record.m_eObjectType != QC::eQcObjMaterial) {
            return false;
        }
        if (!m_blocks) {
            record.m_pResult = nullptr;
        } else if (m_writer) {
            record.m_pResult = new BlockMaterial(BlockMaterial::kTag, BlockMaterial::kValue);
        } else {
            record.m_pResult = new BlockMaterial(0, 0.0);
        }
        return true;
    }
    using DynaModule::Execute;

private:
    bool m_blocks;
    bool m_writer;
};

/// The materials of the section and its caps as loaded: `BlockMaterial`s exactly when the reader's
/// module makes them, holding the writer's tag and value exactly when the writer's module wrote them.
void ExpectMaterialsRead(C3DSection& section, bool readerBlocks, bool writerBlocks)
{
    std::vector<MaterialBase*> materials{section.GetMaterial()};
    for (int end = C3DSection::kStartEnd; end <= C3DSection::kEndEnd; ++end) {
        CellFree* cap = section.GetFreeCell(end);
        ASSERT_NE(cap, nullptr) << end;
        materials.push_back(cap->GetSection()->GetMaterial());
    }
    for (MaterialBase* material : materials) {
        auto* block = dynamic_cast<BlockMaterial*>(material);
        EXPECT_EQ(block != nullptr, readerBlocks);
        if (block) {
            EXPECT_EQ(block->m_tag, writerBlocks ? BlockMaterial::kTag : 0U);
            EXPECT_EQ(block->m_value, writerBlocks ? BlockMaterial::kValue : 0.0);
        }
    }
}

TEST(LoftPersist, ACappedLoftReadsTheSameWhicheverGraphicsModuleWroteOrReadsIt)
{
    struct Case
    {
        bool writerBlocks;
        bool readerBlocks;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "writer " << c.writerBlocks << ", reader " << c.readerBlocks);
        LoftScope scope;
        std::vector<BYTE> bytes;
        {
            GraphicsHost writer(c.writerBlocks, /*writer=*/true);
            Model source;
            auto* box = new C3DSection;
            BuildBox(*box);
            box->SetName("box");
            source.AddSection(box, -1, false);
            CMemFile file;
            ASSERT_TRUE(source.Persist(file, true, nullptr));
            bytes = file.Detach();
        }
        GraphicsHost reader(c.readerBlocks, /*writer=*/false);
        Model target;
        CMemFile in(bytes.data(), bytes.size());
        ASSERT_TRUE(target.Persist(in, false, nullptr));
        EXPECT_EQ(uGeomCurSchema2, kFileVersionGraphicsIndependent);
        auto* box = dynamic_cast<C3DSection*>(target.GetSection(0));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetNameString(), "box") << "the XML block after the stages is read in step";
        ExpectMaterialsRead(*box, c.readerBlocks, c.writerBlocks);
        Rebuild(*box);
        ExpectSolid(*box, kBoxVolume);
    }
}

// A 1 x 2 x 3 box with covered ends, saved in the version-23 form by a host whose materials write
// an extension block (`BlockMaterial`): the blocks of the section and its caps stand bare.
TEST(LoftPersist, AVersion23FileOfACappedLoftLoadsWithItsBareMaterialBlocks)
{
    const char* data = std::getenv("SVGEOM_TEST_DATA");
    ASSERT_NE(data, nullptr);
    LoftScope scope;
    GraphicsHost host(/*blocks=*/true, /*writer=*/false);
    Model model;
    ASSERT_TRUE(model.Load(CString(std::string(data) + "/capped-loft-version-23.glm"), /*keepInit=*/false));
    EXPECT_EQ(uGeomCurSchema2, 23u);
    auto* box = dynamic_cast<C3DSection*>(model.GetSection(0));
    ASSERT_NE(box, nullptr);
    ExpectMaterialsRead(*box, /*readerBlocks=*/true, /*writerBlocks=*/true);
    Rebuild(*box);
    ExpectSolid(*box, kBoxVolume);
}

TEST(LoftPersist, ACoveredCapNotBuiltYetIsWrittenAsTheReaderExpects)
{
    LoftScope scope;
    auto* written = new C3DSection;
    written->SetResolution(kBoxResolution);
    written->Init(0.0, 3.0, 1);
    for (const C2DPoint& p : Rectangle(1.0, 2.0)) {
        written->GetGeometry().AddPoint(p, eCoordCartesian, ePrLineLine, /*atHead=*/false);
    }
    auto* closing = new CPrLine;
    closing->AttachBundle(&written->GetBundle());
    written->GetGeometry().AddLine(closing);
    written->CoverEdge(C3DSection::kStartEnd, true);
    written->CoverEdge(C3DSection::kEndEnd, true);
    ASSERT_EQ(written->GetFreeCell(C3DSection::kStartEnd), nullptr) << "the caps are not built yet";
    const std::unique_ptr<Model> model = SaveAndLoad(written);
    auto* box = dynamic_cast<C3DSection*>(model->GetSection(0));
    ASSERT_NE(box, nullptr);
    Rebuild(*box);
    ExpectSolid(*box, kBoxVolume);
}

/// Writes the section's element under a root and reads it into `read`.
void RoundTripXml(C3DSection& written, C3DSection& read)
{
    PC stage(23, eSchema2XML);
    XmlDocument document;
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Root");
        writing.SetFullElements(true);
        written.PersistXML(writing);
    }
    const XmlElement element = document.GetRoot().GetFirstChild();
    ASSERT_TRUE(element);
    EXPECT_EQ(std::string(element.GetName()), "S3D");
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    reading.SetFullElements(true);
    ASSERT_TRUE(reading.Push(element));
    read.PersistXML(reading);
}

TEST(LoftPersist, TheXmlElementKeepsTheSolidWithEitherCap)
{
    for (const int uncovered : {-1, C3DSection::kStartEnd, C3DSection::kEndEnd}) {
        SCOPED_TRACE(uncovered);
        LoftScope scope;
        C3DSection box;
        BuildBox(box);
        box.SetName("box");
        if (uncovered >= 0) {
            box.CoverEdge(uncovered, false);
        }
        C3DSection read;
        RoundTripXml(box, read);
        EXPECT_EQ(read.GetNameString(), "box");
        for (int end = C3DSection::kStartEnd; end <= C3DSection::kEndEnd; ++end) {
            EXPECT_EQ(read.GetCoverEdgeFlag(end), end != uncovered);
        }
        Rebuild(read);
        if (uncovered < 0) {
            ExpectSolid(read, kBoxVolume);
        } else {
            EXPECT_FALSE(Audit(TrianglesOf(read)).closed);
        }
    }
}

TEST(LoftPersist, TheStorageEstimateCountsTheClassNameTwice)
{
    LoftScope scope;
    C3DSection bare;
    C3DSection named;
    named.SetDefaultPrLineClass("CPrLine");
    EXPECT_EQ(named.GetStorageSizeUpperEstim() - bare.GetStorageSizeUpperEstim(), 2u);
}

TEST(LoftPersist, AFileOlderThanVersionSixHoldsNoStagedProfileBlocks)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    CMemFile empty;
    CArchive ar(&empty, CArchive::load);
    const UINT previous = uGeomCurSchema2;
    uGeomCurSchema2 = 5;
    PC stage(5, eSchema2Material);
    EXPECT_NO_THROW(box.Serialize(stage, ar)) << "nothing is read";
    uGeomCurSchema2 = previous;
    ExpectSolid(box, kBoxVolume);
}

} // namespace
} // namespace svgeom::test
