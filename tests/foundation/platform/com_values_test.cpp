/*
 * Checks the ownership and edge values of COM-style strings, variants, safe arrays and memory
 * streams. Each test builds its own values and shares no state with the others, so they can run in
 * any order. The string tests go from UTF-8 to the wide form and back; the variant tests watch a
 * reference count kept by a small interface on the stack. The array and stream tests follow one
 * object through successive calls, where each expected result depends on the calls before it.
 */
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/safe_array.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/stream.h"
#include "svgeom/foundation/platform/variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace svgeom {
namespace {

TEST(Bstr, Utf8SurvivesTheWideFormAndBack)
{
    // The last text needs its length given: 4 letters, a zero and 6 letters make 11 bytes, while a
    // plain C string would stop after "zero".
    const std::string texts[] = {"", "Label3D", "Grüße, 模型 🙂", std::string("zero\0inside", 11)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const Bstr wide(text);
        ASSERT_TRUE(wide);
        EXPECT_EQ(wide.ToUtf8(), text);
        // The terminator lies one past the counted length, so reading at Length() is within the
        // allocation.
        EXPECT_EQ(wide.Get()[wide.Length()], L'\0');
    }
    // Length counts wide characters, not bytes: these five letters take seven bytes in UTF-8. A
    // wide character holds a whole code point here, so the emoji below is one unit and not a
    // surrogate pair.
    EXPECT_EQ(Bstr("Grüße").Length(), 5u);
    EXPECT_EQ(Bstr("🙂").Get()[0], static_cast<wchar_t>(0x1F642));
}

TEST(Bstr, MalformedUtf8BecomesReplacementCharacters)
{
    // Each rejected byte gives its own U+FFFD, rather than one for the whole sequence: the three
    // bytes ED A0 80 become three replacements, and the good letters around a bad byte survive.
    const struct
    {
        const char* name;
        std::string bytes;
        std::wstring wide;
    } kCases[] = {
        {"stray continuation", "a\x80z", L"a\xFFFDz"},
        {"cut sequence at the end", "a\xE6\xA8", L"a\xFFFD\xFFFD"},
        {"overlong slash", "\xC0\xAF", L"\xFFFD\xFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
        {"beyond the last code point", "\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
    };
    for (const auto& [name, bytes, wide] : kCases) {
        SCOPED_TRACE(name);
        const Bstr text(bytes);
        EXPECT_EQ(std::wstring(text.Get(), text.Length()), wide);
    }
    // The way back has to cope with wide values that UTF-8 cannot carry: a lone surrogate and a
    // number above 0x10FFFF. Each becomes EF BF BD, the UTF-8 form of U+FFFD.
    const wchar_t notACodePoint[] = {L'x', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)};
    EXPECT_EQ(Bstr::Adopt(SysAllocStringLen(notACodePoint, 3)).ToUtf8(), "x\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Bstr, AllocationFamily)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    // A null source with a length asks for zeroed room. Three characters plus the terminator make
    // the four that are compared below.
    BSTR zeros = SysAllocStringLen(nullptr, 3);
    ASSERT_NE(zeros, nullptr);
    EXPECT_EQ(SysStringLen(zeros), 3u);
    EXPECT_EQ(std::wstring(zeros, 4), std::wstring(4, L'\0'));
    SysFreeString(zeros);

    Bstr owner;
    *owner.Put() = SysAllocString(L"first");
    *owner.Put() = SysAllocString(L"second"); // the first is freed, as the sanitizers check
    Bstr copy = owner;
    EXPECT_NE(copy.Get(), owner.Get());
    EXPECT_EQ(copy.ToUtf8(), "second");
    // Detach empties the owner, so the string is freed once, by the call below, and not again when
    // the owner goes.
    BSTR handedOn = owner.Detach();
    EXPECT_FALSE(owner);
    SysFreeString(handedOn);
}

/// An interface that counts its references and tells when it would be destroyed.
class Counted final : public IUnknown
{
public:
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The count never deletes the object, which lives on the test's stack, so it can still be read
    // after a variant has released its reference.
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    // Starts with the reference of the test itself; a count back at 1 means the variants returned
    // exactly what they took.
    ULONG refs = 1;
};

TEST(Variant, OwnsTheInterfaceItHolds)
{
    Counted object;
    {
        VARIANT value;
        // Sharing adds a reference, 1 to 2, which the variant releases later; the caller keeps its
        // own.
        value.ShareUnknown(&object);
        EXPECT_EQ(value.vt, VT_UNKNOWN);
        EXPECT_EQ(object.refs, 2u);
        VARIANT copy = value;
        EXPECT_EQ(object.refs, 3u);
        // A move hands the reference over without counting: it stays at 3, and the emptied source
        // has nothing left to release.
        VARIANT moved = std::move(copy);
        EXPECT_EQ(copy.vt, VT_EMPTY);
        EXPECT_EQ(object.refs, 3u);
        // Storing a plain number must first release the interface held before, so the count drops
        // from 3 to 2.
        moved.SetInt(7);
        EXPECT_EQ(object.refs, 2u);
        EXPECT_EQ(moved.vt, VT_INT);
        EXPECT_EQ(moved.intVal, 7);
        moved = value;
        EXPECT_EQ(object.refs, 3u);
    }
    EXPECT_EQ(object.refs, 1u);

    // This extra reference is the one that AdoptUnknown takes over. The count therefore stays at 2
    // while the variant lives and returns to 1 when it ends.
    object.AddRef();
    {
        VARIANT adopted;
        adopted.AdoptUnknown(&object);
        EXPECT_EQ(object.refs, 2u);
    }
    EXPECT_EQ(object.refs, 1u);
}

TEST(Variant, CopiesSmallValuesOfEveryWidth)
{
    // The tag is set by hand before each member, since a copy is read back through the member that
    // the tag names. The values use the high bits, so a copy that cut or misread the width would
    // show.
    VARIANT small;
    small.vt = VT_UI1;
    small.bVal = 0xAB;
    EXPECT_EQ(VARIANT(small).bVal, 0xAB);
    small.vt = VT_I2;
    small.iVal = -2;
    EXPECT_EQ(VARIANT(small).iVal, -2);
    small.vt = VT_UI4;
    small.ulVal = 0xFFFFFFFEu;
    EXPECT_EQ(VARIANT(small).ulVal, 0xFFFFFFFEu);
}

TEST(SafeArray, VectorOfBytesHasItsShapeAndData)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, 12);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(SafeArrayGetDim(array), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(array), 1u);
    LONG lower = -1;
    LONG upper = -1;
    EXPECT_EQ(SafeArrayGetLBound(array, 1, &lower), status::kOk);
    EXPECT_EQ(SafeArrayGetUBound(array, 1, &upper), status::kOk);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 11);
    // Dimensions are counted from 1, so a vector has no dimension 2.
    EXPECT_EQ(SafeArrayGetLBound(array, 2, &lower), status::kBadIndex);

