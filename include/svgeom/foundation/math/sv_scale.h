#pragma once
/// A scale: three factors along the axes of an orientation frame.

#include "mframe.h"

#include <vector>

namespace svgeom {

namespace OG {
struct SVScale;
} // namespace OG

class SVScale
{
public:
    /// Factors 1 along the global axes.
    SVScale() = default;
    SVScale(double sx, double sy, double sz) : m_factor{sx, sy, sz} {}

    void SetFactors(double sx, double sy, double sz);
    double GetFactor(int i) const { return m_factor[i]; }
    const MFrame& GetOrientation() const { return m_orientation; }
    void SetOrientation(const MFrame& orientation) { m_orientation = orientation; }

    /// All factors are 1 within tol: the scale changes nothing.
    bool IsTrivial(double tol = kGeomTol) const;
    /// The largest factor in magnitude.
    double Norm() const;

    /// Scales a point along the orientation's axes about its origin.
    void Scale3D(SMat& p) const;
    /// Turns a normal as the scale turns the surface (the cofactor of the scale), normalised;
    /// a normal that the scale flattens to zero is left zero.
    void ScaleNormal(SMat& n) const;
    /// Moves the orientation by frame: the scale then acts in the moved frame's coordinates.
    void Transform(const MFrame& frame);

    /// From and into a legacy scale: the factors and the orientation.
    void Copy(const OG::SVScale& legacy);
    void CopyTo(OG::SVScale& legacy) const;
    SVScale& operator=(const OG::SVScale& legacy);

    /// Saves the scale; `Pop` restores the last one saved (false when none is).
    void Push();
    bool Pop();

private:
    struct State
    {
        double factor[3];
        MFrame orientation;
    };

    double m_factor[3] = {1.0, 1.0, 1.0};
    MFrame m_orientation;
    std::vector<State> m_stack;
};

} // namespace svgeom
