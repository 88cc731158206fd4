#pragma once
/// The legacy line (a polyline) and the legacy pipe geometry around one.
#include "og_surface.h"
#include "og_values.h"

#include <memory>
#include <vector>

namespace svgeom::OG {

inline constexpr const char* kPipeType = "Pipe";

/// A line given by its points in order.
class MLine
{
public:
    std::vector<Vector> points;
};

/// A range of a line's parameter, from `begin` to `end`.
struct Range
{
    double begin = 0.0;
    double end = 0.0;
};

class PipeGeometry : public SurfaceGeometry
{
public:
    PipeGeometry() : SurfaceGeometry(kPipeType) {}

    MLine* GetLine() const { return m_pLine.get(); }
    /// Adopts `line`, letting go of the one before.
    void AttachLine(MLine* line) { m_pLine.reset(line); }
    double GetR() const { return m_dRadius; }
    void SetRad(double radius) { m_dRadius = radius; }
    double GetInnerRadius() const { return m_dInnerRadius; }
    void SetInnnerRad(double radius) { m_dInnerRadius = radius; }
    bool IsSolid() const { return m_bSolid; }
    void SetSolid(bool on) { m_bSolid = on; }
    /// The part of the line left out; null when there is none.
    const Range* GetGap() const { return m_bHasGap ? &m_gap : nullptr; }
    void SetGap(const Range& gap)
    {
        m_gap = gap;
        m_bHasGap = true;
    }

private:
    std::unique_ptr<MLine> m_pLine;
    double m_dRadius = 1.0;
    double m_dInnerRadius = 0.0;
    bool m_bSolid = false;
    Range m_gap;
    bool m_bHasGap = false;
};

} // namespace svgeom::OG
