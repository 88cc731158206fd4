/*
 * Presents a 2D point as an element with two numbered parameters, 0 for X and 1 for Y, which can
 * also be addressed by name. The nested XElement holds no coordinates of its own and reaches the
 * point through its owner. Reads come straight from the point, while writes go through the
 * attached strip if there is one.
 */
#include "svgeom/sectiontypes/point2d_oi.h"

#include "svgeom/axial/elem_interfaces.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/sectiontypes/sor_strip_interfaces.h"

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

// Takes over the caller's reference: the strip is stored without an AddRef here and released on
// replacement or in the destructor. Passing null detaches the current strip.
void Point2DOI::AttachStrip(IStripIntern* strip)
{
    if (m_pStrip) {
        m_pStrip->Release();
    }
    m_pStrip = strip;
}

HRESULT Point2DOI::XElement::GetParamCount(LONG* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = kParamCount;
    return status::kOk;
}

// The point is checked first, then the index, then the pointer: GetParam(5, nullptr) gives
// kStatusNoObject without a point and kBadIndex with one.
HRESULT Point2DOI::XElement::GetParam(LONG index, double* value)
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

HRESULT Point2DOI::XElement::SetParam(LONG index, double value)
{
    C2DPoint* point = m_pOwner->m_pPoint;
    if (!point) {
        return kStatusNoObject;
    }
    if (index != kXIndex && index != kYIndex) {
        return status::kBadIndex;
    }
    // The other coordinate is carried over: on a point at (3, 4), SetParam(1, 9) aims at (3, 9).
    C2DPoint target(index == kXIndex ? value : point->X(), index == kYIndex ? value : point->Y());
    // With a strip attached the move is left to it, and an answer no higher than eModsRejected is
    // reported as kNotComputable.
    if (IStripIntern* strip = m_pOwner->m_pStrip) {
        return strip->ModifyConnector(point, target) > eModsRejected ? status::kOk : status::kNotComputable;
    }
    point->Set(target.X(), target.Y());
    return status::kOk;
}

HRESULT Point2DOI::XElement::GetNamedParam(const char* name, double* value)
{
    return GetNamed(*this, name, value);
}

HRESULT Point2DOI::XElement::SetNamedParam(const char* name, double value)
{
    return SetNamed(*this, name, value);
}

HRESULT Point2DOI::XElement::GetParamName(LONG index, char* buffer)
{
    if (index != kXIndex && index != kYIndex) {
        return status::kBadIndex;
    }
    return CopyElementText(index == kXIndex ? kXName : kYName, buffer);
}

HRESULT Point2DOI::XElement::GetParamIndex(const char* name, LONG* index)
{
    if (!name || !index) {
        return status::kBadArgument;
    }
    if (std::strcmp(name, kXName) == 0) {
        *index = kXIndex;
    } else if (std::strcmp(name, kYName) == 0) {
        *index = kYIndex;
    } else {
        return status::kUnknownName;
    }
    return status::kOk;
}

HRESULT Point2DOI::XElement::GetElemType(char* buffer)
{
    return CopyElementText(kTypeName, buffer);
}

} // namespace svgeom
