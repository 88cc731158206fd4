// Sampling a swept line into its `Line3D` base, so that natural ratios map to axial positions.

#include "surface/base_scopes.h"
#include "surface/meshers/step_count.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/surface/lines/ln_point.h"

#include <cmath>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;

} // namespace

// Merges two ascending lists into one ascending list in a single pass. Values closer than
// kTolerance count as one, and the one from a is kept: {0, 1, 2} and {0, 0.5, 2} give {0, 0.5, 1,
// 2}.
std::vector<double> CLnPoint::MergeSamples(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> merged;
    merged.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::abs(a[i] - b[j]) < kTolerance) {
            merged.push_back(a[i++]);
            ++j;
        } else if (b[j] < a[i]) {
            merged.push_back(b[j++]);
        } else {
            merged.push_back(a[i++]);
        }
    }
    merged.insert(merged.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
    merged.insert(merged.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
    return merged;
}

// Measures how far new samples lie from the stored ones, each move weighed by the mean of the
// inverse old and new steps before it. Old {0, 1, 2} against new {0, 1.1, 2} gives 0.5 * 0.1 *
// (1/1 + 1/1.1), about 0.095. The counts must match, and the first sample is not compared.
double CLnPoint::SampleShift(const std::vector<double>& samples) const
{
    const Table* table = GetTable();
    if (!table || table->GetCount() != static_cast<int>(samples.size())) {
        return kShiftIncomparable;
    }
    const std::vector<double>& old = table->m_params;
    double shift = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double oldStep = old[i] - old[i - 1];
        const double newStep = samples[i] - samples[i - 1];
        // Tiny steps would blow up the inverses below, and a zero step would divide by zero.
        // Descending samples are turned down here too.
        if (oldStep <= kTolerance || newStep <= kTolerance) {
            return kShiftIncomparable;
        }
        shift += 0.5 * std::abs(old[i] - samples[i]) * (1.0 / oldStep + 1.0 / newStep);
    }
    return shift;
}

bool CLnPoint::Update()
{
    if (m_bUpdated) {
        return false;
    }
    SetEnds(GetBaseBegin(), GetBaseEnd());
    const double step = theState.m_dMaxSimplexSize / kSamplingDivisor;
    std::vector<double> samples0;
    std::vector<double> samples1;
    bool changed = false;
    {
        const surface::CheckedBaseScope scope(m_pBundle);
        // Both lines are sampled before the results are combined, since the merge needs both lists
        // even if only one line changed.
        const bool changed0 = m_pLines[0]->Sample(step, samples0);
        const bool changed1 = m_pLines[1]->Sample(step, samples1);
        changed = changed0 || changed1;
    }
    if (!changed) {
        return false;
    }
    const std::vector<double> merged = MergeSamples(samples0, samples1);
    bool result = false;
    const double shift = HasSampling() ? SampleShift(merged) : kShiftIncomparable;
    // A small enough shift keeps the table already there, so the stored parameters can differ
    // slightly from the merged ones.
    if (m_bForceUpdate || !HasSampling() || shift > kShiftSentinel ||
        shift / theState.m_dMaxSimplexSize > oglReallocationToler) {
        // The base's own sampling, not this line's `Init`, which the strip calls as a no-op.
        Create(static_cast<int>(merged.size()));
        for (std::size_t i = 0; i < merged.size(); ++i) {
            SetParam(static_cast<int>(i), merged[i]);
        }
        Line3D::Init();
        m_bForceUpdate = false;
        result = true;
    }
    result = result || !m_bUpdated;
    m_bUpdated = true;
    return result;
}

bool CLnPoint::Reset(EValidLevel /*level*/)
{
    m_bUpdated = false;
    LineFreeForm::Reset();
    return false;
}

void CLnPoint::SetForceUpdate(bool b)
{
    m_bForceUpdate = b;
    // Update returns at once while m_bUpdated is set, so forcing has to clear it as well. Passing
    // false leaves it alone.
    if (b) {
        m_bUpdated = false;
    }
}

void CLnPoint::Sample(ExportContext* context, double step)
{
    constexpr double kMinLength = 1e-10;
    constexpr double kMinStepRatio = 1e-10;
    const double length = GetLength();
    if (!context || !context->m_pPolylines || length <= kMinLength || !(step / length >= kMinStepRatio)) {
        return;
    }
    // n pieces of at least `step`; a step longer than the line leaves its first point only. A
    // step that is not finite, or one that would cut the line into more pieces than any line is
    // cut into, samples nothing.
    const double pieces = std::trunc(1.0 / (step / length));
    // The limit is checked before the cast, since converting a double too large for int is
    // undefined.
    if (!(pieces <= static_cast<double>(surface::kMaxPieceCount))) {
        return;
    }
    const auto n = static_cast<int>(pieces);
    // A length of 10 with step 3 gives n = 3 and points at ratios 0, 1/3, 2/3 and 1. With step 15,
    // n is 0 and dr is infinite, but the loop runs just once, while r is still 0.
    const double dr = 1.0 / n;
    ExportContext::Polyline& line = context->m_pPolylines->emplace_back(static_cast<std::size_t>(n) + 1);
    double r = 0.0;
    for (int i = 0; i <= n; ++i, r += dr) {
        // r is a running sum and can land just above 1, so the ratio is capped there and the
        // polyline cut to the points filled.
        const bool last = r >= 1.0;
        GetPointAt(last ? 1.0 : r, line[static_cast<std::size_t>(i)]);
        if (last) {
            line.resize(static_cast<std::size_t>(i) + 1);
            break;
        }
    }
}

} // namespace svgeom
