// A failed open waits briefly for the folder to change and tries once more.

#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/folder_watch.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace svgeom {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A fresh folder of the test's own, removed afterwards; messages are kept instead of shown.
class FolderWatch : public testing::Test
{
protected:
    // The handler set here captures `this`, so it may be called only while the fixture lives;
    // `TearDown` puts the previous one back.
    void SetUp() override
    {
        // The test's name keeps the tests of one run apart. A later run can arrive at the same
        // name, which is why the folder is emptied before it is created.
        m_folder = fs::temp_directory_path() /
                   ("svgeom-watch-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_previous = SetMessageHandler([this](std::string_view text, std::string_view, UINT) {
            m_messages.emplace_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageHandler(m_previous);
        fs::remove_all(m_folder);
        theState.Reset();
    }

    /// Puts `name` with `bytes` in the folder after `delay`, from another thread: written beside the
    /// folder and moved in whole, so that no reader sees it half written.
    std::thread WriteLater(const std::string& name, std::chrono::milliseconds delay, const std::string& bytes = "x")
    {
        // The name, delay and bytes are copied, but `m_folder` is reached through `this`. The
        // caller must therefore join the thread before the test ends.
        return std::thread([this, name, delay, bytes] {
            // The staged file is a sibling of the folder, so writing it changes nothing inside the
            // watched folder, and the rename stays within one parent folder.
            const fs::path staged = m_folder.string() + "-" + name;
            // The temporary stream closes at the end of this statement, so all the bytes are
            // written before the wait and the rename.
            std::ofstream(staged, std::ios::binary) << bytes;
            std::this_thread::sleep_for(delay);
            fs::rename(staged, m_folder / name);
        });
    }

    fs::path m_folder;
    std::vector<std::string> m_messages;
    MessageHandler m_previous;
};

TEST_F(FolderWatch, AWriteInTheFolderEndsTheWait)
{
    std::thread writer = WriteLater("touched", 30ms);
    // This is an EXPECT because an ASSERT would return before the join, and destroying a thread
    // that can still be joined ends the program.
    EXPECT_TRUE(twWaitForFolderChange(m_folder.string(), 5000));
    writer.join();
}

TEST_F(FolderWatch, AQuietOrUnwatchableFolderIsNoChange)
{
    EXPECT_FALSE(twWaitForFolderChange(m_folder.string(), 20));
    EXPECT_FALSE(twWaitForFolderChange((m_folder / "absent").string(), 20));
    EXPECT_FALSE(twWaitForFolderChange("", 20));
}

TEST_F(FolderWatch, AModelThatAppearsDuringTheWaitIsLoaded)
{
    PrLineStrip::InitClass();
    const fs::path saved = m_folder / "saved.bin";
    {
        Model source;
        // Declared after `source`, so the section's reference is released before the model is
        // destroyed.
        ComPtr<ISection> made;
        ASSERT_EQ(Query<IStdShape>(&source)->Sphere(2, made.Put()), status::kOk);
        ASSERT_TRUE(source.Persist(saved.string(), true, nullptr));
    }
    std::ifstream in(saved, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());

    std::thread writer = WriteLater("late.bin", 50ms, bytes);
    Model loaded;
    // The result is kept and checked after the join, so a failed load cannot leave the thread
    // running.
    const bool ok = loaded.Persist((m_folder / "late.bin").string(), false, nullptr);
    writer.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(loaded.GetSectCount(false), 1);
    // A first attempt that failed must leave no message once the second succeeds.
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(FolderWatch, AModelStillMissingAfterTheWaitIsReported)
{
    Model loaded;
    EXPECT_FALSE(loaded.Persist((m_folder / "never.bin").string(), false, nullptr));
    // Both attempts fail, yet the user is told just once.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("The file does not exist"), std::string::npos);
}

} // namespace
} // namespace svgeom
