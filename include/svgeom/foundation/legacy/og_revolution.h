#pragma once
/// The legacy 2D line strip (points joined by straight lines and arcs), the legacy angular range
/// and the legacy geometry of a surface of revolution, whose profile lies in the (z, r) plane.
#include "og_surface.h"
#include "og_values.h"

#include <cstdint>
#include <numbers>
#include <vector>

namespace svgeom::OG {

inline constexpr const char* kRevolutionType = "SOR";

/// An element of a line strip: its kind and, for an arc, its signed curvature.
struct StripLine
{
    static constexpr int kKindLine = 1;
    static constexpr int kKindArc = 2;

    int kind = kKindLine;
    double curvature = 0.0;
};

/// Element i joins point i to point i + 1. A closed strip has as many elements as points, its
/// last element returning to the first point; an open one has one element fewer.
class MLineStrip
{
public:
    std::vector<Point2D> points;
    std::vector<StripLine> lines;

    bool IsClosed() const { return !lines.empty() && lines.size() == points.size(); }
};

/// An angle range, counter-clockwise from `begin` to `end`, with a word of flags.
class RangeS1
{
public:
    /// The flag of a range that stands for the angles outside it.
    static constexpr std::uint32_t kFlagExternal = 1U;

    double begin = -std::numbers::pi;
    double end = std::numbers::pi;
    std::uint32_t flags = 0;
};

class SORGeometry : public SurfaceGeometry
{
public:
    SORGeometry() : SurfaceGeometry(kRevolutionType) {}

    MLineStrip& GetLineStrip() { return m_profile; }
    const MLineStrip& GetLineStrip() const { return m_profile; }
    const RangeS1& GetRange() const { return m_range; }
    RangeS1& GetRange() { return m_range; }
    void SetBegin(double angle) { m_range.begin = angle; }
    void SetEnd(double angle) { m_range.end = angle; }
    bool IsDrawSide() const { return m_bDrawSide; }
    void SetDrawSide(bool on) { m_bDrawSide = on; }

private:
    MLineStrip m_profile;
    RangeS1 m_range;
    bool m_bDrawSide = true;
};

} // namespace svgeom::OG
