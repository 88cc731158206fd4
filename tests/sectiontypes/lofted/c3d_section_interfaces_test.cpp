// The lofted section's section interface and texture array: answers at their limits.

#include "loft_edit_fixture.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/sections/section_interfaces.h"

#include <cstring>
#include <string>
#include <vector>

namespace svgeom::test {
namespace {

TEST(LoftBoxInterfaces, TheResolutionIsAtLeastOneAndANewOneRemeshes)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    ComPtr<ISectionStd> section = Query<ISectionStd>(static_cast<Section*>(&box));
    ASSERT_TRUE(section);
    const std::size_t before = TrianglesOf(box).size();
    // Zero is the first value below the lowest one taken, and -3 stands for the negatives.
    for (const LONG refused : {0, -3}) {
        EXPECT_EQ(section->SetGeomResolution(refused), status::kBadArgument) << refused;
    }
    LONG resolution = 0;
    EXPECT_EQ(section->GetGeomResolution(&resolution), status::kOk);
    // The refused calls have changed nothing: the resolution is still the one the box was built
    // with.
    EXPECT_EQ(resolution, kBoxResolution);
    EXPECT_EQ(section->SetGeomResolution(2 * kBoxResolution), status::kOk);
    // No update is called between the setter and this count, so the new triangles come from
    // setting the resolution alone. The walls are flat, so a finer mesh must still hold the same
    // volume.
    EXPECT_GT(TrianglesOf(box).size(), before);
    ExpectSolid(box, kBoxVolume);
}

TEST(LoftBoxInterfaces, TheNarrowNameIsCutToItsBuffer)
{
    LoftScope scope;
    C3DSection box;
    const std::string longName(2 * kSectionNameBufferSize, 'n');
    box.SetName(longName);
    ComPtr<ISectionStd> section = Query<ISectionStd>(static_cast<Section*>(&box));
    ASSERT_TRUE(section);
    // The eight extra characters are a guard: a name of twice the buffer size, copied uncut, would
    // overwrite the '#' checked below.
    std::vector<char> buffer(kSectionNameBufferSize + 8, '#');
    EXPECT_EQ(section->GetName(buffer.data()), status::kOk);
    // The terminator takes the last place of the buffer, which leaves one character less for the
    // name.
    EXPECT_EQ(std::strlen(buffer.data()), static_cast<std::size_t>(kSectionNameBufferSize - 1));
    EXPECT_EQ(buffer[kSectionNameBufferSize], '#') << "nothing is written past the buffer";
    StateBaseLib::SetNet(true);
    ComPtr<ISectionNet> net = Query<ISectionNet>(static_cast<Section*>(&box));
    // The flag is global and is on only for the query above. It goes back before the assertion, so
    // a failed query cannot leave it on for later tests.
    StateBaseLib::SetNet(false);
    ASSERT_TRUE(net);
    BSTR whole = nullptr;
    EXPECT_EQ(net->GetName(&whole), status::kOk);
    EXPECT_EQ(Utf8FromBstr(whole), longName) << "the wide form converts the whole name";
    SysFreeString(whole);
    char type[32] = {};
    EXPECT_EQ(section->GetSectionType(type), status::kOk);
    EXPECT_STREQ(type, "3DSection");
}

TEST(LoftBoxInterfaces, TheTextureArrayListsTheCapsFirst)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    box.CoverEdge(C3DSection::kStartEnd, false);
    IUnknown* property = nullptr;
    ASSERT_EQ(box.GetProperty(C3DSection::kTextureArrayProperty, &property), status::kOk);
    ComPtr<IArray> textures = Query<IArray>(property);
    // The ComPtr holds a reference of its own, so the one handed out by GetProperty is given back
    // here, ahead of an assertion that could leave the test.
    property->Release();
    ASSERT_TRUE(textures);
    int count = 0;
    EXPECT_EQ(textures->GetCount(&count), status::kOk);
    // Four walls and two caps: the uncovered cap keeps its place, so the indices of the walls do
    // not shift.
    EXPECT_EQ(count, 4 + 2);
    // A non-null start value shows that a refused GetAt clears its output instead of leaving it
    // untouched.
    IUnknown* item = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(textures->GetAt(C3DSection::kStartEnd, &item), status::kBadArgument) << "an uncovered cap";
    EXPECT_EQ(item, nullptr);
    // With six entries the valid indices are 0 to 5, so -1 and 6 lie just outside. They answer
    // with another status than an uncovered cap, whose index is valid.
    for (const int index : {-1, count}) {
        EXPECT_EQ(textures->GetAt(index, &item), status::kBadIndex) << index;
    }
    EXPECT_EQ(textures->Add(nullptr), status::kBadArgument);
}

} // namespace
} // namespace svgeom::test
