// The keys of the debug channel: each stands for a section of the stream's model for as long as
// that section is listed there, whichever way it leaves.

#include "debug_channel_fixture.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace svgeom::test {
namespace {

namespace fs = std::filesystem;

// The caller owns the reference from creation and must release it, whatever the stream does with
// the section.
PointArraySection* NewPoints(const char* name)
{
    auto* section = new PointArraySection();
    section->AddPoint(0, 0, 0);
    section->AddPoint(1, 0, 0);
    section->SetName(name);
    return section;
}

using DebugKeys = DebugChannelTest;

/// The stream's model as the debug object hands it out.
ComPtr<IModel2> StreamModel2(StateGeomDbg& dbg)
{
    // The interface pointer releases its reference on return; the one handed out keeps its own.
    ComPtr<IModel> model;
    EXPECT_EQ(dbg.QueryInterface(IModel::kIid, model.PutVoid()), status::kOk);
    return Query<IModel2>(model.Get());
}

TEST_F(DebugKeys, EveryWayOutOfTheStreamModelTakesTheKeysAlong)
{
    struct Way
    {
        const char* name;
        std::function<void(StateGeomDbg&, Section*)> remove;
    };
    // The ways that empty the whole model ignore the dumped section; the others take out just that
    // one. Both must end with the same state of model and keys.
    const Way kWays[] = {
        {"IModel2::RemoveAll", [](StateGeomDbg& dbg, Section*) { StreamModel2(dbg)->RemoveAll(); }},
        {"IModel2::Remove",
         [](StateGeomDbg& dbg, Section* dumped) {
             ComPtr<ISectionStd> section = Query<ISectionStd>(dumped);
             StreamModel2(dbg)->Remove(section.Get());
         }},
        {"EndLoad",
         [](StateGeomDbg& dbg, Section*) {
             // The main model lives only in this lambda, so it is detached before it goes out of
             // scope and the channel keeps no pointer to it.
             Model main;
             dbg.AttachModel(&main);
             dbg.EndLoad();
             dbg.AttachModel(nullptr);
         }},
        {"Model::RemoveSections",
         [](StateGeomDbg& dbg, Section*) { dbg.GetCurStream()->GetModel()->RemoveSections(); }},
        {"Model::DeleteSection",
         [](StateGeomDbg& dbg, Section* dumped) {
             dbg.GetCurStream()->GetModel()->DeleteSection(dumped, false, true, false);
         }},
    };
    // The stream has to exist before its model can be fetched; the pointer is then used through
    // all the rounds below.
    m_dbg.Init();
    Model* stream = m_dbg.GetCurStream()->GetModel();
    PointArraySection* source = NewPoints("source");
    // A section that is its own key is dumped as a copy; any other key stands for the section.
    for (const DumpKey key : {reinterpret_cast<DumpKey>(source), DumpKey{42}}) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(std::string(way.name) + (key == 42 ? ", key 42" : ", the section as key"));
            m_dbg.Dump(key, source, /*dumpNow=*/false, /*transient=*/false);
            Section* dumped = m_dbg.GetDumpSection(key);
            ASSERT_NE(dumped, nullptr);
            way.remove(m_dbg, dumped);
            EXPECT_EQ(stream->GetSectCount(false), 0);
            EXPECT_EQ(m_dbg.GetDumpSection(key), nullptr);
            // A failed lookup alone could hide an entry that is still stored, so the number of
            // keys is checked as well.
            EXPECT_EQ(m_dbg.GetCurStream()->GetKeyCount(), 0U);

            // Dumping again under the same key must add exactly one section and one key. A stale
            // entry left by the removal would show here, for instance as a key that names a
            // section no longer listed.
            m_dbg.Dump(key, source, /*dumpNow=*/false, /*transient=*/false);
            EXPECT_EQ(stream->GetSectCount(false), 1);
            EXPECT_EQ(m_dbg.GetCurStream()->GetKeyCount(), 1U);
            EXPECT_EQ(m_dbg.GetDumpSection(key), stream->GetSection(0));
            m_dbg.BeginSession();
            EXPECT_EQ(m_dbg.GetCurStream()->GetKeyCount(), 0U);
        }
    }
    // This reference kept the source alive through every removal above, also in the rounds with
    // key 42, where the source itself was listed in the stream.
    source->Release();
}

TEST_F(DebugKeys, ASectionListedForOneKeyIsNotTakenOverByAnother)
{
    m_dbg.Init();
    Model* stream = m_dbg.GetCurStream()->GetModel();
    PointArraySection* first = NewPoints("first");
    PointArraySection* second = NewPoints("second");
    m_dbg.Dump(1, first, /*dumpNow=*/false, /*transient=*/false);
    m_dbg.Dump(2, second, /*dumpNow=*/false, /*transient=*/false);
    // Counted while the test and the stream both hold the section, so the dump that follows must
    // bring the count back to this value.
    const ULONG held = first->GetRefCount();
    // The first section is already listed under key 1, so this dump changes nothing: key 2 goes on
    // naming the second section, and neither is listed twice.
    m_dbg.Dump(2, first, /*dumpNow=*/false, /*transient=*/false);
    EXPECT_EQ(stream->GetSectCount(false), 2);
    EXPECT_EQ(m_dbg.GetDumpSection(1), first);
    EXPECT_EQ(m_dbg.GetDumpSection(2), second);
    EXPECT_EQ(first->GetRefCount(), held) << "no reference is left behind";
    first->Release();
    second->Release();
}

TEST_F(DebugKeys, TheDebugFoldersAndDumpsAreForTheUserAlone)
{
    // With mask 022, new folders and files would normally be readable by others, so the strict
    // modes checked below must come from the channel itself. The old mask is restored before the
    // first ASSERT, which could otherwise leave the test early with the mask still changed.
    const mode_t mask = ::umask(022);
    PointArraySection* section = NewPoints("p");
    m_dbg.Dump(section, /*dumpNow=*/true);
    ::umask(mask);
    const fs::path file = DumpPath();
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Climbs from the stream's folder towards the root and stops at the folder named in the
    // condition, which is not checked itself. The dump path must contain that name for the loop to
    // end.
    for (fs::path folder = file.parent_path(); folder.filename() != "Tarnwick"; folder = folder.parent_path()) {
        SCOPED_TRACE(folder.string());
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    section->Release();
}

} // namespace
} // namespace svgeom::test
