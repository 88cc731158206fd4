/*
 * Saves or loads a vector as one named array of doubles, and on loading accepts it only with
 * exactly three values.
 */
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/math/smat.h"

#include <vector>

namespace svgeom {

bool SMat::PersistXML(PCExBase& pc, std::string_view name)
{
    std::vector<double> values(m_v, m_v + 3);
    if (!pc.PersistArrayDouble(name, values)) {
        return false;
    }
    if (pc.IsLoading()) {
        if (values.size() != 3) {
            return false;
        }
        Set(values.data());
    }
    return true;
}

} // namespace svgeom
