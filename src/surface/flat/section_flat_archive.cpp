#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/surface/flat/section_flat.h"

namespace svgeom {

// The archive and XML forms of a flat section: its identifier and its material, nothing of the
// section base.

void SectionFlat::Serialize(PC& /*pc*/, CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nID;
    } else {
        ar >> m_nID;
    }
    MaterialBase::SerializeExtensionBlock(GetMaterial(), ar, uGeomCurSchema2);
}

void SectionFlat::PersistXML(PCEx& pc)
{
    if (!pc.PersistElement(kElement, true)) {
        return;
    }
    auto id = static_cast<INT32>(m_nID);
    pc.PersistInt(kIDName, id);
    m_nID = static_cast<std::uint32_t>(id);
    if (MaterialBase* material = GetMaterial()) {
        material->PersistXML(pc);
    }
    pc.PopElement();
}

} // namespace svgeom
