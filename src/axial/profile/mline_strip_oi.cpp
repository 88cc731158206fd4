/*
 * Presents a plane line strip as a flat list of parameters, reachable by index or by name: an X
 * and a Y for each connector, then a curvature K for each line. ParamAt turns an index into a
 * letter and an item number, IndexOfName goes the other way, and the accessors build on these two.
 * Both use the strip's current counts, so an index can change its meaning when connectors are
 * added or removed.
 */
#include "svgeom/axial/profile/mline_strip_oi.h"

#include "svgeom/axial/elements/elem_interfaces.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

#include <charconv>
#include <cstring>
#include <string>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MLineStripOI, RefObj)

namespace {

/// The letters that open the parameter names: a connector's two coordinates, a line's curvature.
constexpr char kXLetter = 'X';
constexpr char kYLetter = 'Y';
constexpr char kCurvatureLetter = 'K';
constexpr int kCoordinatesPerConnector = 2;

/// What a parameter index names: a coordinate of a connector or the curvature of a line.
struct StripParam
{
    // A letter of 0 marks an index outside the strip; callers test it before using the item.
    char letter = 0;
    int item = -1;
};

StripParam ParamAt(const MLineStrip& strip, LONG index)
{
    // A strip of 3 connectors and 2 lines has 6 coordinates and 8 parameters: index 3 is Y1, index
    // 5 is Y2, and index 7 is K1.
    const LONG coordinates = static_cast<LONG>(kCoordinatesPerConnector) * strip.GetConnectorCount();
    if (index < 0) {
        return {};
    }
    if (index < coordinates) {
        return {index % kCoordinatesPerConnector == 0 ? kXLetter : kYLetter,
                static_cast<int>(index / kCoordinatesPerConnector)};
    }
    if (index < coordinates + strip.GetCount()) {
        return {kCurvatureLetter, static_cast<int>(index - coordinates)};
    }
    return {};
}

/// The index of a name such as "X3": the letter, then the item's number in decimal.
LONG IndexOfName(const MLineStrip& strip, const char* name)
{
    int item = -1;
    const char* end = name + std::strlen(name);
    // The number must fill the rest of the name, so "X" and "X3a" fail. from_chars accepts a minus
    // sign, hence the test for a negative item. A number too large for int leaves item at -1 and
    // is refused by the same test.
    if (end - name < 2 || std::from_chars(name + 1, end, item).ptr != end || item < 0) {
        return -1;
    }
    const LONG coordinates = static_cast<LONG>(kCoordinatesPerConnector) * strip.GetConnectorCount();
    switch (name[0]) {
    case kXLetter:
    case kYLetter:
        // Y2 gives 2 * 2 + 1 = 5, provided that the strip has at least 3 connectors.
        return item < strip.GetConnectorCount() ? item * kCoordinatesPerConnector + (name[0] == kYLetter ? 1 : 0) : -1;
    case kCurvatureLetter:
        return item < strip.GetCount() ? coordinates + item : -1;
    default:
        return -1;
    }
}

HRESULT SetCurvature(CMLine& line, double value)
{
    // Only an arc can take a curvature; another kind of line, or a value that SetCurv refuses,
    // gives kNotComputable.
    auto* arc = dynamic_cast<CMArc*>(&line);
    return arc && arc->SetCurv(value, /*check=*/true) ? status::kOk : status::kNotComputable;
}

} // namespace

MLineStripOI::MLineStripOI(bool create, bool own) : m_pStrip(create ? new MLineStrip : nullptr), m_bOwn(own) {}

MLineStripOI::~MLineStripOI()
{
    // Ownership is set apart from creation: a strip made by the constructor with own false
    // outlives this object.
    if (m_bOwn) {
        delete m_pStrip;
    }
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::GetParamCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    const MLineStrip* strip = m_pOwner->m_pStrip;
    if (!strip) {
        return kStatusNoObject;
    }
    *count = kCoordinatesPerConnector * strip->GetConnectorCount() + strip->GetCount();
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::GetParam(LONG index, double* value)
{
    const MLineStrip* strip = m_pOwner->m_pStrip;
    if (!strip) {
        return kStatusNoObject;
    }
    const StripParam param = ParamAt(*strip, index);
    // The index is judged before the output pointer, so a bad index with a null value answers
    // kBadIndex.
    if (param.letter == 0) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    if (param.letter == kCurvatureLetter) {
        *value = strip->GetElement(param.item)->GetCurvature();
    } else {
        const C2DPoint* point = strip->GetConnector(param.item);
        *value = param.letter == kXLetter ? point->X() : point->Y();
    }
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::SetParam(LONG index, double value)
{
    MLineStrip* strip = m_pOwner->m_pStrip;
    if (!strip) {
        return kStatusNoObject;
    }
    const StripParam param = ParamAt(*strip, index);
    if (param.letter == 0) {
        return status::kBadIndex;
    }
    if (param.letter == kCurvatureLetter) {
        return SetCurvature(*strip->GetElement(param.item), value);
    }
    C2DPoint* point = strip->GetConnector(param.item);
    if (param.letter == kXLetter) {
        point->SetX(value);
    } else {
        point->SetY(value);
    }
    // The coordinate was written straight into the connector, so the strip is told of the change
    // here.
    strip->SetModifiedFlag(true);
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::GetParamIndex(const char* name, LONG* index)
{
    if (!name || !index) {
        return status::kBadArgument;
    }
    const MLineStrip* strip = m_pOwner->m_pStrip;
    if (!strip) {
        return kStatusNoObject;
    }
    // An unknown name leaves the caller's index unwritten.
    const LONG found = IndexOfName(*strip, name);
    if (found < 0) {
        return status::kUnknownName;
    }
    *index = found;
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::GetNamedParam(const char* name, double* value)
{
    return MLineStripOI::GetNamed(*this, name, value);
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::SetNamedParam(const char* name, double value)
{
    return MLineStripOI::SetNamed(*this, name, value);
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::GetParamName(LONG index, char* buffer)
{
    if (!buffer) {
        return status::kBadArgument;
    }
    const MLineStrip* strip = m_pOwner->m_pStrip;
    if (!strip) {
        return kStatusNoObject;
    }
    const StripParam param = ParamAt(*strip, index);
    if (param.letter == 0) {
        return status::kBadIndex;
    }
    // The right operand is a std::string, so the plus joins text: letter Y and item 1 give "Y1",
    // which GetParamIndex turns back into the same index.
    const std::string name = param.letter + std::to_string(param.item);
    return CopyElementText(name.c_str(), buffer);
}

template <>
HRESULT ElementOwnPart<MLineStripOI>::GetElemType(char* buffer)
{
    return CopyElementText(MLineStripOI::kTypeName, buffer);
}

} // namespace svgeom
