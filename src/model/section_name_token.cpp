/*
 * Finds the identity token in a section name by trying each "0x" from left to right until one
 * starts a word and has only hexadecimal digits up to the next blank or the end.
 */
#include "section_name_token.h"

#include <cctype>

namespace svgeom {

namespace {

constexpr char kBlank = ' ';
constexpr std::string_view kPrefix = "0x";

bool IsHexRun(const CString& name, std::size_t from, std::size_t to)
{
    // A bare "0x" has no digits and so is no token.
    if (from == to) {
        return false;
    }
    for (std::size_t i = from; i < to; ++i) {
        // The cast keeps a negative char out of isxdigit, where it would be undefined behaviour.
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

CString SectionNameToken(const CString& name)
{
    // A failed match moves the search on by one character, so "0xZZ 0x2a" still yields "0x2a".
    for (std::size_t start = name.find(kPrefix); start != CString::npos; start = name.find(kPrefix, start + 1)) {
        // A token is a word of its own: "100x20" holds a size, not an identity.
        if (start > 0 && name[start - 1] != kBlank) {
            continue;
        }
        const std::size_t digits = start + kPrefix.size();
        std::size_t end = name.find(kBlank, digits);
        if (end == CString::npos) {
            end = name.size();
        }
        if (IsHexRun(name, digits, end)) {
            return name.substr(start, end - start);
        }
    }
    return {};
}

} // namespace svgeom
