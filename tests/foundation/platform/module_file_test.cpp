/*
 * Checks that the library finds its own file on disk by an absolute path.
 */
#include "svgeom/foundation/platform/module_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace svgeom {
namespace {

TEST(LibraryFile, IsTheSharedLibraryThatHoldsThisCode)
{
    const std::filesystem::path path = GetLibraryFilePath();
    ASSERT_TRUE(path.is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // Searching backwards from position 0 matches only at the start, so a version suffix such as
    // in libsvgeom.so.1 is accepted.
    EXPECT_EQ(path.filename().string().rfind("libsvgeom.so", 0), 0u) << path;
}

} // namespace
} // namespace svgeom
