/*
 * Checks the registry key names and the install, suite and viewer paths that are looked up in a
 * settings file. The fixture points XDG_CONFIG_HOME at a folder of its own, where a test writes
 * registry.ini before it asks for a path. Some tests ask again after writing, so a lookup has to
 * see the present file and not an earlier answer.
 */
#include "svgeom/files/paths/install_locations.h"

#include "svgeom/files/paths/file_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace svgeom {
namespace {

namespace fs = std::filesystem;

/// Settings in a key file of a configuration folder of the test's own, for the test's life.
class InstallSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* previous = std::getenv("XDG_CONFIG_HOME");
        if (previous) {
            // Copied into a string because the setenv below may invalidate the pointer that getenv
            // returned.
            m_previous = previous;
        }
        m_folder =
            twGetTempFolder() + "svgeom-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        fs::create_directories(m_folder + "/svgeom");
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    }
    void TearDown() override
    {
        // An absent value means the variable was not set, which is restored by unsetting it and
        // not by an empty string.
        if (m_previous) {
            setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        // The seed stays the same for a whole run, so the next test uses the same folder name and
        // would read a registry.ini left here.
        fs::remove_all(m_folder);
    }
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // next lookup finds the whole new text.
    void WriteSettings(const std::string& text) { std::ofstream(m_folder + "/svgeom/registry.ini") << text; }

    std::string m_folder;
    std::optional<std::string> m_previous;
};

TEST_F(InstallSettings, KeysNameTheModuleAndItsVersion)
{
    EXPECT_EQ(GetModuleName(), "svgeom");
    EXPECT_EQ(GetModuleVersionText(), "6.0");
    EXPECT_EQ(GetModuleRegistryKey(), "SOFTWARE\\Tarnwick\\svgeom\\6.0");
    EXPECT_EQ(GetProductRegistryKey("TWViewer"), "SOFTWARE\\Tarnwick\\TWViewer\\6.0");
}

TEST_F(InstallSettings, InstallFolderComesFromTheSettingsOrTheLibrary)
{
    WriteSettings("[SOFTWARE\\Tarnwick\\svgeom\\6.0]\nInstallDir = /opt/tarnwick/svgeom\n");
    EXPECT_EQ(GetInstallFolderCore(), "/opt/tarnwick/svgeom");

    // Here the configured value is passed over, and the folder of the library file is the answer.
    WriteSettings("[SOFTWARE\\Tarnwick\\svgeom\\6.0]\nInstallDir = /op\n");
    const CString library = GetModuleFilePath(true);
    const CString folder = GetInstallFolderCore();
    // The + 1 keeps the final slash: /usr/lib/a.so gives /usr/lib/.
    EXPECT_EQ(folder, library.substr(0, library.rfind('/') + 1));
    EXPECT_EQ(GetModulePathCore(), library);
}

TEST_F(InstallSettings, SuiteAndViewerPaths)
{
    EXPECT_EQ(GetLastInstallPath(), "");
    EXPECT_EQ(GetViewerPath(), "");
    WriteSettings("[SOFTWARE\\Tarnwick\\Common\\Solvane\\6.0]\nLastInstallPath = /opt/suite\n"
                  "[SOFTWARE\\Tarnwick\\TWViewer\\6.0]\nModelEditor = /opt/viewer/bin/editor\n");
    EXPECT_EQ(GetLastInstallPath(), "/opt/suite");
    EXPECT_EQ(GetViewerPath(), "/opt/viewer/bin/editor");
}

} // namespace
} // namespace svgeom
