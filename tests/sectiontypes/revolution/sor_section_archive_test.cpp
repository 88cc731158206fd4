// A surface of revolution's stored forms and its section interface.

#include "sections/archive_bytes.h"
#include "sor_section_fixture.h"
#include "support/model_round_trip.h"

#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace svgeom::test {
namespace {

/// Gives back the reader's reference on a section that it made.
struct ReleaseSection
{
    // Serves as the deleter of a unique_ptr, which calls it only for a non-null pointer. It gives
    // up one reference instead of deleting, so the section's own count decides when it ends.
    void operator()(CSectSOR* section) const { section->Release(); }
};

/// A cone with its base covered and its apex open, on a partial range.
void MakeCone(CSectSOR& section)
{
    // Each pair is (z, r), so the apex with radius 0 lies at z = 2 and comes first, and the base
    // of radius 1 lies at z = 0. Two points make one line.
    AddPoints(section, {{2.0, 0.0}, {0.0, 1.0}});
    section.SetRange(0.0, 2.0);
    // The start cap belongs to the profile's first point, here the apex. The tests read this flag
    // back to see that it was stored.
    section.SetVisibleEdge(CSectSOR::kStartCap, false);
}

// Writes the section as a whole object and reads it into a new one. The stored profile and flags
// are checked first, and only then is the new section built and compared with the original.
TEST(SORSectionArchive, TheObjectRecordKeepsProfileAndEdges)
{
    CSectSOR section;
    MakeCone(section);
    Build(section);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&section); });

    std::unique_ptr<CSectSOR, ReleaseSection> owned;
    LoadBytes(bytes, [&](CArchive& ar) { owned.reset(ar.ReadObjectOf<CSectSOR>()); });
    ASSERT_TRUE(owned);
    CSectSOR& read = *owned;
    // The section comes back without having been initialised, so the checks up to the last one see
    // what the record held and nothing that Build worked out.
    EXPECT_FALSE(read.IsInitDone());
    const MLineStrip& profile = read.GetMLineStrip();
    ASSERT_EQ(profile.GetCount(), 1);
    EXPECT_DOUBLE_EQ(profile.GetFirstPoint()->X(), 2.0);
    EXPECT_DOUBLE_EQ(profile.GetLastPoint()->Y(), 1.0);
    EXPECT_FALSE(read.IsVisibleEdge(CSectSOR::kStartCap));
    // Build must run on the section read before it has a mesh to audit. The comparison is of
    // triangle counts only, not of positions.
    EXPECT_EQ(AuditMesh(Build(read)).triangles, AuditMesh(*section.GetMesh()).triangles);
}

TEST(SORSectionArchive, CapTexturesTravelInTheTexturesStageOfFilesThatHaveIt)
{
    // The schema is a global that loading consults, so its value is kept here and put back at the
    // end for the tests that run later in the same process.
    const UINT savedSchema = uGeomCurSchema2;
    CSectSOR section;
    MakeCone(section);
    Build(section);
    auto* texture = new TextureBase;
    section.AttachTexture(CSectSOR::kEndCap, texture);
    // The section took its own reference when the texture was attached, so the creator's can go
    // and the section's keeps the texture alive.
    texture->Release();
    PC textures(eSchema2Textures, eSchema2Textures);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { section.Serialize(textures, ar); });

    // One below the first schema with textures makes the reader treat the bytes as coming from a
    // file without that stage, although they do hold a texture for the end cap.
    uGeomCurSchema2 = CSectSOR::kFirstSchemaWithTextures - 1;
    CSectSOR old;
    MakeCone(old);
    Build(old);
    // A marker on the cap for which nothing was stored. It must still be there afterwards, which
    // shows that loading left the section's textures alone.
    old.GetTexture(CSectSOR::kStartCap, /*create=*/true);
    LoadBytes(bytes, [&](CArchive& ar) { old.Serialize(textures, ar); });
    EXPECT_NE(old.GetTexture(CSectSOR::kStartCap, /*create=*/false), nullptr) << "a version 6 file holds none";
    // The check above is an EXPECT, which lets the test go on, so the schema is restored even when
    // that check fails.
    uGeomCurSchema2 = savedSchema;
}

