/*
 * Follows the property array parts of a model, Std with narrow names and Net with wide ones, and
 * the wrapper object that forwards to the Std part. References to a part count on the model, so
 * the tests compare the model's count before and after. The id used in a query and the model's Net
 * mode together decide which part answers.
 */
#include "model_fixture.h"

#include "svgeom/foundation/math/property_array2_oi.h"
#include "svgeom/foundation/platform/bstr.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

ULONG RefCount(Model& model)
{
    // The pair leaves the count unchanged, and the value returned by Release is the count wanted.
    // Adding first keeps the model from ever reaching zero here.
    model.AddRef();
    return model.Release();
}

TEST(ModelPropertyArray, TheSharedIdGivesTheStdPartUnlessTheModelIsNet)
{
    Model model;
    const ULONG before = RefCount(model);
    void* shared = nullptr;
    void* std = nullptr;
    ASSERT_EQ(model.QueryInterface(kIidPropertyArray, &shared), status::kOk);
    ASSERT_EQ(model.QueryInterface(kIidPropertyArrayAlt, &std), status::kOk);
    EXPECT_EQ(shared, std);
    EXPECT_EQ(RefCount(model), before + 2);
    auto* array = static_cast<IPropertyArrayStd*>(std);
    // Starts non-null to show that a refused query clears the pointer.
    void* out = &model;
    EXPECT_EQ(array->QueryInterface(IUnknown::kIid, &out), status::kNoInterface) << "only the shared id";
    EXPECT_EQ(out, nullptr);

    // Switching the mode changes what the shared id gives from now on, even when it is asked
    // through a Std part obtained earlier. That older pointer stays usable.
    model.SetNet();
    void* net = nullptr;
    ASSERT_EQ(array->QueryInterface(kIidPropertyArray, &net), status::kOk);
    EXPECT_NE(net, std) << "a Net model answers with the Net part";
    void* netAgain = nullptr;
    ASSERT_EQ(model.QueryInterface(kIidPropertyArray, &netAgain), status::kOk);
    EXPECT_EQ(net, netAgain);
    // Four queries succeeded and each added a reference to the model, so four releases bring the
    // count back to where it began.
    static_cast<IUnknown*>(net)->Release();
    static_cast<IUnknown*>(netAgain)->Release();
    static_cast<IUnknown*>(shared)->Release();
    array->Release();
    EXPECT_EQ(RefCount(model), before);
}

TEST(ModelPropertyArray, OneNamedPropertyAndTheModelsProperties)
{
    Model model;
    model.SetNet();
    void* out = nullptr;
    // The alternative id gives the Std part even though the model is in Net mode.
    ASSERT_EQ(model.QueryInterface(kIidPropertyArrayAlt, &out), status::kOk);
    // Adopt takes over the reference that the query added; adding another would leave the model's
    // count too high.
    ComPtr<IPropertyArrayStd> std = ComPtr<IPropertyArrayStd>::Adopt(static_cast<IPropertyArrayStd*>(out));
    ASSERT_EQ(model.QueryInterface(kIidPropertyArray, &out), status::kOk);
    ComPtr<IPropertyArrayNet> net = ComPtr<IPropertyArrayNet>::Adopt(static_cast<IPropertyArrayNet*>(out));

    LONG count = 0;
    EXPECT_EQ(net->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(std->GetCount(nullptr), status::kBadArgument);
    char name[32] = {};
    EXPECT_EQ(std->GetName(0, name), status::kOk);
    EXPECT_STREQ(name, "LightSourceArray");
    EXPECT_EQ(std->GetName(1, name), status::kBadIndex);
    Bstr wide;
    EXPECT_EQ(net->GetName(0, wide.Put()), status::kOk);
    EXPECT_EQ(wide.ToUtf8(), "LightSourceArray");
    EXPECT_EQ(net->GetName(1, wide.Put()), status::kBadIndex);

    IUnknown* items = nullptr;
    // "Items" is not the one name the array lists, so GetProperty also reaches properties that
    // GetCount and GetName do not show.
    EXPECT_EQ(net->GetProperty("Items", &items), status::kOk) << "the model's own properties";
    ASSERT_NE(items, nullptr);
    EXPECT_NE(Query<IArray2>(items).Get(), nullptr);
    items->Release();
}

TEST(ModelPropertyArray, TheWrapperForwardsToTheStdPartAndHoldsTheModel)
{
    Model model;
    const ULONG before = RefCount(model);
    void* out = nullptr;
    ASSERT_EQ(model.QueryInterface(kIidPropertyArrayWrapper, &out), status::kOk);
    ComPtr<IPropertyArrayStd> wrapper = ComPtr<IPropertyArrayStd>::Adopt(static_cast<IPropertyArrayStd*>(out));
    EXPECT_EQ(RefCount(model), before + 1) << "the wrapper holds the model's Std part";
    auto* object = ObjectFromInterfaceAs<PropertyArray2OI>(wrapper.Get());
    ASSERT_NE(object, nullptr);
    // The wrapper has a count of its own, apart from the model's: one reference here, while it in
    // turn holds one on the model.
    EXPECT_EQ(object->GetRefCount(), 1U);

    model.SetNet();
    char name[32] = {};
    EXPECT_EQ(wrapper->GetName(0, name), status::kOk) << "narrow names whatever the Net mode";
    EXPECT_STREQ(name, "LightSourceArray");
    EXPECT_EQ(wrapper->GetName(1, name), status::kBadIndex);
    LONG count = 0;
    EXPECT_EQ(wrapper->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 1);
    ComPtr<IUnknown> items;
    EXPECT_EQ(wrapper->GetProperty("Items", items.Put()), status::kOk);
    EXPECT_TRUE(Query<IArray2>(items.Get()));

    // The pointer still holds the wrapper's address from the query above, so the null below was
    // written by the failed call.
    EXPECT_EQ(PropertyArray2OI::Create(nullptr, &out), status::kBadArgument);
    EXPECT_EQ(out, nullptr);
    // The array and the wrapper have to be let go before the final comparison, as they can keep
    // references on the model.
    items.Reset();
    wrapper.Reset();
    EXPECT_EQ(RefCount(model), before);
}

} // namespace
} // namespace svgeom::test
