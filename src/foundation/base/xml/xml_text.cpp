/*
 * Converts values to text that survives an XML round trip and parses them back. Byte strings are
 * walked one UTF-8 character at a time, and whatever XML would refuse or alter is replaced byte by
 * byte with characters from a private-use block. Numbers use to_chars and from_chars, which ignore
 * the locale, and the parsers answer an empty optional for malformed input. EncodeBytes with
 * DecodeBytes, and EncodeBase64 with DecodeBase64, must change together.
 */
#include "xml_text.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace svgeom::xmltext {

namespace {

constexpr char32_t kEscapeBase = 0xF700; ///< U+F700 + byte stands for a byte that XML cannot carry
constexpr char32_t kEscapeLast = kEscapeBase + 0xFF;
constexpr int kDoubleDigits = 17;
constexpr int kFloatDigits = 9;

/// A code point decoded from strict UTF-8 (shortest form, no surrogates) and its length in bytes.
struct Decoded
{
    char32_t codePoint = 0;
    std::size_t length = 0; ///< 0 when the bytes are no valid UTF-8
};

// Requires at to be inside the text. The lead byte gives the length and the first bits, and each
// following byte adds six more. For C3 A9, the lead leaves 3, and 3 shifted by six plus 0x29 gives
// U+00E9.
Decoded DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 would decode to 0, below 0x80. Accepting them
    // would let two byte sequences stand for one character.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {codePoint, length};
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsXmlChar(char32_t c)
{
    // These are the characters XML 1.0 allows, so NUL, most control characters, U+FFFE and U+FFFF
    // are out.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsEscape(char32_t c)
{
    return c >= kEscapeBase && c <= kEscapeLast;
}

/// XML characters travel as they are, except a carriage return, which parsers turn into a line
/// feed, and characters of the escape block.
bool PassesThrough(char32_t c)
{
    return IsXmlChar(c) && c != '\r' && !IsEscape(c);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text)
{
    text = Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring stop to reach the end rejects 12x, and the error code covers values out of range.
    // As from_chars takes no leading plus sign, +5 is refused too. For doubles it does accept inf
    // and nan, so callers needing a finite number must test for it.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::string FormatWith(T value, int digits)
{
    // With at most 17 digits plus sign, point, leading zeros and exponent, the text fits well
    // within 64 characters, so the error code isn't read. At 17 digits 0.1 becomes
    // 0.10000000000000001.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    return std::string(buffer.data(), result.ptr);
}

template <typename T>
std::string FormatInteger(T value)
{
    // The longest 64-bit integer takes 20 characters, sign included.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that they can't collide with the digit values 0 to 63.
constexpr int kNotBase64 = -1;
constexpr int kBase64Blank = -2;
constexpr int kBase64Pad = -3;

int Base64Value(char c)
{
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        return kBase64Blank;
    }
    if (c == '=') {
        return kBase64Pad;
    }
    const auto at = kBase64Alphabet.find(c);
    return at == std::string_view::npos ? kNotBase64 : static_cast<int>(at);
}

} // namespace

std::string EncodeBytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = DecodeUtf8(bytes, at);
        if (decoded.length > 0 && PassesThrough(decoded.codePoint)) {
            out.append(bytes.substr(at, decoded.length));
            at += decoded.length;
        } else {
            // One byte is escaped at a time, even from a valid but refused character. Its
            // continuation bytes can't start a character, so they are escaped in the following
            // rounds. A carriage return, 0x0D, becomes U+F70D, written as EF 9C 8D; escaped input
            // thus grows threefold.
            AppendUtf8(out, kEscapeBase + static_cast<unsigned char>(bytes[at]));
            ++at;
        }
    }
    return out;
}

std::string DecodeBytes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeUtf8(text, at);
        if (decoded.length > 0 && IsEscape(decoded.codePoint)) {
            out += static_cast<char>(decoded.codePoint - kEscapeBase);
            at += decoded.length;
        } else {
            // Bytes that are not valid UTF-8 are copied singly, so decoding never fails and always
            // advances.
            const std::size_t length = decoded.length > 0 ? decoded.length : 1;
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

std::string FormatInt(std::int64_t value)
{
    return FormatInteger(value);
}

std::string FormatUnsigned(std::uint64_t value)
{
    return FormatInteger(value);
}

std::string FormatDouble(double value)
{
    return FormatWith(value, kDoubleDigits);
}

std::string FormatFloat(float value)
{
    return FormatWith(value, kFloatDigits);
}

std::optional<std::int64_t> ParseInt(std::string_view text)
{
    return ParseWhole<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text)
{
    return ParseWhole<std::uint64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseWhole<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    text = Trim(text);
    if (text == "1" || text == "true") {
        return true;
    }
    if (text == "0" || text == "false") {
        return false;
    }
    return std::nullopt;
}

std::string EncodeBase64(std::span<const BYTE> bytes)
{
    std::string out;
    // Each started group of three bytes gives four characters, so 4 bytes reserve (4 + 2) / 3 * 4
    // = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const std::uint32_t group = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
        for (int shift = 18; shift >= 0; shift -= 6) {
            out += kBase64Alphabet[(group >> shift) & 0x3F];
        }
    }
    const std::size_t rest = bytes.size() - at;
    if (rest > 0) {
        // The one or two left-over bytes are placed at the top of the group, with zero bits below.
        // The single byte 0x4D gives the digits 19 and 16, then two pads: TQ==.
        std::uint32_t group = bytes[at] << 16;
        if (rest == 2) {
            group |= bytes[at + 1] << 8;
        }
        out += kBase64Alphabet[(group >> 18) & 0x3F];
        out += kBase64Alphabet[(group >> 12) & 0x3F];
        out += rest == 2 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

// Gathers four digits into 24 bits and emits three bytes, less one for each pad. Empty or blank
// text gives an empty vector, which differs from the empty optional of a failure.
std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text)
{
    std::vector<BYTE> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int digits = 0;
    int padding = 0;
    for (const char c : text) {
        const int value = Base64Value(c);
        if (value == kBase64Blank) {
            continue;
        }
        // Once a pad was seen, only pads may follow. The count is not reset between groups, so any
        // group after a padded one is refused as well.
        if (value == kNotBase64 || (padding > 0 && value != kBase64Pad)) {
            return std::nullopt;
        }
        if (value == kBase64Pad) {
            ++padding;
            // A pad still shifts the group, which keeps the real digits in the same bit positions
            // as in a full group.
            group <<= 6;
        } else {
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        if (++digits == 4) {
            if (padding > 2) {
                return std::nullopt;
            }
            out.push_back(static_cast<BYTE>(group >> 16));
            if (padding < 2) {
                out.push_back(static_cast<BYTE>(group >> 8));
            }
            if (padding < 1) {
                out.push_back(static_cast<BYTE>(group));
            }
            group = 0;
            digits = 0;
        }
    }
    // A last group with fewer than four characters is an error, so the pads are mandatory.
    if (digits != 0) {
        return std::nullopt;
    }
    return out;
}

} // namespace svgeom::xmltext