TEST(SORSectionArchive, BandAndCapTexturesComeBackFromAModelFileAsTheyWereShared)
{
    Model model;
    auto* section = new CSectSOR;
    MakeCone(*section);
    Build(*section);
    auto* shared = new TextureBase;
    section->GetStrip().GetHead()->AttachTexture(shared);
    section->AttachTexture(CSectSOR::kEndCap, shared);
    // The creator, the band and the end cap each hold a reference, three in all. Dropping the
    // creator's leaves the two that the loaded texture must show as well.
    shared->Release();
    model.AddSection(section, -1);
    Model loaded;
    ASSERT_TRUE(SaveAndLoad(model, loaded));
    EXPECT_EQ(uGeomCurSchema2, kFileVersionGraphicsIndependent) << "the version that tells the texture records' form";
    auto* read = dynamic_cast<CSectSOR*>(loaded.GetSection(0));
    ASSERT_NE(read, nullptr);
    TextureBase* band = read->GetStrip().GetHead()->GetTexture(/*create=*/false);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetOwner(), read->GetStrip().GetHead());
    // Compares pointers: two equal but separate textures would fail here, because sharing itself
    // has to survive the file.
    EXPECT_EQ(read->GetTexture(CSectSOR::kEndCap, /*create=*/false), band) << "one texture for both, as stored";
    // One reference for the band and one for the cap. A third would mean that loading kept its own
    // and the texture would outlive both holders.
    EXPECT_EQ(band->GetRefCount(), 2U);
    EXPECT_EQ(read->GetTexture(CSectSOR::kStartCap, /*create=*/false), nullptr);
}

// A model of a sphere, a frustum and a box, saved by the previous release: its textures stage holds
// what the graphics module wrote, which the default module leaves empty.
TEST(SORSectionArchive, AModelSavedByThePreviousReleaseLoadsWithItsRevolutions)
{
    // The environment variable names the directory of the stored models. Without it the test fails
    // instead of being skipped.
    const char* data = std::getenv("SVGEOM_TEST_DATA");
    ASSERT_NE(data, nullptr);
    Model model;
    ASSERT_TRUE(model.Load(CString(std::string(data) + "/revolutions-previous-release.glm"), /*keepInit=*/false));
    ASSERT_LT(uGeomCurSchema2, kFileVersionGraphicsIndependent) << "the file is of the older form";
    ASSERT_EQ(model.GetSectCount(true), 3);
    // Only the sphere and the frustum are revolutions, so the loop stops before the third section,
    // the box.
    for (int i = 0; i < 2; ++i) {
        auto* revolution = dynamic_cast<CSectSOR*>(model.GetSection(i));
        ASSERT_NE(revolution, nullptr);
        const MeshAudit audit = AuditMesh(Build(*revolution));
        EXPECT_TRUE(audit.closed) << i;
        // A positive signed volume, together with a closed mesh, shows that the triangles face
        // outward.
        EXPECT_GT(audit.signedVolume, 0.0) << i;
        EXPECT_EQ(revolution->GetTexture(CSectSOR::kStartCap, /*create=*/false), nullptr) << i;
    }
}

TEST(SORSectionArchive, TheXmlElementKeepsProfileRangeAndWhichCapsHaveTextures)
{
    CSectSOR section;
    MakeCone(section);
    Build(section);
    auto* texture = new TextureBase;
    section.AttachTexture(CSectSOR::kEndCap, texture);
    texture->Release();
    XmlDocument document;
    PC stage(23, eSchema2XML);
    // The direction held by the stage decides whether PersistXML writes or reads. The same stage
    // serves both passes and is turned round before the second context is made.
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Root");
        writing.SetFullElements(true);
        section.PersistXML(writing);
    }
    const XmlElement element = document.GetRoot().GetChild(CSectSOR::kXmlElement);
    ASSERT_TRUE(element);
    ASSERT_TRUE(element.GetChild(CSectSOR::kXmlTextures));

    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(element));
    reading.SetFullElements(true);
    CSectSOR read;
    // Gives the reader a texture that the document lacks, so that reading has something to remove.
    // On a fresh section the check for null would prove nothing.
    read.GetTexture(CSectSOR::kStartCap, /*create=*/true);
    read.PersistXML(reading);
    // Pushing the section's element made the depth 1 before PersistXML ran, so a depth of 1
    // afterwards means that its own pushes and pops balance.
    EXPECT_EQ(reading.GetDepth(), 1U) << "every element pushed is popped";
    EXPECT_EQ(read.GetTexture(CSectSOR::kStartCap, /*create=*/false), nullptr) << "an absent texture is dropped";
    EXPECT_NE(read.GetTexture(CSectSOR::kEndCap, /*create=*/false), nullptr);
    EXPECT_EQ(read.GetMLineStrip().GetCount(), 1);
    RangeS1 range;
    read.GetRange(range);
    EXPECT_DOUBLE_EQ(range.GetB(), 2.0);
    EXPECT_FALSE(read.IsVisibleEdge(CSectSOR::kStartCap));
}

