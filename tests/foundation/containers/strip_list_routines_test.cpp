// Ordered insertion keeps a pointer list ascending, once per item when asked.

#include "svgeom/foundation/containers/ptr_list.h"
#include "svgeom/foundation/containers/strip_list_routines.h"

#include <gtest/gtest.h>

#include <array>

namespace svgeom::test {
namespace {

class Item : public CObject
{};

TEST(StripListRoutines, OrderedInsertionKeepsAddressOrder)
{
    std::array<Item, 4> items; // consecutive, so in ascending address order
    TWPtrList<Item> list;
    for (int index : {2, 0, 3, 1, 2}) {
        ListInsertOrdered(list, &items[index], false);
    }
    std::vector<const Item*> order;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        order.push_back(list.GetNext(pos));
    }
    EXPECT_EQ(order, (std::vector<const Item*>{&items[0], &items[1], &items[2], &items[2], &items[3]}));

    EXPECT_EQ(ListInsertOrdered(list, &items[2], true), nullptr);
    EXPECT_EQ(ListInsertOrdered(list, &items[0], true), nullptr);
    EXPECT_EQ(list.GetCount(), 5);
}

} // namespace
} // namespace svgeom::test
