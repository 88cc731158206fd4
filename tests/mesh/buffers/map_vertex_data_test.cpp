/*
 * Tests a map from vertices to 32-bit words, used here mainly for packed colours. When a vertex is
 * placed between two others, the map works out its word from theirs. The tests check that
 * arithmetic byte by byte, the cases that give zero instead, and the removal of entries whose
 * vertex is no longer listed.
 */
#include "svgeom/mesh/buffers/map_vertex_data.h"
#include "svgeom/mesh/vertex_list_base.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(MapVertexData, InterpolatesPackedColoursAndCarriesByteThree)
{
    Vertex a, b, v;
    MapVertexData map;
    EXPECT_TRUE(map.m_bInterpolate);
    EXPECT_EQ(map.m_nDataKind, MapVertexData::kDataKindColor);
    // Neither vertex has a word yet, so there is nothing to blend.
    EXPECT_EQ(map.Interpolate(&a, &b, 0.5f), 0u);

    struct Case
    {
        bool mapA;
        bool mapB;
        std::uint32_t expected;
    };
    // a = (200, 0, 100) with byte 3 0x11, b = (0, 200, 100) with byte 3 0x22, t = 0.25.
    for (const auto [mapA, mapB, expected] :
         {Case{true, true, 0x22643296u}, Case{true, false, 0x116400C8u}, Case{false, true, 0x22193200u}}) {
        SCOPED_TRACE(expected);
        // Also removes the word that the previous case stored for v.
        map.clear();
        if (mapA) {
            map.SetWord(&a, 0x116400C8u);
        }
        if (mapB) {
            map.SetWord(&b, 0x2264C800u);
        }
        map.SetAtInterpolated(&a, &b, 0.25f, &v);
        std::uint32_t word = 0;
        ASSERT_TRUE(map.LookupWord(&v, word));
        EXPECT_EQ(word, expected);
    }
}

TEST(MapVertexData, OtherKindsAndTheSwitchGiveZero)
{
    Vertex a, b, v;
    MapVertexData map;
    map.SetWord(&a, 0x01020304u);
    map.SetWord(&b, 0x05060708u);
    map.m_nDataKind = 2;
    // Preset so that the zero found below must have been stored by the interpolation; an entry is
    // written even when the kind is not a colour.
    map.SetWord(&v, 0xFFu);
    map.SetAtInterpolated(&a, &b, 0.5f, &v);
    std::uint32_t word = 1;
    ASSERT_TRUE(map.LookupWord(&v, word));
    EXPECT_EQ(word, 0u);
    map.m_nDataKind = MapVertexData::kDataKindColor;
    // Back to the colour kind, so the zero now comes from the switch alone.
    map.m_bInterpolate = false;
    EXPECT_EQ(map.Interpolate(&a, &b, 0.5f), 0u);
}

TEST(MapVertexData, CompactifyKeepsOnlyListedVertices)
{
    Vertex a, b, c;
    MapVertexData map;
    map.SetWord(&a, 1);
    map.SetWord(&b, 2);
    map.SetWord(&c, 3);
    VertexListBase list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    map.Compactify(list);
    EXPECT_EQ(map.size(), 3u);
    // The index counts from zero, so this takes b off the list; the map keeps b's word until the
    // next Compactify.
    list.RemoveAt(list.FindIndex(1));
    map.Compactify(list);
    std::uint32_t word = 0;
    EXPECT_FALSE(map.LookupWord(&b, word));
    EXPECT_TRUE(map.LookupWord(&c, word));
    EXPECT_EQ(word, 3u);
    // No vertex is listed, so no entry may stay.
    map.Compactify(VertexListBase());
    EXPECT_TRUE(map.empty());
}

} // namespace
} // namespace svgeom
