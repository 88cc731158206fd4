/*
 * Stores values as XML through PCExBase and loads them again. The same Persist calls write or read
 * depending on the direction in force, so most tests give XmlRoundTrip one callback that stores
 * and a second that loads. Pushing makes an element current and popping returns to its parent,
 * while an occurrence index set beforehand picks among children of the same name. A value that is
 * absent or malformed makes the call return false and leaves the caller's variable as it was.
 */
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/pcex_base.h"

#include "xml_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace svgeom {
namespace {

using test::XmlRoundTrip;

TEST(XmlContext, ValuesComeBackInBothForms)
{
    for (const bool asElement : {false, true}) {
        SCOPED_TRACE(asElement ? "as elements" : "as attributes");
        bool flag = true;
        // The smallest INT32 is spelled as a subtraction because the literal 2147483648 does not
        // fit in an int before the minus is applied.
        INT32 number = -2147483647 - 1;
        DWORD word = 0xFFFFFFFF;
        float single = 0.1f;
        double real = 1.0 / 3.0;
        // XML parsers turn literal tabs and line ends in attributes into blanks, and CR LF in text
        // into LF, so this string survives only if the writer protects those characters.
        CString text = "  two  blanks <&> \"quoted\" 'x'\t\r\n";
        float rgba[4] = {0.25f, 0.5f, 1.0f / 3.0f, 1.0f};
        std::vector<INT32> integers = {3, -1, 0, 2147483647};
        std::vector<double> reals = {1e-300, -0.0, 3.141592653589793, 1.0 / 7.0};
        XmlRoundTrip(
            [&](PCExBase& pc) {
                EXPECT_TRUE(pc.PersistBool("B", flag, asElement));
                EXPECT_TRUE(pc.PersistInt("I", number, asElement));
                EXPECT_TRUE(pc.PersistDWORD("W", word, asElement));
                EXPECT_TRUE(pc.PersistFloat("F", single, asElement));
                EXPECT_TRUE(pc.PersistDouble("R", real, asElement));
                EXPECT_TRUE(pc.PersistString("T", text, asElement));
                EXPECT_TRUE(pc.PersistColor("C", rgba, asElement));
                EXPECT_TRUE(pc.PersistArrayInt("AI", integers, asElement));
                EXPECT_TRUE(pc.PersistArrayDouble("AD", reals, asElement));
            },
            [&](PCExBase& pc) {
                // The starting values differ from the stored ones, so a read that does nothing
                // cannot pass.
                bool flagIn = false;
                INT32 numberIn = 0;
                DWORD wordIn = 0;
                float singleIn = 0;
                double realIn = 0;
                CString textIn;
                float rgbaIn[4] = {};
                std::vector<INT32> integersIn;
                std::vector<double> realsIn;
                EXPECT_TRUE(pc.PersistBool("B", flagIn, asElement));
                EXPECT_TRUE(pc.PersistInt("I", numberIn, asElement));
                EXPECT_TRUE(pc.PersistDWORD("W", wordIn, asElement));
                EXPECT_TRUE(pc.PersistFloat("F", singleIn, asElement));
                EXPECT_TRUE(pc.PersistDouble("R", realIn, asElement));
                EXPECT_TRUE(pc.PersistString("T", textIn, asElement));
                EXPECT_TRUE(pc.PersistColor("C", rgbaIn, asElement));
                EXPECT_TRUE(pc.PersistArrayInt("AI", integersIn, asElement));
                EXPECT_TRUE(pc.PersistArrayDouble("AD", realsIn, asElement));
                EXPECT_EQ(flagIn, flag);
                EXPECT_EQ(numberIn, number);
                EXPECT_EQ(wordIn, word);
                // Floating-point values are compared exactly. That needs enough digits in the
                // text, up to 9 for a float and 17 for a double, for values such as 0.1f and 1.0 /
                // 3.0.
                EXPECT_EQ(singleIn, single);
                EXPECT_EQ(realIn, real);
                EXPECT_EQ(textIn, text);
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(rgbaIn[i], rgba[i]);
                }
                EXPECT_EQ(integersIn, integers);
                // A wrong size has to stop the test here, because the loop indexes both vectors.
                ASSERT_EQ(realsIn.size(), reals.size());
                for (std::size_t i = 0; i < reals.size(); ++i) {
                    // -0.0 and 0.0 compare equal, so only the sign bit reveals a lost minus.
                    EXPECT_EQ(std::signbit(realsIn[i]), std::signbit(reals[i]));
                    EXPECT_EQ(realsIn[i], reals[i]);
                }
            });
    }
}

