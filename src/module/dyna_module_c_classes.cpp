// The class registry as start-up fills it, and the class-level work objects that go with it.

#include "svgeom/core/dyna_module_c.h"

namespace svgeom {

namespace {

/// A class as the registry lists it. A section class is registered by its section kind, which
/// gives its short name.
struct ClassRow
{
    const char* className;
    const char* shortName;
    const char* userName;
    bool isSection;
};

constexpr bool kSectionKind = true;
constexpr bool kPlainClass = false;

constexpr ClassRow kClassRows[] = {
    {"CPrPoint", "3Dline", "3D Curve", kPlainClass},
    {"CPrLine", "LineSurfaceElem", "Cross line surface element", kPlainClass},
    {"CPrArc", "ArcSurfaceElem", "Cross arc surface element", kPlainClass},
    {"C3DSection", "3DSection", "Generic 3D Section", kSectionKind},
    {"CSectSOR", "SORSection", "Surface Of Revolution", kSectionKind},
    {"C2DPoint", "2DPoint", "2D Point", kPlainClass},
    {"CAxiLine", "AxiLine", "Axial Line", kPlainClass},
    {"CAxiArc", "AxiArc", "Axial Arc", kPlainClass},
    {"CAxiPointBase", "AxiPoint", "Axial Point", kPlainClass},
    {"CMLine", "2DLine", "2D Line", kPlainClass},
    {"CMArc", "2DArc", "2D Arc", kPlainClass},
    // A point array is a meshed object to the registry: it shares the short name.
    {"MeshSectBase", "MeshSection", "Meshed Object", kSectionKind},
    {"PointArraySection", "MeshSection", "Set of points", kSectionKind},
    {"SegmentStripSection", "SegmentStrip", "Segment Strip", kSectionKind},
    {"LineSection", "LineSection", "Line Section", kPlainClass},
    {"Section", "Section", "Section", kPlainClass},
};

/// The values of a section record, in the order of its constructor.
struct SectionRow
{
    const char* className;
    int first;
    bool firstFlag;
    int second;
    bool secondFlag;
};

constexpr SectionRow kSectionRows[] = {
    {"C3DSection", 2, true, 3, true},          {"CSectSOR", 0, false, 1, true},
    {"MeshSectBase", 0, false, 1, false},      {"PointArraySection", 0, false, 0, false},
    {"SegmentStripSection", 0, false, 0, false}, {"LineSection", 0, false, 0, false},
    {"Section", 0, false, 0, false},
};

} // namespace

void DynaModuleC::RegisterClasses()
{
    if (m_bClassesRegistered) {
        return;
    }
    for (const ClassRow& row : kClassRows) {
        // TODO(ClassRegistry): theClassRegistry.RegisterClass(RUNTIME_CLASS of row.className,
        // row.shortName, row.userName), or RegisterSection with the row's section kind when
        // row.isSection; the classes' own headers give their run-time records.
        static_cast<void>(row);
    }
    RegisterSections();
    // TODO(CProfile): CProfile::InitClass().
    // TODO(PrLineStrip): PrLineStrip::InitClass(), which joins the two shared arcs to the shared strip.
}

void DynaModuleC::RegisterSections()
{
    if (m_bClassesRegistered) {
        return;
    }
    for (const SectionRow& row : kSectionRows) {
        // TODO(ClassRegistry): theClassRegistry.RegisterSection(row.className, row.first,
        // row.firstFlag, row.second, row.secondFlag).
        static_cast<void>(row);
    }
}

void DynaModuleC::ExitInstance()
{
    // TODO(CProfile): CProfile::CloseClass().
    // TODO(PrLineStrip): PrLineStrip::CloseClass(), which releases the profile strip's work object.
}

} // namespace svgeom