TEST(SORSectionInterface, AResolutionChangeRebuildsTheMeshAndBadValuesAreRefused)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    ComPtr<ISectionStd> std = Query<ISectionStd>(&section);
    ASSERT_TRUE(std);
    EXPECT_EQ(std->SetGeomResolution(0), status::kBadArgument);
    ASSERT_EQ(std->SetGeomResolution(30), status::kOk);
    LONG resolution = 0;
    ASSERT_EQ(std->GetGeomResolution(&resolution), status::kOk);
    EXPECT_EQ(resolution, 30);
    // A resolution of 30 gives 60 slices around the axis, and the expected volume below rests on
    // that number.
    EXPECT_EQ(section.GetStrip().GetSliceCount(), 60);
    const MeshAudit audit = AuditMesh(*section.GetMesh());
    EXPECT_TRUE(audit.closed);
    // The solid is a prism over a regular 60-gon of radius 1. Its base area is 60/2 * sin(2π/60)
    // and its height is 2, so the volume is 60 * sin(6°), about 6.272, a little under the true
    // cylinder's 6.283.
    EXPECT_NEAR(audit.signedVolume, 60 * std::sin(2 * 3.14159265358979323846 / 60), 1e-9);

    char type[kSectionTypeBufferSize] = {};
    ASSERT_EQ(std->GetSectionType(type), status::kOk);
    EXPECT_STREQ(type, CSectSOR::kTypeName);
    section.SceneItem::SetName(std::string(4 * kSectionNameBufferSize, 'n').c_str());
    // Eight more characters than the buffer size, filled with '#', act as a guard: a name four
    // times too long must be cut so that its terminator is the buffer's last character and the
    // guard stays as it was.
    std::string name(kSectionNameBufferSize + 8, '#');
    ASSERT_EQ(std->GetName(name.data()), status::kOk);
    EXPECT_EQ(name[kSectionNameBufferSize - 1], '\0');
    EXPECT_EQ(name[kSectionNameBufferSize], '#') << "nothing written past the buffer";
}

TEST(SORSectionInterface, TheSectionAnswersItsStripInterfaces)
{
    CSectSOR section;
    AddPoints(section, {{2.0, 1.0}, {0.0, 1.0}});
    Build(section);
    EXPECT_TRUE(Query<IStripRender>(&section));
    EXPECT_TRUE(Query<IRange>(&section));
    EXPECT_TRUE(Query<IStripIntern>(&section));
    ComPtr<IStrip> strip = Query<IStrip>(&section);
    ASSERT_TRUE(strip);
    ComPtr<IStripTopol> topol;
    ASSERT_EQ(strip->QueryInterface(IStripTopol::kIid, topol.PutVoid()), status::kOk);
    ComPtr<IGeomModif> modif;
    // The section itself answers IGeomModif, but its topology part does not pass that request on.
    EXPECT_EQ(topol->QueryInterface(IGeomModif::kIid, modif.PutVoid()), status::kNoInterface);
    // One reference is the section's own, and `strip` and `topol` add one each. The earlier
    // queries were temporaries that have already let go, and the refused query added nothing.
    EXPECT_EQ(section.GetRefCount(), 1U + 2U) << "each part counts on the section";
}

} // namespace
} // namespace svgeom::test
