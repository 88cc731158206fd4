/*
 * Checks the conversion of UTF-8 text to a wide string, and back, and the refusal of a null out
 * pointer.
 */
#include "svgeom/foundation/base/tw_string.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(TWString, CStringToBSTRHandsOutAWideCopy)
{
    Bstr name;
    ASSERT_EQ(TWString::CStringToBSTR("Label3D \xC3\xA9", name.Put()), status::kOk);
    // Ten bytes give nine characters, since C3 A9 becomes the single U+00E9 at index 8.
    ASSERT_EQ(name.Length(), 9u);
    EXPECT_EQ(name.Get()[0], L'L');
    EXPECT_EQ(name.Get()[8], L'\u00E9');
    EXPECT_EQ(Utf8FromBstr(name.Get()), "Label3D \xC3\xA9");

    Bstr empty;
    ASSERT_EQ(TWString::CStringToBSTR("", empty.Put()), status::kOk);
    EXPECT_NE(empty.Get(), nullptr);
    EXPECT_EQ(empty.Length(), 0u);

    EXPECT_EQ(TWString::CStringToBSTR("ViewPoint", nullptr), status::kBadArgument);
}

} // namespace
} // namespace svgeom
