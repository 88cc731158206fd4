/*
 * Drives the global debug channel through its streams and dumps and checks the names, keys,
 * sections and files that result. A dump puts a section under a key into the model of the current
 * stream; when asked to write at once, it also saves that model to a file, which the tests load
 * back to compare. Because the channel is shared by all tests, a test that attaches another stream
 * first adds its name to the fixture's list, so that it is closed afterwards. Sections made by a
 * test are released by it, unless they were handed to a model.
 */
#include "debug_channel_fixture.h"

#include "svgeom/foundation/geo2d/an_geo_state.h"
#include "svgeom/foundation/platform/named_event.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <regex>

namespace svgeom::test {
namespace {

/// A section of `n` points along x, named `name`, owned by the caller.
PointArraySection* NewPoints(const char* name, int n)
{
    // The points lie at x = 0 to n - 1. Tests pass different counts so that a section can be told
    // from another by its size after loading.
    auto* section = new PointArraySection();
    for (int i = 0; i < n; ++i) {
        section->AddPoint(i, 0, 0);
    }
    section->SetName(name);
    return section;
}

// Counts the direct entries of the folder, without descending. The folder must exist, as the
// iterator throws otherwise.
int CountFiles(const std::string& folder)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

using DebugStreams = DebugChannelTest;

TEST_F(DebugStreams, TheDefaultStreamLivesInTheUsersDebugFolderUnderAUniqueModelName)
{
    EXPECT_EQ(m_dbg.GetCurStreamName(), "Dump");
    const std::string folder = m_dbg.GetCurrentStreamFolder();
    EXPECT_EQ(folder, m_scratch / "data/Tarnwick/Models/Debug/Dump/");
    const CString name = m_dbg.GetCurStream()->GetModel()->GetName();
    // The whole name has to match, so at least one character must follow the fixed prefix.
    EXPECT_TRUE(std::regex_match(name, std::regex("SV3.+"))) << name;
    EXPECT_EQ(DumpPath(), folder + name + ".glm");
    EXPECT_EQ(m_dbg.GetDebuggerMutexName(), "SVMutexDbgWorking_Dump");
    EXPECT_EQ(StateGeomDbg::GetDumpEventName(name), name + "_DbgDump");

    // Attaching a known stream again makes it current without a new file.
    m_streams.push_back("Second");
    m_dbg.AttachStream("Second");
    EXPECT_EQ(m_dbg.GetCurStreamName(), "Second");
    m_dbg.AttachStream("Dump");
    // The folder already has one entry although nothing was dumped. A second one would mean that
    // attaching the stream again had made a new model name.
    EXPECT_EQ(CountFiles(folder), 1);
    EXPECT_EQ(m_dbg.GetCurStream()->GetModel()->GetName(), name);
    // Stream names are compared with regard to case, and -1 means not found.
    EXPECT_EQ(m_dbg.FindStream("dump"), -1);

    m_dbg.CloseStream("Dump");
    // The closed stream was the current one, so the channel no longer counts as initialised.
    EXPECT_FALSE(m_dbg.IsInitOK());
    EXPECT_EQ(m_dbg.FindStream("Dump"), -1);
}

TEST_F(DebugStreams, StreamAndModelNamesStayInsideTheDebugFolder)
{
    const std::string models = m_scratch / "data/Tarnwick/Models/Debug/";
    // Separators become underscores, so ../../x turns into the single folder name .._.._x. The
    // name .. has no separator and would still lead upwards, so it is replaced as a whole by one
    // underscore.
    m_streams.push_back("../../x");
    m_dbg.AttachStream("../../x");
    EXPECT_EQ(m_dbg.GetCurrentStreamFolder(), models + ".._.._x/");
    EXPECT_EQ(m_dbg.GetDebugStreamPath("../../victim"), models + ".._.._x/.._.._victim.glm");
    m_streams.push_back("..");
    m_dbg.AttachStream("..");
    EXPECT_EQ(m_dbg.GetCurrentStreamFolder(), models + "_/");

    // A model named from its file writes only inside the stream folder.
    m_dbg.AttachStream("Dump");
    Model* model = m_dbg.GetCurStream()->GetModel();
    // The file path is formed from the model's name when the dump is written, so a name changed
    // after the stream was opened must be cleaned as well.
    model->SetName("../../escaped");
    PointArraySection* section = NewPoints("p", 2);
    m_dbg.Dump(section, /*dumpNow=*/true);
    section->Release();
    // This is where the raw name would have led: two levels up from Debug/Dump is Models.
    EXPECT_FALSE(std::filesystem::exists(m_scratch / "data/Tarnwick/Models/escaped.glm"));
    EXPECT_TRUE(std::filesystem::exists(m_dbg.GetCurrentStreamFolder() + ".._.._escaped.glm"));
}

using DebugDumps = DebugChannelTest;

TEST_F(DebugDumps, AKeyStandsForOneSectionAndASectionOfAnotherModelIsCopied)
{
    const DumpKey key = 17;
    PointArraySection* first = NewPoints("first", 2);
    PointArraySection* second = NewPoints("second", 3);
    m_dbg.Dump(key, first, /*dumpNow=*/false, /*transient=*/false);
    // The same key again replaces the section instead of adding one, so the stream holds only the
    // second.
    m_dbg.Dump(key, second, /*dumpNow=*/false, /*transient=*/false);
    Model* stream = m_dbg.GetCurStream()->GetModel();
    ASSERT_EQ(stream->GetSectCount(false), 1);
    EXPECT_EQ(stream->GetSection(0), second);
    EXPECT_EQ(m_dbg.GetDumpSection(key), second);
    // Dumping gives the section a nonzero hash; the copy made below must get a different one.
    const DWORD serial = second->GetHash();
    EXPECT_NE(serial, 0U);

    Model other;
    PointArraySection* foreign = NewPoints("foreign", 4);
    // Being listed in another model is what makes the next dump copy the section instead of
    // listing it in the stream.
    other.AddSection(foreign, -1);
    m_dbg.Dump(foreign, /*dumpNow=*/true);
    ASSERT_EQ(stream->GetSectCount(false), 2);
    Section* copy = stream->GetSection(1);
    EXPECT_NE(copy, foreign);
    EXPECT_TRUE(std::regex_match(copy->GetNameString(), std::regex("foreign Section 0x[0-9a-f]{8}")))
        << copy->GetNameString();
    EXPECT_NE(copy->GetHash(), serial);

    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    // The file keeps the order of the dumps, and the copy keeps its extended name.
    ASSERT_EQ(Names(*loaded), (std::vector<std::string>{"second", copy->GetNameString()}));
    EXPECT_EQ(static_cast<PointArraySection*>(loaded->GetSection(0))->GetPointCount(), 3);
    EXPECT_EQ(static_cast<PointArraySection*>(loaded->GetSection(1))->GetPointCount(), 4);
    // The foreign section is not released here because it was handed to the other model.
    first->Release();
    second->Release();
}

TEST_F(DebugDumps, TransientDumpsDoNotTakeOverAKeptKeyAndGoAtTheNextBeginDump)
{
    const DumpKey key = 5;
    PointArraySection* kept = NewPoints("kept", 2);
    PointArraySection* passing = NewPoints("passing", 2);
    m_dbg.Dump(key, kept, /*dumpNow=*/false, /*transient=*/false);
    // The key is held by a lasting dump at this point, which is the case where a transient one may
    // not claim it.
    m_dbg.Dump(key, passing, /*dumpNow=*/false, /*transient=*/true);
    Model* stream = m_dbg.GetCurStream()->GetModel();
    // The kept section is replaced, but the key no longer stands for anything in the stream.
    EXPECT_EQ(Names(*stream), std::vector<std::string>{"passing"});
    EXPECT_EQ(m_dbg.GetDumpSection(key), nullptr);

    PointArraySection* again = NewPoints("again", 2);
    m_dbg.Dump(key, again, /*dumpNow=*/false, /*transient=*/true);
    // The key is free by now, so a transient dump can hold it, though only until the next
    // BeginDump.
    EXPECT_EQ(m_dbg.GetDumpSection(key), again);
    m_dbg.BeginDump();
    // Both transient sections are gone, the one without a key as well as the one that held it.
    EXPECT_EQ(stream->GetSectCount(false), 0);
    EXPECT_EQ(m_dbg.GetDumpSection(key), nullptr);
    EXPECT_EQ(m_dbg.GetCurStream()->GetKeyCount(), 0U);
    for (PointArraySection* s : {kept, passing, again}) {
        s->Release();
    }
}

TEST_F(DebugDumps, KeysBelongToTheirStreamAndLeaveWithTheirSections)
{
    const DumpKey key = 9;
    PointArraySection* dumped = NewPoints("in Dump", 2);
    m_dbg.Dump(key, dumped, /*dumpNow=*/false, /*transient=*/false);
    // The stream has its own reference, so the section is still listed when the test comes back to
    // this stream.
    dumped->Release();

    m_streams.push_back("Second");
    m_dbg.AttachStream("Second");
    EXPECT_EQ(m_dbg.GetDumpSection(key), nullptr);
    PointArraySection* other = NewPoints("in Second", 2);
    // The same key in another stream names another section and leaves the one in Dump untouched.
    m_dbg.Dump(key, other, /*dumpNow=*/false, /*transient=*/false);
    other->Release();
    EXPECT_EQ(Names(*m_dbg.GetCurStream()->GetModel()), std::vector<std::string>{"in Second"});

    m_dbg.AttachStream("Dump");
    EXPECT_EQ(Names(*m_dbg.GetCurStream()->GetModel()), std::vector<std::string>{"in Dump"});
    // Removal acts on the current stream, so the right one has to be attached first.
    m_dbg.Remove(key, /*dumpNow=*/false);
    EXPECT_EQ(m_dbg.GetCurStream()->GetModel()->GetSectCount(false), 0);
    EXPECT_EQ(m_dbg.GetDumpSection(key), nullptr);

    PointArraySection* later = NewPoints("later", 2);
    m_dbg.Dump(key, later, /*dumpNow=*/false, /*transient=*/false);
    later->Release();
    m_dbg.BeginSession();
    EXPECT_EQ(m_dbg.GetDumpSection(key), nullptr);
}

TEST_F(DebugDumps, WithoutAViewerDumpsAreWrittenAndOnlyTheFirstWaits)
{
    // The configured program does not exist, so no viewer can answer, and the first dump ends
    // through the fixture's short waits.
    ConfigureViewer((m_scratch / "no-such-viewer"));
    m_dbg.Init();
    Model* stream = m_dbg.GetCurStream()->GetModel();
    // Both events are opened before the dump, so its signals can be polled afterwards. Wait(0)
    // returns at once, and a successful wait uses up the signal, which is why the client start
    // event can be tested again below.
    NamedEvent dumped(StateGeomDbg::GetDumpEventName(stream->GetName()));
    NamedEvent clientStart(kClientStartEventName);
    PointArraySection* section = NewPoints("p", 3);
    m_dbg.Dump(1, section, /*dumpNow=*/true, /*transient=*/false);
    EXPECT_TRUE(clientStart.Wait(0));
    EXPECT_FALSE(dumped.Wait(0)) << "a dump that no viewer took up is not announced";
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Names(*loaded), std::vector<std::string>{"p"});

