/*
 * Fixes the iteration order and the key comparison of a hash map from strings to object pointers.
 * Buckets are walked in ascending order and, within one, the newest key comes first, so code that
 * relies on this order is held to it here.
 */
#include "svgeom/foundation/platform/maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace svgeom {
namespace {

std::vector<std::string> Keys(const CMapStringToOb& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.key);
    }
    return keys;
}

TEST(MapStringToOb, IteratesByBucketAndNewestFirst)
{
    // Bucket of "a" is 97 % 17 = 12, of "b" 13, of "r" 114 % 17 = 12; "" lands in bucket 0.
    EXPECT_EQ(CMapStringToOb::HashKey("ab"), 33u * 97u + 98u);
    CMapStringToOb map;
    // The values are all null, since only the order of the keys matters here.
    CObject* objects[4] = {};
    map.SetAt("b", objects[0]);
    map.SetAt("a", objects[1]);
    map.SetAt("r", objects[2]);
    map.SetAt("", objects[3]);
    // "r" and "a" share bucket 12, and "r" was added later, so it comes first.
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"", "r", "a", "b"}));
    map.SetAt("a", nullptr);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"", "r", "a", "b"})) << "replacing keeps the place";
    EXPECT_EQ(map.GetCount(), 4);
    EXPECT_TRUE(map.RemoveKey("r"));
    EXPECT_FALSE(map.RemoveKey("r"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"", "a", "b"}));
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.begin(), map.end());
}

TEST(MapStringToOb, LooksUpExactKeys)
{
    // The object lives on the stack, so the map must only point to it and never delete it.
    struct Thing : CObject
    {
    } thing;
    CMapStringToOb map;
    map.SetAt("MeshSectBase", &thing);
    CObject* found = nullptr;
    EXPECT_TRUE(map.Lookup("MeshSectBase", found));
    EXPECT_EQ(found, &thing);
    // Neither a different case nor a shorter prefix finds the entry.
    EXPECT_FALSE(map.Lookup("meshsectbase", found));
    EXPECT_FALSE(map.Lookup("MeshSectBas", found));
}

} // namespace
} // namespace svgeom
