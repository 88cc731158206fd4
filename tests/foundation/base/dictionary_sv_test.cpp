/*
 * Checks a dictionary of named, typed items and a set of interface pointers. Items can be declared
 * with a type and description or come into being when a value is set, and reads report whether the
 * name exists. The other cases follow a dictionary handed out through its interface, from the
 * reference count back to the object behind it, and use such interfaces as members of the set.
 */
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/foundation/base/ref_mgr.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(DictionarySV, ItemsKeepTypeDescriptionAndValue)
{
    DictionarySV dictionary;
    // Called on the dictionaries that live on the stack. The one created with new further down,
    // which its last release destroys, goes without it.
    dictionary.SetByVal(true, false);
    ASSERT_TRUE(dictionary.AddItem("EObjectType_Par", DictionarySV::eItemInt, "Object type. One of EObjectType enum"));
    ASSERT_TRUE(dictionary.AddItem("IncludeChildren", DictionarySV::eItemBool, "Search all levels"));
    // A name that is taken is refused even with another type, and the first declaration stands, as
    // GetItemInfo shows below.
    EXPECT_FALSE(dictionary.AddItem("IncludeChildren", DictionarySV::eItemInt, "again"));
    dictionary.SetBool("IncludeChildren", true);

    // Starts at -1 so that the 0 read next must come from the new item.
    std::int32_t type = -1;
    ASSERT_TRUE(dictionary.GetInt("EObjectType_Par", type));
    EXPECT_EQ(type, 0);
    dictionary.SetInt("EObjectType_Par", 21);
    ASSERT_TRUE(dictionary.GetInt("EObjectType_Par", type));
    EXPECT_EQ(type, 21);

    CString name, description;
    DictionarySV::EItemType itemType{};
    ASSERT_TRUE(dictionary.GetItemInfo(1, name, itemType, description));
    EXPECT_EQ(name, "IncludeChildren");
    EXPECT_EQ(itemType, DictionarySV::eItemBool);
    EXPECT_EQ(description, "Search all levels");
    EXPECT_FALSE(dictionary.GetItemInfo(2, name, itemType, description));

    // A failed read leaves the variable alone, so a caller can put its default there beforehand.
    std::int32_t untouched = 7;
    EXPECT_FALSE(dictionary.GetInt("ImageSizeX", untouched));
    EXPECT_EQ(untouched, 7);
}

TEST(DictionarySV, TriStateReadingTellsMissingFromFalse)
{
    DictionarySV dictionary;
    dictionary.SetByVal(true, false);
    EXPECT_EQ(dictionary.GetBool3("Deep"), DictionarySV::eBool3Missing);
    dictionary.SetBool("Deep", false);
    EXPECT_EQ(dictionary.GetBool3("Deep"), DictionarySV::eBool3False);
    // Setting another type under the same name replaces the value and adds no second item. Any
    // such number other than zero, here 5, reads as true.
    dictionary.SetInt("Deep", 5);
    EXPECT_EQ(dictionary.GetBool3("Deep"), DictionarySV::eBool3True);
    EXPECT_EQ(dictionary.GetCount(), 1);
}

TEST(DictionarySV, HandedOutThroughItsInterfaceAndFoundBehindIt)
{
    auto* dictionary = new DictionarySV;
    dictionary->SetInt("ImageSizeX", 640);
    // The smart pointer holds the only reference, so the test must not delete the dictionary
    // itself.
    ComPtr<IDictionarySV> part = Query<IDictionarySV>(dictionary);
    ASSERT_TRUE(part);
    EXPECT_EQ(dictionary->GetRefCount(), 1u);

    CObject* root = ObjectFromInterface(part.Get());
    // The kind is checked first because static_cast does not check it.
    ASSERT_TRUE(root && root->IsKindOf(RUNTIME_CLASS(DictionarySV)));
    auto* behind = static_cast<DictionarySV*>(root);
    ASSERT_EQ(behind, dictionary);
    std::int32_t width = 0;
    EXPECT_TRUE(behind->GetInt("ImageSizeX", width));
    EXPECT_EQ(width, 640);
    // The smart pointer's release destroys the dictionary; the sanitizers check it.
}

TEST(RefMgr, IsASetInInsertionOrder)
{
    // Declared before the pointers and the set, so they are destroyed last and are still there
    // when the references to them are dropped.
    DictionarySV a, b;
    a.SetByVal(true, false);
    b.SetByVal(true, false);
    ComPtr<IDictionarySV> pa = Query<IDictionarySV>(&a);
    ComPtr<IDictionarySV> pb = Query<IDictionarySV>(&b);

    RefMgr set;
    EXPECT_TRUE(set.Add(pb.Get()));
    EXPECT_TRUE(set.Add(pa.Get()));
    EXPECT_FALSE(set.Add(pb.Get()));
    EXPECT_FALSE(set.Add(nullptr));
    ASSERT_EQ(set.GetCount(), 2);
    // The second dictionary was added first, so the order cannot come from the names or the order
    // of declaration.
    EXPECT_EQ(set.GetClients().front(), pb.Get());
    EXPECT_TRUE(set.Remove(pb.Get()));
    EXPECT_FALSE(set.Remove(pb.Get()));
    EXPECT_FALSE(set.Contains(pb.Get()));
    EXPECT_TRUE(set.Contains(pa.Get()));
}

} // namespace
} // namespace svgeom
