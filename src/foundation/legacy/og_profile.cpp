/*
 * Takes over three lists by move and gives them out as copies, which replace what the caller's
 * lists held and can be changed without touching the profile.
 */
#include "svgeom/foundation/legacy/og_profile.h"

namespace svgeom::OG {

void Profile::Init(std::vector<double> values, std::vector<int> kinds, std::vector<double> params)
{
    m_values = std::move(values);
    m_kinds = std::move(kinds);
    m_params = std::move(params);
}

void Profile::GetData(std::vector<double>& values, std::vector<int>& kinds, std::vector<double>& params) const
{
    values = m_values;
    kinds = m_kinds;
    params = m_params;
}

} // namespace svgeom::OG