TEST(XmlContext, EveryByteOfAStringSurvives)
{
    // The 256 bytes include NUL and control characters that XML 1.0 cannot carry, as well as bytes
    // that do not form valid UTF-8.
    CString allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    // Text that already contains the escape's own character must not be decoded as an escape on
    // loading. C0 80 and ED A0 80 follow the UTF-8 bit pattern but are invalid, and must still
    // come back byte for byte. The two NULs need an explicit length, since a string built from the
    // bare literal would end at the first.
    const std::vector<CString> strings = {
        allBytes,
        "\xEF\x9C\x80 already looks like an escape", // U+F700 itself
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", // valid UTF-8 passes through
        "\xC0\x80 overlong, \xED\xA0\x80 surrogate, \xC3 cut",
        std::string("\0\0", 2),
        "",
    };
    for (const CString& original : strings) {
        CString inAttribute = original;
        CString inElement = original;
        XmlRoundTrip(
            [&](PCExBase& pc) {
                pc.PersistString("A", inAttribute);
                pc.PersistString("E", inElement, true);
                pc.SetAttribute("N", original);
            },
            [&](PCExBase& pc) {
                // None of the originals is "x", so a variable left unread fails the comparison.
                CString attribute = "x", element = "x", named = "x";
                EXPECT_TRUE(pc.PersistString("A", attribute));
                EXPECT_TRUE(pc.PersistString("E", element, true));
                EXPECT_TRUE(pc.GetAttribute("N", named));
                EXPECT_EQ(attribute, original);
                EXPECT_EQ(element, original);
                EXPECT_EQ(named, original);
            });
    }
}

TEST(XmlContext, DocumentsWithOddBytesStayWellFormedUtf8)
{
    XmlDocument document;
    document.CreateRoot("D").SetAttribute("N", std::string("\x01\x02\xFF\0", 4));
    const std::string text = document.Save();
    for (const unsigned char c : text) {
        // The loop variable is unsigned so that bytes from 0x80 up pass; as negative signed values
        // they would fail the test against 0x20.
        EXPECT_TRUE(c >= 0x20 || c == '\n' || c == '\t') << "raw control byte " << int(c);
    }
    // Numeric references are no way out for the control bytes: XML 1.0 forbids references to
    // U+0000 and U+0001, and a conforming parser would reject the document.
    EXPECT_EQ(text.find("&#"), std::string::npos) << text;
}

TEST(XmlContext, MissingOrUnreadableValuesKeepTheirDefaults)
{
    XmlRoundTrip(
        [](PCExBase& pc) {
            pc.SetAttribute("I", "12x");
            pc.SetAttribute("R", "1,5");
            pc.SetAttribute("B", "yes");
            pc.SetAttribute("AI", "1 2 three");
            // This is 2 to the power 32. Cut to 32 bits it would read as 0, so it must be refused
            // for being out of range.
            pc.SetAttribute("Big", "4294967296");
        },
        [](PCExBase& pc) {
            INT32 number = 7;
            double real = 2.5;
            bool flag = true;
            std::vector<INT32> integers = {9};
            INT32 big = 5;
            DWORD word = 3;
            CString text = "kept";
            // The whole text has to parse: "12x" is not read as 12, nor "1,5" as 1.
            EXPECT_FALSE(pc.PersistInt("I", number));
            EXPECT_FALSE(pc.PersistDouble("R", real));
            EXPECT_FALSE(pc.PersistBool("B", flag));
            // The first two items of "1 2 three" are good numbers, yet the vector must keep its 9;
            // a list is taken whole or not at all.
            EXPECT_FALSE(pc.PersistArrayInt("AI", integers));
            EXPECT_FALSE(pc.PersistInt("Big", big));
            EXPECT_FALSE(pc.PersistDWORD("Missing", word));
            EXPECT_FALSE(pc.PersistString("Missing", text));
            EXPECT_EQ(number, 7);
            EXPECT_EQ(real, 2.5);
            EXPECT_TRUE(flag);
            EXPECT_EQ(integers, std::vector<INT32>{9});
            EXPECT_EQ(big, 5);
            EXPECT_EQ(word, 3u);
            EXPECT_EQ(text, "kept");
        });
}

