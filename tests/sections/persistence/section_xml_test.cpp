#include "sections/section_archive_fixture.h"

#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/persistence/xml_writer.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

/// A section with the named children and one plain item of the given name.
Section* MakeSection(std::initializer_list<const char*> children, const char* item)
{
    Section* section = new Section;
    for (const char* name : children) {
        Section* child = new Section;
        child->SetName(name);
        section->AddChild(child);
    }
    if (item) {
        SceneItem* entry = new SceneItem;
        entry->SetName(item);
        section->AddItem(entry);
    }
    return section;
}

void Write(Section& section, XmlDocument& document, bool full)
{
    PC stage(kWrittenVersion, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    writing.PushElement("Root");
    writing.SetFullElements(full);
    section.PersistXML(writing);
}

/// Reads the document into `section`, as the model does: with full elements from the root, else
/// with the section's own element made current. Every element pushed is popped, even on failure.
void Read(Section& section, XmlDocument& document, bool full, bool asObject = true)
{
    PC stage(kWrittenVersion, eSchema2XML);
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    if (!full) {
        ASSERT_TRUE(reading.Push(document.GetRoot().GetChild("S")));
    }
    reading.SetFullElements(full);
    const std::size_t depth = reading.GetDepth();
    PCEx::ObjectReadScope scope(reading, asObject ? &section : nullptr);
    try {
        section.PersistXML(reading);
    } catch (...) {
        EXPECT_EQ(reading.GetDepth(), depth);
        throw;
    }
    EXPECT_EQ(reading.GetDepth(), depth);
}

TEST(SectionXml, ChildrenAndItemsAreMatchedInOrder)
{
    for (const bool full : {true, false}) {
        Section* written = MakeSection({"a", "b", "c"}, "note");
        written->GetChild(1)->SetVisible(false, false);
        written->AddItem(new MarkedItem); // so that the items are written without full elements too
        XmlDocument document;
        Write(*written, document, full);
        const XmlElement s = document.GetRoot().GetChild("S");
        ASSERT_TRUE(s);
        EXPECT_EQ(s.GetChild("Ch").CountChildren("S"), 3U);
        EXPECT_EQ(s.GetChild("Ims").CountChildren("I"), 2U);

        Section* read = MakeSection({"", "", ""}, "");
        read->AddItem(new SceneItem);
        Read(*read, document, full);
        EXPECT_EQ(read->GetChildren().GetValidCount(), 3) << full;
        if (full) {
            EXPECT_EQ(read->GetChild(0)->GetNameString(), "a");
            EXPECT_EQ(read->GetChild(2)->GetNameString(), "c");
            EXPECT_FALSE(read->GetChild(1)->IsVisible());
            // Each item read its own element.
            EXPECT_EQ(read->GetItems().GetAt(0)->GetNameString(), "note");
            EXPECT_EQ(read->GetItems().GetAt(1)->GetNameString(), "");
        }
        EXPECT_EQ(read->GetChild(1)->GetParent(), read);
        read->Release();
        written->Release();
    }
}

TEST(SectionXml, ChildPositionsTravelWithFullElementsOnly)
{
    Section* written = MakeSection({"a", "b"}, nullptr);
    XmlDocument document;
    Write(*written, document, true);
    const XmlElement children = document.GetRoot().GetChild("S").GetChild("Ch");
    CString position;
    const XmlElement second = children.GetChild("S", 1);
    EXPECT_TRUE(second.GetAttribute("InP", position) || second.GetChild("InP"));
    EXPECT_FALSE(document.GetRoot().GetChild("S").HasAttribute("InP"));
    written->Release();
}

TEST(SectionXml, ItemsThatNoneMarksStayOutWithoutFullElements)
{
    Section* written = MakeSection({}, "plain");
    XmlDocument document;
    Write(*written, document, false);
    EXPECT_FALSE(document.GetRoot().GetChild("S").GetChild("Ims"));
    EXPECT_FALSE(document.GetRoot().GetChild("S").GetChild("Ch"));
    written->Release();
}

TEST(SectionXml, MoreElementsThanChildrenFailWithTheStackRestored)
{
    Section* written = MakeSection({"a", "b"}, nullptr);
    XmlDocument document;
    Write(*written, document, true);
    Section* read = MakeSection({"x"}, nullptr);
    EXPECT_THROW(Read(*read, document, true), CInvalidArgException);
    EXPECT_EQ(read->GetChild(0)->GetNameString(), "a");
    read->Release();
    written->Release();
}

TEST(SectionXml, WithoutAnObjectBeingReadChildrenAreNotRead)
{
    Section* written = MakeSection({"a"}, nullptr);
    written->SetName("head");
    XmlDocument document;
    Write(*written, document, true);
    Section* read = MakeSection({"x"}, nullptr);
    Read(*read, document, true, /*asObject=*/false);
    EXPECT_EQ(read->GetNameString(), "head");
    EXPECT_EQ(read->GetChild(0)->GetNameString(), "x");
    read->Release();
    written->Release();
}

TEST(SectionXml, ANewChildWhoseReadingFailsIsLetGo)
{
    // The point cloud's element holds a plain child element, which a new point cloud has no child
    // for: its reading fails. The new section is released (the leak checkers see it otherwise).
    Section* written = MakeSection({}, nullptr);
    auto* cloud = dynamic_cast<Section*>(Section::CreateItem(eObjTypePointArraySection));
    ASSERT_NE(cloud, nullptr);
    cloud->AddChild(new Section);
    written->AddChild(cloud);
    XmlDocument document;
    Write(*written, document, true);
    Model model;
    XMLWriter factory(&model);
    PC stage(kWrittenVersion, eSchema2XML);
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, &model, &factory);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    reading.SetFullElements(true);
    Section* read = MakeSection({}, nullptr);
    {
        PCEx::ObjectReadScope scope(reading, read);
        EXPECT_THROW(read->PersistXML(reading), CInvalidArgException);
    }
    EXPECT_EQ(read->GetChildCount(false), 0);
    read->Release();
    written->Release();
}

} // namespace
} // namespace svgeom::test
