/*
 * Sends two kinds of section through an in-memory XML document and back. Each test fills a
 * section, writes it with Store, looks up the element that appeared under the root, and has Load
 * read it into a fresh section for comparison. Both helpers work on the test's one PC, whose
 * direction each sets before it builds its own PCEx.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Writes `section` with class elements under a root element.
void Store(PointArraySection& section, XmlDocument& document, PC& stage)
{
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    // The section's element becomes a child of this root, which is where the tests look for it.
    writing.PushElement("Root");
    writing.SetFullElements(true);
    section.PersistXML(writing);
}

/// Reads `section` from `element`, entered as a model does.
void Load(PointArraySection& section, XmlDocument& document, XmlElement element, PC& stage)
{
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(element));
    reading.SetFullElements(true);
    section.PersistXML(reading);
    // The one level left is the element pushed above, so a missing or surplus pop in PersistXML
    // shows up as another depth.
    EXPECT_EQ(reading.GetDepth(), 1u) << "every element pushed is popped";
}

TEST(SegmentStripSectionXml, APolylineTravelsInItsElementAroundThePointArrays)
{
    SegmentStripSection section;
    section.SetPointCount(3, /*closed=*/true, /*rebuild=*/true);
    section.SetPoint(1, 1.5, 2.5, 3.5);
    section.SetColorPerVtx(true);
    section.SetPointColor(2, 1.0F, 0.0F, 0.0F);
    section.SetLineWidth(150);
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    Store(section, document, stage);
    XmlElement element = document.GetRoot().GetChild("SSS");
    ASSERT_TRUE(element);
    // The point arrays sit one level deeper here, inside SSS; a plain point section writes PAS
    // straight under the root.
    ASSERT_TRUE(element.GetChild("PAS"));

    SegmentStripSection read;
    Load(read, document, element, stage);
    // Closing repeats index 0 at the end instead of adding a point, so three points give four
    // references.
    EXPECT_EQ(read.GetReferences(), (std::vector<std::int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(read.GetLineWidth(), 3) << "a width above 100 reads as 3";
    ASSERT_EQ(read.GetPointCount(), 3);
    EXPECT_TRUE(read.GetPoints()[1].Is(SMat(1.5, 2.5, 3.5)));
    EXPECT_TRUE(read.GetColorPerVtxFlag());
    GLColor color;
    read.GetPointColor(2, color);
    EXPECT_EQ(color, GLColor(1.0F, 0.0F, 0.0F));
}

TEST(SegmentStripSectionXml, APointCloudTravelsInTheElementPas)
{
    PointArraySection section;
    section.AddPoint(1, 2, 3);
    section.SetPointSize(6);
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    Store(section, document, stage);
    XmlElement element = document.GetRoot().GetChild("PAS");
    ASSERT_TRUE(element);

    PointArraySection read;
    Load(read, document, element, stage);
    EXPECT_EQ(read.GetPointSize(), 6);
    ASSERT_EQ(read.GetPointCount(), 1);
    EXPECT_TRUE(read.GetPoints()[0].Is(SMat(1, 2, 3)));
}

} // namespace
} // namespace svgeom
