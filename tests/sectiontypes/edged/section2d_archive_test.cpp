/*
 * Sends surface sections through the binary archive and through XML and checks what survives the
 * trip. Store and Load wrap an in-memory file, and Load sets the global object schema for the
 * duration of the read. Several tests rely on the edge block ending the stored bytes, with the
 * capacity before the edge count, and read or overwrite those fields by offset. The XML helpers do
 * the same job with a document whose attributes can be edited between writing and reading.
 */
#include "edge_fixture.h"

#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace svgeom {
namespace {

using test::SquareSection;

/// Sets the object schema that a load has learnt; restores it afterwards.
struct SchemaScope
{
    // The initialiser saves the old value before the body overwrites it. Restoring in the
    // destructor also covers a load that throws, which the test of impossible counts depends on.
    explicit SchemaScope(ESchema schema) : saved(eGeomCurSchema) { eGeomCurSchema = schema; }
    ~SchemaScope() { eGeomCurSchema = saved; }
    ESchema saved;
};

// Takes a non-const section because storing can change it: edges without pieces are dropped from
// the section itself. The inner block ends the archive before the bytes are taken from the file.
std::vector<BYTE> Store(Section2D& section)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&section);
        ar.Close();
    }
    return file.Detach();
}

/// The section read from `bytes`, held by `read`; the bytes it left unread.
std::uint64_t Load(const std::vector<BYTE>& bytes, std::unique_ptr<Section2D, void (*)(Section2D*)>& read,
                   ESchema schema)
{
    SchemaScope scope(schema);
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    // If reading throws, the reset is not reached and the holder keeps what it had.
    read.reset(ar.ReadObjectOf<Section2D>());
    return ar.GetBytesLeft();
}

// Deleter for the holder: sections are reference counted, so the holder gives its reference back
// instead of calling delete.
void ReleaseSection(Section2D* section)
{
    if (section) {
        section->Release();
    }
}

using Held = std::unique_ptr<Section2D, void (*)(Section2D*)>;

/// An object schema below the first that stores edges, as an old file's.
constexpr auto kOldSchema = static_cast<ESchema>(Section2D::kFirstSchemaWithEdges - 1);

