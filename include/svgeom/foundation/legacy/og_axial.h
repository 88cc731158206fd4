#pragma once
/// The legacy axial base (knots along an axis) and the legacy geometry of a lofted section.
#include "og_profile_strip.h"
#include "og_surface.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace svgeom::OG {

inline constexpr const char* kLoftedType = "3DS";
/// The class of the profile elements that a lofted geometry adds unless told otherwise.
inline constexpr const char* kDefaultLineClass = "PrArc";

/// A knot of the axis: its value and its regularity code.
struct AxiKnot
{
    double value = 0.0;
    char regularity = '1';
};

class AxiBase
{
public:
    std::vector<AxiKnot>& GetKnots() { return m_knots; }
    const std::vector<AxiKnot>& GetKnots() const { return m_knots; }
    double GetCurPosn() const { return m_dCurPosn; }
    void SetCurPosn(double x) { m_dCurPosn = x; }

private:
    std::vector<AxiKnot> m_knots;
    double m_dCurPosn = 0.0;
};

class S3DGeometry : public SurfaceGeometry
{
public:
    S3DGeometry() : SurfaceGeometry(kLoftedType) {}

    AxiBase& GetAxiBase() { return m_axiBase; }
    const AxiBase& GetAxiBase() const { return m_axiBase; }
    /// The profile strip, created with `create` when there is none; null otherwise.
    PrLineStrip* GetGeometry(bool create = false);
    const PrLineStrip* GetGeometry() const { return m_pStrip.get(); }
    /// The legacy class name of the profile elements that the section adds.
    const std::string& GetDefaultLineClassName() const { return m_strDefaultLineClass; }
    void SetDefaultLineClassName(std::string name) { m_strDefaultLineClass = std::move(name); }

private:
    AxiBase m_axiBase;
    std::string m_strDefaultLineClass = kDefaultLineClass;
    std::unique_ptr<PrLineStrip> m_pStrip;
};

} // namespace svgeom::OG
