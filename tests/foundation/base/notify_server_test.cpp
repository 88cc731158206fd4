/*
 * Checks a server that passes a notification to the clients whose mask shares a bit with the code
 * sent. Sink plays the client: it counts its calls and can run a callback in the middle of one.
 * The second test uses that callback to change the client list while the server is still walking
 * it.
 */
#include "svgeom/foundation/base/notify.h"
#include "svgeom/foundation/base/notify_server.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace svgeom {
namespace {

// Single bits, so they can be joined into one mask: 2 | 4 is 6 and meets either code.
constexpr DWORD kStructure = 2;
constexpr DWORD kFiles = 4;

/// A sink that counts its calls and can act on the server while it is being called.
class Sink : public INotify
{
public:
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The sinks live on the stack, so the count is a fixed number and Release destroys nothing.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT Notify(MMC* info) override
    {
        ++m_calls;
        m_lastInfo = info;
        // An empty std::function throws when called, and most sinks have no callback.
        if (m_onNotify) {
            m_onNotify();
        }
        return status::kOk;
    }

    int m_calls = 0;
    MMC* m_lastInfo = nullptr;
    std::function<void()> m_onNotify;
};

TEST(NotifyServer, CallsTheClientsWhoseMaskMeetsTheCode)
{
    NotifyServer server;
    Sink structure, files, both;
    server.AddClient(&structure, kStructure);
    server.AddClient(&files, kFiles);
    server.AddClient(&both, kStructure | kFiles);
    server.AddClient(nullptr, kStructure);
    ASSERT_EQ(server.GetCount(), 3);

    int record = 0;
    server.Notify(&record, kStructure);
    EXPECT_EQ(structure.m_calls, 1);
    EXPECT_EQ(files.m_calls, 0);
    EXPECT_EQ(both.m_calls, 1);
    // The server hands the pointer on as it is; only the address is compared, and the record is
    // not read.
    EXPECT_EQ(static_cast<void*>(both.m_lastInfo), &record);

    server.AddClient(&structure, kFiles); // a second registration changes the mask
    EXPECT_EQ(server.GetCount(), 3);
    server.Notify(nullptr, kFiles);
    EXPECT_EQ(structure.m_calls, 2);
    EXPECT_EQ(files.m_calls, 1);

    // What is sent while the server is disabled is dropped, not kept for later: the count is still
    // 1 after it is enabled again.
    server.Enable(false);
    server.Notify(nullptr, kFiles);
    EXPECT_EQ(files.m_calls, 1);
    server.Enable(true);
    server.DetachClient(&files);
    server.Notify(nullptr, kFiles);
    EXPECT_EQ(files.m_calls, 1);
    EXPECT_FALSE(server.IsClient(&files));
}

TEST(NotifyServer, SurvivesClientsThatChangeTheListDuringANotification)
{
    NotifyServer server;
    Sink first, second, third, late;
    server.AddClient(&first, kStructure);
    server.AddClient(&second, kStructure);
    server.AddClient(&third, kStructure);
    // The first detaches itself and the third, and registers a newcomer.
    first.m_onNotify = [&] {
        // The sink leaves the list while its own Notify is still running, so the walk must not
        // depend on the current entry staying in place.
        server.DetachClient(&first);
        server.DetachClient(&third);
        server.AddClient(&late, kStructure);
    };
    second.m_onNotify = [&] { server.DetachClient(&second); };

    server.Notify(nullptr, kStructure);
    EXPECT_EQ(first.m_calls, 1);
    EXPECT_EQ(second.m_calls, 1);
    EXPECT_EQ(third.m_calls, 0); // detached before its turn
    EXPECT_EQ(late.m_calls, 0);  // registered during the walk
    // The three original clients have all detached themselves or been detached, which leaves the
    // newcomer.
    EXPECT_EQ(server.GetCount(), 1);

    server.Notify(nullptr, kStructure);
    EXPECT_EQ(late.m_calls, 1);
    EXPECT_EQ(first.m_calls, 1);
}

} // namespace
} // namespace svgeom
