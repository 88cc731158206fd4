/*
 * Writes a vector's coordinates to the debug output, optionally with a name, padding and a line
 * break. Format turns one number into text, and Dump joins the pieces and sends them in a single
 * call.
 */
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/messages.h"

#include <charconv>
#include <string>

namespace svgeom {

namespace {

constexpr int kDecimals = 10;
// Seventeen significant digits are enough to read a double back exactly.
constexpr int kSignificantDigits = 17;
constexpr std::size_t kPaddedWidth = 24;

/// One coordinate, independent of the locale.
std::string Format(double value, bool bCompact, bool bFullPrecision)
{
    char digits[64];
    const std::to_chars_result written =
        bFullPrecision
            ? std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, kSignificantDigits)
            : std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, kDecimals);
    // std::to_chars adds no terminating zero, so the end comes from the returned pointer.
    std::string text(digits, written.ptr);
    // Padding on the left lines up columns, and longer text is kept whole.
    if (!bCompact && text.size() < kPaddedWidth) {
        text.insert(0, kPaddedWidth - text.size(), ' ');
    }
    return text;
}

} // namespace

void SMat::Dump(bool bNewLine, bool bCompact, const char* name, bool bFullPrecision) const
{
    std::string text = name ? std::string(name) + " " : std::string();
    for (int i = 0; i < 3; ++i) {
        text += Format(m_v[i], bCompact, bFullPrecision);
        text += i < 2 ? ", " : "";
    }
    if (bNewLine) {
        text += '\n';
    }
    OutputDebugStringA(text);
}

} // namespace svgeom