    ASSERT_EQ(SafeArrayLock(array), status::kOk);
    const auto* bytes = static_cast<const BYTE*>(array->pvData);
    EXPECT_TRUE(std::all_of(bytes, bytes + 12, [](BYTE b) { return b == 0; }));
    // Eleven characters and their terminator fill the 12 bytes exactly.
    std::memcpy(array->pvData, "model bytes", 12);
    // A locked array refuses to be destroyed and stays usable. The lock is given back once; a
    // second unlock has no lock to match and fails.
    EXPECT_EQ(SafeArrayDestroy(array), status::kArrayLocked);
    EXPECT_EQ(SafeArrayUnlock(array), status::kOk);
    EXPECT_EQ(SafeArrayUnlock(array), status::kUnexpected);
    EXPECT_EQ(SafeArrayDestroy(array), status::kOk);
}

TEST(SafeArray, ShapesAndTypes)
{
    // Each bound is a count followed by a lower index: the second dimension has 4 elements from
    // -2, so its upper index is -2 + 4 - 1 = 1.
    const SAFEARRAYBOUND grid[] = {{3, 1}, {4, -2}};
    SAFEARRAY* matrix = SafeArrayCreate(VT_I4, 2, grid);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(SafeArrayGetDim(matrix), 2u);
    EXPECT_EQ(SafeArrayGetElemsize(matrix), 4u);
    LONG upper = 0;
    EXPECT_EQ(SafeArrayGetUBound(matrix, 2, &upper), status::kOk);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(SafeArrayDestroy(matrix), status::kOk);

    SAFEARRAY* empty = SafeArrayCreateVector(VT_UI1, 0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SafeArrayGetUBound(empty, 1, &upper), status::kOk);
    // With no elements the upper bound falls one below the lower: 0 + 0 - 1 = -1.
    EXPECT_EQ(upper, -1);
    EXPECT_EQ(SafeArrayDestroy(empty), status::kOk);

    EXPECT_EQ(SafeArrayCreateVector(VT_UNKNOWN, 0, 4), nullptr);
    EXPECT_EQ(SafeArrayCreate(VT_UI1, 0, grid), nullptr);
    EXPECT_EQ(SafeArrayGetDim(nullptr), 0u);
}

struct IOther : IUnknown
{
    static constexpr GUID kIid = MakeGuid("9A3B8C11-0000-4000-8000-00000000AB01");
};

TEST(MemoryStream, ReadsWritesSeeksAndTellsItsSize)
{
    ComPtr<IStream> stream = MemoryStream::Create({'a', 'b', 'c'});
    STATSTG stat;
    ASSERT_EQ(stream->Stat(&stat, STATFLAG_NONAME), status::kOk);
    EXPECT_EQ(stat.cbSize, 3u);

    char buffer[8] = {};
    ULONG read = 0;
    // Asking for 8 bytes with 3 left still delivers those 3; kFalse marks the short read, so the
    // count has to be looked at.
    EXPECT_EQ(stream->Read(buffer, 8, &read), status::kFalse);
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(std::string(buffer, read), "abc");

    std::uint64_t position = 0;
    // One back from the end of 3 bytes is position 2. The write replaces 'c' and grows the stream
    // to 5 bytes, leaving the position at 5.
    EXPECT_EQ(stream->Seek(-1, STREAM_SEEK_END, &position), status::kOk);
    EXPECT_EQ(position, 2u);
    ULONG written = 0;
    EXPECT_EQ(stream->Write("XYZ", 3, &written), status::kOk);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(*MemoryStream::BytesOf(stream.Get()), (std::vector<BYTE>{'a', 'b', 'X', 'Y', 'Z'}));
    // From position 5, six back would be -1, which is refused.
    EXPECT_EQ(stream->Seek(-6, STREAM_SEEK_CUR, &position), status::kBadArgument);

    ComPtr<IStream> again = Query<IStream>(stream.Get());
    EXPECT_EQ(again.Get(), stream.Get());
    EXPECT_FALSE(Query<IOther>(stream.Get()));
}

} // namespace
} // namespace svgeom
