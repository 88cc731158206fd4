#pragma once
/// A model saved into memory and loaded again, as a host does through a model file.

#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/model.h"

#include <gtest/gtest.h>

namespace svgeom::test {

/// Saves `source` into memory and loads what it wrote into `loaded`; a failure says whether the
/// save or the load failed.
inline testing::AssertionResult SaveAndLoad(Model& source, Model& loaded)
{
    CMemFile stored;
    if (!source.Persist(stored, /*storing=*/true, nullptr)) {
        return testing::AssertionFailure() << "the model was not saved";
    }
    CMemFile file(stored.Detach());
    if (!loaded.Persist(file, /*storing=*/false, nullptr)) {
        return testing::AssertionFailure() << "the saved model did not load";
    }
    return testing::AssertionSuccess();
}

} // namespace svgeom::test
