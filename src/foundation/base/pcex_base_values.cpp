/*
 * Moves named values between program variables and the current XML element. The Persist methods
 * share one template, which formats the value when storing and parses it when loading, so each
 * type needs only a matching pair of conversions. The caller picks an attribute or a child element
 * for writing, while reading tries the attribute first and then the child. A read that fails
 * leaves the caller's variable as it was.
 */
#include "svgeom/foundation/base/pcex_base.h"

#include "foundation/base/xml/xml_text.h"

#include <array>
#include <cstdio>
#include <limits>
#include <optional>

namespace svgeom {

namespace {

constexpr std::size_t kColorComponents = 4;

// The range is checked before the cast, so 2147483648 gives no value instead of turning into some
// other INT32.
std::optional<INT32> ParseInt32(std::string_view text)
{
    const auto value = xmltext::ParseInt(text);
    if (!value || *value < std::numeric_limits<INT32>::min() || *value > std::numeric_limits<INT32>::max()) {
        return std::nullopt;
    }
    return static_cast<INT32>(*value);
}

std::optional<DWORD> ParseDword(std::string_view text)
{
    const auto value = xmltext::ParseUnsigned(text);
    if (!value || *value > std::numeric_limits<DWORD>::max()) {
        return std::nullopt;
    }
    return static_cast<DWORD>(*value);
}

std::optional<float> ParseFloat(std::string_view text)
{
    const auto value = xmltext::ParseDouble(text);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

// Puts one blank between numbers and none at the ends: 1, 2, 3 become "1 2 3". A count of 0 gives
// an empty string and never reads `values`.
template <typename T, typename Format>
std::string JoinNumbers(const T* values, std::size_t count, Format format)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += format(values[i]);
    }
    return text;
}

/// Every blank-separated number of `text`, or none when one of them does not parse.
template <typename T, typename Parse>
std::optional<std::vector<T>> SplitNumbers(std::string_view text, Parse parse)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<T> values;
    // Here `at` is the start of a number and `end` is one past it. For "1  2" the passes cover 0
    // to 1 and 3 to 4, and then the search from 4 finds nothing. Text that is empty or all blanks
    // gives an empty vector, which is not a failure.
    for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;
         at = text.find_first_not_of(kBlanks, at)) {
        // The last number may have no blank after it; the search then returns npos, which the
        // minimum turns into the text's length.
        const std::size_t end = std::min(text.find_first_of(kBlanks, at), text.size());
        const auto value = parse(text.substr(at, end - at));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        at = end;
    }
    return values;
}

std::string FormatInt32(INT32 value)
{
    return xmltext::FormatInt(value);
}

std::string FormatDword(DWORD value)
{
    return xmltext::FormatUnsigned(value);
}

} // namespace

void PCExBase::WriteValue(std::string_view name, std::string_view text, bool asElement)
{
    if (asElement) {
        GetCurElem().AppendChild(name).SetText(text);
    } else {
        GetCurElem().SetAttribute(name, text);
    }
}

bool PCExBase::ReadValue(std::string_view name, CString& text)
{
    const XmlElement current = GetCurElem();
    if (current.GetAttribute(name, text)) {
        return true;
    }
    // TakeOccurrence is called only when there is no such attribute, so a value found as an
    // attribute does not use up an occurrence.
    const XmlElement child = current.GetChild(name, TakeOccurrence());
    if (!child) {
        return false;
    }
    text = child.GetText();
    return true;
}

// Returns true only when the value was written, or was found and parsed. `parse` must accept what
// `format` produces and return an optional, or stored data will not load again.
template <typename T, typename Format, typename Parse>
bool PCExBase::PersistValue(std::string_view name, T& value, bool asElement, Format format, Parse parse)
{
    if (GetCurElem().IsNull()) {
        return false;
    }
    if (IsStoring()) {
        WriteValue(name, format(value), asElement);
        return true;
    }
    CString text;
    // An object that is neither storing nor loading stops here with false, before anything is
    // read.
    if (!IsLoading() || !ReadValue(name, text)) {
        return false;
    }
    auto parsed = parse(text);
    if (!parsed) {
        return false;
    }
    // Assigned only after a successful parse, so callers can preset a default and ignore the
    // result.
    value = std::move(*parsed);
    return true;
}

void PCExBase::SetAttribute(std::string_view name, INT32 value)
{
    // The formatted string selects the text overload, so this does not call itself.
    SetAttribute(name, FormatInt32(value));
}

bool PCExBase::PersistBool(std::string_view name, bool& value, bool asElement)
{
    // Storing writes just "1" or "0"; loading takes whatever ParseBool accepts.
    return PersistValue(
        name, value, asElement, [](bool flag) { return std::string(flag ? "1" : "0"); }, xmltext::ParseBool);
}

bool PCExBase::PersistInt(std::string_view name, INT32& value, bool asElement)
{
    return PersistValue(name, value, asElement, FormatInt32, ParseInt32);
}

