// The revolution strip's stored forms: profile and crease bytes, the angular range of its stage,
// and the XML element "SSp".

#include "revolution_fixture.h"
#include "sections/archive_bytes.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"

#include <gtest/gtest.h>

#include <numbers>

namespace svgeom {
namespace {

using test::AddProfile;

/// Four points whose inner connectors are smooth and a crease.
void MakeStrip(SORStrip& strip)
{
    AddProfile(strip, {{0, 1}, {1, 1}, {2, 2}, {3, 2}});
    strip.Init(false);
    // The turn here is 45 degrees, which building marks as a crease. Clearing it gives a flag that
    // a reader could not get by building the profile again, so it has to come from the stored
    // bytes.
    strip.GetConnector(1)->SetCrease(false);
    strip.GetConnector(2)->SetCrease(true);
}

std::vector<bool> Creases(const SORStrip& strip)
{
    // One flag per connector in strip order, so comparing two of these vectors also compares the
    // connector counts.
    std::vector<bool> creases;
    for (int i = 0; i < strip.GetConnectorCount(); ++i) {
        creases.push_back(strip.GetConnector(i)->IsCrease());
    }
    return creases;
}

TEST(SORStripArchive, TheObjectFormKeepsProfileAndCreases)
{
    SORStrip strip;
    MakeStrip(strip);
    const std::vector<BYTE> bytes = test::StoreBytes([&](CArchive& ar) { strip.Serialize(ar); });
    SORStrip read;
    test::LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsValid());
    EXPECT_EQ(read.GetCount(), 3);
    EXPECT_EQ(Creases(read), Creases(strip));
    EXPECT_DOUBLE_EQ(read.GetAxiEnd(), 3.0);
}

TEST(SORStripArchive, TheRangeTravelsInItsOwnStageAndIsReadFromFilesThatHaveIt)
{
    // The schema is a global that the loop overwrites. The checks up to the restore are EXPECTs,
    // because a failing ASSERT would return early and leave the changed schema to later tests.
    const UINT savedSchema = uGeomCurSchema2;
    SORStrip strip;
    MakeStrip(strip);
    strip.SetRange(0.25, 2.0);
    PC rangeStage(eSchema2AngularRange, eSchema2AngularRange);
    const std::vector<BYTE> bytes = test::StoreBytes([&](CArchive& ar) { strip.Serialize(rangeStage, ar); });
    // The stage holds the two angles and nothing else, neither profile nor creases.
    EXPECT_EQ(bytes.size(), 2 * sizeof(double));

    for (const auto& [schema, expectedStart] : {std::pair{UINT{17}, 0.25}, std::pair{UINT{16}, -std::numbers::pi}}) {
        SCOPED_TRACE(schema);
        uGeomCurSchema2 = schema;
        // A fresh strip for each schema: under 16 the stage is skipped and the start stays at the
        // default −π, which a reused strip would hide behind the 0.25 read under 17.
        SORStrip read;
        test::LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(rangeStage, ar); });
        RangeS1 range;
        read.GetRange(range);
        EXPECT_DOUBLE_EQ(range.GetA(), expectedStart);
    }
    uGeomCurSchema2 = savedSchema;
}

TEST(SORStripArchive, TheXmlFormKeepsProfileCreasesAndRange)
{
    SORStrip strip;
    MakeStrip(strip);
    strip.SetRange(-1.0, 1.5);
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    {
        // The inner scope destroys the writing context before the same stage object is switched to
        // reading.
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Root");
        strip.PersistXML(writing);
    }
    const XmlElement written = document.GetRoot().GetChild("SSp");
    ASSERT_TRUE(written);
    EXPECT_TRUE(written.GetChild("SSor", 2));

    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    // The reader must stand on the root, since the strip looks for its element among the children
    // of the current one. The depth of 1 checked afterwards shows that it leaves that position as
    // it found it.
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    SORStrip read;
    read.PersistXML(reading);
    EXPECT_EQ(reading.GetDepth(), 1U);
    EXPECT_TRUE(read.IsValid());
    EXPECT_EQ(Creases(read), Creases(strip));
    RangeS1 range;
    read.GetRange(range);
    EXPECT_DOUBLE_EQ(range.GetA(), -1.0);
    EXPECT_DOUBLE_EQ(range.GetB(), 1.5);
}

} // namespace
} // namespace svgeom
