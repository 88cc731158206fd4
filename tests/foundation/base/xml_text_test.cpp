/*
 * Checks the conversions between raw values and XML text: byte strings, numbers and Base64. Each
 * encoder is paired with its decoder, and the pair must give back the value exactly. The byte test
 * also runs an independent UTF-8 decoder over the encoded text, since a round trip alone would not
 * show that a parser accepts it. Damaged numbers and Base64 must give an empty result, not a
 * partial value.
 */
#include "foundation/base/xml/xml_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace svgeom {
namespace {

/// Valid UTF-8 of XML characters other than the carriage return, which a parser would change.
bool IsCarriedAsIs(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        if (at + length > text.size()) {
            return false;
        }
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 this gives 3, and the next byte makes it (3 << 6) | 0x29 =
        // 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        // The gaps between the ranges leave out the surrogates and the values 0xFFFE and 0xFFFF.
        const bool legal = c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                           (c >= 0x10000 && c <= 0x10FFFF);
        if (!legal) {
            return false;
        }
        at += length;
    }
    return true;
}

TEST(XmlText, RandomByteStringsMapOntoXmlTextAndBack)
{
    // A fixed seed lets a failing trial be repeated with the same standard library.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> lengths(0, 40);
    // Bytes drawn mostly from the troublesome ranges: controls, lead and continuation bytes, the
    // escape block's lead byte 0xEF.
    constexpr char kAlphabet[] = "\x00\x01\x0D\x0A\x09 a<&\x7F\x80\xBF\xC3\xA9\xE2\x82\xAC\xEF\x9C\x9F\xF0"
                                 "\x9F\x98\x80\xED\xA0\xFF\xFE";
    // The length is passed because the first byte is zero, which would end a C string at once; the
    // minus one drops the terminator.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string bytes(static_cast<std::size_t>(lengths(random)), '\0');
        for (char& byte : bytes) {
            byte = alphabet[pick(random)];
        }
        const std::string text = xmltext::EncodeBytes(bytes);
        ASSERT_TRUE(IsCarriedAsIs(text)) << ::testing::PrintToString(bytes);
        ASSERT_EQ(xmltext::DecodeBytes(text), bytes);
    }
    EXPECT_EQ(xmltext::EncodeBytes("plain text"), "plain text") << "ordinary text is left readable";
}

TEST(XmlText, NumbersTakeTheShortestExactForm)
{
    EXPECT_EQ(xmltext::FormatDouble(0.1), "0.10000000000000001");
    EXPECT_EQ(xmltext::FormatDouble(2.0), "2");
    EXPECT_EQ(xmltext::FormatFloat(0.1f), "0.100000001");
    for (const double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), -1e-300,
                               std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(xmltext::ParseDouble(xmltext::FormatDouble(value)), value);
    }
    // NaN differs from itself, so it cannot go through the equality loop above.
    EXPECT_TRUE(std::isnan(*xmltext::ParseDouble(xmltext::FormatDouble(std::nan("")))));
    EXPECT_EQ(xmltext::ParseInt(" -12\n"), -12);
    // The whole text must be one number: "1,5" and "12 13" are refused, not read as 1 and 12.
    for (const char* bad : {"", " ", "1,5", "0x10", "+", "1e", "12 13"}) {
        EXPECT_FALSE(xmltext::ParseDouble(bad)) << bad;
    }
}

TEST(XmlText, Base64RoundTripAndDamage)
{
    // Sizes 0 to 9 cover each remainder by three, and so each amount of padding.
    for (std::size_t size = 0; size < 10; ++size) {
        std::vector<BYTE> bytes(size);
        for (std::size_t i = 0; i < size; ++i) {
            // The subtraction wraps for larger i and the cast keeps the low byte: i = 7 gives
            // 0xFC.
            bytes[i] = static_cast<BYTE>(0xFF - i * 37);
        }
        EXPECT_EQ(xmltext::DecodeBase64(xmltext::EncodeBase64(bytes)), bytes);
    }
    EXPECT_EQ(xmltext::EncodeBase64(std::vector<BYTE>{'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(xmltext::DecodeBase64(" TW\nFu "), (std::vector<BYTE>{'M', 'a', 'n'}));
    // These are a cut group, data after padding, too much padding, a surplus sign, a foreign
    // character and a group after a padded one.
    for (const char* bad : {"TWF", "TW=u", "T===", "TWFu=", "TWFu!", "TQ==TQ=="}) {
        EXPECT_FALSE(xmltext::DecodeBase64(bad)) << bad;
    }
}

} // namespace
} // namespace svgeom
