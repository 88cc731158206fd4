// The position of a vertex: arithmetic, distances and comparisons.
#include "svgeom/meshelem/vertex/vertex.h"

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/mframe.h"

#include <cmath>

namespace svgeom {

namespace {

/// Points closer than the root of this count as the same place.
constexpr double kNearSquareDist = 1e-7;
/// Float data closer than this order two vertices as equal.
constexpr double kDataTolerance = 1e4 * Vertex::kTolerance;
/// What a host reads when an angle meets two points in one place.
constexpr const char* kReasonCoincidingPoints =
    "Two points of the mesh fall on one another: a part of the section is too small or too thin for its mesh";

} // namespace

// Assignment takes over the position alone. The normals of this vertex stay as they were, even if
// v has others.
Vertex& Vertex::operator=(const Vertex& v)
{
    m_coord = v.m_coord;
    return *this;
}

void Vertex::CopyNoNormals(const Vertex* v)
{
    if (v) {
        m_coord = v->m_coord;
    }
}

void Vertex::GetPosition(float* out) const
{
    for (int i = 0; out && i < 3; ++i) {
        out[i] = static_cast<float>(m_coord[i]);
    }
}

Vertex& Vertex::operator*=(double k)
{
    m_coord *= k;
    return *this;
}

Vertex& Vertex::operator+=(const Vertex& v)
{
    m_coord += v.m_coord;
    return *this;
}

// Shifts by d along each of the three axes, so d = 1 moves the point by about 1.73.
Vertex& Vertex::operator+=(double d)
{
    m_coord += SMat(d, d, d);
    return *this;
}

Vertex& Vertex::operator-=(const Vertex& v)
{
    m_coord -= v.m_coord;
    return *this;
}

// The result starts as a copy of this vertex, whereas the sum and the difference are built from a
// bare coordinate.
Vertex Vertex::operator*(double k) const
{
    Vertex scaled(*this);
    scaled.m_coord *= k;
    return scaled;
}

Vertex Vertex::operator-(const Vertex& v) const
{
    return Vertex(m_coord - v.m_coord);
}

Vertex Vertex::operator+(const Vertex& v) const
{
    return Vertex(m_coord + v.m_coord);
}

Vertex operator*(double k, const Vertex& v)
{
    return Vertex(k * v.m_coord);
}

Vertex operator-(const Vertex& v)
{
    return Vertex(-v.m_coord);
}

double Vertex::SqDist(const double* p) const
{
    return m_coord.SquareDist(SMat(p));
}

double Vertex::Dist(const double* p) const
{
    return m_coord.Dist(SMat(p));
}

double Vertex::Dist2(const Vertex* v, double tol) const
{
    const double d = Dist(v);
    return (tol > d && tol > m_coord[0]) ? DistMax(v) : d;
}

// Compares the largest coordinate difference, which makes the tolerance a box and not a sphere. A
// point off by tol on every axis still passes, though its distance is about 1.73 tol.
bool Vertex::Is(double x, double y, double z, double tol) const
{
    return m_coord.DistMax(SMat(x, y, z)) <= tol;
}

bool Vertex::IsSame(const Vertex* v, double tol) const
{
    return v && m_coord.DistMax(v->m_coord) <= tol;
}

bool Vertex::Near(const double* p) const
{
    // Comparing squares saves the root. The limit of 1e-7 corresponds to a distance of about
    // 3.2e-4.
    return SqDist(p) < kNearSquareDist;
}

// Without normals of its own this vertex equals any other at its position. With normals, the other
// must hold the same number, equal slot by slot, so the same normals in another order do not
// match.
bool Vertex::operator==(const Vertex& v) const
{
    if (Dist(&v) > kTolerance) {
        return false;
    }
    if (!m_pNormals) {
        return true;
    }
    // Must come before the loop, which indexes both arrays with this vertex's count.
    if (m_wRank != v.m_wRank) {
        return false;
    }
    for (int i = 0; i < m_wRank; ++i) {
        if (!m_pNormals[i].IsEqual(v.m_pNormals[i])) {
            return false;
        }
    }
    return true;
}

double Vertex::Prod(const Vertex* a, const Vertex* b) const
{
    return m_coord.ProdScalar(a->m_coord, b->m_coord);
}

// The angle at this vertex between the directions to a and b, from 0 to pi. From the origin, a =
// (1, 0, 0) and b = (0, 2, 0) give a cosine of 0 / (1 * 2) and so pi / 2.
double Vertex::Angle(const Vertex* a, const Vertex* b) const
{
    const SMat da = a->m_coord - m_coord;
    const SMat db = b->m_coord - m_coord;
    const double la = da.Norm();
    const double lb = db.Norm();
    // A point that coincides with this vertex gives no direction, and its length would be a
    // divisor near zero below. The caller gets an exception, not a value.
    if (la < kTolerance || lb < kTolerance) {
        GeometryException failure("zero vector in Angle()", "Vertex", "Angle");
        failure.SetReason(kReasonCoincidingPoints);
        throw failure;
    }
    const double cosine = da.Prod(db) / (la * lb);
    // Rounding can push the cosine of parallel directions just past 1, where acos would return
    // NaN, hence the clamp.
    return std::acos(std::fmax(-1.0, std::fmin(1.0, cosine)));
}

void Vertex::GetProjection(const MFrame& f, C2DPoint* out) const
{
    if (out) {
        f.Project(m_coord, *out);
    }
}

// Orders by the float data first and turns to the normals along d only on a tie. The flag equal is
// written only once the data tie, so the caller must set it beforehand. A tie without a direction
// counts as greater and equal.
ETri Vertex::IsGreaterThan(const Vertex* v, bool viaData, bool& equal, const SMat* d) const
{
    if (!v) {
        return eTriUndef;
    }
    const double a = GetDataFloat(viaData);
    const double b = v->GetDataFloat(viaData);
    if (std::fabs(b - a) > kDataTolerance) {
        return a > b ? eTriTrue : eTriFalse;
    }
    equal = true;
    if (!d) {
        return eTriTrue;
    }
    RangeR1 mine;
    RangeR1 theirs;
    GetNormalsRange(*d, mine);
    v->GetNormalsRange(*d, theirs);
    equal = false;
    if (mine == theirs) {
        equal = true;
        return eTriTrue;
    }
    // The order is reversed here: normals reaching further along d make this vertex the lesser
    // one. If mine spans 0.8 to 1 and theirs 0 to 0.5, the answer is eTriFalse. Ranges that
    // overlap without being equal leave it undecided.
    if (mine.IsAfter(theirs)) {
        return eTriFalse;
    }
    return theirs.IsAfter(mine) ? eTriTrue : eTriUndef;
}

} // namespace svgeom
