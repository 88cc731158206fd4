/*
 * Covers the strip section from its in-memory references to its archive form and its COM-style
 * interfaces. Points and references are separate arrays: a reference names a point by index, -1
 * separates strips, and a closed strip ends by naming its first point again. Lengths, export,
 * drawing and the curve interface all depend on that order. The archive tests store a section,
 * alter chosen bytes at offsets counted from the end of the block, and check what the loader makes
 * of them. Those offsets depend on the layout described at `LineWidthOffset`.
 */
#include "sections/archive_bytes.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/sections/export/export_context.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace svgeom {
namespace {

using References = std::vector<std::int32_t>;

void MakeUnitSquare(SegmentStripSection& section, bool closed)
{
    // The rebuild writes the references 0 to 3, plus a final 0 when closed. `SetPoint` afterwards
    // only moves coordinates, so the strip stays as built.
    section.SetPointCount(4, closed, /*rebuild=*/true);
    const SMat corners[] = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0)};
    for (int i = 0; i < 4; ++i) {
        section.SetPoint(i, corners[i]);
    }
}

// The number goes in through the 32-bit member whatever tag is given, so the helper suits the
// 32-bit integer types only.
VARIANT IntValue(VARTYPE type, std::int32_t value)
{
    VARIANT v;
    v.vt = type;
    v.lVal = value;
    return v;
}

TEST(SegmentStripSection, ANewSectionHasTheDefaultLineAndNoStrips)
{
    SegmentStripSection section;
    EXPECT_EQ(section.GetLineWidth(), 1);
    EXPECT_EQ(section.GetStipplePattern(), 255);
    EXPECT_EQ(section.GetStippleFactor(), 1);
    EXPECT_FALSE(section.GetStippleFlag());
    EXPECT_EQ(section.GetStripCount(), 0);
    EXPECT_FALSE(section.IsClosed());
    EXPECT_TRUE(section.IsLineStrip());
    EXPECT_EQ(section.GetTypeID(), eObjTypeSegmentStripSection);
    EXPECT_EQ(section.GetSectType(), eSectTypeSegmentStrip);
    EXPECT_EQ(section.GetManifoldDimension(), 1);
    EXPECT_EQ(PointArraySection().GetManifoldDimension(), 0);

    ObjectContext isLine(ObjectContext::eParamIsLine);
    section.GetContext(isLine);
    EXPECT_EQ(isLine.m_nResult2, ObjectContext::eGeomKindLine);
}

TEST(SegmentStripSection, AClosedRebuildReturnsToTheFirstPoint)
{
    SegmentStripSection section;
    MakeUnitSquare(section, /*closed=*/true);
    EXPECT_EQ(section.GetReferences(), (References{0, 1, 2, 3, 0}));
    EXPECT_TRUE(section.IsClosed());
    EXPECT_EQ(section.GetStripCount(), 1);
    // Four points and five references: 5 still leads back to the first point, while 6 and -1 give
    // null.
    EXPECT_EQ(section.GetPoint(5), section.GetPoint(0));
    EXPECT_EQ(section.GetPoint(6), nullptr);
    EXPECT_EQ(section.GetPoint(-1), nullptr);
}

TEST(SegmentStripSection, LengthsAndSegmentsFollowThePointOrder)
{
    SegmentStripSection open;
    MakeUnitSquare(open, /*closed=*/false);
    SegmentStripSection closed;
    MakeUnitSquare(closed, /*closed=*/true);
    // -1 asks for the whole length. The closing side makes the difference between 3 and 4, and an
    // argument of 2 measures the first two sides.
    EXPECT_DOUBLE_EQ(open.GetLength(-1), 3.0);
    EXPECT_DOUBLE_EQ(closed.GetLength(-1), 4.0);
    EXPECT_DOUBLE_EQ(closed.GetLength(2), 2.0);
    // Sides of length 1 put 3.5 on segment 3, the closing one. The open square ends at 3, so there
    // the same distance finds nothing, while 4.5 on the closed one wraps to 0.5.
    EXPECT_EQ(closed.FindSegment(3.5), 3);
    EXPECT_EQ(open.FindSegment(3.5), -1);
    EXPECT_EQ(closed.FindSegment(4.5), 0);
    EXPECT_EQ(closed.FindSegment(0.5), 0);
}

