/*
 * Tests how the library starts its module and sibling modules, how it names its own file, and how
 * it takes the current schema from an archive. Module objects, the class registry and the current
 * schema are global and outlive a test. The startup tests therefore compare counts with values
 * read beforehand, and the schema tests reset the global around each test.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/geom_schema.h"
#include "svgeom/core/geom_start.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/dyna_module_an_geo.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/shapes/dyna_module_quadr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace svgeom {
namespace {

TEST(Startup, LoadedModuleObjectKeepsItsIdentity)
{
    EXPECT_EQ(pDynaModuleGeom, &dynaModuleGeom);
    EXPECT_EQ(dynaModuleGeom.GetID(), DMID_GEOM);
    EXPECT_EQ(dynaModuleGeom.GetModule(), 119u);
    EXPECT_EQ(dynaModuleGeom.GetVersionMajor(), 6);
    EXPECT_EQ(dynaModuleGeom.GetVersionMinor(), 0);
    EXPECT_EQ(dynaModuleGeom.GetConfig(), DynaModule::eConfigStandard);
    EXPECT_FALSE(dynaModuleGeom.GetModuleName().empty());
    EXPECT_EQ(GeomExtensionModule().hModule, &dynaModuleGeom);
}

TEST(Startup, InitGeomDllStartsTheModuleAndRegistersClassesOnce)
{
    // Earlier tests in the same process may have started the library already, so only the increase
    // is checked.
    const int shapesInits = dynaModuleQuadr.GetInitCount();
    EXPECT_EQ(InitGeomDll(nullptr, DynaModule::eConfigStandard, nullptr), 1);
    EXPECT_TRUE(dynaModuleGeom.AreClassesRegistered());
    EXPECT_TRUE(GeomExtensionModule().bInitialized);
    EXPECT_EQ(DynaModule::Find(DMID_GEOM), &dynaModuleGeom);
    EXPECT_EQ(dynaModuleGeom.GetConfiguration(), DynaModule::eConfigStandard);
    // Each entry gives the class, the short name used for the lookup and the user name expected in
    // the record.
    for (const auto& [rtClass, shortName, userName] : {std::tuple{RUNTIME_CLASS(C2DPoint), "2DPoint", "2D Point"},
                                                       std::tuple{RUNTIME_CLASS(CMLine), "2DLine", "2D Line"},
                                                       std::tuple{RUNTIME_CLASS(CMArc), "2DArc", "2D Arc"}}) {
        SCOPED_TRACE(shortName);
        const ClassInfo* info = theClassRegistry.Find(CString(shortName));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetRTClass(), rtClass);
        EXPECT_EQ(info->GetUserName(), userName);
    }
    // The library's own section classes come with their records.
    for (const char* className : {"C3DSection", "CSectSOR", "MeshSectBase", "SegmentStripSection", "Section"}) {
        SCOPED_TRACE(className);
        EXPECT_NE(theClassRegistry.GetRTClass(CString(className)), nullptr);
        EXPECT_NE(theClassRegistry.GetSectionInfo(className), nullptr);
    }
    const int registered = theClassRegistry.GetCount();

    // The made-up pointers 1 and 2 differ from the nulls of the first start, and a repeated start
    // must still add no class records.
    EXPECT_EQ(InitGeomDll(reinterpret_cast<void*>(1), DynaModule::eConfigStandard, reinterpret_cast<void*>(2)), 1);
    EXPECT_EQ(theClassRegistry.GetCount(), registered);
    EXPECT_EQ(DynaModule::Find(DMID_GEOM), &dynaModuleGeom);

    // Each start brings up the sibling libraries again, with this library as their user.
    EXPECT_EQ(dynaModuleQuadr.GetInitCount(), shapesInits + 2);
    EXPECT_EQ(DynaModule::Find(DMID_QUADR), &dynaModuleQuadr);
    EXPECT_EQ(dynaModuleQuadr.GetConfiguration(), DynaModule::eConfigStandard);
    for (const DynaModule* sibling :
         {static_cast<const DynaModule*>(&dynaModuleAnGeo), static_cast<const DynaModule*>(&dynaModuleQuadr)}) {
        // The count must be exactly 1 although the library was started at least twice, so a
        // repeated start does not enter the same user again.
        EXPECT_EQ(std::count(sibling->GetUsers().begin(), sibling->GetUsers().end(), &dynaModuleGeom), 1);
    }
}

TEST(Startup, GeomInitInitialisesOnlyTheShapesLibrary)
{
    const int shapesInits = dynaModuleQuadr.GetInitCount();
    const int registered = theClassRegistry.GetCount();
    // Unlike InitGeomDll, this call registers no classes. It adds one initialisation of the shapes
    // module and leaves the registry's count alone.
    geomInit();
    EXPECT_EQ(dynaModuleQuadr.GetInitCount(), shapesInits + 1);
    EXPECT_EQ(theClassRegistry.GetCount(), registered);
}

TEST(Startup, WrongConfigurationIsReportedOnceAndKept)
{
    std::vector<std::string> shown;
    // The handler collects the text in place of a message box and answers IDOK. It refers to the
    // local vector, so it must be removed before the vector is destroyed.
    MessageHandler previous = SetMessageHandler([&shown](std::string_view text, std::string_view, UINT) {
        shown.emplace_back(text);
        return IDOK;
    });
    const auto wrong = static_cast<DynaModule::EConfiguration>(2);
    // The mismatch is reported but does not make the start fail, and the result is still 1.
    EXPECT_EQ(InitGeomDll(nullptr, wrong, nullptr), 1);
    SetMessageHandler(previous);

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Wrong configuration of svcore.dll linked");
    // GetConfiguration gives the value passed at the start, while GetConfig gives the one the
    // module was built with, so the two differ here.
    EXPECT_EQ(dynaModuleGeom.GetConfiguration(), wrong);
    EXPECT_EQ(dynaModuleGeom.GetConfig(), DynaModule::eConfigStandard);
    EXPECT_EQ(DynaModule::Find(DMID_GEOM), &dynaModuleGeom);

    // Starting again with the standard value removes the wrong configuration from the global
    // module before other tests look at it.
    InitGeomDll(nullptr, DynaModule::eConfigStandard, nullptr);
}

TEST(Startup, ModulePathNamesTheLoadedLibrary)
{
    const CString path = dynaModuleGeom.GetModulePath();
    EXPECT_NE(path.find("libsvgeom"), CString::npos) << path;
    EXPECT_EQ(dynaModuleGeom.GetModulePath(), path);
    const CString folder = dynaModuleGeom.GetInstallFolder();
    EXPECT_FALSE(folder.empty());
    // Searching backwards from position 0 can only match at the very beginning, so this tests that
    // the folder is a prefix of the path.
    EXPECT_EQ(path.rfind(folder, 0), 0u);
}

/// A loading archive whose next object record carries `schema`.
class SchemaArchive
{
public:
    explicit SchemaArchive(UINT schema, CArchive::Mode mode = CArchive::load) : m_archive(&m_file, mode)
    {
        // The schema is set directly on the archive, so the empty memory file never has to hold a
        // real object record.
        m_archive.SetObjectSchema(schema);
    }
    CArchive& Get() { return m_archive; }

private:
    // The file must be declared before the archive, which receives its address. Members are
    // constructed in this order and destroyed in reverse, so the file outlives the archive.
    CMemFile m_file;
    CArchive m_archive;
};

class CurrentSchema : public ::testing::Test
{
protected:
    // A schema that has been taken is kept, so one left over from another test would make later
    // updates do nothing.
    void SetUp() override { eGeomCurSchema = eSchemaNone; }
    void TearDown() override { eGeomCurSchema = eSchemaNone; }
};

TEST_F(CurrentSchema, KnownSchemasAreTakenOnce)
{
    for (const UINT schema : {17u, 18u, 19u}) {
        SCOPED_TRACE(schema);
        // Each pass needs an unknown schema again, or the value from the pass before would stay.
        eGeomCurSchema = eSchemaNone;
        SchemaArchive first(schema);
        geomUpdateCurSchema(first.Get());
        EXPECT_EQ(eGeomCurSchema, static_cast<ESchema>(schema));

        // The second archive carries a different known schema, 18 after 17 and 17 otherwise, so an
        // overwrite would show.
        SchemaArchive second(schema == 17u ? 18u : 17u);
        geomUpdateCurSchema(second.Get());
        EXPECT_EQ(eGeomCurSchema, static_cast<ESchema>(schema));
    }
}

TEST_F(CurrentSchema, OlderMissingAndStoringLeaveItUnknown)
{
    struct Case
    {
        const char* name;
        UINT schema;
        CArchive::Mode mode;
    };
    // 16 lies just below the known range of 17 to 19. The storing case uses the known value 18, so
    // only the archive's direction can be why it is ignored.
    for (const Case& c : {Case{"older", 16, CArchive::load}, Case{"none", CArchive::kNoSchema, CArchive::load},
                          Case{"storing", 18, CArchive::store}}) {
        SCOPED_TRACE(c.name);
        SchemaArchive archive(c.schema, c.mode);
        EXPECT_NO_THROW(geomUpdateCurSchema(archive.Get()));
        EXPECT_EQ(eGeomCurSchema, eSchemaNone);
    }
}

TEST_F(CurrentSchema, NewerSchemaThrowsAndStaysUnknown)
{
    // 20 is the first value above the known range. Unlike an older schema, which is passed over
    // silently, it raises an exception.
    SchemaArchive archive(20);
    try {
        geomUpdateCurSchema(archive.Get());
        FAIL() << "no exception";
    } catch (const GeometryException& e) {
        EXPECT_EQ(e.GetType(), GeometryException::eUnknownSchema);
        EXPECT_EQ(e.GetMessage(), "Unknown Model Schema");
        EXPECT_EQ(e.GetClassName(), "");
        EXPECT_EQ(e.GetFunction(), "geomUpdateCurSchema");
    }
    // The schema is checked before it is stored, so the failed call leaves the global unchanged.
    EXPECT_EQ(eGeomCurSchema, eSchemaNone);
}

} // namespace
} // namespace svgeom
