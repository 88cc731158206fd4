/*
 * Arithmetic, checks and loading for a normal held as a three-component vector plus an averaged
 * mark. The arithmetic works on the vector and has no step that restores unit length, so a caller
 * that needs a unit normal has to see to it. Reset clears the mark, while loading leaves it as it
 * was.
 */
#include "svgeom/meshelem/vertex/normal.h"

#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/sv_scale.h"
#include "svgeom/foundation/platform/archive.h"

#include <cmath>
#include <utility>

namespace svgeom {

Normal Normal::operator+(const Normal& other) const
{
    Normal sum;
    sum.m_coord = m_coord + other.m_coord;
    return sum;
}

Normal Normal::operator-(const Normal& other) const
{
    Normal difference;
    difference.m_coord = m_coord - other.m_coord;
    return difference;
}

Normal& Normal::operator*=(double factor)
{
    m_coord *= factor;
    return *this;
}

Normal& Normal::operator+=(const Normal& other)
{
    m_coord += other.m_coord;
    return *this;
}

Normal& Normal::operator+=(double value)
{
    m_coord += SMat(value, value, value);
    return *this;
}

Normal& Normal::operator-=(const Normal& other)
{
    m_coord -= other.m_coord;
    return *this;
}

double Normal::Angle(const Normal& other) const
{
    return m_coord.Angle(other.m_coord, kTolerance);
}

void Normal::CopyTo(double* out) const
{
    if (out) {
        m_coord.GetDataCopy(out);
    }
}

void Normal::DoScale(const SVScale& scale)
{
    scale.ScaleNormal(m_coord);
}

bool Normal::IsEqual(const Normal& other) const
{
    return m_coord.DistMax(other.m_coord) <= kTolerance;
}

// The test is a negated <=, so a NaN component fails it too; a direct comparison with > would let
// NaN through.
bool Normal::IsValid() const
{
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(m_coord[i]) <= kMaxComponent)) {
            return false;
        }
    }
    return true;
}

void Normal::Reset()
{
    m_coord.Initze();
    m_bAveraged = false;
}

void Normal::SwapCoords(int i, int j)
{
    std::swap(m_coord[i], m_coord[j]);
}

// Reads the components as coordinates along the frame's axes and sums the scaled axes; a null
// frame leaves the normal unchanged. The sum is built apart because writing into m_coord early
// would spoil the components still to be read.
void Normal::ToGlobal(const MFrame* frame)
{
    if (!frame) {
        return;
    }
    SMat global;
    for (int k = 0; k < 3; ++k) {
        global += m_coord[k] * frame->GetAxis(k);
    }
    m_coord = global;
}

void Normal::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        unsigned char stored[kStoredSize];
        ar.Write(stored, static_cast<std::size_t>(Store(stored) - stored));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        float value = 0.0F;
        ar >> value;
        m_coord[i] = value;
    }
}

} // namespace svgeom
