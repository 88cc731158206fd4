#pragma once
/// The start of the library. Every path ends in `InitGeomDll`: a host may call it before it makes
/// a model, and the first model registered calls it through the module object when the host did not.

#include "svgeom/foundation/base/dyna_module.h"

namespace svgeom {

/// The text shown when the library is started with another configuration than the standard one.
constexpr const char* kWrongConfigurationMessage = "Wrong configuration of svcore.dll linked";

/// The record of the library as a loaded extension module; set up when the library is loaded and
/// handed to the module base at start.
AFX_EXTENSION_MODULE& GeomExtensionModule();

// The start functions keep their plain names in the library's symbol table, so that a host can find
// them with dlsym.
extern "C" {

/// Starts the library (`StartGeomDll`) and fills its class registry (once); always 1. The instance
/// handle and the second pointer play no part.
int InitGeomDll(void* instance, DynaModule::EConfiguration configuration, void* reserved);
/// Checks the configuration, starts the module object and tells the sibling modules of their user.
/// A configuration other than the standard one is reported and kept.
void StartGeomDll(DynaModule::EConfiguration configuration);
/// Initialises only the shapes module.
void geomInit();
}

} // namespace svgeom
