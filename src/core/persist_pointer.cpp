#include "svgeom/core/persist_pointer.h"

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/platform/archive.h"

#include <cstdint>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(PersistPointer, CObject, CRuntimeClass::kVersionableSchema | eSchema19)

void PersistPointer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nToken;
        return;
    }
    ar >> m_nToken;
    m_pValue = nullptr;
    m_bMapped = false;
}

void PersistPointer::Remap()
{
    if (m_bMapped) {
        return;
    }
    // The registry is keyed by the stored token, which stands in for the stored address.
    m_pValue = theClassRegistry.GetMapped(reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_nToken)));
    m_bMapped = true;
}

void PersistPointer::SetValue(void* object, std::uint32_t token)
{
    m_pValue = object;
    m_nToken = token;
    m_bMapped = true;
}

void* PersistPointer::GetValue()
{
    Remap();
    return m_pValue;
}

} // namespace svgeom
