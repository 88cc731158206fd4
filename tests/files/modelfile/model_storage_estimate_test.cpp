// The bound on a model's stored size holds for what a save really writes, header included.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace svgeom {
namespace {

// Stores into a memory file, so the count covers what Persist wrote and no disk file is involved.
// A failed save is recorded by EXPECT_TRUE, and the size of whatever was stored is still returned.
std::size_t StoredSize(Model& model)
{
    CMemFile file;
    EXPECT_TRUE(model.Persist(file, true, nullptr));
    return file.Detach().size();
}

TEST(ModelStorageEstimate, BoundsTheBytesOfASaveWithItsHeader)
{
    PrLineStrip::InitClass();
    Model empty;
    Model shapes;
    ComPtr<IStdShape> factory = Query<IStdShape>(&shapes);
    ComPtr<ISection> made;
    ASSERT_EQ(factory->Box(1, 2, 3, made.Put()), status::kOk);
    ASSERT_EQ(factory->Sphere(2, made.Put()), status::kOk);
    // Makes sure the second model is not empty, or the loop would measure the same case twice.
    ASSERT_EQ(shapes.GetSectCount(false), 2);
    for (Model* model : {&empty, &shapes}) {
        const std::size_t stored = StoredSize(*model);
        // With the next check this brackets the size: estimate >= stored >= PersistManager's own
        // size, so an empty model too must be estimated at no less than that.
        EXPECT_GE(static_cast<std::size_t>(model->GetStorageSizeUpperEstim()), stored);
        EXPECT_GE(stored, PersistManager::GetStorageSize());
    }
    theState.Reset();
}

} // namespace
} // namespace svgeom
