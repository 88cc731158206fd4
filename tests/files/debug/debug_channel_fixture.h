#pragma once
/// The global debug channel in a scratch user: its own data, configuration and named-object
/// folders, short waits, and the channel's streams and drawing state undone afterwards.

#include "foundation/platform/scratch_environment.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace svgeom::test {

/// Waits short enough for tests; a dump that must not wait for a viewer still ends.
inline DumpTimeouts ShortTimeouts()
{
    DumpTimeouts timeouts;
    timeouts.workingMs = 2000;
    timeouts.persistMs = 2000;
    timeouts.readyMs = 50;
    timeouts.launchMs = 50;
    return timeouts;
}

struct ModelRelease
{
    void operator()(Model* model) const { model->Release(); }
};
using ModelPtr = std::unique_ptr<Model, ModelRelease>;

class DebugChannelTest : public ::testing::Test
{
protected:
    DebugChannelTest()
    {
        std::filesystem::create_directories(m_scratch / "run");
        std::filesystem::permissions(m_scratch / "run", std::filesystem::perms::owner_all);
        m_dbg.SetTimeouts(ShortTimeouts());
    }
    ~DebugChannelTest() override
    {
        for (const std::string& name : m_streams) {
            m_dbg.CloseStream(name.c_str());
        }
        m_dbg.SetTimeouts(DumpTimeouts());
        m_dbg.SetDumpLocked(false);
        m_dbg.AttachModel(nullptr);
        m_dbg.m_bViewerSide = 0;
        DumpState& state = m_dbg.GetDumpState();
        state.Reset();
        state.ClearPending();
        state.m_vertices.clear();
        state.m_matrix.Reset();
        state.m_color = GLColor();
    }

    /// Names `program` as the viewer in the user's settings.
    void ConfigureViewer(const std::string& program)
    {
        std::filesystem::create_directories(m_scratch / "config/svgeom");
        std::ofstream(m_scratch / "config/svgeom/registry.ini")
            << "[SOFTWARE\\Tarnwick\\TWViewer\\6.0]\nModelEditor=" << program << "\n";
    }

    /// The current stream's dump file.
    std::string DumpPath() { return m_dbg.GetDebugStreamPath(m_dbg.GetCurStream()->GetModel()->GetName()); }

    /// The current stream's dump file loaded as a model file; null when it does not load.
    ModelPtr LoadDump()
    {
        ModelPtr model(new Model);
        return model->Load(DumpPath(), /*keepInit=*/false) ? std::move(model) : nullptr;
    }

    static std::vector<std::string> Names(const Model& model)
    {
        std::vector<std::string> names;
        for (int i = 0; i < model.GetSectCount(/*withChildren=*/false); ++i) {
            names.push_back(model.GetSection(i)->GetNameString());
        }
        return names;
    }

    testing::ScratchFolder m_scratch;
    testing::ScopedVariable m_data{"XDG_DATA_HOME", m_scratch / "data"};
    testing::ScopedVariable m_runtime{"XDG_RUNTIME_DIR", m_scratch / "run"};
    testing::ScopedVariable m_config{"XDG_CONFIG_HOME", m_scratch / "config"};
    testing::ScopedVariable m_configDirs{"XDG_CONFIG_DIRS", m_scratch / "no-site"};
    StateGeomDbg& m_dbg = theState.GetDbg();
    std::vector<std::string> m_streams{kDefaultStreamName};
};

} // namespace svgeom::test
