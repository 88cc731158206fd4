// The load-time globals of the library, in one unit so that their order is certain: they are built
// in the order written and the unload destroys them in reverse. The module object is built before
// the global state, whose debug model goes at unload and must still find the module object to
// leave its model list: the module object outlives every model.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/axial/profile/profile.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/geom_start.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/module/default_modules.h"
#include "svgeom/surface/lines/line_geod.h"

namespace svgeom {

namespace {

/// The name under which the suite registers the library's file; its settings are keyed by the title.
constexpr const char* kGeomModuleFileName = "svgeom.dll";

} // namespace

ClassRegistry theClassRegistry;
DynaModuleC dynaModuleGeom(eTWModuleGeom, DynaModuleC::kVersionMajor, DynaModuleC::kVersionMinor, kGeomModuleFileName,
                           &DMID_GEOM);
constinit DynaModule* pDynaModuleGeom = &dynaModuleGeom;
StateGeom theState;
LineGeod theLineGeod;

namespace {

/// The library's own load and unload, after every global above is built and before any goes.
class LibraryEntry
{
public:
    LibraryEntry()
    {
        // The module object stands for the library: its address is the handle by which the library
        // knows itself.
        GeomExtensionModule().hModule = &dynaModuleGeom;
        RegisterDefaultModules();
    }
    ~LibraryEntry()
    {
        CProfile::CloseClass();
        PrLineStrip::CloseClass();
        GeomExtensionModule() = AFX_EXTENSION_MODULE{};
    }
    LibraryEntry(const LibraryEntry&) = delete;
    LibraryEntry& operator=(const LibraryEntry&) = delete;
};

const LibraryEntry theLibraryEntry;

} // namespace

} // namespace svgeom
