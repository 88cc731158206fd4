#pragma once
/// A line given by a table of sample points, in order.

#include "svgeom/foundation/math/smat.h"

#include <vector>

namespace svgeom {

// TODO(Line): derive from `Line`, with the arc-length parameter, the table tangents, `Dist`,
// `IsClosed` and `CreateDump` that the line family gives its members.
class SampledLine
{
public:
    SampledLine() = default;
    virtual ~SampledLine() = default;
    SampledLine(const SampledLine&) = default;
    SampledLine& operator=(const SampledLine&) = default;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    /// Keeps the first points; new ones are at the origin.
    void SetPointCount(int count);
    /// Sets point i; an index outside the table is ignored.
    void SetPoint(int i, double x, double y, double z) { SetPoint(i, SMat(x, y, z)); }
    void SetPoint(int i, const SMat& p);
    /// Point i of the table; i must lie in it.
    const SMat& GetTablePoint(int i) const { return m_points[static_cast<std::size_t>(i)]; }

private:
    std::vector<SMat> m_points;
};

} // namespace svgeom
