/*
 * Stores numbers as XML and loads them back while the C locale writes a decimal comma, to show
 * that the text does not depend on the locale. A guard object switches the locale, compiling one
 * if needed, and restores the old one at scope end. The test first proves with printf that the
 * comma is in force, then stores, inspects the text and loads, all within the guard's lifetime.
 * Where no such locale can be had, the test is skipped.
 */
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/pcex_base.h"

#include "xml_fixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace svgeom {
namespace {

bool HasDecimalComma()
{
    return std::string(std::localeconv()->decimal_point) == ",";
}

bool TrySetLocale(const char* name)
{
    // Being accepted by setlocale is not enough, as the decimal point is checked too. A locale
    // that fails that check stays set until the next attempt or the destructor replaces it.
    return std::setlocale(LC_ALL, name) != nullptr && HasDecimalComma();
}

/// Switches the C locale to one that writes a decimal comma, for the test's duration. When the
/// machine has none installed, one is compiled from the system's locale sources into a folder of
/// the test's own.
class DecimalCommaLocale
{
public:
    // A null name only queries the locale. The result is copied into a string because later
    // setlocale calls may overwrite the returned buffer.
    DecimalCommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
            if (TrySetLocale(name)) {
                m_active = true;
                return;
            }
        }
        // The process id keeps test runs going on at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("svgeom-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        const std::string compile =
            "localedef -i de_DE -f UTF-8 '" + (m_folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // LOCPATH has to be set before the next setlocale call, which looks there for the compiled
        // locale.
        if (std::system(compile.c_str()) == 0) {
            ::setenv("LOCPATH", m_folder.c_str(), 1);
            m_active = TrySetLocale("de_DE.UTF-8");
        }
    }
    ~DecimalCommaLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        // The path stays empty when an installed locale was found, and then there is neither a
        // variable nor a folder to undo.
        if (!m_folder.empty()) {
            ::unsetenv("LOCPATH");
            // With an error code, a failed removal is not thrown out of the destructor, which
            // would end the program.
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    bool IsActive() const { return m_active; }

private:
    std::string m_previous;
    std::filesystem::path m_folder;
    bool m_active = false;
};

TEST(XmlLocale, NumbersIgnoreADecimalCommaLocale)
{
    DecimalCommaLocale locale;
    if (!locale.IsActive()) {
        GTEST_SKIP() << "no locale with a decimal comma can be had on this machine";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale is in force";

    XmlDocument document;
    PC storing;
    storing.m_eDirection = PC::eDirectionWriting;
    PCExBase out(&storing, &document);
    out.PushElement("D");
    double third = 1.0 / 3.0;
    // This is the smallest positive double, so any loss of digits on the way could turn it into
    // zero.
    double tiny = 4.9406564584124654e-324;
    float single = 2.5f;
    std::vector<double> reals = {0.1, -1234.5678};
    out.PersistDouble("R", third);
    out.PersistDouble("T", tiny, true);
    out.PersistFloat("F", single);
    out.PersistArrayDouble("A", reals);
    const std::string text = document.Save();
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_NE(text.find("0.33333333333333331"), std::string::npos) << "17 significant digits: " << text;

    test::LoadedXml loaded(text);
    PCExBase& in = loaded.pc;
    double thirdIn = 0, tinyIn = 0;
    float singleIn = 0;
    std::vector<double> realsIn;
    EXPECT_TRUE(in.PersistDouble("R", thirdIn));
    EXPECT_TRUE(in.PersistDouble("T", tinyIn, true));
    EXPECT_TRUE(in.PersistFloat("F", singleIn));
    EXPECT_TRUE(in.PersistArrayDouble("A", realsIn));
    // Exact comparison is intended: 17 significant digits are enough to identify any double.
    EXPECT_EQ(thirdIn, third);
    EXPECT_EQ(tinyIn, tiny);
    EXPECT_EQ(singleIn, single);
    EXPECT_EQ(realsIn, reals);
}

} // namespace
} // namespace svgeom
