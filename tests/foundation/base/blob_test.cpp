/*
 * Checks how a byte blob is searched, freed and carried through XML. BlobOf builds the short blobs
 * from text. The XML cases either write a blob and read it back through XmlRoundTrip, or load a
 * hand-written element and expect the target blob to stay as it was.
 */
#include "svgeom/foundation/base/blob/tw_blob.h"

#include "xml_fixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace svgeom {
namespace {

using test::XmlRoundTrip;

// The size comes from the view, so no terminating zero enters the blob: "kept" gives 4 bytes.
TWBlob BlobOf(std::string_view text)
{
    return TWBlob(text.data(), text.size());
}

TEST(Blob, FindsAPatternAnywhere)
{
    const TWBlob blob = BlobOf("xxPersistManager_Shema:yyPersistManager_Shema:");
    constexpr std::string_view kMarker = "PersistManager_Shema:";
    EXPECT_EQ(blob.FindData(kMarker.data(), kMarker.size()), 2u);
    // The search starts at offset 3, but the answer still counts from the start of the blob. The
    // marker is 21 bytes long, so the first one covers 2 to 22, "yy" follows, and the second
    // begins at 25.
    EXPECT_EQ(blob.FindData(kMarker.data(), kMarker.size(), 3), 25u);
    EXPECT_FALSE(blob.FindData(kMarker.data(), kMarker.size(), 26));
    EXPECT_FALSE(blob.FindData("zz", 2));
    EXPECT_FALSE(blob.FindData("x", 0)) << "an empty pattern is found nowhere";
    EXPECT_FALSE(TWBlob().FindData("x", 1));
    EXPECT_FALSE(BlobOf("Persist").FindData(kMarker.data(), kMarker.size())) << "a cut marker is no marker";
}

TEST(Blob, DeleteFreesTheData)
{
    TWBlob blob = BlobOf("abc");
    EXPECT_TRUE(blob.IsValid());
    blob.Delete();
    EXPECT_FALSE(blob.IsValid());
    EXPECT_EQ(blob.GetSize(), 0u);
}

TEST(Blob, XmlRoundTripOfEveryByte)
{
    // Base64 packs three bytes into a group, so sizes 1 and 2 end in a partial group and 3 fills
    // one exactly. At 1000 bytes the pattern below runs through all 256 byte values.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1000}}) {
        SCOPED_TRACE(size);
        TWBlob blob;
        blob.SetSize(size);
        for (std::size_t i = 0; i < size; ++i) {
            blob.GetData()[i] = static_cast<BYTE>(i * 7 + 3);
        }
        XmlRoundTrip([&](PCExBase& pc) { EXPECT_TRUE(blob.PersistXML(pc)); },
                     [&](PCExBase& pc) {
                         TWBlob read;
                         // When reading, the cursor must already stand on the blob's own element
                         // before PersistXML is called.
                         ASSERT_TRUE(pc.Push(pc.GetCurElem().GetChild(TWBlob::kElementName)));
                         EXPECT_TRUE(read.PersistXML(pc));
                         EXPECT_TRUE(std::ranges::equal(read.GetBytes(), blob.GetBytes()));
                     });
    }
}

TEST(Blob, DamagedXmlLeavesTheBlobAlone)
{
    // AAEC decodes to the three bytes 0, 1, 2, which is what the sizes in these cases are measured
    // against.
    const std::string_view cases[] = {
        R"(<Bl Sz="4">AAEC</Bl>)",    // three bytes where four are announced
        R"(<Bl Sz="3">AA!C</Bl>)",    // not base64
        R"(<Bl Sz="3">AAE</Bl>)",     // cut
        R"(<Bl>AAEC</Bl>)",           // no size
        R"(<Bl Sz="-3">AAEC</Bl>)",   // a negative size
        R"(<Blob Sz="3">AAEC</Blob>)" // another element
    };
    for (const std::string_view text : cases) {
        SCOPED_TRACE(text);
        test::LoadedXml loaded(text);
        TWBlob blob = BlobOf("kept");
        EXPECT_FALSE(blob.PersistXML(loaded.pc));
        // Size and content are both checked, because a reader that resized the blob before it had
        // checked the text would lose the old data.
        EXPECT_EQ(blob.GetSize(), 4u);
        EXPECT_EQ(blob.FindData("kept", 4), 0u);
    }
}

} // namespace
} // namespace svgeom
