/*
 * These tests cover ModelSearch_SVOI, used through its IModelSearch_SV interface. A search takes
 * two steps: CreateDescription gives a dictionary with default values, the caller sets a type in
 * it, and FindItem reads it back.
 */
#include "model_fixture.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/model/model_search.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

TEST(ModelSearch, ADescriptionStartsWithNoTypeAndEveryLevel)
{
    Model model;
    auto* search = new ModelSearch_SVOI(&model);
    ComPtr<IModelSearch_SV> part = Query<IModelSearch_SV>(search);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->CreateDescription(nullptr), status::kOk);

    ComPtr<IUnknown> description;
    ASSERT_EQ(part->CreateDescription(description.Put()), status::kOk);
    auto* dictionary = ObjectFromInterfaceAs<DictionarySV>(description.Get());
    ASSERT_NE(dictionary, nullptr);
    // Both start with the opposite of the expected defaults, so a getter that wrote nothing would
    // be noticed.
    std::int32_t type = -1;
    bool children = false;
    EXPECT_TRUE(dictionary->GetInt(ModelSearch_SVOI::kTypeItem, type));
    EXPECT_TRUE(dictionary->GetBool(ModelSearch_SVOI::kChildrenItem, children));
    EXPECT_EQ(type, 0);
    EXPECT_TRUE(children);

    // No type is no search.
    ComPtr<IUnknown> found;
    EXPECT_EQ(part->FindItem(description.Get(), found.Put()), status::kBadArgument);
    ASSERT_EQ(theState.GetErrorCount(), 1);
    EXPECT_NE(theState.GetErrorText(0)->find("must not be eObjTypeNULL"), CString::npos);

    // A type that no object has finds nothing.
    dictionary->SetInt(ModelSearch_SVOI::kTypeItem, 33);
    // Finding nothing is a success with a null result, so callers must test the pointer as well as
    // the status.
    EXPECT_EQ(part->FindItem(description.Get(), found.Put()), status::kOk);
    EXPECT_FALSE(found);
    EXPECT_EQ(part->FindItem(nullptr, found.Put()), status::kBadArgument);
}

TEST(ModelSearch, WithoutAModelNothingIsSearched)
{
    auto* search = new ModelSearch_SVOI;
    ComPtr<IModelSearch_SV> part = Query<IModelSearch_SV>(search);
    ComPtr<IUnknown> found;
    // A null description gives kBadArgument when there is a model, so kUnexpected here shows that
    // the missing model is checked first.
    EXPECT_EQ(part->FindItem(nullptr, found.Put()), status::kUnexpected);
}

} // namespace
} // namespace svgeom::test
