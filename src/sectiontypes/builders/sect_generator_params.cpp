/*
 * Stores the parameters of the current shape and reads them back with that shape's defaults. The
 * numeric setters drop an index out of range but do not judge the value; that happens on reading,
 * by m_nShapeCode. The code must therefore be set before a getter is asked: a stored 0 for
 * parameter 0 reads as 2 for a box and as 1 for a sphere. kNoParam answers an index outside the
 * array, kNoShapeParam one that the shape does not use.
 */
#include "svgeom/sectiontypes/builders/sect_generator.h"

#include <cmath>

namespace svgeom {

namespace {

bool InRange(int i, int count)
{
    return i >= 0 && i < count;
}

/// The light's defaults: direction (0.7, 0, 0), −1 and an intensity of 1.
constexpr double kLightDefaults[SectGenerator::kParamCount] = {0.7, 0.0, 0.0, -1.0, 1.0};
/// The light's non-negative parameter; the others take any value.
constexpr int kLightIntensity = 4;
constexpr double kBoxSize = 2.0;
constexpr double kUnitDefault = 1.0;
constexpr double kCylinderHeight = 2.0;
// The cylinder's parameters are ordered bottom radius, height, top radius.
constexpr int kCylinderBottom = 0;
constexpr int kCylinderHeightParam = 1;
constexpr int kCylinderTop = 2;
constexpr int kBoxParams = 3;
constexpr int kLabelParams = 2;
constexpr int kImporter20Params = 3;
/// Code 20 answers only these integers.
constexpr int kImporter20FirstInt = 3;

} // namespace

void SectGenerator::SetParamD(int i, double value)
{
    if (InRange(i, kParamCount)) {
        m_dParams[i] = value;
    }
}

void SectGenerator::SetParamInt(int i, std::int32_t value)
{
    if (InRange(i, kParamCount)) {
        m_nParams[i] = value;
    }
}

// Grows the list up to i, so setting string 2 first leaves 0 and 1 as empty strings.
void SectGenerator::SetParamString(int i, const std::string& text)
{
    if (i < 0) {
        return;
    }
    if (static_cast<std::size_t>(i) >= m_strings.size()) {
        m_strings.resize(static_cast<std::size_t>(i) + 1);
    }
    m_strings[static_cast<std::size_t>(i)] = text;
}

void SectGenerator::SetParamClr(int i, const GLColor& colour)
{
    if (InRange(i, kColourCount)) {
        m_colours[i] = colour;
    }
}

// An angle larger in magnitude than limit is multiplied by kDegree, any other is stored as it is.
// With a limit of 7, an angle of 90 is converted and 1.5 is kept.
void SectGenerator::SetAngle(int i, double angle, double limit)
{
    if (std::abs(angle) > limit) {
        angle *= kDegree;
    }
    SetParamD(i, angle);
}

// Zero, negative values and NaN all give the fallback. The index is not checked here; GetParamD
// does that first.
double SectGenerator::PositiveOr(int i, double fallback) const
{
    return m_dParams[i] > kPositiveMin ? m_dParams[i] : fallback;
}

double SectGenerator::GetCylinderParamD(int i) const
{
    switch (i) {
    case kCylinderBottom:
        return PositiveOr(i, kUnitDefault);
    case kCylinderHeightParam:
        return PositiveOr(i, kCylinderHeight);
    // Unlike the bottom, the top radius may be 0, which makes a cone. Left unset or clearly
    // negative it follows the bottom: a bottom of 3 alone gives a straight cylinder of radius 3.
    case kCylinderTop: {
        const double bottom = PositiveOr(kCylinderBottom, kUnitDefault);
        return IsRealSet(i) && m_dParams[i] >= -kPositiveMin ? m_dParams[i] : bottom;
    }
    default:
        return kNoShapeParam;
    }
}

double SectGenerator::GetLightParamD(int i) const
{
    // An intensity of 0 is kept, so a light can be dark; a clearly negative one becomes 1.
    if (i == kLightIntensity) {
        return IsRealSet(i) && m_dParams[i] >= -kPositiveMin ? m_dParams[i] : kLightDefaults[i];
    }
    return IsRealSet(i) ? m_dParams[i] : kLightDefaults[i];
}

double SectGenerator::GetParamD(int i) const
{
    if (!InRange(i, kParamCount)) {
        return kNoParam;
    }
    switch (m_nShapeCode) {
    case kShapeBox:
        return i < kBoxParams ? PositiveOr(i, kBoxSize) : kNoShapeParam;
    case kShapeCylinder:
        return GetCylinderParamD(i);
    case kShapeSphere:
        return i == 0 ? PositiveOr(i, kUnitDefault) : kNoShapeParam;
    case kShapeImporter19:
        return i == 0 ? PositiveOr(i, 0.0) : kNoShapeParam;
    case kShapeImporter20:
        return i < kImporter20Params ? PositiveOr(i, 0.0) : kNoShapeParam;
    case kShapeLabel:
        return i < kLabelParams ? PositiveOr(i, kUnitDefault) : kNoShapeParam;
    case kShapeLight:
        return GetLightParamD(i);
    // For other codes the stored value comes back as it is, kUnsetDouble included.
    default:
        return m_dParams[i];
    }
}

// Code 20 reads an unset integer as 0, the others as -1. A stored -1 therefore looks the same as
// an unset value.
std::int32_t SectGenerator::GetParamInt(int i) const
{
    if (m_nShapeCode == kShapeImporter20) {
        if (i < kImporter20FirstInt || i >= kParamCount) {
            return -1;
        }
        return m_nParams[i] == kUnsetInt ? 0 : m_nParams[i];
    }
    if (!InRange(i, kParamCount) || m_nParams[i] == kUnsetInt) {
        return -1;
    }
    return m_nParams[i];
}

// An unset flag counts as true, so a cylinder has its side and both caps unless a 0 was stored.
// The caller checks the index.
bool SectGenerator::StoredBool(int i) const
{
    return m_nParams[i] == kUnsetInt || m_nParams[i] != 0;
}

bool SectGenerator::GetParamBool(int i) const
{
    if (!InRange(i, kParamCount)) {
        return true;
    }
    switch (m_nShapeCode) {
    case kShapeCylinder:
        return i > kCylinderTop || StoredBool(i);
    case kShapeLight:
        return i != 0 || StoredBool(i);
    default:
        return StoredBool(i);
    }
}

GLColor SectGenerator::GetParamClr(int i) const
{
    // A light has one colour; any other index gives the default colour even if one was stored.
    if (!InRange(i, kColourCount) || (m_nShapeCode == kShapeLight && i != 0)) {
        return GLColor();
    }
    if (m_colours[i].IsValid()) {
        return m_colours[i];
    }
    switch (m_nShapeCode) {
    case kShapeLight:
        return GLColor(1.0F, 1.0F, 1.0F);
    case kShapeLabel:
        return GLColor(0.0F, 0.0F, 0.0F);
    default:
        return GLColor();
    }
}

std::string SectGenerator::GetParamString(int i) const
{
    return i >= 0 && static_cast<std::size_t>(i) < m_strings.size() ? m_strings[static_cast<std::size_t>(i)]
                                                                    : std::string();
}

// Tells only whether a value was stored, whatever the type or the current shape.
bool SectGenerator::IsParamValid(int /*type*/, int i) const
{
    return InRange(i, kParamCount) && IsRealSet(i);
}

double SectGenerator::GetA() const
{
    return m_nShapeCode == kShapeSphere ? -GetParamD(0) : 0.0;
}

double SectGenerator::GetB() const
{
    return m_nShapeCode == kShapeSphere ? GetParamD(0) : 0.0;
}

double SectGenerator::GetProfile(double x) const
{
    if (m_nShapeCode != kShapeSphere) {
        return 0.0;
    }
    const double r = GetParamD(0);
    const double square = r * r - x * x;
    // The sphere's radius at axial position x: r = 5 and x = 3 give 4. The clamp keeps rounding at
    // x = ±r, or an x beyond the sphere, from taking the root of a negative number.
    return square < 0.0 ? 0.0 : std::sqrt(square);
}

} // namespace svgeom