// Distances are reduced by whole turns of length 4: 8.5 leaves 0.5 on segment 0, and 13.25 leaves
// 1.25 on segment 1. Exact multiples such as 4 and 8 are the special case, since a plain remainder
// of 0 would name segment 0 instead of 3.
TEST(SegmentStripSection, AClosedPolylineIsWalkedRoundAsOftenAsTheDistanceAsks)
{
    SegmentStripSection closed;
    MakeUnitSquare(closed, /*closed=*/true);
    struct Case
    {
        double distance;
        int segment;
    };
    // A whole number of turns ends on the closing segment, as one turn does.
    for (const Case c : {Case{4.0, 3}, Case{8.0, 3}, Case{8.5, 0}, Case{13.25, 1}, Case{4e6 + 2.5, 2}}) {
        EXPECT_EQ(closed.FindSegment(c.distance), c.segment) << c.distance;
    }
    // Neither value can be reduced to a place on the polyline, so the answer is "not found".
    for (const double endless : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(closed.FindSegment(endless), -1);
    }
    // At this size neighbouring doubles lie much further apart than one turn, so no particular
    // segment is expected, only a valid one. Taking off one turn at a time would never finish, as
    // subtracting 4 does not change the number.
    const int far = closed.FindSegment(1e300);
    EXPECT_TRUE(far >= 0 && far <= 3) << far;
    auto curve = Query<ICurve>(&closed);
    ASSERT_TRUE(curve);
    double x = 0;
    double y = 0;
    double z = 0;
    // NaN compares false with both ends of a range, so the check has to be one that NaN fails.
    EXPECT_EQ(curve->GetPoint(std::numeric_limits<double>::quiet_NaN(), &x, &y, &z), status::kBadArgument);
}

TEST(SegmentStripSection, AddingPointsOneByOneKeepsOnePlainStrip)
{
    SegmentStripSection section;
    for (int i = 0; i < 5; ++i) {
        section.AddPoint(i, 0, 0);
    }
    EXPECT_EQ(section.GetReferences(), (References{0, 1, 2, 3, 4}));
    // The separator does not survive the next `AddPoint`, which restores the plain order 0 to 5.
    // Custom references therefore have to be set after the last point is added.
    section.SetPointRef(2, -1);
    section.AddPoint(5, 0, 0);
    EXPECT_EQ(section.GetReferences(), (References{0, 1, 2, 3, 4, 5})) << "an edited array is rebuilt";
}

TEST(SegmentStripSection, RemovingAPointDropsItsReferencesAndRenumbersTheRest)
{
    SegmentStripSection section;
    section.SetPointCount(4, false, /*rebuild=*/false);
    section.SetRefCount(4);
    // Fills entries 0 to 2 with 0, 1, 2; with the next line the references are 0, 1, 2, 1.
    // Removing point 1 drops both entries that name it, and the old 2 becomes 1 because its point
    // moved down.
    section.SetStripRefs(0, 0, 3);
    section.SetPointRef(3, 1);
    section.RemovePointAt(1);
    EXPECT_EQ(section.GetReferences(), (References{0, 1})) << "references 0, 1, 2, 1 leave 0 and the old 2";
    EXPECT_EQ(section.GetPointCount(), 3);
}

