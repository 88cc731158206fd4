// A stand-in for the external scene viewer, started by the debug channel under test. It answers as
// the viewer does: opens the dump events of the stream's dump files, tells the sender that it is
// ready, waits for a dump and loads it into its own model. The test reads what it loaded from the
// report file. In the holding mode it takes the persist mutex and keeps it until it is killed.
//
// Environment: SVGEOM_TEST_VIEWER_REPORT names the report file; SVGEOM_TEST_VIEWER_MODE "hold"
// selects the holding mode.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/files/paths/paths.h"
#include "svgeom/foundation/platform/named_event.h"
#include "svgeom/foundation/platform/named_mutex.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace svgeom;

constexpr DWORD kDumpWaitMs = 30000;
constexpr BYTE kClientId = 1;
constexpr auto kHoldTime = std::chrono::seconds(60);
constexpr int kBadStart = 2;
constexpr int kNoDump = 3;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

void Report(const std::string& text)
{
    const std::string path = Variable("SVGEOM_TEST_VIEWER_REPORT");
    const std::string work = path + ".part";
    std::ofstream(work) << text;
    // The report appears whole; a test that is gone no longer reads it.
    std::error_code ignored;
    std::filesystem::rename(work, path, ignored);
}

int Hold()
{
    NamedMutex persist(kPersistMutexName);
    if (!persist.Lock(kDumpWaitMs)) {
        return kNoDump;
    }
    Report("holding " + std::to_string(::getpid()) + "\n");
    std::this_thread::sleep_for(kHoldTime);
    return 0;
}

int LoadOneDump()
{
    StateGeomDbg& dbg = theState.GetDbg();
    dbg.m_bViewerSide = 1;
    Model shown;
    dbg.AttachModel(&shown);
    dbg.Init();
    std::vector<std::string> dumps;
    std::vector<std::unique_ptr<NamedEvent>> events;
    for (const auto& entry : std::filesystem::directory_iterator(dbg.GetCurrentStreamFolder())) {
        if (entry.path().extension() == ".glm") {
            dumps.push_back(entry.path().string());
            events.push_back(
                std::make_unique<NamedEvent>(StateGeomDbg::GetDumpEventName(twGetFileTitle(entry.path().string()))));
        }
    }
    NamedEvent(kServerReadyEventName).Set();
    std::string text;
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        if (!events[i]->Wait(kDumpWaitMs)) {
            continue;
        }
        dbg.BeginLoad(dumps[i], kClientId, nullptr);
        dbg.EndLoad();
        for (int k = 0; k < shown.GetSectCount(/*withChildren=*/false); ++k) {
            text += shown.GetSection(k)->GetNameString() + "\n";
        }
    }
    dbg.AttachModel(nullptr);
    Report(text.empty() ? "nothing\n" : text);
    return text.empty() ? kNoDump : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The channel starts the viewer by its file name with "/Dbg".
    if (argc != 2 || std::strcmp(argv[1], kViewerStartArgument) != 0) {
        return kBadStart;
    }
    return Variable("SVGEOM_TEST_VIEWER_MODE") == "hold" ? Hold() : LoadOneDump();
}
