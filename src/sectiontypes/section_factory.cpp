/*
 * Turns an object type into a scene item. Some types are constructed directly from their classes;
 * the extension, view and BRep types are requested from their modules through a QC record that
 * dynaModuleGeom carries. Both ways end in one SceneItem pointer, so callers need not know where a
 * type lives, but must be ready for null.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/overlay.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/items/scene_item_angle_annotation.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/image_oriented_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

namespace {

/// The object type under which the geometry-extension module makes its section kind.
constexpr QC::EObjecType kGeomExSectionRequest = QC::eQcObjLegacyItem;

/// An object of another module, made by `module` for the record's object type; null when no
/// module answers.
SceneItem* RequestItem(const GUID& module, QC::EObjecType type)
{
    // The answer is read from m_pArg[0] alone; what Execute returns is not consulted.
    QC request(&module);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = type;
    dynaModuleGeom.Execute(request);
    return static_cast<SceneItem*>(request.m_pArg[0]);
}

} // namespace

// A type without a case gives null, as does a request that brings back no object, so the result
// needs testing before use.
SceneItem* Section::CreateItem(EObjectType type)
{
    switch (type) {
    case eObjTypeMeshSection:
        return new MeshSection;
    case eObjTypePointArraySection:
        return new PointArraySection;
    case eObjTypeLineSection:
        return new LineSection;
    case eObjTypePipeSection:
        return new PipeSection;
    case eObjTypeSORSection:
        return new CSectSOR;
    case eObjTypeSegmentStripSection:
        return new SegmentStripSection;
    case eObjTypeAngleAnnotation:
        return new SceneItemAngleAnnotation;
    case eObjTypeLabel3D:
        return new Label3D;
    case eObjTypeViewPoint:
        return new ViewPoint;
    case eObjTypeOverlay:
        return new Overlay;
    case eObjTypeGeomExSection:
        // This type goes out under a fixed request type, whereas the view and BRep cases below
        // translate their own type, which lets one call serve several related types.
        return RequestItem(DMID_GEOMEX, kGeomExSectionRequest);
    case eObjTypeViewItem:
    case eObjTypeViewObject:
        return RequestItem(DMID_VIEWSV, QC::EObjectTypeToQc(type));
    case eObjTypeBRepObject:
    case eObjTypeBRepObject2:
    case eObjTypeBRepObject3:
        return RequestItem(DMID_SV_OCC, QC::EObjectTypeToQc(type));
    case eObjTypeImageOrientedSection:
        return new ImageOrientedSection;
    default:
        return nullptr;
    }
}

} // namespace svgeom
