/*
 * Represents a polyline through given points, open or closed, with arc length as its parameter.
 * Distances along it are summed on demand in GetLengths, and setters, copying and loading drop
 * that table through Changed. FindSegment looks up the segment for a parameter in the table, and
 * the point and tangent queries work from that segment.
 */
#include "svgeom/foundation/shapes/sampled_line.h"

#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/segment.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

constexpr const char* kXmlClosed = "Closed";
constexpr const char* kXmlTable = "Table";
constexpr const char* kXmlPoints = "Pts";
// Returned by Dist for a line without points, so that it loses against any real distance in a
// minimum.
constexpr double kNoDistance = 1e307;

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(SampledLine, Line)

void SampledLine::SetPointCount(int count)
{
    // A negative count is treated as zero.
    m_points.resize(static_cast<std::size_t>(std::max(0, count)));
    Changed();
}

void SampledLine::SetPoint(int i, const SMat& p)
{
    if (i >= 0 && i < GetPointCount()) {
        m_points[static_cast<std::size_t>(i)] = p;
        Changed();
    }
}

void SampledLine::SetClosed(bool closed)
{
    m_bClosed = closed;
    // Closing or opening adds or removes a segment, so the summed lengths are stale as well.
    Changed();
}

void SampledLine::Changed()
{
    // Any change to the points or to the closed flag must pass here, otherwise GetLengths would go
    // on returning the old sums.
    m_bLengthsValid = false;
    SetModified(true);
}

bool SampledLine::Copy(const Line& src)
{
    const auto* other = dynamic_cast<const SampledLine*>(&src);
    if (!other) {
        return false;
    }
    m_points = other->m_points;
    m_bClosed = other->m_bClosed;
    m_bTable = other->m_bTable;
    Changed();
    return true;
}

int SampledLine::GetSegmentCount() const
{
    const int n = GetPointCount();
    if (n < 2) {
        return 0;
    }
    // Four points give three segments, or four when closed, the last one leading back to the first
    // point.
    return m_bClosed ? n : n - 1;
}

const SMat& SampledLine::SegmentEnd(int k) const
{
    const std::size_t next = static_cast<std::size_t>(k) + 1;
    // The end of the closing segment is the first point.
    return m_points[next < m_points.size() ? next : 0];
}

SMat SampledLine::SegmentDirection(int k) const
{
    SMat d = SegmentEnd(k) - SegmentStart(k);
    // Two coinciding points have no direction; the zero vector then adds nothing to the sum in
    // GetTableTangent.
    if (!d.Normalize()) {
        return SMat();
    }
    return d;
}

const std::vector<double>& SampledLine::GetLengths() const
{
    if (!m_bLengthsValid) {
        const int segments = GetSegmentCount();
        // There is one entry more than there are segments, so the table holds at least a 0 and
        // back() is valid even for a line without points.
        m_lengths.assign(static_cast<std::size_t>(segments) + 1, 0.0);
        for (int k = 0; k < segments; ++k) {
            m_lengths[static_cast<std::size_t>(k) + 1] =
                m_lengths[static_cast<std::size_t>(k)] + SegmentStart(k).Dist(SegmentEnd(k));
        }
        m_bLengthsValid = true;
    }
    return m_lengths;
}

double SampledLine::GetLength() const
{
    return GetLengths().back();
}

double SampledLine::GetTableParameter(int i) const
{
    const std::vector<double>& lengths = GetLengths();
    // On a closed line the index equal to the point count gives the full length; indices beyond
    // either end are clamped.
    return lengths[std::min(static_cast<std::size_t>(std::max(i, 0)), lengths.size() - 1)];
}

int SampledLine::FindSegment(double t) const
{
    const int segments = GetSegmentCount();
    if (segments == 0) {
        return -1;
    }
    const std::vector<double>& lengths = GetLengths();
    // The last segment whose start lies at or before t.
    const auto after = std::upper_bound(lengths.begin(), lengths.end() - 1, t);
    // With lengths 0, 2, 5 the parameter 2 belongs to segment 1, which starts there, and 5 also
    // gives segment 1, as the final entry is not searched. With coinciding points, as in 0, 2, 2,
    // 5, the parameter 2 skips the empty segment and gives segment 2.
    const int k = static_cast<int>(after - lengths.begin()) - 1;
    return std::clamp(k, 0, segments - 1);
}

