#pragma once
/// A 3D line given by its points at parameters, sampled at ascending parameters into a
/// natural-length table that maps arc length to parameter.

#include "svgeom/foundation/geo2d/lines/line_base.h"

#include <vector>

namespace svgeom {

class Line3D : public LineBase
{
    SVGEOM_DECLARE_DYNAMIC(Line3D)

public:
    /// The point of the line at parameter t.
    virtual void GetPoint(double t, SMat& p) const = 0;
    /// The straight distance between the points at the two parameter ends.
    virtual double GetLinearLength() const;

    /// Evaluates the line at params, which must ascend, keeps the points and builds the length
    /// table from the chords between them. False, with no table, for fewer than two parameters
    /// or descending ones.
    bool Init(const std::vector<double>& params);
    /// The same over the parameters already in the table.
    bool Init() override;
    /// The table was built from the line's points.
    bool IsSampled() const { return m_bSampled; }
    int GetSampleCount() const { return static_cast<int>(m_samples.size()); }
    const SMat& GetSample(int i) const { return m_samples[static_cast<std::size_t>(i)]; }

    /// Through the length table when sampled, else in proportion to the parameter.
    void GetPointAtNatRatio(double r, SMat& p) const override;

protected:
    double GetChordLength() const override { return GetLinearLength(); }

private:
    void Unsample();

    std::vector<SMat> m_samples;
    bool m_bSampled = false;
};

} // namespace svgeom
