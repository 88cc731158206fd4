/*
 * Saves and loads a list of points as one flat array of doubles, three to a point, so two points
 * take six values.
 */
#include "svgeom/foundation/math/point_array.h"

#include "svgeom/foundation/base/pcex_base.h"

namespace svgeom {

bool PointArray::PersistXML(PCExBase& pc, std::string_view name)
{
    std::vector<double> values;
    values.reserve(m_points.size() * 3);
    for (const SMat& p : m_points) {
        values.insert(values.end(), p.GetBuffer(), p.GetBuffer() + 3);
    }
    if (!pc.PersistArrayDouble(name, values)) {
        return false;
    }
    if (pc.IsLoading()) {
        // Checked before clearing, so a broken length leaves the present points in place.
        if (values.size() % 3 != 0) {
            return false;
        }
        m_points.clear();
        for (std::size_t i = 0; i < values.size(); i += 3) {
            m_points.emplace_back(&values[i]);
        }
    }
    return true;
}

} // namespace svgeom