TEST(SegmentStripSection, ExportGivesOnePolylinePerStrip)
{
    ExportContext::PolylineArray lines;
    ExportContext context;
    // The context only points at the array, so `lines` is declared first and outlives it.
    context.m_pPolylines = &lines;

    SegmentStripSection section;
    section.SetPointCount(4, false, /*rebuild=*/false);
    section.SetRefCount(5);
    // The references become 0, 1, -1, 2, 3: the separator splits four points into two polylines of
    // two.
    for (const auto& [k, value] : {std::pair{0, 0}, {1, 1}, {2, -1}, {3, 2}, {4, 3}}) {
        section.SetPointRef(k, value);
    }
    section.DrawToMeshPrimary(&context);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].size(), 2U);
    EXPECT_EQ(lines[1].size(), 2U);

    lines.clear();
    SegmentStripSection plain;
    // No references are built, and the points then count as one strip in their stored order.
    plain.SetPointCount(3, false, /*rebuild=*/false);
    plain.DrawToMeshPrimary(&context);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].size(), 3U);
}

TEST(SegmentStripSection, AnArcIsSampledFromItsStartAngleInItsOwnFrame)
{
    SegmentStripSection section;
    // A quarter turn in three samples puts them at 0, 45 and 90 degrees, with radius 2, in a frame
    // whose x axis is the start direction.
    section.CreateArc(SMat(1, 1, 1), 2.0, SMat(0, 0, 1), SMat(0, 1, 0), std::acos(-1.0) / 2, 3);
    ASSERT_EQ(section.GetPointCount(), 3);
    EXPECT_TRUE(section.GetPoints()[0].Is(SMat(2, 0, 0)));
    EXPECT_TRUE(section.GetPoints()[1].Is(SMat(std::sqrt(2.0), std::sqrt(2.0), 0)));
    EXPECT_TRUE(section.GetPoints()[2].Is(SMat(0, 2, 0)));
    SMat end;
    // The frame's x is (0, 1, 0) and its normal (0, 0, 1), so its y is (-1, 0, 0). The local end
    // (0, 2, 0) therefore lies 2 along -x from the centre (1, 1, 1), at (-1, 1, 1).
    section.GetArrayPoint(2, end, /*global=*/true);
    EXPECT_TRUE(end.Is(SMat(-1, 1, 1))) << "x along the start direction, turning about the normal";
    EXPECT_STREQ(section.GetName(), "Arc");
    section.CreateArc(SMat(), 1.0, SMat(0, 0, 1), SMat(1, 0, 0), 1.0, 1);
    EXPECT_EQ(section.GetPointCount(), 3) << "fewer than two samples change nothing";
}

// ---- Archive -------------------------------------------------------------------------------------

/// The schema of a current model file.
constexpr UINT kCurrentSchema = 23;

// Stores under version 15, which puts a base word between the reference count and the entries.
std::vector<BYTE> StoreLate(SegmentStripSection& section)
{
    PC late(15, eSchema2LateSections);
    return test::StoreBytes([&](CArchive& ar) { section.Serialize(late, ar); });
}

void LoadLate(SegmentStripSection& section, const std::vector<BYTE>& bytes, UINT version = 15)
{
    // The section's own late block is read as a current file would have it.
    const UINT saved = std::exchange(uGeomCurSchema2, kCurrentSchema);
    PC late(version, eSchema2LateSections);
    test::LoadBytes(bytes, [&](CArchive& ar) { section.Serialize(late, ar); });
    uGeomCurSchema2 = saved;
}

/// The offset of the line width in a stored block that ends with `references` entries.
std::size_t LineWidthOffset(const std::vector<BYTE>& bytes, std::size_t references)
{
    // Counted from the end because the length of what comes before is not needed. The tail is
    // width, count and base word, 4 bytes each, then 4 bytes per reference; with two references
    // the width starts 20 bytes before the end.
    return bytes.size() - 12 - 4 * references;
}

