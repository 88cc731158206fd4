// Reading an array of surface points: positions, lengths, angles, distances between arrays,
// conversion to point lists and sampled lines, validity and debug output.

#include "surface/debug_text.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/surface/points/model_point.h"
#include "svgeom/surface/points/surface_point_array.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {
/// The angle below which two segments count as parallel.
constexpr double kAngleTolerance = 1e-10;
/// How many neighbours on each side the proxy polyline of a point takes.
constexpr int kProxyReach = 2;
} // namespace

void SurfacePointArray::GetAtPosn(double t, SMat& v) const
{
    const int i = static_cast<int>(std::floor(t));
    const int lastIndex = GetSize() - 1;
    // A position at or past the last index yields the last point, which also keeps i + 1 below
    // within the array. The array must not be empty and t must not be negative.
    if (i >= lastIndex) {
        v = GetAt(lastIndex)->pt();
        return;
    }
    // For t = 2.25, i is 2 and the weight between points 2 and 3 is 0.25.
    v.Combine(Pt(i), Pt(i + 1), t - i);
}

double SurfacePointArray::GetChordLength() const
{
    return IsEmpty() ? 0.0 : Pt(0).Dist(Pt(GetSize() - 1));
}

// Sums the distances between neighbours from first to last; a range of fewer than two points has
// length 0.
double SurfacePointArray::GetLength(int first, int last) const
{
    last = LastIndex(last, *this);
    double length = 0.0;
    for (int i = first; i < last; ++i) {
        length += GetAt(i)->Dist(GetAt(i + 1));
    }
    return length;
}

double SurfacePointArray::Dist(int i, int j) const
{
    return (*this)(i).Dist((*this)(j));
}

bool SurfacePointArray::GetSegment(int i, Segment& s) const
{
    if (i >= GetSize()) {
        return false;
    }
    s.SetP((*this)(i));
    return s.SetQ((*this)(i + 1), false);
}

// Compares the segment arriving at i with the one leaving it, so a straight run has no turn. The
// first point has no arriving segment and gives 0.
double SurfacePointArray::GetTurnAngle(int i) const
{
    if (i < 1) {
        return 0.0;
    }
    const SMat before = (*this)(i) - (*this)(i - 1);
    const SMat after = (*this)(i + 1) - (*this)(i);
    return before.Angle(after, kAngleTolerance);
}

// The first point speaks for the whole array; an empty array, or a first point that is no
// ModelPoint, has no model.
Model* SurfacePointArray::GetModel() const
{
    const auto* first = IsEmpty() ? nullptr : dynamic_cast<const ModelPoint*>(GetAt(0));
    return first ? first->GetModel() : nullptr;
}

bool SurfacePointArray::IsInitOK(bool /*unused*/) const
{
    return !IsEmpty() && GetAt(0)->IsInitOK();
}

// An empty range counts as on the surface, whereas IsAnyOnSurface answers false for one.
bool SurfacePointArray::IsOnSurface(int first, bool skipLast) const
{
    const int end = skipLast ? GetSize() - 1 : GetSize();
    for (int i = std::max(first, 0); i < end; ++i) {
        if (!IsOnSurface(i)) {
            return false;
        }
    }
    return true;
}

bool SurfacePointArray::IsAnyOnSurface(int first) const
{
    for (int i = std::max(first, 0); i < GetSize(); ++i) {
        if (IsOnSurface(i)) {
            return true;
        }
    }
    return false;
}

bool SurfacePointArray::IsValid() const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (!GetAt(i)->IsValid()) {
            return false;
        }
        // Neighbours closer than kMinSpacing make the array invalid; the first and last points are
        // not compared as a pair, so a closed curve can pass.
        if (i > 0 && Dist(i - 1, i) < kMinSpacing) {
            return false;
        }
    }
    return true;
}

bool SurfacePointArray::CopyTo(CArray<SMat>& out, int first, int last) const
{
    first = std::max(first, 0);
    // A negative or too large last means the final point. When the range is empty the function
    // returns false and leaves out untouched.
    if (last < 0 || last >= GetSize()) {
        last = GetSize() - 1;
    }
    if (first > last) {
        return false;
    }
    out.clear();
    for (int i = first; i <= last; ++i) {
        out.push_back((*this)(i));
    }
    return true;
}

void SurfacePointArray::CopyTo(double offset, SampledLine* line) const
{
    if (!line || IsEmpty()) {
        return;
    }
    line->SetPointCount(GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        SMat v;
        GetAt(i)->GetGlob(offset, v);
        line->SetPoint(i, v);
    }
}

// Measures q against a short polyline around index i, not the whole curve, so that arrays are
// compared where their indexes correspond. In the middle it takes five points; for i = 0 it takes
// 0 to 2. With 5 entries, i = 10 would start at 8, past the end, and yields kNoDistance.
double SurfacePointArray::DistProxy(int i, const SMat& q) const
{
    const int first = std::max(i - kProxyReach, 0);
    const int last = std::min(i + kProxyReach, GetSize() - 1);
    if (first > last) {
        return kNoDistance;
    }
    SampledLine proxy;
    proxy.SetPointCount(last - first + 1);
    for (int k = first; k <= last; ++k) {
        proxy.SetPoint(k - first, (*this)(k));
    }
    return proxy.Dist(q);
}

// Takes each point of other against this array's polyline near the same index and keeps the
// largest distance. Distances from kIgnoredDistance up are left out; -1 means that none counted.
double SurfacePointArray::DistMinMaxAssymetric(const SurfacePointArray& other) const
{
    double largest = -1.0;
    for (int k = 0; k < other.GetSize(); ++k) {
        const double d = DistProxy(k, other(k));
        if (d < kIgnoredDistance) {
            largest = std::max(largest, d);
        }
    }
    return largest;
}

double SurfacePointArray::Dist(const SurfacePointArray& other) const
{
    // One direction tests only one array's points, so a detour in the other could go unseen; the
    // larger of both makes the result symmetric.
    return std::max(DistMinMaxAssymetric(other), other.DistMinMaxAssymetric(*this));
}

void SurfacePointArray::Pr() const
{
    OutputDebugStringA(
        debug_text::Format("SurfacePointArray  0x%08x: count=%d   Points:\n", debug_text::Address(this), GetSize()));
    for (int i = 0; i < GetSize(); ++i) {
        OutputDebugStringA(debug_text::Format("%d ", i));
        GetAt(i)->Pr();
    }
}

} // namespace svgeom