bool PCExBase::PersistDWORD(std::string_view name, DWORD& value, bool asElement)
{
    return PersistValue(name, value, asElement, FormatDword, ParseDword);
}

bool PCExBase::PersistFloat(std::string_view name, float& value, bool asElement)
{
    return PersistValue(name, value, asElement, xmltext::FormatFloat, ParseFloat);
}

bool PCExBase::PersistDouble(std::string_view name, double& value, bool asElement)
{
    return PersistValue(name, value, asElement, xmltext::FormatDouble, xmltext::ParseDouble);
}

// The text passes through unchanged and its parse step cannot fail, so an empty value that is
// present still counts as loaded.
bool PCExBase::PersistString(std::string_view name, CString& value, bool asElement)
{
    return PersistValue(
        name, value, asElement, [](const CString& text) { return text; },
        [](const CString& text) { return std::optional<CString>(text); });
}

bool PCExBase::PersistColor(std::string_view name, float (&rgba)[4], bool asElement)
{
    // A built-in array cannot be assigned or returned, so the components travel through
    // PersistValue in a std::array.
    std::array<float, kColorComponents> components{rgba[0], rgba[1], rgba[2], rgba[3]};
    const bool done = PersistValue(
        name, components, asElement,
        [](const std::array<float, kColorComponents>& c) {
            return JoinNumbers(c.data(), c.size(), xmltext::FormatFloat);
        },
        [](const CString& text) -> std::optional<std::array<float, kColorComponents>> {
            const auto values = SplitNumbers<float>(text, ParseFloat);
            // Exactly four numbers are required: "1 0 0" is refused and the colour stays as it
            // was.
            if (!values || values->size() != kColorComponents) {
                return std::nullopt;
            }
            return std::array<float, kColorComponents>{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
        });
    // Runs after a failure or a store too; `components` then still holds the input, so the copy
    // changes nothing.
    for (std::size_t i = 0; i < kColorComponents; ++i) {
        rgba[i] = components[i];
    }
    return done;
}

bool PCExBase::PersistArrayInt(std::string_view name, std::vector<INT32>& values, bool asElement)
{
    return PersistValue(
        name, values, asElement,
        [](const std::vector<INT32>& v) { return JoinNumbers(v.data(), v.size(), FormatInt32); },
        [](const CString& text) { return SplitNumbers<INT32>(text, ParseInt32); });
}

bool PCExBase::PersistArrayDouble(std::string_view name, std::vector<double>& values, bool asElement)
{
    return PersistValue(
        name, values, asElement,
        [](const std::vector<double>& v) { return JoinNumbers(v.data(), v.size(), xmltext::FormatDouble); },
        [](const CString& text) { return SplitNumbers<double>(text, xmltext::ParseDouble); });
}

// Persists a flat list of rows, always as a child element. The length must be a multiple of
// `rowWidth`: with a width of 3, 6 values pass and 7 are refused. A width of 0 is turned away
// first, as the remainder would be undefined.
bool PCExBase::PersistDataIntAuto(PCExBase& pc, std::string_view name, std::vector<INT32>& values, unsigned rowWidth)
{
    if (rowWidth == 0) {
        return false;
    }
    if (pc.IsStoring()) {
        // The length is tested first, so a list with a partial row writes nothing.
        return values.size() % rowWidth == 0 && pc.PersistArrayInt(name, values, true);
    }
    // Read into a local vector, because PersistArrayInt would already have replaced `values`
    // before the row check could reject the data.
    std::vector<INT32> read;
    if (!pc.PersistArrayInt(name, read, true) || read.size() % rowWidth != 0) {
        return false;
    }
    values = std::move(read);
    return true;
}

// Writes an attribute without asking IsStoring; with no current element it does nothing.
void PCExBase::PushInt(std::string_view name, INT32 value)
{
    if (GetCurElem()) {
        WriteValue(name, FormatInt32(value), false);
    }
}

// Reads without asking IsLoading, unlike PersistInt, and leaves `value` alone on failure.
bool PCExBase::ReadInt(std::string_view name, INT32& value)
{
    CString text;
    if (!ReadValue(name, text)) {
        return false;
    }
    const auto parsed = ParseInt32(text);
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}

void PCExBase::PushHex(std::string_view name, DWORD value)
{
    // Room for "0x", eight hex digits and the terminator, 11 characters in all; 255 is written as
    // "0xff".
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "0x%x", static_cast<unsigned>(value));
    GetCurElem().AppendChild(name).SetText(text.data());
}

XmlElement PCExBase::PushString(std::string_view name, std::string_view text)
{
    const XmlElement created = GetCurElem().AppendChild(name);
    created.SetText(text);
    // Unlike PushInt and PushHex, this also calls Push on the new child, and undoing that is left
    // to the caller.
    Push(created);
    return created;
}

// Takes the text of the current element itself, not that of a named attribute or child.
bool PCExBase::ReadItem(CString& text) const
{
    const XmlElement current = GetCurElem();
    if (!current) {
        return false;
    }
    text = current.GetText();
    return true;
}

} // namespace svgeom
