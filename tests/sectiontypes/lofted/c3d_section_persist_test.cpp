// A lofted solid through the model file and through the XML form: what is loaded builds the same
// solid again, caps included.

#include "loft_edit_fixture.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/model.h"

#include <memory>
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
