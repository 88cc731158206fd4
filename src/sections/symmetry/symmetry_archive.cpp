#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/symmetry/symmetry.h"

#include "sections/persistence/archive_bool_word.h"

#include <cstdint>

namespace svgeom {

namespace {

/// The first file version whose staged pass holds the include-children flag.
constexpr UINT kVersionIncludeChildren = 5;

} // namespace

void Symmetry::Serialize(CArchive& ar)
{
    SerializeBoolWord(ar, m_bVisible);
    SerializeBoolWord(ar, m_bEnabled);
    SerializeBoolWord(ar, m_bReversing);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_nRepeat);
        return;
    }
    std::int32_t repeat = 0;
    ar >> repeat;
    if (repeat < 0) {
        throw CArchiveException(CArchiveException::badCount, "negative symmetry repeat count");
    }
    m_nRepeat = repeat;
}

void Symmetry::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() > eSchema2ClipPlanes) {
        return;
    }
    if (ar.IsStoring() || uGeomCurSchema2 >= kVersionIncludeChildren) {
        SerializeBoolWord(ar, m_bIncludeChildren);
    }
}

} // namespace svgeom
