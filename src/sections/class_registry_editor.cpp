/*
 * Finds the editor class registered for a section's runtime class, or null without a section or an
 * entry.
 */
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/registry/class_registry_info.h"
#include "svgeom/sections/section.h"

namespace svgeom {

const CRuntimeClass* ClassRegistry::GetEditorRTClass(const Section* section) const
{
    const ClassInfo* info = section ? FindEx(section->GetRuntimeClass()) : nullptr;
    return info ? info->GetEditorClass() : nullptr;
}

} // namespace svgeom
