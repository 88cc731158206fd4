/*
 * Creates materials and textures on request and hands the new object back in m_pResult. Requests
 * that name another module go to the base class, and kinds or object types not served here return
 * false with the record untouched.
 */
#include "svgeom/module/default_graphics_module.h"

#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/legacy/og_material.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"

namespace svgeom {

DefaultGraphicsModule::DefaultGraphicsModule() : DynaModule(DMID_GRAPHICS) {}

bool DefaultGraphicsModule::Execute(QC& record)
{
    if (record.m_pModuleID && *record.m_pModuleID != DMID_GRAPHICS) {
        return DynaModule::Execute(record);
    }
    if (record.m_eKind != eQcCreateObject) {
        return false;
    }
    // A request may carry the legacy object that the new one is made from.
    void* legacy = record.m_pArg[0];
    switch (record.m_eObjectType) {
    case QC::eQcObjMaterial:
        // The legacy pointer is cast without a check, so the sender must pass the legacy class
        // that matches the requested object type. A null pointer gives an object with default
        // values.
        record.m_pResult = legacy ? new MaterialBase(*static_cast<OG::MaterialBase*>(legacy)) : new MaterialBase();
        return true;
    case QC::eQcObjTexture:
        record.m_pResult = legacy ? new TextureBase(*static_cast<OG::TextureBase*>(legacy)) : new TextureBase();
        return true;
    default:
        return false;
    }
}

void RegisterDefaultGraphicsModule()
{
    static DefaultGraphicsModule module;
    module.Register(DynaModule::ERegistration::KeepExisting);
}

} // namespace svgeom
