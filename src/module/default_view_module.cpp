/*
 * Answers two requests about view objects: which type id a scene item has, and the creation of a
 * 3D label. Execute picks the handler from the record's kind and sub-code or object type, and each
 * handler writes its answer into the record itself. A false return means that the request was not
 * answered here.
 */
#include "svgeom/module/default_view_module.h"

#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/view_point.h"

namespace svgeom {

DefaultViewModule::DefaultViewModule() : DynaModule(DMID_VIEWSV) {}

bool DefaultViewModule::Execute(QC& record)
{
    if (record.m_pModuleID && *record.m_pModuleID != DMID_VIEWSV) {
        return DynaModule::Execute(record);
    }
    if (record.m_eKind == eQcQuery && record.m_nSubCode == eQcQueryTypeID) {
        return AnswerTypeID(record);
    }
    if (record.m_eKind == eQcCreateObject && record.m_eObjectType == QC::eQcObjLabel) {
        return CreateLabel(record);
    }
    return false;
}

bool DefaultViewModule::AnswerTypeID(QC& record)
{
    // The guard is checked before the subject is touched, because the cast below relies on the
    // sender having stored a SceneItem pointer.
    if (record.m_uGuard != qc_guard::kViewTypeID || !record.m_pObject) {
        return false;
    }
    // Senders pass the scene item (or a section, which is one) as the subject.
    auto* item = static_cast<SceneItem*>(record.m_pObject);
    EObjectType type = eObjTypeNULL;
    if (dynamic_cast<Label3D*>(item)) {
        type = eObjTypeLabel3D;
    } else if (dynamic_cast<ViewPoint*>(item)) {
        type = eObjTypeViewPoint;
    } else {
        return false;
    }
    // The flag marks the type id in the first integer as valid.
    record.m_bFlag[0] = true;
    record.m_nArg[0] = type;
    return true;
}

bool DefaultViewModule::CreateLabel(QC& record)
{
    // The label goes back in the first pointer argument, not in m_pResult, and the receiver has to
    // delete or adopt it.
    record.m_pArg[0] = new Label3D();
    return true;
}

void RegisterDefaultViewModule()
{
    static DefaultViewModule module;
    module.Register(DynaModule::ERegistration::KeepExisting);
}

} // namespace svgeom