TEST(SegmentStripSection, TheArchiveRestoresTheReferencesWithTheirSeparators)
{
    SegmentStripSection section;
    section.SetPointCount(3, false, /*rebuild=*/false);
    section.SetRefCount(5);
    for (const auto& [k, value] : {std::pair{0, 0}, {1, 1}, {2, -1}, {3, 2}, {4, 7}}) {
        section.SetPointRef(k, value);
    }
    section.SetLineWidth(4);
    SegmentStripSection loaded;
    LoadLate(loaded, StoreLate(section));
    EXPECT_EQ(loaded.GetReferences(), (References{0, 1, -1, 2, -1})) << "a reference to no point reads as -1";
    EXPECT_EQ(loaded.GetLineWidth(), 4);
    EXPECT_EQ(loaded.GetPointCount(), 3);
}

TEST(SegmentStripSection, StoredWidthsAndForeignReferencesAreCorrected)
{
    SegmentStripSection section;
    section.SetPointCount(2, false, /*rebuild=*/true);
    std::vector<BYTE> bytes = StoreLate(section);
    const std::size_t width = LineWidthOffset(bytes, 2);
    // Overwrites the width in a well-formed block: 150 is read as 3 and -2 as 1, so out-of-range
    // widths are replaced and loading goes on.
    for (const auto& [stored, read] : {std::pair{150, 3}, std::pair{-2, 1}}) {
        std::memcpy(&bytes[width], &stored, sizeof(stored));
        SegmentStripSection loaded;
        LoadLate(loaded, bytes);
        EXPECT_EQ(loaded.GetLineWidth(), read) << stored;
    }
    const std::uint32_t beyond = 0x12345678;
    // The first entry follows the width, count and base word, hence 12 bytes further on. Only that
    // entry turns into -1; its neighbour keeps its value.
    std::memcpy(&bytes[width + 12], &beyond, sizeof(beyond));
    SegmentStripSection loaded;
    LoadLate(loaded, bytes);
    EXPECT_EQ(loaded.GetReferences(), (References{-1, 1}));
}

TEST(SegmentStripSection, ANegativeReferenceCountLeavesTheNextBlockInPlace)
{
    SegmentStripSection first;
    first.SetPointCount(2, false, /*rebuild=*/false);
    std::vector<BYTE> bytes = StoreLate(first);
    // The block ends with the count and the base word; a count below 0 names no entries.
    const std::int32_t negative = -1;
    // The block has no entries, so the count is the last word but one.
    std::memcpy(&bytes[bytes.size() - 8], &negative, sizeof(negative));
    SegmentStripSection second;
    second.SetPointCount(3, true, /*rebuild=*/true);
    second.SetLineWidth(5);
    const std::vector<BYTE> next = StoreLate(second);
    // Both blocks share one archive. If the loader took a wrong number of bytes for the count -1,
    // the second section would start at the wrong place and its references and width would not
    // match.
    bytes.insert(bytes.end(), next.begin(), next.end());

    SegmentStripSection readFirst;
    SegmentStripSection readSecond;
    const UINT saved = std::exchange(uGeomCurSchema2, kCurrentSchema);
    PC late(15, eSchema2LateSections);
    test::LoadBytes(bytes, [&](CArchive& ar) {
        readFirst.Serialize(late, ar);
        readSecond.Serialize(late, ar);
    });
    uGeomCurSchema2 = saved;
    EXPECT_EQ(readFirst.GetPointCount(), 2);
    EXPECT_EQ(readSecond.GetReferences(), (References{0, 1, 2, 0}));
    EXPECT_EQ(readSecond.GetLineWidth(), 5);
}

