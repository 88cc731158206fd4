#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/sections/items/scene_item_loc.h"
#include "svgeom/sections/items/scene_item_oriented.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Writes `written` under a root element with the full-elements flag, then reads it into `read`.
template <typename Item>
void RoundTrip(Item& written, Item& read, XmlDocument& document)
{
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Root");
        writing.SetFullElements(true);
        written.PersistXML(writing);
    }
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    reading.SetFullElements(true);
    read.PersistXML(reading);
    EXPECT_EQ(reading.GetDepth(), 1u) << "every element pushed is popped";
}

TEST(SceneItemXml, ValuesAndHashComeBack)
{
    SceneItemLoc written;
    written.SetName("pin");
    written.SetVisible(false);
    written.SetHash(0xBEEF);
    written.SetLocation(1.5, -2.0, 3.25);
    written.SetZOrderType(eZOrderBack);
    written.SetLocationType(eViewFrame);
    XmlDocument document;
    SceneItemLoc read;
    RoundTrip(written, read, document);
    EXPECT_TRUE(document.GetRoot().GetChild("IL").GetChild("I").GetChild("Hh"));
    EXPECT_EQ(read.GetNameString(), "pin");
    EXPECT_FALSE(read.IsVisible());
    EXPECT_EQ(read.GetHash(), 0xBEEFu);
    EXPECT_TRUE(read.GetLocationPoint().Is(SMat(1.5, -2.0, 3.25), 0.0));
    EXPECT_EQ(read.GetZOrderType(), eZOrderBack);
    EXPECT_EQ(read.GetLocationType(), eViewFrame);
}

TEST(SceneItemXml, OrientedItemsKeepFrameAndFlagBesideTheItem)
{
    SceneItemOriented written;
    written.GetFrame().SetOrigin(4.0, 5.0, 6.0);
    written.SetFrameFlag(true);
    XmlDocument document;
    SceneItemOriented read;
    RoundTrip(written, read, document);
    EXPECT_TRUE(document.GetRoot().GetChild("I"));
    EXPECT_TRUE(document.GetRoot().GetChild("IO")) << "I and IO are siblings";
    EXPECT_TRUE(read.GetFrame().GetOrigin().Is(SMat(4.0, 5.0, 6.0), 0.0));
    EXPECT_TRUE(read.GetFrameFlag());
}

} // namespace
} // namespace svgeom
