/*
 * Checks the error list that StateGeom keeps and IError_SV exposes. Errors pushed through the
 * object and through the interface land in one list, which is read newest first, either as stored
 * text or as a Bstr with a warning's mark spelled out. Further tests cover reads beyond the list,
 * a long list and the interface's reference counting.
 */
#include "svgeom/core/state/state_geom.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

std::string ErrorAt(IError_SV* errors, int index)
{
    Bstr text;
    EXPECT_EQ(errors->GetErrorAt(index, text.Put()), status::kOk);
    // GetErrorAt reports success even when it writes nothing, so an unset string becomes a visible
    // marker here.
    return text ? text.ToUtf8() : "<unset>";
}

int CountOf(IError_SV* errors)
{
    // No list has a length of -1, so a call that leaves the count unwritten fails the comparison.
    int count = -1;
    EXPECT_EQ(errors->GetCount(&count), status::kOk);
    return count;
}

TEST(StateErrors, NewestFirstWithWarningsSpelledOut)
{
    StateGeom state;
    ComPtr<IError_SV> errors = Query<IError_SV>(&state);
    ASSERT_TRUE(errors);
    EXPECT_FALSE(state.IsError());
    EXPECT_EQ(CountOf(errors.Get()), 0);

    state.PushError("a", false, false);
    errors->PushError("b", /*warning=*/true, false);
    EXPECT_TRUE(state.IsError());
    EXPECT_EQ(CountOf(errors.Get()), 2);
    EXPECT_EQ(ErrorAt(errors.Get(), 0), "Warning: b");
    EXPECT_EQ(ErrorAt(errors.Get(), 1), "a");
    EXPECT_EQ(*state.GetErrorText(0), "#b"); // the stored text keeps its mark
    Bstr newest;
    EXPECT_EQ(errors->GetError(newest.Put()), status::kOk);
    EXPECT_EQ(newest.ToUtf8(), "Warning: b");

    // Clearing happens before the new error is added, so the count goes from 2 to 1.
    state.PushError("c", false, /*clear=*/true);
    EXPECT_EQ(CountOf(errors.Get()), 1);
    EXPECT_EQ(ErrorAt(errors.Get(), 0), "c");
    state.ClearErrors();
    EXPECT_FALSE(state.IsError());
}

TEST(StateErrors, ReadingOutsideTheListLeavesTheTextAlone)
{
    StateGeom state;
    state.PushError("a", false, false);
    state.PushError("b", false, false);
    ComPtr<IError_SV> errors = Query<IError_SV>(&state);
    BSTR text = BstrFromUtf8("kept");
    // With two errors stored, 2 is the first index past the end. Such a read must neither free nor
    // replace the caller's string.
    for (const int index : {5, 2, -1}) {
        EXPECT_EQ(errors->GetErrorAt(index, &text), status::kOk);
        EXPECT_EQ(Utf8FromBstr(text), "kept");
    }
    SysFreeString(text);
    EXPECT_EQ(errors->GetErrorAt(0, nullptr), status::kOk);
    EXPECT_EQ(errors->GetCount(nullptr), status::kBadArgument);
    EXPECT_EQ(state.GetErrorText(2), nullptr);
}

TEST(StateErrors, ALongListKeepsItsOrder)
{
    StateGeom state;
    constexpr int kCount = 20000;
    // Odd numbers are warnings, so the newest is stored as "#19999" and the oldest, "0", has no
    // mark.
    for (int i = 0; i < kCount; ++i) {
        state.PushError(std::to_string(i).c_str(), i % 2 == 1, false);
    }
    ASSERT_EQ(state.GetErrorCount(), kCount);
    EXPECT_EQ(*state.GetErrorText(0), "#" + std::to_string(kCount - 1));
    EXPECT_EQ(*state.GetErrorText(kCount - 1), "0");
}

TEST(StateErrors, TheInterfaceIsStatic)
{
    StateGeom state;
    void* out = nullptr;
    ASSERT_EQ(state.QueryInterface(IError_SV::kIid, &out), status::kOk);
    auto* errors = static_cast<IError_SV*>(out);
    // The state lives on the stack, so releasing must not destroy it; both calls return fixed
    // values instead of a running count.
    EXPECT_EQ(errors->Release(), StateGeom::kFixedRelease);
    EXPECT_EQ(errors->AddRef(), StateGeom::kFixedAddRef);
    EXPECT_EQ(errors->Release(), StateGeom::kFixedRelease);

    void* unknown = nullptr;
    ASSERT_EQ(errors->QueryInterface(IUnknown::kIid, &unknown), status::kOk);
    EXPECT_EQ(unknown, out);
    EXPECT_EQ(errors->QueryInterface(IError_SV::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(state.QueryInterface(IError_SV::kIid, nullptr), status::kBadArgument);

    // Preset to a non-null pointer, so that the check below can tell that a refused query clears
    // it.
    out = &state;
    EXPECT_EQ(errors->QueryInterface(MakeGuid("00000000-0000-0000-0000-0000000000AB"), &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    state.PushError("still here", false, false);
    EXPECT_TRUE(state.IsError());
}

} // namespace
} // namespace svgeom
