/*
 * Checks row buffers, the named fields laid over them, and bit arrays over plain integers. A
 * BufferBase holds rows of one size; a BufferEx is attached to such a buffer, collects field
 * definitions and passes the resulting row size on when it allocates. Numbered fills a buffer with
 * a known pattern and SameRows compares two buffers, which the copy and XML cases rely on.
 */
#include "svgeom/foundation/base/buffer_ex.h"
#include "svgeom/foundation/base/tw_bit_array.h"

#include "xml_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace svgeom {
namespace {

using test::XmlRoundTrip;

// Byte i becomes i * 31 + 7 modulo 256, so the first row of four holds 7, 38, 69, 100. As 31 is
// odd, the values repeat only after 256 bytes, and rows that are shifted by a few bytes do not
// compare equal.
BufferBase Numbered(BYTE rowSize, std::size_t rows)
{
    BufferBase buffer(rowSize);
    buffer.Allocate(rows);
    for (std::size_t i = 0; i < buffer.GetByteSize(); ++i) {
        buffer.GetData()[i] = static_cast<BYTE>(i * 31 + 7);
    }
    return buffer;
}

bool SameRows(const BufferBase& a, const BufferBase& b)
{
    // Both sizes are compared first, so memcmp reads no further than either buffer reaches.
    // Addresses play no part: separate copies with equal bytes count as the same.
    return a.GetRowSize() == b.GetRowSize() && a.GetByteSize() == b.GetByteSize() &&
           std::memcmp(a.GetData(), b.GetData(), a.GetByteSize()) == 0;
}

TEST(Buffer, RowsHaveOneSize)
{
    BufferBase buffer(14);
    buffer.Allocate(3);
    EXPECT_EQ(buffer.GetCount(), 3u);
    // Rows lie back to back without padding, so two rows of 14 bytes are 28 bytes apart.
    EXPECT_EQ(buffer.GetRow(2) - buffer.GetRow(0), 28);
    EXPECT_EQ(buffer.GetRow(3), nullptr);
    buffer.GetRow(1)[0] = 9;
    buffer.SetCount(5);
    EXPECT_EQ(buffer.GetRow(1)[0], 9) << "growing keeps the rows";
    EXPECT_EQ(buffer.GetRow(4)[13], 0) << "new rows are zero";
    buffer.SetRowSize(4);
    EXPECT_EQ(buffer.GetCount(), 0u) << "another layout drops the rows";
    EXPECT_EQ(BufferBase().GetCount(), 0u);
}

TEST(Buffer, CopiesAreDeepUnlessShallow)
{
    BufferBase source = Numbered(4, 3);
    BufferBase deep;
    deep.Copy(source);
    EXPECT_TRUE(SameRows(deep, source));
    // XOR with 0xFF changes the byte whatever it held, so the two buffers must differ if the copy
    // is deep.
    deep.GetRow(0)[0] ^= 0xFF;
    EXPECT_FALSE(SameRows(deep, source));

    BufferBase shared;
    // With false the source goes on using the rows and both buffers see each write. With true,
    // further down, the source gives them up.
    shared.CopyShallow(source, false);
    shared.GetRow(0)[0] = 42;
    EXPECT_EQ(source.GetRow(0)[0], 42);

    BufferBase taken;
    // Keeps the rows for the comparison, since the source is empty after the next call.
    const BufferBase before = source;
    taken.CopyShallow(source, true);
    EXPECT_TRUE(SameRows(taken, before));
    EXPECT_EQ(source.GetCount(), 0u);
    EXPECT_EQ(source.GetRowSize(), 4) << "the source keeps its layout";
    EXPECT_TRUE(shared.SharesRows(taken)) << "a buffer that shared the rows still does";
}

TEST(Buffer, XmlKeepsRowsAndTheirSize)
{
    // More than 65535 rows, so a count cut to 16 bits on the way through the XML would show.
    BufferBase narrow = Numbered(4, 70000);
    BufferBase wide = Numbered(14, 3);
    XmlRoundTrip(
        [&](PCExBase& pc) {
            for (const auto& [name, buffer] : {std::pair{"A", &narrow}, std::pair{"B", &wide}}) {
                ASSERT_TRUE(pc.PersistElement(name, true));
                EXPECT_TRUE(buffer->PersistXML(pc, true));
                pc.PopElement();
            }
        },
        [&](PCExBase& pc) {
            // Each buffer starts with the other's row size, so the right one can only come from
            // the XML.
            BufferBase a(14), b(4);
            for (const auto& [name, buffer] : {std::pair{"A", &a}, std::pair{"B", &b}}) {
                ASSERT_TRUE(pc.PersistElement(name, true));
                EXPECT_TRUE(buffer->PersistXML(pc, true));
                pc.PopElement();
            }
            EXPECT_TRUE(SameRows(a, narrow));
            EXPECT_TRUE(SameRows(b, wide));
        });
}

/// Reads the buffer element `text` into a buffer of five rows of two bytes.
bool ReadBuffer(std::string_view text, bool withRowSize, BufferBase& buffer)
{
    test::LoadedXml loaded(text);
    // Refilled on each call, so that a refused read can be compared with a known state and no case
    // sees the result of the one before.
    buffer = Numbered(2, 5);
    return buffer.PersistXML(loaded.pc, withRowSize);
}

TEST(Buffer, XmlThatDoesNotMatchItsCountOrSizeIsRefused)
{
    BufferBase buffer;
    // AAECAw== decodes to 0, 1, 2, 3. In rows of two bytes that makes two rows, and the last byte
    // of row 1 is 3.
    ASSERT_TRUE(ReadBuffer(R"(<B N="2" RS="2">AAECAw==</B>)", true, buffer));
    EXPECT_EQ(buffer.GetCount(), 2u);
    EXPECT_EQ(buffer.GetRow(1)[1], 3);

    // The count must match the decoded bytes exactly: with rows of two, the four bytes are two
    // rows, so both N="3" and N="1" are refused. 4294967297 is 2^32 + 1 and would turn into 1 if
    // it were cut to 32 bits.
    const struct
    {
        const char* text;
        bool withRowSize;
    } cases[] = {
        {R"(<B N="3" RS="2">AAECAw==</B>)", true},   // a count beyond the bytes
        {R"(<B N="1" RS="3">AAECAw==</B>)", true},   // bytes that are no whole rows
        {R"(<B N="2" RS="0">AAECAw==</B>)", true},   // no row size
        {R"(<B N="2" RS="256">AAECAw==</B>)", true}, // a row size beyond a byte
        {R"(<B N="4294967297" RS="2">AAECAw==</B>)", true},
        {R"(<B N="2">AAECAw==</B>)", true},  // the size is missing
        {R"(<B N="1">AAECAw==</B>)", false}, // with this buffer's size of 2
        {R"(<B N="2" RS="2">AA!CAw==</B>)", true},
    };
    for (const auto& [text, withRowSize] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadBuffer(text, withRowSize, buffer));
        EXPECT_TRUE(SameRows(buffer, Numbered(2, 5))) << "a refused read changes nothing";
    }
}

