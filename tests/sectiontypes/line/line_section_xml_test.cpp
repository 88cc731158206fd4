/*
 * Writes line sections to an XML document in memory and reads them back, in both element layouts.
 * With full elements the line section's element encloses the `S` element and the line; without
 * them `S` is the outer element and encloses the derived part. `Store` and `Load` share one stage
 * object, set its direction themselves, and check that persisting leaves the element stack and the
 * layout flag as they were. A test must load with the same flag it stored with and pass the outer
 * element of that layout.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/sectiontypes/line/line_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Writes `section` under a root element, with or without class elements.
void Store(LineSection& section, XmlDocument& document, PC& stage, bool full)
{
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    // The root stays pushed while the section writes, so a depth of 1 afterwards means that each
    // element the section opened was closed again.
    writing.PushElement("Root");
    writing.SetFullElements(full);
    section.PersistXML(writing);
    EXPECT_EQ(writing.GetDepth(), 1u) << "the element stack is as before";
    EXPECT_EQ(writing.IsFullElements(), full) << "the flag is as before";
}

/// Reads `section` with `element` current, as a model enters it.
void Load(LineSection& section, XmlDocument& document, XmlElement element, PC& stage, bool full)
{
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    // A failed `ASSERT` leaves only this helper, not the calling test, which goes on with an
    // unread section.
    ASSERT_TRUE(reading.Push(element));
    reading.SetFullElements(full);
    section.PersistXML(reading);
    EXPECT_EQ(reading.GetDepth(), 1u);
    EXPECT_EQ(reading.IsFullElements(), full);
}

TEST(LineSectionXml, AFullElementWrapsTheSectionTheLineAndTheStyle)
{
    LineSection section;
    auto* ellipse = new LineEllipse(3.0, 0.5);
    section.AttachLine(ellipse);
    ellipse->Release();
    section.GetLineStyle().SetWidth(2.5F);
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    Store(section, document, stage, /*full=*/true);
    // In this layout the line section's element sits directly under the root, with the base part
    // and the line as its children.
    const XmlElement element = document.GetRoot().GetChild(LineSection::kXmlElement);
    ASSERT_TRUE(element);
    EXPECT_TRUE(element.GetChild("S"));
    EXPECT_TRUE(element.GetChild(Line::kXmlElement));

    LineSection read;
    Load(read, document, element, stage, /*full=*/true);
    ASSERT_NE(read.GetLine(), nullptr);
    // Loading creates the line, attaches it and must then drop the creating reference, just as the
    // test does for its own ellipse above.
    EXPECT_EQ(read.GetLine()->GetRefCount(), 1u) << "the loader's reference was let go";
    // The cast relies on the reader having rebuilt the class that was stored.
    EXPECT_DOUBLE_EQ(static_cast<LineEllipse*>(read.GetLine())->GetA(), 3.0);
    EXPECT_FLOAT_EQ(read.GetLineStyle().GetWidth(), 2.5F);
}

TEST(LineSectionXml, WithoutALineOnlyTheSectionIsWritten)
{
    LineSection section;
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    Store(section, document, stage, /*full=*/true);
    const XmlElement element = document.GetRoot().GetChild(LineSection::kXmlElement);
    ASSERT_TRUE(element);
    ASSERT_TRUE(element.GetFirstChild().HasName("S"));
    EXPECT_FALSE(element.GetFirstChild().GetNextSibling()) << "no line and no style";
}

TEST(LineSectionXml, TheDerivedPartIsAChildOfTheSectionElement)
{
    LineSection section;
    auto* ellipse = new LineEllipse(1.5, 1.5);
    section.AttachLine(ellipse);
    ellipse->Release();
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    Store(section, document, stage, /*full=*/false);
    // Without full elements the root holds `S`, and the line is two levels below it, inside the
    // line section's element.
    const XmlElement sectionElement = document.GetRoot().GetChild("S");
    ASSERT_TRUE(sectionElement);
    ASSERT_TRUE(sectionElement.GetChild(LineSection::kXmlElement).GetChild(Line::kXmlElement));

    LineSection read;
    Load(read, document, sectionElement, stage, /*full=*/false);
    ASSERT_NE(read.GetLine(), nullptr);
    EXPECT_DOUBLE_EQ(read.GetLine()->GetLength(), section.GetLine()->GetLength());

    // Reading into a section that has a line replaces it without a leak.
    Load(read, document, sectionElement, stage, /*full=*/false);
    EXPECT_EQ(read.GetLine()->GetRefCount(), 1u);
}

} // namespace
} // namespace svgeom