void SampledLine::GetPoint(double t, SMat& point) const
{
    const int k = FindSegment(t);
    if (k < 0) {
        // A single point is the whole line; without points the result is a default SMat.
        point = m_points.empty() ? SMat() : m_points.front();
        return;
    }
    const double start = GetLengths()[static_cast<std::size_t>(k)];
    const double length = GetLengths()[static_cast<std::size_t>(k) + 1] - start;
    // Parameters outside the line stick to its ends. With lengths 0, 2, 5 the parameter 3.5 gives
    // the ratio 0.5 in segment 1.
    const double ratio = length > 0.0 ? std::clamp((t - start) / length, 0.0, 1.0) : 0.0;
    point.Combine(SegmentStart(k), SegmentEnd(k), ratio);
}

void SampledLine::GetTangent(double t, Lineal& tangent) const
{
    SMat point;
    GetPoint(t, point);
    const int k = FindSegment(t);
    tangent.Set(point, k < 0 ? SMat() : SegmentDirection(k));
}

// Tangent at a point of the table: the normalized sum of the unit directions before and after it,
// so both segments count equally whatever their lengths. The ends of an open line have just one of
// them.
SMat SampledLine::GetTableTangent(int i) const
{
    const int segments = GetSegmentCount();
    if (segments == 0) {
        return SMat();
    }
    SMat sum;
    const bool hasIncoming = m_bClosed || i > 0;
    const bool hasOutgoing = m_bClosed || i < GetPointCount() - 1;
    if (hasIncoming) {
        // Adding the count first avoids a negative remainder: point 0 of a closed line with 4
        // segments gets segment 3.
        sum += SegmentDirection((i + segments - 1) % segments);
    }
    if (hasOutgoing) {
        sum += SegmentDirection(i % segments);
    }
    if (!sum.Normalize()) {
        // A turn back on itself: the incoming segment goes on.
        return hasIncoming ? SegmentDirection((i + segments - 1) % segments) : SMat();
    }
    return sum;
}

int SampledLine::GetSamplingArray(double step, std::vector<double>& parameters) const
{
    parameters.clear();
    const int segments = GetSegmentCount();
    if (segments == 0 || !(step > 0.0)) {
        return 0;
    }
    const std::vector<double>& lengths = GetLengths();
    for (int k = 0; k < segments; ++k) {
        const double start = lengths[static_cast<std::size_t>(k)];
        const double length = lengths[static_cast<std::size_t>(k) + 1] - start;
        // Segments are divided one by one, so every corner is a sample and no piece exceeds the
        // step beyond rounding. Lengths 0, 2, 5 with step 1.5 give 0, 1, 2, 3.5 and 5.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / step - 1e-9)));
        for (int j = 0; j < pieces; ++j) {
            parameters.push_back(start + length * static_cast<double>(j) / static_cast<double>(pieces));
        }
    }
    // On a closed line the end is the first sample again and is left out.
    if (!m_bClosed) {
        parameters.push_back(lengths.back());
    }
    return static_cast<int>(parameters.size());
}

double SampledLine::Dist(const SMat& p) const
{
    if (m_points.empty()) {
        return kNoDistance;
    }
    // Starting from the first point also covers a line of one point, which has no segments.
    double best = p.Dist(m_points.front());
    for (int k = 0; k < GetSegmentCount(); ++k) {
        best = std::min(best, Segment(SegmentStart(k), SegmentEnd(k)).Dist(p));
    }
    return best;
}

void SampledLine::PersistXMLBody(PCExBase& pc)
{
    pc.PersistBool(kXmlClosed, m_bClosed);
    pc.PersistBool(kXmlTable, m_bTable);
    std::vector<double> coordinates;
    if (pc.IsStoring()) {
        coordinates.reserve(3 * m_points.size());
        for (const SMat& point : m_points) {
            coordinates.insert(coordinates.end(), {point[0], point[1], point[2]});
        }
    }
    // Points are replaced only by an array that was read and consists of whole triples.
    if (pc.PersistArrayDouble(kXmlPoints, coordinates, true) && pc.IsLoading() && coordinates.size() % 3 == 0) {
        m_points.resize(coordinates.size() / 3);
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            m_points[i].Set(coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]);
        }
    }
    // Stands outside the condition above because the closed flag may have changed even when the
    // points did not.
    if (pc.IsLoading()) {
        Changed();
    }
}

} // namespace svgeom