TEST(SegmentStripSection, OldFilesNameThePointsInOrder)
{
    SegmentStripSection section;
    section.SetPointCount(3, false, /*rebuild=*/true);
    std::vector<BYTE> bytes = StoreLate(section);
    // Cuts after the width and the count, dropping the base word and the entries. The kept count
    // is still 3, so exactly three entries must be appended.
    const std::size_t base = LineWidthOffset(bytes, 3) + 8;
    // Without the base word: entries 5, 0, 9 follow the count.
    std::vector<BYTE> old(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(base));
    for (const std::uint32_t entry : {5U, 0U, 9U}) {
        const auto* raw = reinterpret_cast<const BYTE*>(&entry);
        old.insert(old.end(), raw, raw + sizeof(entry));
    }
    SegmentStripSection loaded;
    // Version 14 entries serve only as flags: a non-zero one takes the next point in order and 0
    // is a separator. So 5, 0, 9 reads as 0, -1, 1, whatever the non-zero values are.
    LoadLate(loaded, old, /*version=*/14);
    EXPECT_EQ(loaded.GetReferences(), (References{0, -1, 1}));
}

// ---- Interfaces ----------------------------------------------------------------------------------

TEST(SegmentStripSection, TheSectionsArrayIsThePointsAndTheIndexArrayTheReferences)
{
    SegmentStripSection section;
    section.SetPointCount(2, false, /*rebuild=*/true);
    // Both arrays have the type `IArray2`, so only the way of asking tells them apart: the section
    // itself answers for its points, `GetIndexArray` for its references.
    auto points = Query<IArray2>(&section);
    auto lineStrip = Query<ISectionLineStrip>(&section);
    ASSERT_TRUE(points && lineStrip);
    ComPtr<IArray2> references;
    ASSERT_EQ(lineStrip->GetIndexArray(references.Put()), status::kOk);
    EXPECT_NE(static_cast<void*>(references.Get()), static_cast<void*>(points.Get()));

    VARIANT out = IntValue(VT_I4, 99);
    EXPECT_EQ(references->GetAt(2, &out), status::kBadIndex);
    EXPECT_EQ(out.lVal, 99) << "untouched on failure";
    EXPECT_EQ(references->GetAt(1, &out), status::kOk);
    // Values come back tagged `VT_INT`, although the insertions below pass `VT_I4`.
    EXPECT_EQ(out.vt, VT_INT);
    EXPECT_EQ(out.intVal, 1);

    VARIANT separator = IntValue(VT_I4, -1);
    VARIANT tooLow = IntValue(VT_I4, -2);
    VARIANT tooHigh = IntValue(VT_I4, 3);
    VARIANT text;
    text.vt = 8;
    // With two points, -1 is allowed as a separator, while -2 and 3 are refused as values. A
    // variant of the wrong type gets an error of its own.
    EXPECT_EQ(references->InsertAt(0, &separator), status::kOk);
    EXPECT_EQ(references->InsertAt(0, &tooLow), status::kBadArgument);
    EXPECT_EQ(references->InsertAt(0, &tooHigh), status::kBadArgument);
    EXPECT_EQ(references->InsertAt(0, &text), static_cast<HRESULT>(0x8002802B));
    // One insertion has succeeded, so there are three entries: 4 is too far even for inserting,
    // and 3 is too far for overwriting.
    EXPECT_EQ(references->InsertAt(4, &separator), status::kBadIndex);
    EXPECT_EQ(references->SetAt(3, &separator), status::kBadIndex);
    EXPECT_EQ(section.GetReferences(), (References{-1, 0, 1}));
}

TEST(SegmentStripSection, StippleSettingsAreCheckedAndKept)
{
    SegmentStripSection section;
    auto lineStrip = Query<ISectionLineStrip>(&section);
    // The pattern has 16 bits, so 65535 is the largest value that fits.
    EXPECT_EQ(lineStrip->SetStipplePattern(65536), status::kBadArgument);
    EXPECT_EQ(lineStrip->SetStipplePattern(65535), status::kOk);
    int pattern = 0;
    EXPECT_EQ(lineStrip->GetStipplePattern(&pattern), status::kOk);
    EXPECT_EQ(pattern, 0xFFFF);
    // A negative width is refused here, whereas the archive loader replaces one and carries on.
    EXPECT_EQ(lineStrip->LineWidth(-1), status::kBadArgument);
    EXPECT_EQ(lineStrip->LineWidth(3), status::kOk);
    EXPECT_EQ(section.GetLineWidth(), 3);
}