TEST(XmlContext, PersistElementCreatesFindsOrTakesTheCurrentOne)
{
    XmlRoundTrip(
        [](PCExBase& pc) {
            for (INT32 i = 0; i < 3; ++i) {
                ASSERT_TRUE(pc.PersistElement("P", true));
                pc.PersistInt("i", i);
                pc.PopElement(false);
            }
            ASSERT_TRUE(pc.PersistElement("Own", false));
            // When storing, PersistElement makes the new element current even with false, so this
            // pop is needed to get back to depth 1.
            pc.PopIfStoring();
            EXPECT_EQ(pc.GetDepth(), 1u);
        },
        [](PCExBase& pc) {
            // Reading in the order 2, 0, 1 shows that the index chooses the element, not a running
            // position. A lookup resets it to 0, so it is set again on each pass.
            for (INT32 i : {2, 0, 1}) {
                pc.SetOccurrence(static_cast<WORD>(i));
                const XmlElement found = pc.PersistElement("P", true);
                ASSERT_TRUE(found);
                EXPECT_EQ(pc.GetCurElem(), found);
                INT32 read = -1;
                pc.PersistInt("i", read);
                EXPECT_EQ(read, i);
                pc.PopElement(false);
                EXPECT_EQ(pc.GetOccurrence(), 0) << "the index serves one element only";
            }
            // Occurrences count from 0, so 3 is one past the last of the three stored elements.
            pc.SetOccurrence(3);
            EXPECT_FALSE(pc.PersistElement("P", true));
            EXPECT_EQ(pc.GetDepth(), 1u) << "nothing is pushed for a missing element";

            // Without `enter` the caller has made the element current.
            EXPECT_FALSE(pc.PersistElement("Own", false));
            // The call above fails because the current element is still the parent of Own. After
            // this push the name matches, and PersistElement accepts the element in place without
            // pushing it again, so the depth stays at 2.
            ASSERT_TRUE(pc.Push(pc.GetCurElem().GetChild("Own")));
            EXPECT_TRUE(pc.PersistElement("Own", false));
            pc.PopIfStoring();
            EXPECT_EQ(pc.GetDepth(), 2u) << "loading leaves the pop to the caller";
        });
}

TEST(XmlContext, WritesNoDeeperThanItCanRead)
{
    XmlDocument document;
    PC storing;
    // Without a direction PersistElement returns false at any depth, and the refusal at the limit
    // would prove nothing.
    storing.m_eDirection = PC::eDirectionWriting;
    PCExBase pc(&storing, &document);
    for (unsigned depth = 0; depth < XmlDocument::kMaxDepth; ++depth) {
        ASSERT_TRUE(pc.PushElement("a"));
    }
    // Both ways of adding a level must refuse at the limit and leave the depth unchanged. The load
    // that follows shows that a document of exactly kMaxDepth levels is still readable.
    EXPECT_FALSE(pc.PushElement("a"));
    EXPECT_FALSE(pc.PersistElement("a", true));
    EXPECT_EQ(pc.GetDepth(), XmlDocument::kMaxDepth);
    XmlDocument parsed;
    EXPECT_TRUE(parsed.Load(document.Save())) << parsed.GetError();
}

TEST(XmlContext, RepeatedValueElementsAreReadByOccurrence)
{
    float colours[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.25f}};
    XmlRoundTrip(
        [&](PCExBase& pc) {
            // Storing under a name already used adds another child and does not replace the
            // earlier one; the count of 3 on loading depends on it.
            for (auto& colour : colours) {
                EXPECT_TRUE(pc.PersistColor("Co", colour, true));
            }
        },
        [&](PCExBase& pc) {
            ASSERT_EQ(pc.GetCurElem().CountChildren("Co"), 3u);
            for (WORD i : {2, 0, 1}) {
                pc.SetOccurrence(i);
                float colour[4] = {};
                EXPECT_TRUE(pc.PersistColor("Co", colour, true));
                // Reading a value uses up the index just as PersistElement does, so it has to be
                // set before each read.
                EXPECT_EQ(pc.GetOccurrence(), 0);
                for (int c = 0; c < 4; ++c) {
                    EXPECT_EQ(colour[c], colours[i][c]);
                }
            }
        });
}

