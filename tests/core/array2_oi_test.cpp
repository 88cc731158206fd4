/*
 * Checks the adapter that presents an array of interface pointers as an array of VARIANT values.
 * The test puts an Array2OI over a simple Elements array, calls it through IArray2, and looks at
 * the array underneath to see what arrived. Elements and their array live on the stack and only
 * count references, so a lost or surplus reference shows up as a wrong number at the end.
 */
#include "svgeom/core/array2_oi.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/variant.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

/// An element that counts its references.
struct Element : IUnknown
{
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IUnknown::kIid) {
            *out = this;
            AddRef();
            return status::kOk;
        }
        *out = nullptr;
        return status::kNoInterface;
    }
    ULONG AddRef() override { return ++refs; }
    // Release never deletes, since the objects are locals of the test; the count starts at 1 for
    // the test's own hold.
    ULONG Release() override { return --refs; }
    ULONG refs = 1;
};

/// A plain array of elements, each held with a reference.
struct Elements : IArray
{
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT GetCount(int* count) override
    {
        *count = static_cast<int>(items.size());
        return status::kOk;
    }
    HRESULT GetAt(int index, IUnknown** item) override
    {
        if (index < 0 || index >= static_cast<int>(items.size())) {
            return status::kBadArgument;
        }
        *item = items[static_cast<std::size_t>(index)];
        (*item)->AddRef();
        return status::kOk;
    }
    HRESULT InsertAt(int index, IUnknown* item) override
    {
        // An index equal to the size is allowed and appends, which Add relies on.
        if (index < 0 || index > static_cast<int>(items.size())) {
            return status::kBadArgument;
        }
        item->AddRef();
        items.insert(items.begin() + index, item);
        return status::kOk;
    }
    HRESULT RemoveAt(int index) override
    {
        if (index < 0 || index >= static_cast<int>(items.size())) {
            return status::kBadArgument;
        }
        // The reference is given back before the entry goes, matching the AddRef in InsertAt.
        items[static_cast<std::size_t>(index)]->Release();
        items.erase(items.begin() + index);
        return status::kOk;
    }
    HRESULT Add(IUnknown* item) override { return InsertAt(static_cast<int>(items.size()), item); }
    // The loop does not stop at a match, so with duplicates the last index is answered; -1 with
    // kOk means not found.
    HRESULT Find(IUnknown* item, int* index) override
    {
        *index = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == item) {
                *index = static_cast<int>(i);
            }
        }
        return status::kOk;
    }
    HRESULT RemoveAll() override
    {
        while (!items.empty()) {
            // Removing from the back moves no other entry, and each removal releases its element.
            RemoveAt(static_cast<int>(items.size()) - 1);
        }
        return status::kOk;
    }
    std::vector<IUnknown*> items;
    ULONG refs = 1;
};

// The value holds a reference of its own, so each result must be cleared before the counts are
// compared.
VARIANT ValueOf(IUnknown* item)
{
    VARIANT value;
    value.ShareUnknown(item);
    return value;
}

TEST(Array2OI, PresentsAnArrayAsValues)
{
    Elements array;
    Element a;
    Element b;
    ComPtr<IArray2> values;
    ASSERT_EQ(Array2OI::Create(&array, values.PutVoid()), status::kOk);
    EXPECT_EQ(array.refs, 2u) << "the adapter holds the array";
    ComPtr<IArray2> none;
    EXPECT_EQ(Array2OI::Create(nullptr, none.PutVoid()), status::kBadArgument);
    ASSERT_TRUE(values);

    VARIANT first = ValueOf(&a);
    VARIANT second = ValueOf(&b);
    EXPECT_EQ(values->Add(&first), status::kOk);
    EXPECT_EQ(values->InsertAt(0, &second), status::kOk);
    // A value that holds a number has no object to store and is refused.
    VARIANT number;
    number.SetInt(3);
    EXPECT_EQ(values->Add(&number), status::kBadArgument);
    LONG count = 0;
    values->GetCount(&count);
    EXPECT_EQ(count, 2);
    // Starting from -2, neither an index nor the answer for "not found", shows whether Find wrote
    // a result.
    LONG index = -2;
    values->Find(&first, &index);
    EXPECT_EQ(index, 1);

    VARIANT got;
    ASSERT_EQ(values->GetAt(0, &got), status::kOk);
    EXPECT_EQ(got.punkVal, &b);
    got.Clear();

    EXPECT_EQ(values->SetAt(0, &first), status::kOk);
    // The replaced element is gone and the count stays 2, so SetAt does not insert.
    EXPECT_EQ(array.items, (std::vector<IUnknown*>{&a, &a}));
    EXPECT_EQ(values->SetAt(2, &first), status::kBadIndex);
    EXPECT_EQ(values->InsertNew(1, 0), status::kNotImplemented);
    // The count can be lowered but not raised: asking for 3 with two entries is refused, asking
    // for 1 drops the last.
    EXPECT_EQ(values->SetCount(3), status::kNotImplemented);
    EXPECT_EQ(values->SetCount(1), status::kOk);
    EXPECT_EQ(values->RemoveAll(), status::kOk);
    first.Clear();
    second.Clear();
    // Back at 1, so the array, the values and the adapter have returned each reference they took.
    EXPECT_EQ(a.refs, 1u);
    EXPECT_EQ(b.refs, 1u);
    values.Reset();
    EXPECT_EQ(array.refs, 1u) << "the adapter lets go of the array";
}

} // namespace
} // namespace svgeom
