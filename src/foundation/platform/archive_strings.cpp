/*
 * Stores strings as a length of growing width followed by their bytes, and reads back that form as
 * well as a wide form of UTF-16 units. WriteString produces only the byte form. ReadString takes
 * the length and the form from ReadLength, compares the size with the data left, and then reads
 * the bytes unchanged or has ReadWideString convert them to UTF-8.
 */
#include "svgeom/foundation/platform/archive.h"

#include <algorithm>

namespace svgeom {

namespace {

constexpr BYTE kByteLengthEscape = 0xFF;
// Takes one value out of the 16-bit range, so a byte string of 65534 characters already needs the
// 32-bit length.
constexpr WORD kWideMarker = 0xFFFE;
constexpr WORD kWordLengthEscape = 0xFFFF;
constexpr DWORD kDwordLengthEscape = 0xFFFFFFFF;

// Picks one to four bytes by the size of the code point: 0x20AC gives E2 82 AC. Callers replace
// lone surrogates before they come here.
void AppendUtf8(std::string& text, std::uint32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;
constexpr std::size_t kStringPiece = std::size_t{1} << 16;

} // namespace

// A length up to 254 takes one byte. From 255 to 65533 it is 0xFF and a word; above that it is
// 0xFF, 0xFFFF and a 32-bit value.
void CArchive::WriteString(const std::string& text)
{
    const std::size_t length = text.size();
    if (length < kByteLengthEscape) {
        Put(static_cast<BYTE>(length));
    } else {
        Put(kByteLengthEscape);
        if (length < kWideMarker) {
            Put(static_cast<WORD>(length));
        } else {
            if (length >= kDwordLengthEscape) {
                Fail(CArchiveException::badCount, "a string beyond 32 bits of length cannot be stored");
            }
            Put(kWordLengthEscape);
            Put(static_cast<DWORD>(length));
        }
    }
    Write(text.data(), length);
}

// Returns bytes, or UTF-16 units when it sets `wide`, which the caller must pass in as false.
std::size_t CArchive::ReadLength(bool& wide)
{
    BYTE byteLength = 0;
    Get(byteLength);
    if (byteLength != kByteLengthEscape) {
        return byteLength;
    }
    WORD wordLength = 0;
    Get(wordLength);
    if (wordLength == kWideMarker) {
        // The wide form is 0xFF, 0xFFFE and then an ordinary length counted in UTF-16 units.
        if (wide) {
            Fail(CArchiveException::badSchema, "a wide string marker is repeated");
        }
        wide = true;
        // Calls itself at most once, since a second marker is refused above.
        return ReadLength(wide);
    }
    if (wordLength != kWordLengthEscape) {
        return wordLength;
    }
    DWORD dwordLength = 0;
    Get(dwordLength);
    if (dwordLength == kDwordLengthEscape) {
        Fail(CArchiveException::badCount, "a string longer than 32 bits of length");
    }
    return dwordLength;
}

std::string CArchive::ReadString()
{
    bool wide = false;
    const std::size_t length = ReadLength(wide);
    const std::size_t bytes = wide ? 2 * length : length;
    // Compared before any memory is taken, so a false length in a file of known size fails early.
    if (bytes > GetBytesLeft()) {
        Fail(CArchiveException::badCount, "a string of " + std::to_string(bytes) + " bytes exceeds the data left");
    }
    if (wide) {
        return ReadWideString(length);
    }
    // Grown piece by piece, so that a stream that cannot tell its length allocates no more than
    // it delivers.
    std::string text;
    for (std::size_t done = 0; done < length;) {
        const std::size_t piece = std::min(length - done, kStringPiece);
        text.resize(done + piece);
        ReadExact(text.data() + done, piece);
        done += piece;
    }
    return text;
}

std::string CArchive::ReadWideString(std::size_t units)
{
    std::string text;
    // Reserves no more than 64 KiB ahead, because `units` is only a claim when the stream's length
    // is unknown.
    text.reserve(std::min(units, kStringPiece));
    std::uint32_t pending = 0; // a high surrogate waiting for its partner
    for (std::size_t i = 0; i < units; ++i) {
        WORD unit = 0;
        Get(unit);
        if (pending != 0) {
            if (IsLowSurrogate(unit)) {
                // Joins the two halves: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(text, 0x10000 + ((pending - 0xD800) << 10) + (unit - 0xDC00));
                pending = 0;
                continue;
            }
            // The high surrogate had no partner. It becomes U+FFFD, and the current unit is still
            // handled below, where it may itself start a new pair.
            AppendUtf8(text, kReplacementCharacter);
            pending = 0;
        }
        if (IsHighSurrogate(unit)) {
            pending = unit;
        } else if (IsLowSurrogate(unit)) {
            AppendUtf8(text, kReplacementCharacter);
        } else {
            AppendUtf8(text, unit);
        }
    }
    // The string ended right after a high surrogate.
    if (pending != 0) {
        AppendUtf8(text, kReplacementCharacter);
    }
    return text;
}

CArchive& CArchive::operator<<(const std::string& text)
{
    WriteString(text);
    return *this;
}

CArchive& CArchive::operator<<(const char* text)
{
    // A null pointer is stored as an empty string, so it reads back as one.
    WriteString(text ? std::string(text) : std::string());
    return *this;
}

CArchive& CArchive::operator>>(std::string& text)
{
    text = ReadString();
    return *this;
}

} // namespace svgeom
