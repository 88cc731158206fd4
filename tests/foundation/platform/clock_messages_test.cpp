/*
 * Checks the process-wide services for stamps, ticks, message boxes and debug output. Stamps are
 * drawn by several threads at once and must be unique and rising, while ticks may repeat but not
 * fall. The output tests install a handler, look at what reaches it, and then remove it to get the
 * default behaviour back. Handlers are global state, so one left behind would change the tests
 * that run later.
 */
#include "svgeom/foundation/platform/clock.h"
#include "svgeom/foundation/platform/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace svgeom {
namespace {

TEST(ModificationStamp, NoTwoStampsTieAcrossThreads)
{
    constexpr int kThreads = 4;
    constexpr int kStampsEach = 20000;
    // One list for each thread, so no lock is needed. The outer vector has its full size before
    // the threads start and must not grow while they hold references into it.
    std::vector<std::vector<UINT64>> stamps(kThreads);
    std::vector<std::thread> threads;
    for (auto& own : stamps) {
        threads.emplace_back([&own] {
            for (int i = 0; i < kStampsEach; ++i) {
                own.push_back(NextModificationStamp());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::vector<UINT64> all;
    for (const auto& own : stamps) {
        // is_sorted accepts equal neighbours and adjacent_find rules them out; together they prove
        // that a thread sees strictly rising stamps.
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end()));
        EXPECT_EQ(std::adjacent_find(own.begin(), own.end()), own.end());
        all.insert(all.end(), own.begin(), own.end());
    }
    // Sorting the 80,000 stamps brings equal ones from different threads next to each other.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_GT(NextModificationStamp(), all.back());
    EXPECT_GT(all.front(), 0u);
}

TEST(TickCount, NeverGoesBack)
{
    UINT64 last = GetTickCount();
    for (int i = 0; i < 1000; ++i) {
        const UINT64 now = GetTickCount();
        // Equal values are fine, as many calls can fall within one tick.
        ASSERT_GE(now, last);
        last = now;
    }
    const UINT64 before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // sleep_for waits at least the given time, so the difference has a lower bound but no upper
    // one.
    EXPECT_GE(GetTickCount() - before, 20u);
}

TEST(Messages, GoToStandardErrorUntilTheHostTakesThem)
{
    ::testing::internal::CaptureStderr();
    // Without a handler the text goes out behind the caption and a line end is added; the answer
    // is IDOK.
    EXPECT_EQ(AfxMessageBox("Could not open\n/tmp/x.glm"), IDOK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "svgeom: Could not open\n/tmp/x.glm\n");

    std::vector<std::string> shown;
    const MessageHandler before =
        SetMessageHandler([&shown](std::string_view text, std::string_view caption, UINT style) {
            shown.push_back(std::string(caption) + "|" + std::string(text) + "|" + std::to_string(style));
            return static_cast<int>(IDNO);
        });
    // The call returns the handler that was set before, which is empty here.
    EXPECT_FALSE(before);
    EXPECT_EQ(MessageBox("Replace?", "Model", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Wrong configuration"), IDNO);
    // The 4 is MB_YESNO. AfxMessageBox reaches the same handler with its fixed caption and style
    // 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"Model|Replace?|4", "svgeom|Wrong configuration|0"}));

    // Returns the handler being removed, hence true. It refers to a local vector and must not
    // outlive this test.
    EXPECT_TRUE(SetMessageHandler(nullptr));
    ::testing::internal::CaptureStderr();
    MessageBox("back", "Default");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Default: back\n");
}

TEST(DebugOutput, GoesNowhereUntilTheHostTakesIt)
{
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    OutputDebugStringA("Vertex 0x00000001\n");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    std::string received;
    SetDebugOutputHandler([&received](std::string_view text) { received += text; });
    // Pieces arrive as they were sent, without an added line end, and so join into one line.
    OutputDebugStringA("Model: ");
    OutputDebugStringA("Section Count: 0\n");
    EXPECT_TRUE(SetDebugOutputHandler(nullptr));
    OutputDebugStringA("dropped");
    EXPECT_EQ(received, "Model: Section Count: 0\n");
}

} // namespace
} // namespace svgeom
