/*
 * Fills a map keyed by pointers and checks lookup, replacement, removal and the order of the walk.
 * Keys collects that order, and the test compares it with a vector kept in step by hand.
 */
#include "svgeom/foundation/platform/typed_ptr_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

std::vector<int*> Keys(const CTypedPtrMap<int*, double*>& map)
{
    std::vector<int*> out;
    // GetNextAssoc moves `pos` on as it fills key and value, and leaves it null after the last
    // pair. An empty map starts at null, so the loop does not run.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        int* key = nullptr;
        double* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        out.push_back(key);
    }
    return out;
}

TEST(TypedPtrMap, LooksUpByKeyAndWalksInInsertionOrder)
{
    int keys[40] = {};
    double values[40] = {};
    CTypedPtrMap<int*, double*> map(10);
    std::vector<int*> order;
    // Keys added from the top down, so that neither address nor hash order is insertion order;
    // enough of them to rehash.
    for (int i = 39; i >= 0; --i) {
        map.SetAt(&keys[i], &values[i]);
        order.push_back(&keys[i]);
    }
    EXPECT_EQ(map.GetCount(), 40);
    EXPECT_EQ(Keys(map), order);

    double* found = nullptr;
    ASSERT_TRUE(map.Lookup(&keys[7], found));
    EXPECT_EQ(found, &values[7]);
    // This key went in first. Setting it again must replace the value in place, not append a
    // second entry at the end.
    map.SetAt(&keys[39], &values[0]);
    ASSERT_TRUE(map.Lookup(&keys[39], found));
    EXPECT_EQ(found, &values[0]);
    EXPECT_EQ(Keys(map).front(), &keys[39]) << "a replaced value keeps its place";

    EXPECT_TRUE(map.RemoveKey(&keys[20]));
    EXPECT_FALSE(map.RemoveKey(&keys[20]));
    EXPECT_FALSE(map.Lookup(&keys[20], found));
    // Erasing by value keeps the order of the rest, which is what the map must do as well.
    std::erase(order, &keys[20]);
    EXPECT_EQ(Keys(map), order);

    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

} // namespace
} // namespace svgeom
