// The default loft meshes closed at every resolution a user is likely to pick.

#include "loft_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace svgeom::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// Under the sanitizers meshing is many times slower: they take a spread of resolutions, and the
/// plain build takes every one.
constexpr bool kEveryResolution = false;
#else
constexpr bool kEveryResolution = true;
#endif

/// Resolutions 1 to 60 one by one, then the coarse steps up to the finest in common use; under
/// the sanitizers a spread of them that includes 50, where wall cells used to pinch.
std::vector<int> Resolutions()
{
    if (!kEveryResolution) {
        return {1, 2, 3, 5, 8, 13, 21, 34, 50};
    }
    std::vector<int> out;
    for (int n = 1; n <= 60; ++n) {
        out.push_back(n);
    }
    for (int n : {100, 150, 200}) {
        out.push_back(n);
    }
    if (const char* only = std::getenv("SVGEOM_LOFT_RESOLUTION")) {
        out = {std::atoi(only)};
    }
    return out;
}

TEST(DefaultLoft, IsAClosedOutwardSolidAtEveryResolution)
{
    for (int resolution : Resolutions()) {
        SCOPED_TRACE("resolution " + std::to_string(resolution));
        LoftScope scope;
        C3DSection section;
        section.SetResolution(resolution);
        section.InitDefaultGeometry();
        section.InitEx();
        EXPECT_EQ(section.GetExeption(), nullptr);
        const MeshAudit audit = Audit(TrianglesOf(section));
        EXPECT_TRUE(audit.closed);
        EXPECT_EQ(audit.euler, 2);
        EXPECT_EQ(audit.degenerate, 0u);
        EXPECT_GT(audit.signedVolume, 0.0);
    }
}

} // namespace
} // namespace svgeom::test
