/*
 * Follows a MapOI out through its IPositionMap interface and back to the same object and map, then
 * checks that a query for another id is refused.
 */
#include "svgeom/foundation/base/map_oi.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(MapOI, HandsOutItsMapBehindTheInterface)
{
    int source = 0, part = 0;
    auto* wrapper = new MapOI(true);
    ASSERT_NE(wrapper->GetMap(), nullptr);
    (*wrapper->GetMap())[&part] = &source;

    ComPtr<IPositionMap> map = Query<IPositionMap>(wrapper);
    ASSERT_TRUE(map);
    CObject* behind = ObjectFromInterface(map.Get());
    ASSERT_TRUE(behind && behind->IsKindOf(RUNTIME_CLASS(MapOI)));
    EXPECT_EQ(static_cast<MapOI*>(behind)->GetMap()->at(&part), &source);

    // Starting from a non-null pointer shows that the failed query clears it.
    void* out = &source;
    EXPECT_EQ(wrapper->QueryInterface(MakeGuid("00000000-0000-0000-0000-000000000001"), &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
}

} // namespace
} // namespace svgeom