TEST(SegmentStripSection, DrawingRecordsStripsLoopsAndSeparateLines)
{
    struct Primitive
    {
        int mode;
        int vertices;
    };
    struct Case
    {
        const char* name;
        std::vector<Primitive> primitives;
        References expected;
        int points;
    };
    // Mode 3 is a strip, 2 a loop, 1 separate lines and 0 points. The loop closes by repeating
    // reference 3, so the first case has eight references for six points. Five vertices as
    // separate lines give two pairs and a lone 4 as its own strip. Points are added without
    // references, and an empty loop adds neither a separator nor a closing entry.
    const Case cases[] = {
        {"a strip then a loop", {{3, 3}, {2, 3}}, {0, 1, 2, -1, 3, 4, 5, 3}, 6},
        {"separate lines with an unpaired end", {{1, 5}}, {0, 1, -1, 2, 3, -1, 4}, 5},
        {"points are no lines", {{0, 2}}, {}, 2},
        {"an empty primitive", {{2, 0}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentStripSection section;
        auto draw = Query<IDraw>(&section);
        ASSERT_TRUE(draw);
        for (const Primitive& p : c.primitives) {
            draw->Begin(p.mode);
            for (int i = 0; i < p.vertices; ++i) {
                // Coordinates start again at 0 for each primitive, so the first case also shows
                // that coinciding vertices of different primitives stay separate points.
                draw->Vertex(i, 0, 0);
            }
            draw->End();
        }
        EXPECT_EQ(section.GetReferences(), c.expected);
        EXPECT_EQ(section.GetPointCount(), c.points);
    }
}

TEST(SegmentStripSection, TheCurveRunsByRelativeArcLength)
{
    SegmentStripSection square;
    MakeUnitSquare(square, /*closed=*/true);
    auto curve = Query<ICurve>(&square);
    ASSERT_TRUE(curve);
    double x = 0, y = 0, z = 0;
    // The parameter is a fraction of the total length: 0.625 of 4 is 2.5, halfway along the side
    // from (1, 1) to (0, 1). In the same way 0.875 gives 3.5, halfway down the closing side.
    ASSERT_EQ(curve->GetPoint(0.625, &x, &y, &z), status::kOk);
    EXPECT_NEAR(x, 0.5, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    ASSERT_EQ(curve->GetPoint(0.875, &x, &y, &z), status::kOk);
    EXPECT_NEAR(x, 0.0, 1e-12) << "the closing segment back to point 0";
    EXPECT_NEAR(y, 0.5, 1e-12);
    // Fractions above 1 are refused, not wrapped as `FindSegment` does with distances.
    EXPECT_EQ(curve->GetPoint(1.5, &x, &y, &z), status::kBadArgument);
    VARIANT_BOOL closed = 0;
    EXPECT_EQ(curve->IsClosed(&closed), status::kOk);
    EXPECT_EQ(closed, kVariantTrue);

    // Without the corner (1, 0) the sides are the diagonal of length √2 and two of length 1.
    // `curve` was obtained before the removal, so it must follow the section's current points.
    square.RemovePointAt(1);
    double length = 0;
    EXPECT_EQ(curve->GetLength(&length), status::kOk);
    EXPECT_NEAR(length, 2.0 + std::sqrt(2.0), 1e-12);

    SegmentStripSection one;
    one.AddPoint(1, 1, 1);
    // A single point spans no segment, so there is no curve to evaluate, even for a valid
    // fraction.
    EXPECT_EQ(Query<ICurve>(&one)->GetPoint(0.5, &x, &y, &z), status::kLockNotTaken);
}

} // namespace
} // namespace svgeom
