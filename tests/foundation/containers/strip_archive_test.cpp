// The archive form of strips: connectors, then elements, each object written once.

#include "strip_fixture.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <functional>

namespace svgeom::test {
namespace {

// Sends strips through a memory file and back. A test hands its archive calls to Store as a
// function and gets the bytes, then gives them to Load with the matching read calls and looks at
// the strip or the exception that results. Writing the archive by hand in the same way makes
// malformed input.
std::vector<BYTE> Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The archive has to be destroyed before Detach, because closing it flushes what it still
        // buffers into the file.
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    return file.Detach();
}

// Whatever read throws passes through here, so a test can expect archive exceptions around the
// call.
void Load(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
}

TEST(StripArchive, RoundTripKeepsSharedConnectors)
{
    StripFixture fixture;
    TestStrip strip;
    fixture.Build(strip, "abcd", true);
    const std::vector<BYTE> bytes = Store([&](CArchive& ar) { strip.Serialize(ar); });

    TestStrip loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(StripFixture::Connectors(loaded), "abcd");
    EXPECT_EQ(StripFixture::Elements(loaded), "ab bc cd da");
    // These compare addresses: b has to come back as one object that edge ab, edge bc and the
    // connector list share. Writing b once per use would load separate points with equal names.
    EXPECT_EQ(loaded.GetElement(0)->GetQ(), loaded.GetElement(1)->GetP());
    EXPECT_EQ(loaded.GetConnector(1), loaded.GetElement(1)->GetP());
    EXPECT_TRUE(loaded.IsValid());
}

TEST(StripArchive, WrongClassesAndMissingMembersAreRejected)
{
    StripFixture fixture;
    TestStrip points;
    points.Connectors().AddTail(fixture.Point('a'));
    // The connector list of one strip read as the element list of another.
    const std::vector<BYTE> connectorsOnly = Store([&](CArchive& ar) { points.Serialize(ar); });
    // The qualified call skips the strip's own Serialize and starts with the elements, so the
    // first object it meets is a point where an edge is expected.
    TestStrip wrong;
    EXPECT_THROW(Load(connectorsOnly, [&](CArchive& ar) { wrong.StripBase<TestEdge, TestPoint>::Serialize(ar); }),
                 CArchiveException);

    // One connector that is null, followed by no elements: a list strip does not accept an empty
    // entry.
    const std::vector<BYTE> withNull = Store([](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteObject(nullptr);
        ar.WriteCount(0);
    });
    TestStrip missing;
    EXPECT_THROW(Load(withNull, [&](CArchive& ar) { missing.Serialize(ar); }), CArchiveException);

    // The count promises a million connectors with no data behind it, so loading has to end in an
    // exception.
    const std::vector<BYTE> tooMany = Store([](CArchive& ar) { ar.WriteCount(1000000); });
    TestStrip counted;
    EXPECT_THROW(Load(tooMany, [&](CArchive& ar) { counted.Serialize(ar); }), CArchiveException);
}

TEST(StripArchive, ArrayStripKeepsEmptySlots)
{
    StripFixture fixture;
    StripArr<TestEdge, TestPoint> strip;
    // Slot 0 is never set. It has to load as null, so that edge ab stays at index 1.
    strip.SetSize(2);
    strip.SetAt(1, fixture.Edge('a', 'b'));
    const std::vector<BYTE> bytes = Store([&](CArchive& ar) { strip.Serialize(ar); });
    StripArr<TestEdge, TestPoint> loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded.GetElement(0), nullptr);
    ASSERT_NE(loaded.GetElement(1), nullptr);
    EXPECT_EQ(loaded.GetElement(1)->GetQ()->m_name, 'b');
}

} // namespace
} // namespace svgeom::test
