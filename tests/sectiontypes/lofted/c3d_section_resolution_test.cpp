// The default loft meshes closed at every resolution a user is likely to pick.

#include "loft_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace svgeom::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// Under the sanitizers meshing is many times slower: the finest resolutions run in the plain build.
constexpr bool kFineResolutions = false;
#else
constexpr bool kFineResolutions = true;
#endif

/// Resolutions 1 to 60 one by one, then the coarse steps up to the finest in common use.
std::vector<int> Resolutions()
{
    std::vector<int> out;
    for (int n = 1; n <= 60; ++n) {
        out.push_back(n);
    }
    if (kFineResolutions) {
        for (int n : {100, 150, 200}) {
            out.push_back(n);
        }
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
