#pragma once
/// The object kinds of scene objects, as the library numbers them. Command records use a numbering
/// of their own (`QC::EObjecType`); `QC::EObjectTypeToQc` converts.

#include <cstdint>

namespace svgeom {

enum EObjectType : std::int32_t
{
    eObjTypeNULL = 0,
    eObjTypeMeshSection = 2,
    eObjTypePointArraySection = 8,
    eObjTypeSegmentStripSection = 9,
    eObjTypePipeSection = 15,
    eObjTypeLineSectionClass6 = 17, ///< a line section whose line is of line class 6
    eObjTypeGeomExSection = 18,     ///< a section kind of the geometry-extension module
    eObjType3DSection = 21,
    eObjTypeSORSection = 22,
    eObjTypeViewItem = 25, ///< an object of the view module
    eObjTypeLineSection = 26,
    eObjTypeLineSectionClass5 = 27, ///< a line section whose line is of line class 5
    eObjTypeLineSectionRay = 28,
    eObjTypeBRepObject = 30, ///< an object of the boundary-representation module
    eObjTypeLabel3D = 32,
    eObjTypeViewPoint = 33,
    eObjTypeMeasurement = 34,
    eObjTypeAngleAnnotation = 35,
    eObjTypeOverlay = 36,
    eObjTypeViewObject = 38,  ///< a second object kind of the view module
    eObjTypeBRepObject2 = 39, ///< a second object kind of the boundary-representation module
    eObjTypeBRepObject3 = 40, ///< a third object kind of the boundary-representation module
    eObjTypeSmartLabel = 41,
    eObjTypeMesh = 43, ///< a mesh, as its type information reports it
    eObjTypeImageOrientedSection = 48,
};

} // namespace svgeom
