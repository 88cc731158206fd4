// The sampler of a mesh (its longest edge) and the statistic of its shortest edges.

#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/mesh/mesh.h"

#include <algorithm>
#include <array>
#include <vector>

namespace svgeom {

namespace {

/// The bins of the edge-length statistic.
constexpr int kStatisticBins = 40;
/// The statistic is the length below which this share (1 / n) of the edges lie.
constexpr int kStatisticShare = 100;

} // namespace

double Mesh::CalcSampler(bool bStatistic, bool bSegmentsOnly)
{
    if (m_dSampler > kSamplerUnset) {
        return m_dSampler;
    }
    if (m_listSegm.IsEmpty()) {
        if (bSegmentsOnly) {
            return kSamplerNone;
        }
        double largest = kSamplerNone;
        for (POSITION pos = GetHeadPosition(); pos;) {
            largest = std::max(largest, GetNext(pos)->GetSize());
        }
        m_dSampler = largest;
        return largest;
    }
    std::vector<float> lengths;
    double largest = kSamplerNone;
    double smallest = kMinSegmNone;
    for (POSITION pos = m_listSegm.GetHeadPosition(); pos;) {
        const double d = m_listSegm.GetNext(pos)->GetLength();
        largest = std::max(largest, d);
        smallest = std::min(smallest, d);
        if (bStatistic) {
            lengths.push_back(static_cast<float>(d));
        }
    }
    if (bStatistic) {
        m_dMinSegmLength = MinLengthStatistic(lengths, smallest, largest);
    }
    m_dSampler = largest;
    return largest;
}

double Mesh::MinLengthStatistic(const std::vector<float>& lengths, double smallest, double largest)
{
    const RangeR1 range(smallest, largest);
    std::array<int, kStatisticBins> bins{};
    for (const float d : lengths) {
        // The range's own bins, clamped into 0 .. 39 (a length that is no number falls into bin 0).
        bins[static_cast<std::size_t>(range.GetSegment(d, kStatisticBins))]++;
    }
    const int threshold = std::max(1, static_cast<int>(lengths.size()) / kStatisticShare);
    int running = 0;
    for (int k = 0; k < kStatisticBins; ++k) {
        running += bins[static_cast<std::size_t>(k)];
        if (running >= threshold) {
            return range.GetPoint(k + 1, kStatisticBins);
        }
    }
    return kMinSegmNone;
}

double Mesh::GetSampler(bool bCompute)
{
    return bCompute ? CalcSampler(false, false) : m_dSampler;
}

double Mesh::GetMinSegmLengthStat()
{
    if (m_dMinSegmLength > kMinSegmUnset) {
        CalcSampler(true, false);
    }
    return m_dMinSegmLength;
}

double Mesh::GetMinSegmLengthStat2()
{
    if (m_dMinSegmLength > kMinSegmUnset) {
        CalcSampler(true, true);
    }
    return m_dMinSegmLength;
}

} // namespace svgeom
