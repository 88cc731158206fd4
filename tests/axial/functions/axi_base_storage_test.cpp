/*
 * Checks that a knot base survives being stored and read back, through a binary archive and
 * through XML, and that both readers refuse knots that do not increase. The archive tests write to
 * a byte vector and load it into a second base; the XML tests share one helper that writes, saves
 * to text, reparses and reads. After a refused or empty archive the target has no knots, while a
 * refused or empty XML element leaves its earlier knots in place.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace svgeom {
namespace {

using test::FillBase;
using test::KnotValues;

/// Stores a base's knots with any values, unchecked, as a damaged file would hold them.
std::vector<BYTE> StoreKnots(const std::vector<double>& values)
{
    CAxiBase base;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        base.SetNew(i, values[static_cast<std::size_t>(i)]);
    }
    return test::ArchiveBytes([&](CArchive& ar) { base.Serialize(ar); });
}

TEST(AxiBaseArchive, RoundTripsKnotsAndRegularity)
{
    CAxiBase base;
    FillBase(base, {0, 1.5, 4});
    // Only the middle knot gets a regularity, so a reader that drops it or gives it to another
    // knot fails the last check.
    base.GetAt(1)->SetRegularity('2');
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { base.Serialize(ar); });
    CAxiBase loaded;
    FillBase(loaded, {0, 9}); // replaced, not leaked
    test::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(KnotValues(loaded), (std::vector<double>{0, 1.5, 4}));
    EXPECT_EQ(loaded.GetValidCount(), 3);
    EXPECT_EQ(loaded.GetAt(1)->GetRegularity(), '2');
}

TEST(AxiBaseArchive, RefusesKnotsThatAreNotFiniteAndIncreasing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case breaks the rule in its own way: 2 then 1 decreases, 0 then 0 repeats, and NaN
    // compares false with every number, so a test for "next <= previous" alone would let it pass.
    const std::vector<double> kDamaged[] = {{0, 2, 1}, {0, 0}, {0, nan, 3}};
    for (const auto& values : kDamaged) {
        std::vector<BYTE> bytes = StoreKnots(values);
        CAxiBase loaded;
        EXPECT_THROW(test::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
        // A fresh base has two empty slots, so size 0 shows that loading cleared the base before
        // it refused.
        EXPECT_EQ(loaded.GetSize(), 0);
    }
}

TEST(AxiBaseArchive, ABaseOfEmptySlotsLoadsEmpty)
{
    CAxiBase fresh;
    std::vector<BYTE> bytes = test::ArchiveBytes([&](CArchive& ar) { fresh.Serialize(ar); });
    CAxiBase loaded;
    test::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetSize(), 0);
    EXPECT_EQ(loaded.GetValidCount(), 0);
}

/// Stores through `write` under a root and reads the reparsed text through `read`.
template <typename Write, typename Read>
void XmlRoundTrip(Write write, Read read)
{
    XmlDocument written;
    PC storing;
    storing.m_eDirection = PC::eDirectionWriting;
    PCEx out(&storing, &written, nullptr);
    // The assertion leaves this helper early on failure, so `read` never runs on a half-written
    // document.
    ASSERT_TRUE(out.PushElement("D"));
    write(out);
    out.PopElement();
    EXPECT_EQ(out.GetDepth(), 0u);

    XmlDocument document;
    ASSERT_TRUE(document.Load(written.Save()));
    PC reading;
    reading.m_eDirection = PC::eDirectionReading;
    PCEx in(&reading, &document, nullptr);
    // The root is pushed before `read` runs, so a reader that closes what it opens returns at
    // depth 1.
    in.Push(document.GetRoot());
    read(in);
}

TEST(AxiBaseXml, RoundTripsTheKnotValues)
{
    CAxiBase base;
    // Neither 0.1 nor 1/3 has an exact binary form and the comparison is exact, so the text must
    // carry enough digits to restore the same double.
    FillBase(base, {0, 0.1, 1.0 / 3.0});
    XmlRoundTrip([&](PCEx& pc) { EXPECT_TRUE(base.PersistXML(pc)); },
                 [&](PCEx& pc) {
                     CAxiBase loaded;
                     EXPECT_TRUE(loaded.PersistXML(pc));
                     EXPECT_EQ(KnotValues(loaded), KnotValues(base));
                     EXPECT_EQ(loaded.GetValidCount(), 3);
                 });
    CAxiBase fresh;
    XmlRoundTrip([&](PCEx& pc) { fresh.PersistXML(pc); },
                 [&](PCEx& pc) {
                     CAxiBase loaded;
                     FillBase(loaded, {0, 2});
                     EXPECT_TRUE(loaded.PersistXML(pc));
                     EXPECT_EQ(KnotValues(loaded), (std::vector<double>{0, 2}));
                 });
}

TEST(AxiBaseXml, RefusesKnotsOutOfOrder)
{
    CAxiBase base;
    base.SetNew(0, 3.0);
    base.SetNew(1, 1.0);
    XmlRoundTrip([&](PCEx& pc) { base.PersistXML(pc); },
                 [&](PCEx& pc) {
                     CAxiBase loaded;
                     FillBase(loaded, {0, 2});
                     // The refusal has to come before the old knots 0 and 2 are replaced, and the
                     // failing path must still restore the depth.
                     EXPECT_FALSE(loaded.PersistXML(pc));
                     EXPECT_EQ(KnotValues(loaded), (std::vector<double>{0, 2}));
                     EXPECT_EQ(pc.GetDepth(), 1u);
                 });
}

} // namespace
} // namespace svgeom