TEST(XmlContext, TheFullElementFlagStacks)
{
    PCExBase pc;
    EXPECT_FALSE(pc.IsFullElements());
    // The topmost flag decides: after true and then false the answer is false, and one pop
    // uncovers the true. With nothing pushed the answer is false.
    pc.PushFlag(true);
    pc.PushFlag(false);
    EXPECT_FALSE(pc.IsFullElements());
    pc.PopFlag();
    EXPECT_TRUE(pc.IsFullElements());
    pc.PopFlag();
    pc.PopFlag(); // an unbalanced pop changes nothing
    EXPECT_FALSE(pc.IsFullElements());
}

TEST(XmlContext, WithoutADirectionNothingIsWrittenOrRead)
{
    XmlDocument document;
    PC stage;
    PCExBase pc(&stage, &document);
    // Pushing works without a direction, so the refusals below come from the Persist calls
    // themselves.
    ASSERT_TRUE(pc.PushElement("D"));
    INT32 value = 4;
    EXPECT_FALSE(pc.PersistInt("I", value));
    EXPECT_FALSE(pc.PersistElement("E", true));
    // The return value alone would not show a stray write, so the element is inspected as well.
    EXPECT_FALSE(document.GetRoot().HasAttribute("I"));
}

TEST(XmlContext, OneWayFormsAndTextItems)
{
    XmlRoundTrip(
        [](PCExBase& pc) {
            pc.PushInt("InP", 12);
            pc.PushHex("Hh", 0xBEEF);
            // PushInt and PushHex leave the current element as it was, which is why Hh is later
            // found beside Doc. PushString keeps its new element current, so the attribute lands
            // on Doc and a pop has to follow.
            ASSERT_TRUE(pc.PushString("Doc", "line 1\nline 2"));
            pc.SetAttribute("T", "std");
            pc.PopElement();
        },
        [](PCExBase& pc) {
            INT32 position = -1;
            EXPECT_TRUE(pc.ReadInt("InP", position));
            EXPECT_EQ(position, 12);
            // The number is stored as text with a 0x prefix and lowercase digits, so 0xBEEF reads
            // "0xbeef".
            EXPECT_EQ(pc.GetCurElem().GetChild("Hh").GetText(), "0xbeef");
            ASSERT_TRUE(pc.Push(pc.GetCurElem().GetChild("Doc")));
            CString text, kind;
            // ReadItem takes the text of the current element, so Doc has to be pushed first.
            EXPECT_TRUE(pc.ReadItem(text));
            EXPECT_TRUE(pc.GetAttribute("T", kind));
            EXPECT_EQ(text, "line 1\nline 2");
            EXPECT_EQ(kind, "std");
        });
}

TEST(XmlContext, IntegerRowsKeepTheirWidth)
{
    std::vector<INT32> rows = {0, 1, 2, 3, 4, 5};
    XmlRoundTrip(
        [&](PCExBase& pc) {
            // Six integers make two full rows of 3. The two values of the ragged vector cannot
            // fill one row, so that call is refused.
            EXPECT_TRUE(PCExBase::PersistDataIntAuto(pc, "VI", rows, 3));
            std::vector<INT32> ragged = {1, 2};
            EXPECT_FALSE(PCExBase::PersistDataIntAuto(pc, "Bad", ragged, 3));
        },
        [&](PCExBase& pc) {
            std::vector<INT32> read;
            EXPECT_TRUE(PCExBase::PersistDataIntAuto(pc, "VI", read, 3));
            EXPECT_EQ(read, rows);
            std::vector<INT32> kept = {7};
            // Six stored values do not divide into rows of 4, so the read fails and the vector
            // keeps its 7.
            EXPECT_FALSE(PCExBase::PersistDataIntAuto(pc, "VI", kept, 4));
            EXPECT_EQ(kept, std::vector<INT32>{7});
        });
}

} // namespace
} // namespace svgeom