std::int32_t Int32At(const std::vector<BYTE>& bytes, std::size_t offset)
{
    // Copied bytewise because the offset need not be aligned for an integer.
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

void SetInt32At(std::vector<BYTE>& bytes, std::size_t offset, std::int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

TEST(Section2DArchive, EdgesWithoutPiecesAreNotWrittenButTheCapacityIs)
{
    Section2D section;
    // Growing to three and shrinking to two leaves the capacity at 3, so the two numbers in the
    // block can be told apart from the size.
    section.GetEdges().SetSize(3);
    section.GetEdges().SetSize(2);
    const std::vector<BYTE> bytes = Store(section);
    // With no edge written, the block is just its two integers and so forms the last eight bytes.
    const std::size_t block = bytes.size() - 2 * sizeof(std::int32_t);
    EXPECT_EQ(Int32At(bytes, block), 3) << "the capacity";
    EXPECT_EQ(Int32At(bytes, block + sizeof(std::int32_t)), 0) << "no edge is counted";
    EXPECT_EQ(section.GetEdges().GetSize(), 0);
    EXPECT_EQ(section.GetEdges().GetCapacity(), 3);

    Held read(nullptr, ReleaseSection);
    EXPECT_EQ(Load(bytes, read, eSchemaNone), 0u);
    EXPECT_EQ(eGeomCurSchema, eSchemaNone) << "the load's schema is restored";
    EXPECT_EQ(read->GetEdges().GetCapacity(), 3);
}

TEST(Section2DArchive, AnOldFileHasNoEdgeBlock)
{
    // In little-endian order this reads as capacity 3 and count 0. Under the old schema the eight
    // bytes must stay unread, and the capacity must remain 0.
    const std::vector<BYTE> block = {3, 0, 0, 0, 0, 0, 0, 0};
    SchemaScope scope(kOldSchema);
    CMemFile file(block.data(), block.size());
    CArchive ar(&file, CArchive::load);
    SquareSection read;
    read.SerializeEdges(ar);
    EXPECT_EQ(ar.GetBytesLeft(), block.size());
    EXPECT_EQ(read.GetEdges().GetCapacity(), 0);
}

TEST(Section2DArchive, FlagsAndEdgesComeBackWithUnblendedSidelessPieces)
{
    SquareSection written;
    // Clears the cover of edge 1 alone, so a load that swapped the two flags or kept the defaults
    // would show.
    written.CoverEdge(1, false);
    written.SetVisibleEdge(0, false);
    written.CreateEdge();
    CEdge& edge = *written.GetEdges().GetAt(0);
    edge.SetReversed(true);
    edge.GetFrame().TranslateGlob(SMat(1.0, 2.0, 3.0));
    CEdge partner;
    edge.GetHead()->SetPartner(&partner, 1, 2);
    const std::vector<BYTE> bytes = Store(written);

    Held read(nullptr, ReleaseSection);
    EXPECT_EQ(Load(bytes, read, eSchemaNone), 0u);
    EXPECT_TRUE(read->GetCoverEdgeFlag(0));
    EXPECT_FALSE(read->GetCoverEdgeFlag(1));
    ASSERT_EQ(read->GetEdges().GetSize(), 1);
    CEdge& loaded = *read->GetEdges().GetAt(0);
    EXPECT_EQ(loaded.GetCount(), 4);
    EXPECT_TRUE(loaded.IsReversed());
    EXPECT_TRUE(loaded.GetFrame().GetOrigin().Is(SMat(1.0, 2.0, 3.0)));
    EdgeCell* piece = loaded.GetHead();
    EXPECT_EQ(piece->GetSide(), nullptr) << "the section rebuilds its sides";
    // The pieces must refer to the frame of the loaded edge, which is a different object from the
    // one that was stored.
    EXPECT_EQ(piece->GetFrame(), &loaded.GetFrame());
    EXPECT_EQ(piece->GetPartnerCell(), 1);
    EXPECT_EQ(piece->GetPartnerEdge(), nullptr) << "stored partners come back null";
}

TEST(Section2DArchive, ImpossibleEdgeCountsAreRefused)
{
    Section2D section;
    // Reserves room without adding edges, so the file is valid and its last eight bytes are the
    // two fields to spoil.
    section.GetEdges().Reserve(2);
    const std::vector<BYTE> good = Store(section);
    const std::size_t capacity = good.size() - 2 * sizeof(std::int32_t);
    struct Case
    {
        const char* name;
        std::size_t offset;
        std::int32_t value;
    };
    // The cases spoil one field at a time. The count of 1000 is not negative, but no bytes follow
    // it that could hold an edge.
    for (const Case& c :
         {Case{"negative capacity", capacity, -1}, Case{"huge capacity", capacity, 0x7FFFFFFF},
          Case{"negative count", capacity + 4, -3}, Case{"count beyond the bytes", capacity + 4, 1000}}) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> bad = good;
        SetInt32At(bad, c.offset, c.value);
        Held read(nullptr, ReleaseSection);
        EXPECT_THROW(Load(bad, read, eSchemaNone), CArchiveException);
    }
}

XmlDocument StoreXml(Section2D& section, bool full)
{
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    // Opens a root element for the section to write into; the tests look for the section's own
    // element beneath it.
    writing.PushElement("Root");
    writing.SetFullElements(full);
    section.PersistXML(writing);
    return document;
}

void LoadXml(XmlDocument& document, Section2D& section)
{
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    reading.Push(document.GetRoot());
    reading.SetFullElements(true);
    section.PersistXML(reading);
    // The root pushed above is the one level that should remain.
    EXPECT_EQ(reading.GetDepth(), 1u) << "every element pushed is popped";
}

TEST(Section2DXml, TheFlagArraysTravelInTheirElementAndOnlyOneMeansSet)
{
    Section2D written;
    written.CoverEdge(0, false);
    XmlDocument plain = StoreXml(written, /*full=*/false);
    EXPECT_FALSE(plain.GetRoot().GetChild("S2D")) << "the plain form has no flags";

    XmlDocument document = StoreXml(written, /*full=*/true);
    XmlElement element = document.GetRoot().GetChild("S2D");
    ASSERT_TRUE(element);
    CString covers;
    ASSERT_TRUE(element.GetAttribute("CvE", covers));
    // Edge 0 was uncovered and edge 1 kept its default cover, which gives "0 1".
    EXPECT_EQ(covers, "0 1");

    struct Case
    {
        const char* covers;
        bool first;
        bool second;
    };
    // In "1 2" the 2 counts as unset although it is not zero, and so does the -1 in the second
    // case. The lone "0" clears the first flag, while the second keeps the default of a new
    // section.
    for (const Case& c : {Case{"1 2", true, false}, Case{"-1 1", false, true}, Case{"0", false, true}}) {
        SCOPED_TRACE(c.covers);
        element.SetAttribute("CvE", c.covers);
        // A new section starts with both covers set, so a false result must have come from the
        // attribute.
        Section2D read;
        LoadXml(document, read);
        EXPECT_EQ(read.GetCoverEdgeFlag(0), c.first);
        EXPECT_EQ(read.GetCoverEdgeFlag(1), c.second) << "a short array leaves the rest";
    }
}

} // namespace
} // namespace svgeom
