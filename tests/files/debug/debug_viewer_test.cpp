// The channel and a viewer in a second process: the stand-in viewer is started through the
// configured path, answers on the named events, takes the persist mutex and loads the dump.

#include "debug_channel_fixture.h"

#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

namespace svgeom::test {
namespace {

/// How long a test waits for the viewer's report before it gives up.
constexpr auto kReportPatience = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(20);

class DebugViewer : public DebugChannelTest
{
protected:
    DebugViewer()
    {
        ConfigureViewer(SVGEOM_DEBUG_VIEWER);
        DumpTimeouts timeouts = ShortTimeouts();
        timeouts.launchMs = 30000;
        m_dbg.SetTimeouts(timeouts);
    }

    /// The viewer's report once it is complete; empty when none came in time.
    std::string AwaitReport()
    {
        const auto deadline = std::chrono::steady_clock::now() + kReportPatience;
        while (!std::filesystem::exists(m_report) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kPoll);
        }
        std::ostringstream text;
        text << std::ifstream(m_report).rdbuf();
        return text.str();
    }

    std::string m_report = m_scratch / "viewer-report";
    testing::ScopedVariable m_reportVariable{"SVGEOM_TEST_VIEWER_REPORT", m_report};
};

PointArraySection* NewPoints(const char* name)
{
    auto* section = new PointArraySection();
    section->AddPoint(0, 0, 0);
    section->AddPoint(1, 2, 3);
    section->SetName(name);
    return section;
}

TEST_F(DebugViewer, IsStartedAtTheFirstDumpAndLoadsIt)
{
    testing::ScopedVariable mode("SVGEOM_TEST_VIEWER_MODE", "load");
    PointArraySection* section = NewPoints("shown");
    m_dbg.Dump(42, section, /*dumpNow=*/true, /*transient=*/false);
    section->Release();
    EXPECT_EQ(AwaitReport(), "shown\n");
}

TEST_F(DebugViewer, KilledWhileHoldingThePersistMutexBlocksNobody)
{
    testing::ScopedVariable mode("SVGEOM_TEST_VIEWER_MODE", "hold");
    m_dbg.LaunchDebugger();
    const std::string report = AwaitReport();
    ASSERT_TRUE(report.starts_with("holding ")) << report;
    const pid_t viewer = std::stoi(report.substr(std::string("holding ").size()));

    m_dbg.Init();
    DumpTimeouts blocked = ShortTimeouts();
    blocked.persistMs = 100;
    m_dbg.SetTimeouts(blocked);
    PointArraySection* section = NewPoints("after the viewer");
    m_dbg.Dump(section, /*dumpNow=*/true);
    EXPECT_FALSE(std::filesystem::exists(DumpPath())) << "no dump is written while the viewer holds the mutex";

    ASSERT_EQ(::kill(viewer, SIGKILL), 0);
    // The dump below must not start another viewer.
    ConfigureViewer(m_scratch / "no-viewer");
    NamedMutex persist(kPersistMutexName);
    ASSERT_TRUE(persist.Lock(30000));
    persist.Unlock();
    m_dbg.SetTimeouts(ShortTimeouts());
    m_dbg.Dump();
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Names(*loaded).size(), 1U);
    section->Release();
}

} // namespace
} // namespace svgeom::test
