// The class registry as start-up fills it, and the class-level work objects that go with it.

#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_point_base.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

namespace {

/// A class as the registry lists it. A section class is registered by its section kind, which
/// gives its short name; a plain class (`eSectTypeNone`) by its own short name.
struct ClassRow
{
    const CRuntimeClass* rtClass;
    const char* shortName;
    const char* userName;
    ESectType kind;
};

// The rows in the order of registration.
const ClassRow kClassRows[] = {
    {RUNTIME_CLASS(CPrPoint), "3Dline", "3D Curve", eSectTypeNone},
    {RUNTIME_CLASS(CPrLine), "LineSurfaceElem", "Cross line surface element", eSectTypeNone},
    {RUNTIME_CLASS(CPrArc), "ArcSurfaceElem", "Cross arc surface element", eSectTypeNone},
    {RUNTIME_CLASS(C3DSection), nullptr, "Generic 3D Section", eSectType3D},
    {RUNTIME_CLASS(CSectSOR), nullptr, "Surface Of Revolution", eSectTypeSOR},
    {RUNTIME_CLASS(C2DPoint), "2DPoint", "2D Point", eSectTypeNone},
    {RUNTIME_CLASS(CAxiLine), "AxiLine", "Axial Line", eSectTypeNone},
    {RUNTIME_CLASS(CAxiArc), "AxiArc", "Axial Arc", eSectTypeNone},
    {RUNTIME_CLASS(CAxiPointBase), "AxiPoint", "Axial Point", eSectTypeNone},
    {RUNTIME_CLASS(CMLine), "2DLine", "2D Line", eSectTypeNone},
    {RUNTIME_CLASS(CMArc), "2DArc", "2D Arc", eSectTypeNone},
    {RUNTIME_CLASS(MeshSectBase), nullptr, "Meshed Object", eSectTypeMesh},
    // A point array shares the short name of a meshed object.
    {RUNTIME_CLASS(PointArraySection), nullptr, "Set of points", eSectTypeMesh},
    {RUNTIME_CLASS(SegmentStripSection), nullptr, "Segment Strip", eSectTypeSegmentStrip},
    {RUNTIME_CLASS(LineSection), "LineSection", "Line Section", eSectTypeNone},
    {RUNTIME_CLASS(Section), "Section", "Section", eSectTypeNone},
};

/// The values of a section record, in the order of its constructor.
struct SectionRow
{
    const char* className;
    int axialKnots;
    bool closed;
    int lineCount;
    bool hasEdge;
};

constexpr SectionRow kSectionRows[] = {
    {"C3DSection", 2, true, 3, true},
    {"CSectSOR", 0, false, 1, true},
    {"MeshSectBase", 0, false, 1, false},
    {"PointArraySection", 0, false, 0, false},
    {"SegmentStripSection", 0, false, 0, false},
    {"LineSection", 0, false, 0, false},
    {"Section", 0, false, 0, false},
};

void RegisterRow(const ClassRow& row)
{
    if (row.kind == eSectTypeNone) {
        theClassRegistry.RegisterClass(row.rtClass, row.shortName, row.userName);
    } else {
        theClassRegistry.RegisterSection(row.rtClass, row.kind, row.userName);
    }
}

} // namespace

void DynaModuleC::RegisterClasses()
{
    if (m_bClassesRegistered) {
        return;
    }
    for (const ClassRow& row : kClassRows) {
        RegisterRow(row);
    }
    RegisterSections();
    CProfile::InitClass();
    PrLineStrip::InitClass();
}

void DynaModuleC::RegisterSections()
{
    if (m_bClassesRegistered) {
        return;
    }
    for (const SectionRow& row : kSectionRows) {
        theClassRegistry.RegisterSection(row.className, row.axialKnots, row.closed, row.lineCount, row.hasEdge);
    }
}

void DynaModuleC::ExitInstance()
{
    CProfile::CloseClass();
    PrLineStrip::CloseClass();
}

} // namespace svgeom