TEST(Buffer, FieldsDescribeSharedRows)
{
    BufferBase vertices;
    BufferEx fields;
    fields.AttachData(vertices);
    fields.SetFieldCount(3);
    EXPECT_TRUE(fields.SetFieldDefinition(0, "coordinate0", 4, "float"));
    EXPECT_TRUE(fields.SetFieldDefinition(1, "Normal0", 12, "float"));
    EXPECT_TRUE(fields.SetFieldDefinition(2, "ColourARGB", 4, "DWORD"));
    EXPECT_FALSE(fields.SetFieldDefinition(3, "beyond", 4, "float"));
    // The limit applies to the sum of the fields: 4 + 250 + 4 is 258. The refused call leaves
    // field 1 at its 12 bytes, as the offset of field 2 shows.
    EXPECT_FALSE(fields.SetFieldDefinition(1, "huge", 250, "float")) << "a row has at most 255 bytes";
    EXPECT_EQ(fields.FindField("ColourARGB"), 2);
    EXPECT_EQ(fields.FindField("Texel0"), -1);
    // An offset is the sum of the sizes before it, here 4 + 12.
    EXPECT_EQ(fields.GetField(2)->offset, 16);
    EXPECT_EQ(fields.GetField(2)->type, "DWORD");

    fields.Allocate(10);
    EXPECT_EQ(vertices.GetRowSize(), 20) << "the attached rows take the fields' layout";
    EXPECT_EQ(vertices.GetCount(), 10u);
    const DWORD colour = 0x44112233;
    // Written through the field view and read back through the attached buffer, which proves that
    // both use the same memory. memcpy is used because a field's address need not be aligned for a
    // DWORD.
    std::memcpy(fields.GetFieldData(9, 2), &colour, sizeof colour);
    DWORD read = 0;
    std::memcpy(&read, vertices.GetRow(9) + 16, sizeof read);
    EXPECT_EQ(read, colour);
    EXPECT_EQ(fields.GetFieldData(10, 0), nullptr);
    EXPECT_EQ(fields.GetFieldData(0, 3), nullptr);
}

TEST(BitArray, BitsOfBytesAndWords)
{
    DWORD word = 0;
    // The array works on the word in place, so each Set can be seen in the word itself.
    TWBitArray bits(word);
    EXPECT_EQ(bits.GetBitCount(), 32u);
    EXPECT_FALSE(bits.Set(0, true));
    EXPECT_FALSE(bits.Set(31, true));
    EXPECT_FALSE(bits.Set(9, true));
    EXPECT_TRUE(bits.Set(9, false)) << "Set answers the previous value";
    EXPECT_EQ(word, 0x80000001u) << "bit n of the bytes is bit n of the word";
    EXPECT_TRUE(bits.Get(31));
    EXPECT_FALSE(bits.Get(32));
    // An index past the end is ignored and answers false, the same answer as for a bit that was
    // clear, so the return value alone cannot tell the two apart.
    EXPECT_FALSE(bits.Set(32, true));

    BYTE flags = 0;
    EXPECT_FALSE(TWBitArray::SetFlagByte(flags, 7, true));
    EXPECT_TRUE(TWBitArray::SetFlagByte(flags, 7, true));
    EXPECT_EQ(flags, 0x80);
    EXPECT_TRUE(TWBitArray::GetFlagByte(flags, 7));
    EXPECT_FALSE(TWBitArray::GetFlagByte(flags, 8));
    EXPECT_FALSE(TWBitArray::SetFlagByte(flags, 8, true));
    EXPECT_EQ(flags, 0x80);
}

} // namespace
} // namespace svgeom
