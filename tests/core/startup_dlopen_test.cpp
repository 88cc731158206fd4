/*
 * Loads the library by file name and checks that its exported start function is the one linked
 * into this program.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/geom_start.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace svgeom {
namespace {

using StartFunction = int (*)(void*, DynaModule::EConfiguration, void*);

TEST(StartupDlopen, ExportedStartFunctionIsTheLinkedOne)
{
    void* library = ::dlopen(SVGEOM_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    auto start = reinterpret_cast<StartFunction>(::dlsym(library, "InitGeomDll"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start, &InitGeomDll);
    EXPECT_EQ(start(nullptr, DynaModule::eConfigStandard, nullptr), 1);
    EXPECT_TRUE(dynaModuleGeom.AreClassesRegistered());
    // Closing gives back only this handle. The program is still linked to the library, so its
    // module must remain registered.
    EXPECT_EQ(::dlclose(library), 0);
    EXPECT_EQ(DynaModule::Find(dynaModuleGeom.GetID()), &dynaModuleGeom);
}

} // namespace
} // namespace svgeom
