/*
 * Converts between curve parameter and length. When GetTable() holds, it interpolates in paired
 * columns of parameters and lengths; otherwise it takes length as proportional to parameter along
 * the chord. Create sizes the columns and must precede SetParam and SetLengthAt, which ignore an
 * index outside them. Both columns have to ascend, since each is the search key for one direction.
 */
#include "svgeom/foundation/geo2d/lines/line_free_form.h"

#include <algorithm>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineFreeForm, Elemt)

namespace {

/// y at x on the polyline through (xs[i], ys[i]), xs ascending; clamped to its ends.
double Interpolate(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    if (x <= xs.front()) {
        return ys.front();
    }
    if (x >= xs.back()) {
        return ys.back();
    }
    // The two returns above leave x strictly inside, so i is at least 1 and below the size. For xs
    // 0, 2, 4 and x = 3, i is 2 and r is 0.5.
    const auto upper = std::upper_bound(xs.begin(), xs.end(), x);
    const auto i = static_cast<std::size_t>(upper - xs.begin());
    const double span = xs[i] - xs[i - 1];
    const double r = span > 0 ? (x - xs[i - 1]) / span : 0.0;
    return ys[i - 1] + r * (ys[i] - ys[i - 1]);
}

} // namespace

void LineFreeForm::SetEnds(double begin, double end)
{
    m_dBegin = begin;
    m_dEnd = end;
}

void LineFreeForm::Create(int n)
{
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    // Parameters start at m_dBegin, so SetEnds has to come first to have an effect here.
    m_table.m_params.assign(count, m_dBegin);
    m_table.m_lengths.assign(count, 0.0);
}

void LineFreeForm::SetParam(int i, double t)
{
    if (i >= 0 && i < m_table.GetCount()) {
        m_table.m_params[static_cast<std::size_t>(i)] = t;
    }
}

void LineFreeForm::SetLengthAt(int i, double length)
{
    if (i >= 0 && i < m_table.GetCount()) {
        m_table.m_lengths[static_cast<std::size_t>(i)] = length;
    }
}

double LineFreeForm::GetLength() const
{
    return GetTable() ? m_table.m_lengths.back() : GetChordLength();
}

double LineFreeForm::GetLengthAt(double t) const
{
    if (GetTable()) {
        return Interpolate(m_table.m_params, m_table.m_lengths, t);
    }
    const double span = m_dEnd - m_dBegin;
    // Dividing by the signed span also serves a descending range: from 4 to 2, t = 3 gives 0.5.
    const double r = span != 0 ? std::clamp((t - m_dBegin) / span, 0.0, 1.0) : 0.0;
    return r * GetChordLength();
}

double LineFreeForm::LengthToParam(double length) const
{
    if (GetTable()) {
        return Interpolate(m_table.m_lengths, m_table.m_params, length);
    }
    const double chord = GetChordLength();
    const double r = chord > 0 ? std::clamp(length / chord, 0.0, 1.0) : 0.0;
    return m_dBegin + r * (m_dEnd - m_dBegin);
}

} // namespace svgeom
