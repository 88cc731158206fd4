/*
 * Feeds text to one XML document object and checks what it refuses and what it keeps. Refused
 * input must leave an error text and no root, even when a root was there before. Accepted input is
 * then walked through element handles, edited and saved. The second test reloads a single document
 * several times, so each handle is taken after the load whose tree it reads.
 */
#include "svgeom/foundation/base/xml/xml_document.h"

#include <gtest/gtest.h>

#include <string>

namespace svgeom {
namespace {

// A depth of 2 gives "<a><a></a></a>"; a depth of 0 gives an empty string.
std::string Nested(unsigned depth)
{
    std::string text;
    for (unsigned i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (unsigned i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text;
}

TEST(XmlDocument, MalformedOrHostileTextIsAnError)
{
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
        {"unclosed", "<D><M></D>"},
        {"mismatched", "<D></M>"},
        {"cut", "<D a=\"1"},
        {"bad attribute", "<D a=1/>"},
        {"text outside", "hello"},
        {"document type", "<!DOCTYPE D><D/>"},
        {"external entity", "<!DOCTYPE D [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><D>&x;</D>"},
        {"too deep", Nested(XmlDocument::kMaxDepth + 1)},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        XmlDocument document;
        // Without this root, a load that failed but kept the old tree could not be told from one
        // that cleared it.
        document.CreateRoot("Old");
        EXPECT_FALSE(document.Load(text));
        EXPECT_FALSE(document.GetError().empty());
        EXPECT_FALSE(document.GetRoot()) << "a failed load leaves nothing behind";
    }
}

TEST(XmlDocument, ParsesWhatItSavedAndWalksInDocumentOrder)
{
    XmlDocument document;
    // Together with the kMaxDepth + 1 case above, this pins the limit as inclusive.
    ASSERT_TRUE(document.Load(Nested(XmlDocument::kMaxDepth))) << document.GetError();
    ASSERT_TRUE(document.Load("<D Sh=\"23\"><!-- note --><S/>text<L3/><S><I/></S></D>")) << document.GetError();
    EXPECT_TRUE(document.GetError().empty());

    const XmlElement root = document.GetRoot();
    EXPECT_EQ(root.GetName(), "D");
    CString version;
    EXPECT_TRUE(root.GetAttribute("Sh", version));
    EXPECT_EQ(version, "23");
    std::string tags;
    for (XmlElement child = root.GetFirstChild(); child; child = child.GetNextSibling()) {
        tags += child.GetName() + ";";
    }
    // The comment and the bare text between the elements do not show up as children.
    EXPECT_EQ(tags, "S;L3;S;");
    EXPECT_EQ(root.CountChildren("S"), 2u);
    // The index counts children of that name only: L3 stands between the two S elements and is not
    // counted.
    EXPECT_TRUE(root.GetChild("S", 1).GetChild("I"));
    EXPECT_FALSE(root.GetChild("S", 2));
    EXPECT_FALSE(document.CreateRoot("Second")) << "a document has one root";

    ASSERT_TRUE(document.Load("<T>ab<![CDATA[<c>]]>d<!-- e -->f<x/></T>"));
    const XmlElement text = document.GetRoot();
    EXPECT_EQ(text.GetText(), "ab<c>df") << "the text is all of it, in order";
    text.SetText("new");
    EXPECT_EQ(text.GetText(), "new");
    EXPECT_TRUE(text.GetChild("x")) << "child elements stay";

    ASSERT_TRUE(document.Load("<D Sh=\"23\"><S/><L3/></D>"));
    XmlDocument again;
    ASSERT_TRUE(again.Load(document.Save()));
    EXPECT_EQ(again.Save(), document.Save());
}

} // namespace
} // namespace svgeom
