/*
 * Scales points and normals by three factors along the axes of a local frame. Values are taken
 * into the frame, multiplied and taken back, so the frame's origin stays fixed. Push and Pop save
 * and restore the factors and the frame together.
 */
#include "svgeom/foundation/math/sv_scale.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

void SVScale::SetFactors(double sx, double sy, double sz)
{
    m_factor[0] = sx;
    m_factor[1] = sy;
    m_factor[2] = sz;
}

bool SVScale::IsTrivial(double tol) const
{
    return std::all_of(m_factor, m_factor + 3, [tol](double f) { return std::fabs(f - 1.0) <= tol; });
}

double SVScale::Norm() const
{
    // The most that a length can grow, with mirroring factors counted by size.
    return std::max({std::fabs(m_factor[0]), std::fabs(m_factor[1]), std::fabs(m_factor[2])});
}

void SVScale::Scale3D(SMat& p) const
{
    m_orientation.ToLocal(p);
    for (int i = 0; i < 3; ++i) {
        p[i] *= m_factor[i];
    }
    m_orientation.ToGlobal(p);
}

void SVScale::ScaleNormal(SMat& n) const
{
    m_orientation.ToLocalVector(n);
    // The inverse transpose up to the determinant, which keeps zero factors finite.
    const SMat cofactor(m_factor[1] * m_factor[2], m_factor[0] * m_factor[2], m_factor[0] * m_factor[1]);
    for (int i = 0; i < 3; ++i) {
        // With factors (2,1,1) the cofactors are (1,2,2), so (1,1,0) becomes (1,2,0) and stays
        // perpendicular to the scaled surface.
        n[i] *= cofactor[i];
    }
    n.Normalize(0.0);
    m_orientation.ToGlobalVector(n);
}

void SVScale::Transform(const MFrame& frame)
{
    frame.ToGlobal(m_orientation);
}

void SVScale::Push()
{
    m_stack.push_back({{m_factor[0], m_factor[1], m_factor[2]}, m_orientation});
}

bool SVScale::Pop()
{
    if (m_stack.empty()) {
        return false;
    }
    const State& state = m_stack.back();
    // state refers into the stack, so it must be copied out before pop_back destroys it.
    std::copy(state.factor, state.factor + 3, m_factor);
    m_orientation = state.orientation;
    m_stack.pop_back();
    return true;
}

} // namespace svgeom
