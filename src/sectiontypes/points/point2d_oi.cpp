/*
 * Implements the element interface of a 2D point by specialising ElementOwnPart for Point2DOI.
 * Each specialisation that needs coordinates fetches the point from the owner at the time of the
 * call, so nothing is cached between calls. A coordinate is written directly only while no strip
 * is attached; otherwise the strip decides about the move.
 */
#include "svgeom/sectiontypes/points/point2d_oi.h"

#include "svgeom/axial/elements/elem_interfaces.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/sectiontypes/revolution/sor_strip_interfaces.h"

#include <cstring>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(Point2DOI, RefObj)

namespace {

constexpr LONG kXIndex = 0;
constexpr LONG kYIndex = 1;
constexpr LONG kParamCount = 2;

} // namespace

Point2DOI::~Point2DOI()
{
    if (m_pStrip) {
        m_pStrip->Release();
    }
}

// The stored strip counts as one reference owned by this object, so a caller that wants to go on
// using the strip needs a reference of its own.
void Point2DOI::AttachStrip(IStripIntern* strip)
{
    if (m_pStrip) {
        m_pStrip->Release();
    }
    m_pStrip = strip;
}

template <>
HRESULT ElementOwnPart<Point2DOI>::GetParamCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = kParamCount;
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<Point2DOI>::GetParam(LONG index, double* value)
{
    const C2DPoint* point = m_pOwner->m_pPoint;
    if (!point) {
        return kStatusNoObject;
    }
    if (index != kXIndex && index != kYIndex) {
        return status::kBadIndex;
    }
    if (!value) {
        return status::kBadArgument;
    }
    *value = index == kXIndex ? point->X() : point->Y();
    return status::kOk;
}

// Both coordinates are put into a target before anything changes, so the strip is asked about the
// complete new position. For a point at (2, 5), index 0 with value 7 gives the target (7, 5).
template <>
HRESULT ElementOwnPart<Point2DOI>::SetParam(LONG index, double value)
{
    C2DPoint* point = m_pOwner->m_pPoint;
    if (!point) {
        return kStatusNoObject;
    }
    if (index != kXIndex && index != kYIndex) {
        return status::kBadIndex;
    }
    C2DPoint target(index == kXIndex ? value : point->X(), index == kYIndex ? value : point->Y());
    if (IStripIntern* strip = m_pOwner->m_pStrip) {
        return strip->ModifyConnector(point, target) > eModsRejected ? status::kOk : status::kNotComputable;
    }
    point->Set(target.X(), target.Y());
    return status::kOk;
}

// Names are matched exactly, including case. On an unknown name the caller's index is left
// untouched.
template <>
HRESULT ElementOwnPart<Point2DOI>::GetParamIndex(const char* name, LONG* index)
{
    if (!name || !index) {
        return status::kBadArgument;
    }
    if (std::strcmp(name, Point2DOI::kXName) == 0) {
        *index = kXIndex;
    } else if (std::strcmp(name, Point2DOI::kYName) == 0) {
        *index = kYIndex;
    } else {
        return status::kUnknownName;
    }
    return status::kOk;
}

template <>
HRESULT ElementOwnPart<Point2DOI>::GetNamedParam(const char* name, double* value)
{
    return Point2DOI::GetNamed(*this, name, value);
}

template <>
HRESULT ElementOwnPart<Point2DOI>::SetNamedParam(const char* name, double value)
{
    return Point2DOI::SetNamed(*this, name, value);
}

// Needs no point, unlike the reading and writing of values: the names are fixed, so only the index
// can be refused before the copy.
template <>
HRESULT ElementOwnPart<Point2DOI>::GetParamName(LONG index, char* buffer)
{
    if (index != kXIndex && index != kYIndex) {
        return status::kBadIndex;
    }
    return CopyElementText(index == kXIndex ? Point2DOI::kXName : Point2DOI::kYName, buffer);
}

template <>
HRESULT ElementOwnPart<Point2DOI>::GetElemType(char* buffer)
{
    return CopyElementText(Point2DOI::kTypeName, buffer);
}

} // namespace svgeom
