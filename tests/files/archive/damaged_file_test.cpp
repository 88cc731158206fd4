// Damaged model files: every truncation and a sample of single-byte changes of the model of every
// section kind is refused with the open model kept, or loads the whole model, which then meshes in
// bounded time and memory. A file of zeros holds no model. `make fuzz` runs the same sweep on a
// hundred thousand changes.

#include "damaged_files.h"
#include "seed_model_kinds.h"

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/safe_array.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace svgeom::fuzz {
namespace {

/// The single-byte changes of a test run, at distinct offsets: a sixth of the file's bytes.
constexpr std::size_t kChanges = 1200;
constexpr std::uint32_t kSeed = 23;
/// The largest resident size that a sweep may reach.
constexpr long kMaxPeakKilobytes = 2L * 1024 * 1024;

class DamagedFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = SetMessageHandler([](std::string_view, std::string_view, UINT) { return IDOK; });
        PrLineStrip::InitClass();
    }
    void TearDown() override
    {
        SetMessageHandler(m_previous);
        theState.Reset();
    }
    /// The archive of a model filled by `fill`, the shape it loads as and that of its object part.
    static std::vector<BYTE> ArchiveOf(const Fill& fill, ModelShape* shape = nullptr, ModelShape* objectPart = nullptr)
    {
        Model model;
        fill(model);
        CMemFile memory;
        EXPECT_TRUE(model.Persist(memory, /*storing=*/true, nullptr));
        if (shape) {
            *shape = ShapeOf(model);
        }
        if (objectPart) {
            *objectPart = ObjectPartShapeOf(model);
        }
        return memory.Detach();
    }

    MessageHandler m_previous;
};

/// The offset at which the persistence marker starts.
std::size_t MarkerOffset(const std::vector<BYTE>& file)
{
    const auto* marker = reinterpret_cast<const BYTE*>(PersistManager::kMarker);
    const auto found = std::search(file.begin(), file.end(), marker, marker + PersistManager::kMarkerLength);
    return static_cast<std::size_t>(found - file.begin());
}

TEST_F(DamagedFile, EveryTruncationIsRefusedAndKeepsTheOpenModel)
{
    ModelShape whole;
    ModelShape objectPart;
    const std::vector<BYTE> file = ArchiveOf(AddEveryKind, &whole, &objectPart);
    ASSERT_GT(whole.topSections, 10);
    const std::size_t marker = MarkerOffset(file);
    ASSERT_LT(marker, file.size());

    // Cut just before the marker, the object part is a complete file of the form without a marker,
    // that legacy files have; it loads as such a file, with its own sections only.
    std::vector<BYTE> head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(marker));
    ModelShape legacy;
    {
        Model model;
        ASSERT_TRUE(model.Persist(head.data(), head.size(), /*storing=*/false));
        legacy = ShapeOf(model);
    }
    EXPECT_EQ(legacy.classes, objectPart.classes);
    EXPECT_LT(legacy.topSections, whole.topSections);

    const DamageTally tally = SweepTruncations(file, whole, objectPart);
    EXPECT_EQ(tally.partial, 0) << "first loss at " << (tally.lostAt.empty() ? 0 : tally.lostAt.front());
    EXPECT_EQ(tally.objectPart, 1);
    EXPECT_EQ(tally.refused, static_cast<int>(file.size()) - 1);
    EXPECT_EQ(tally.harmed, 0);
    EXPECT_EQ(tally.slow, 0);
}

TEST_F(DamagedFile, ByteChangesAreRefusedOrLoadTheWholeModel)
{
    ModelShape whole;
    const std::vector<BYTE> file = ArchiveOf(AddEveryKind, &whole);
    const DamageTally tally = SweepByteChanges(file, whole, kChanges, kSeed);
    EXPECT_EQ(tally.partial, 0) << "first loss at " << (tally.lostAt.empty() ? 0 : tally.lostAt.front());
    EXPECT_EQ(tally.harmed, 0);
    EXPECT_EQ(tally.slow, 0);
    EXPECT_GT(tally.refused, 0);
    EXPECT_GT(tally.loadedWhole, 0);
    EXPECT_LT(tally.peakKilobytes, kMaxPeakKilobytes);
}

TEST_F(DamagedFile, AnyChangeInsideTheMarkerIsRefused)
{
    ModelShape whole;
    const std::vector<BYTE> file = ArchiveOf(AddEveryKind, &whole);
    const std::size_t marker = MarkerOffset(file);
    for (std::size_t at = marker; at < marker + PersistManager::kMarkerLength + 1; ++at) {
        for (const BYTE value : {BYTE{0}, BYTE{'P'}, BYTE{0xFF}}) {
            if (file[at] == value) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "byte " << at << " set to " << int(value));
            std::vector<BYTE> changed = file;
            changed[at] = value;
            Model model;
            EXPECT_FALSE(model.Persist(changed.data(), changed.size(), /*storing=*/false));
            theState.Reset();
        }
    }
}

TEST_F(DamagedFile, AHugeProfileCoordinateMeshesWithinTheBandBound)
{
    const std::vector<BYTE> file = ArchiveOf([](Model& model) {
        ComPtr<ISection> torus;
        ASSERT_EQ(Query<IStdShape>(&model)->Torus(3, 1, torus.Put()), status::kOk);
    });
    // The profile's coordinate 3.0, little-endian: its high byte 0x40 becomes 0x41, and 3 becomes
    // 196,608.
    constexpr BYTE kThree[8] = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
    const auto found = std::search(file.begin(), file.end(), std::begin(kThree), std::end(kThree));
    ASSERT_NE(found, file.end());
    std::vector<BYTE> changed = file;
    changed[static_cast<std::size_t>(found - file.begin()) + 7] ^= 1;
    Model model;
    ASSERT_TRUE(model.Persist(changed.data(), changed.size(), /*storing=*/false));
    ASSERT_EQ(model.GetSectCount(false), 1);
    Mesh* mesh = model.GetSection(0)->GetMesh();
    ASSERT_NE(mesh, nullptr);
    // Two profile elements, each a band of at most the bound's quads, two triangles each.
    EXPECT_LE(mesh->GetCount(), 2 * 2 * StackSOR::kMaxBandQuads);
    EXPECT_GT(mesh->GetCount(), 0);
}

TEST_F(DamagedFile, ZerosHoldNoModelAndLeaveTheOpenOneAlone)
{
    Model model;
    AddEveryKind(model);
    const ModelShape before = ShapeOf(model);
    for (const std::size_t size : {std::size_t{16}, std::size_t{1'000'000}}) {
        SCOPED_TRACE(size);
        std::vector<BYTE> zeros(size, 0);
        EXPECT_FALSE(model.Persist(zeros.data(), zeros.size(), /*storing=*/false));
        EXPECT_EQ(ShapeOf(model), before);

        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size));
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(Query<IModelEx>(&model)->LoadFromBuffer(&array, 0), status::kFail);
        EXPECT_EQ(ShapeOf(model), before);
        SafeArrayDestroy(array);
    }
}

} // namespace
} // namespace svgeom::fuzz
