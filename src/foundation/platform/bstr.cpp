/*
 * Allocates, measures and frees length-prefixed wide strings and converts them from and to UTF-8.
 * A BSTR points at the characters, with the length stored just in front, so SysStringLen and
 * SysFreeString step back through PrefixOf to reach it. The conversions work one code point at a
 * time and put U+FFFD where the input is malformed.
 */
#include "svgeom/foundation/platform/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace svgeom {

namespace {

// A string is one allocation: its length in characters, then the characters and a closing zero.
using LengthPrefix = std::uint64_t;
// The characters start right behind the prefix, so its size must keep them aligned.
static_assert(sizeof(LengthPrefix) % alignof(wchar_t) == 0);
static_assert(sizeof(wchar_t) == 4, "a wide character holds any code point");

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Valid only for pointers made by SysAllocStringLen; any other pointer has no prefix in front of
// it.
LengthPrefix* PrefixOf(BSTR text)
{
    return reinterpret_cast<LengthPrefix*>(reinterpret_cast<char*>(text) - sizeof(LengthPrefix));
}

/// Decodes one UTF-8 sequence at `text[at]`, advancing `at`; malformed input gives U+FFFD for one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        // `least` is the smallest value that needs this many bytes. It rejects overlong forms: C0
        // 80 decodes to 0, which is below 0x80.
        extra = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // The last byte needed is at + extra. For E2 82 at the end of the text one byte is missing, so
    // E2 and then 82 each give U+FFFD.
    if (at + extra >= text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, as the byte that broke the sequence may start a valid
            // character.
            ++at;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > kLastCodePoint || IsSurrogate(value)) {
        ++at;
        return kReplacement;
    }
    at += 1 + extra;
    return value;
}

void EncodeUtf8(char32_t c, std::string& out)
{
    // A wide string can hold any number, so values outside Unicode and surrogates are replaced
    // before encoding.
    if (c > kLastCodePoint || IsSurrogate(c)) {
        c = kReplacement;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

BSTR SysAllocString(const wchar_t* text)
{
    return text ? SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text))) : nullptr;
}

// Three characters take 8 + 4 * 4 = 24 bytes. The length is given, so zeros inside the text are
// kept. The result is null when memory runs out and otherwise has to be released with
// SysFreeString.
BSTR SysAllocStringLen(const wchar_t* text, UINT length)
{
    const std::size_t bytes = sizeof(LengthPrefix) + (static_cast<std::size_t>(length) + 1) * sizeof(wchar_t);
    auto* block = static_cast<LengthPrefix*>(std::malloc(bytes));
    if (!block) {
        return nullptr;
    }
    *block = length;
    auto* chars = reinterpret_cast<wchar_t*>(block + 1);
    if (text) {
        std::memcpy(chars, text, length * sizeof(wchar_t));
    } else {
        // Without a source text the characters are zeroed, ready for the caller to fill in.
        std::memset(chars, 0, length * sizeof(wchar_t));
    }
    chars[length] = L'\0';
    return chars;
}

void SysFreeString(BSTR text)
{
    if (text) {
        // The allocation begins at the prefix, so that address, not the text's, goes to free.
        std::free(PrefixOf(text));
    }
}

UINT SysStringLen(BSTR text)
{
    return text ? static_cast<UINT>(*PrefixOf(text)) : 0;
}

// Empty input gives an allocated string of length 0, not null, and it must be freed too.
BSTR BstrFromUtf8(std::string_view text)
{
    std::wstring wide;
    // Each decoded character uses up at least one byte, so this is always enough.
    wide.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        wide += static_cast<wchar_t>(DecodeUtf8(text, at));
    }
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string Utf8FromBstr(BSTR text)
{
    std::string out;
    // Null counts as length 0 and gives an empty string.
    const UINT length = SysStringLen(text);
    out.reserve(length);
    for (UINT i = 0; i < length; ++i) {
        EncodeUtf8(static_cast<char32_t>(text[i]), out);
    }
    return out;
}

} // namespace svgeom