    // This dump comes after the first wait has run out. It is written without waiting for a viewer
    // and is announced.
    m_dbg.Dump();
    EXPECT_FALSE(clientStart.Wait(0)) << "the client starts once per stream";
    EXPECT_TRUE(dumped.Wait(0));
    section->Release();
}

TEST_F(DebugDumps, ALockedChannelWritesNothing)
{
    m_dbg.Init();
    m_dbg.SetDumpLocked(true);
    // The lock is one state seen from both objects, so setting it on the channel also shows in the
    // 2D geometry state.
    EXPECT_TRUE(theStateAnGeo.IsDumpLocked());
    PointArraySection* section = NewPoints("p", 3);
    m_dbg.Dump(section, /*dumpNow=*/true);
    EXPECT_FALSE(std::filesystem::exists(DumpPath()));
    m_dbg.SetDumpLocked(false);
    EXPECT_FALSE(theStateAnGeo.IsDumpLocked());
    // Once unlocked, a plain dump writes the file, which shows that the lock alone held it back.
    m_dbg.Dump();
    EXPECT_TRUE(std::filesystem::exists(DumpPath()));
    section->Release();
}

TEST_F(DebugDumps, ADumpedModelIsCopiedSectionBySection)
{
    Model source;
    source.AddSection(NewPoints("a", 2), -1);
    source.AddSection(NewPoints("b", 3), -1);
    // The model writes through the global channel into its current stream, so LoadDump finds the
    // result without a stream being named.
    source.DumpDbg(/*a=*/true, /*b=*/false);
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(false), 2);
    // Only the start of the name is compared, because the digits that follow differ from copy to
    // copy.
    EXPECT_TRUE(loaded->GetSection(0)->GetNameString().starts_with("a Section 0x"));
    EXPECT_TRUE(loaded->GetSection(1)->GetNameString().starts_with("b Section 0x"));
    // The stream received copies, so the original still belongs to its own model.
    EXPECT_EQ(source.GetSection(0)->GetModel(), &source);
}

} // namespace
} // namespace svgeom::test
