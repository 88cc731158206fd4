/*
 * Writes small configuration files into scratch folders and checks which keys and values the
 * registry finds in them. The fixture points the two XDG variables at those folders, so a lookup
 * goes from the variables to a list of files and from there to the merged key. A test first writes
 * its files and then opens keys, since the files decide what a key holds.
 */
#include "svgeom/foundation/platform/registry.h"

#include "scratch_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace svgeom {
namespace {

constexpr std::string_view kModuleKey = "SOFTWARE\\Tarnwick\\svgeom\\6.0";

/// A user folder and two system folders of configuration, empty at first.
class RegistryTest : public ::testing::Test
{
protected:
    // Replaces the folder's whole file rather than adding to it. The stream is a temporary that
    // closes at the end of its statement, so the text is on disk before a key is opened.
    void Write(const std::string& folder, const std::string& text)
    {
        std::filesystem::create_directories(folder + "/svgeom");
        std::ofstream(folder + "/svgeom/registry.ini") << text;
    }

    // The order of these members matters: the paths are built from the scratch folder and the
    // variables from the paths. Destruction runs backwards, so the environment is restored before
    // the folder is removed.
    testing::ScratchFolder m_scratch;
    std::string m_user = m_scratch / "user";
    std::string m_site = m_scratch / "site";
    std::string m_vendor = m_scratch / "vendor";
    testing::ScopedVariable m_configHome{"XDG_CONFIG_HOME", m_user};
    // The middle entry is relative, and the list of key files expected below has no place for it.
    testing::ScopedVariable m_configDirs{"XDG_CONFIG_DIRS", m_site + ":relative/ignored:" + m_vendor};
};

TEST_F(RegistryTest, AbsentFilesMeanAnEmptyRegistry)
{
    EXPECT_EQ(RegistryKey::KeyFiles(),
              (std::vector<std::string>{m_user + "/svgeom/registry.ini", m_site + "/svgeom/registry.ini",
                                        m_vendor + "/svgeom/registry.ini"}));
    EXPECT_FALSE(RegistryKey::OpenLocalMachine(kModuleKey));
}

TEST_F(RegistryTest, ReadsValuesOfAKeyWhateverTheCaseAndSeparators)
{
    // The text mixes the forms the reader must accept: both comment signs, blanks around `=` or
    // none, a trailing blank to be trimmed, and quotes that keep the blanks inside them.
    Write(m_site, "# the suite's install\n"
                  "[SOFTWARE\\Tarnwick\\svgeom\\6.0]\n"
                  "InstallDir = /opt/tarnwick/svgeom \n"
                  "; a comment\n"
                  "Quoted = \"  keeps blanks \"\n"
                  "Empty =\n"
                  "[SOFTWARE\\Tarnwick\\Common\\Solvane\\6.0]\n"
                  "LastInstallPath=/opt/tarnwick/last\n");
    const auto key = RegistryKey::OpenLocalMachine("software/tarnwick/SVGEOM/6.0/");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetString("installdir"), "/opt/tarnwick/svgeom");
    EXPECT_EQ(key->GetString("Quoted"), "  keeps blanks ");
    // A value that is present but empty gives an empty string, while a missing one gives nothing.
    // LastInstallPath is missing here because it stands under the other section.
    EXPECT_EQ(key->GetString("Empty"), "");
    EXPECT_FALSE(key->GetString("LastInstallPath"));
    const auto common = RegistryKey::OpenLocalMachine("\\SOFTWARE\\Tarnwick\\Common\\Solvane\\6.0\\");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetString("LastInstallPath"), "/opt/tarnwick/last");
    EXPECT_FALSE(RegistryKey::OpenLocalMachine("SOFTWARE\\Tarnwick\\TWViewer\\6.0"));
}

TEST_F(RegistryTest, AnEarlierFolderWinsValueByValue)
{
    // The files are written in reverse order of rank, so the result must come from the order of
    // the folders and not from which file is newest.
    Write(m_vendor, "[SOFTWARE\\Tarnwick\\TWViewer\\6.0]\nModelEditor=/vendor/3DProbe\nKind=vendor\n");
    Write(m_site, "[SOFTWARE\\Tarnwick\\TWViewer\\6.0]\nModelEditor=/site/3DProbe\n");
    Write(m_user, "[SOFTWARE\\Tarnwick\\svgeom\\6.0]\nInstallDir=/home/me/svgeom\n");
    const auto viewer = RegistryKey::OpenLocalMachine("SOFTWARE\\Tarnwick\\TWViewer\\6.0");
    ASSERT_TRUE(viewer);
    // Both system files have ModelEditor, and the site folder is listed before the vendor folder.
    // Kind stands only in the vendor file and still shows through, so an earlier file hides single
    // values and not the whole key.
    EXPECT_EQ(viewer->GetString("ModelEditor"), "/site/3DProbe");
    EXPECT_EQ(viewer->GetString("Kind"), "vendor");
    EXPECT_EQ(RegistryKey::OpenLocalMachine(kModuleKey)->GetString("InstallDir"), "/home/me/svgeom");
}

TEST_F(RegistryTest, WithoutVariablesTheHomeAndEtcFoldersServe)
{
    // These sit on top of the fixture's variables and go first, which puts the fixture's values
    // back before the fixture restores the original ones.
    testing::ScopedVariable noHome("XDG_CONFIG_HOME", std::nullopt);
    testing::ScopedVariable noDirs("XDG_CONFIG_DIRS", std::nullopt);
    testing::ScopedVariable home("HOME", m_scratch.Path());
    EXPECT_EQ(RegistryKey::KeyFiles(),
              (std::vector<std::string>{m_scratch / ".config/svgeom/registry.ini", "/etc/xdg/svgeom/registry.ini"}));
}

} // namespace
} // namespace svgeom
