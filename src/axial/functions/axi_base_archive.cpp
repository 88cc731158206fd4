// The stored forms of an axial base: the archive's object array and the XML element "AxB".

#include "svgeom/axial/axial_types.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cmath>
#include <vector>

namespace svgeom {

namespace {

constexpr const char* kXmlTag = "AxB";
constexpr const char* kXmlKnots = "Kts";

/// Finite values, each more than the tolerance beyond the one before.
bool IsIncreasing(const std::vector<double>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]) || (i > 0 && !(values[i] - values[i - 1] > kAxialTolerance))) {
            return false;
        }
    }
    return true;
}

} // namespace

void CAxiBase::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        DeleteKnots();
    }
    // The base owns its knots: a reference to an object read before would give one a second owner.
    SerializeElements(ar, /*owned=*/true);
    if (ar.IsLoading()) {
        CheckLoaded();
    }
}

void CAxiBase::CheckLoaded()
{
    std::vector<double> values;
    int empty = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (const CAxiKnot* knot = GetAt(i)) {
            values.push_back(knot->GetValue());
        } else {
            ++empty;
        }
    }
    if (empty == GetSize()) {
        RemoveAll();
        return;
    }
    if (empty > 0 || !IsIncreasing(values)) {
        DeleteKnots();
        throw CArchiveException(CArchiveException::genericException, "axial base: knots missing or out of order");
    }
}

bool CAxiBase::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlTag, true)) {
        return true;
    }
    std::vector<double> values;
    bool accepted = true;
    if (pc.IsStoring()) {
        for (int i = 0; i < GetSize(); ++i) {
            if (const CAxiKnot* knot = GetAt(i)) {
                values.push_back(knot->GetValue());
            }
        }
        if (!values.empty()) {
            pc.PersistArrayDouble(kXmlKnots, values, true);
        }
    } else if (pc.PersistArrayDouble(kXmlKnots, values, true) && !values.empty()) {
        accepted = IsIncreasing(values);
        if (accepted) {
            DeleteKnots();
            for (double value : values) {
                Add(new CAxiKnot(value));
            }
        }
    }
    pc.PopElement(false);
    return accepted;
}

} // namespace svgeom
