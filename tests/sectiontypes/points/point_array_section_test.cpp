/*
 * Exercises a section that holds a cloud of points with either one shared colour or one colour per
 * point, through its direct methods, its stored bytes and the interfaces it hands out. The tests
 * mostly fill a fresh section with AddPoints, which puts point i at (i, 0, 0), and read it back
 * with Xs and ColorOf, so an x value that survives an edit tells which point it was. The archive
 * tests pass the section through StoreLate and LoadLate, and two of them patch the bytes between
 * the two calls. The interface tests write through a matrix, array or edit interface and then look
 * for the change in the section itself.
 */
#include "sections/archive_bytes.h"
#include "support/interface_answer.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace svgeom {
namespace {

const GLColor kRed(1.0F, 0.0F, 0.0F);
const GLColor kBlack(0.0F, 0.0F, 0.0F);

// On an empty section the x of a point equals its index, which lets later checks name the points
// that are left. Numbering restarts at 0 on each call, so a second call on the same section would
// repeat x values.
void AddPoints(PointArraySection& section, int count)
{
    for (int i = 0; i < count; ++i) {
        section.AddPoint(i, 0.0, 0.0);
    }
}

std::vector<double> Xs(const PointArraySection& section)
{
    std::vector<double> xs;
    for (const SMat& p : section.GetPoints()) {
        xs.push_back(p[0]);
    }
    return xs;
}

// Starts from the invalid colour, so a read that finds no point comes back as invalid and can't be
// mistaken for black.
GLColor ColorOf(PointArraySection& section, int index)
{
    GLColor color = GLColor::Invalid();
    section.GetPointColor(index, color);
    return color;
}

TEST(PointArraySection, ANewSectionIsAnEmptyCloudWithBlackColourCreatedOnFirstRead)
{
    PointArraySection section;
    EXPECT_TRUE(section.IsEmpty());
    EXPECT_FALSE(section.GetColorPerVtxFlag());
    EXPECT_EQ(section.GetPointSize(), 1);
    EXPECT_EQ(section.GetTypeID(), eObjTypePointArraySection);
    EXPECT_FALSE(section.IsLineStrip());

    // Index 0 is out of range while the section is empty. The failed read must not leave a colour
    // behind either, hence the count of 0 after it.
    EXPECT_FALSE(ColorOf(section, 0).IsValid()) << "no point, no colour";
    EXPECT_EQ(section.GetColorCount(), 0);
    section.AddPoint(1, 2, 3);
    EXPECT_EQ(ColorOf(section, 0), kBlack);
    // One entry is enough for any number of points while the per-vertex flag is off.
    EXPECT_EQ(section.GetColorCount(), 1);
}

TEST(PointArraySection, PerVertexColoursStayOnTheirPoints)
{
    PointArraySection section;
    AddPoints(section, 3);
    section.SetPointColor(0, kRed);
    // Red was set while the colour was still shared. Turning the flag on keeps it at point 0 and
    // gives points 1 and 2 black, not copies of red.
    section.SetColorPerVtx(true);
    EXPECT_EQ(ColorOf(section, 0), kRed);
    EXPECT_EQ(ColorOf(section, 1), kBlack);
    EXPECT_EQ(ColorOf(section, 2), kBlack);

    section.SetPointColor(2, GLColor(0.0F, 0.0F, 1.0F));
    // The colours are now red, black, blue. Removing point 1 has to take its black along, so that
    // blue moves from index 2 to index 1 together with its point.
    section.RemovePointAt(1);
    EXPECT_EQ(ColorOf(section, 1), GLColor(0.0F, 0.0F, 1.0F));

    section.AddPoint(9, 9, 9);
    // Two points were left and AddPoint made three, so this call creates points 3 and 4. The
    // colour list has to grow in step with both ways of adding.
    section.SetPointCount(5);
    EXPECT_EQ(section.GetColorCount(), 5) << "new points get black colours, never a read out of range";
    EXPECT_EQ(ColorOf(section, 4), kBlack);

    // Index -1 addresses all points at once, even with per-vertex colours on.
    section.SetPointColor(-1, kRed);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ColorOf(section, i), kRed) << i;
    }
}

// The results fit a count of (end - start + 1) / step, rounded down. For ten points from 0 in
// steps of 3 that is 10 / 3 = 3, so points 0, 3 and 6 are picked and point 9 is not. With `keep`
// they are the only ones left; without it they are the ones removed.
TEST(PointArraySection, ReduceDataKeepsOrRemovesEveryStepthPoint)
{
    struct Case
    {
        const char* name;
        bool keep;
        // `end` is the last index included, and -1 stands for the last point. With start 1, step 2
        // and end 4 the count is 4 / 2 = 2, giving points 1 and 3; points 5 to 9 lie beyond the
        // end and are dropped too.
        int start, step, end;
        std::vector<double> expected;
    };
    const std::vector<double> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Case cases[] = {
        {"keep every third, the truncated count leaves point 9", true, 0, 3, -1, {0, 3, 6}},
        {"remove the same three", false, 0, 3, -1, {1, 2, 4, 5, 7, 8, 9}},
        {"end 4 works on the first five", true, 1, 2, 4, {1, 3}},
        {"start beyond end does nothing", true, 5, 1, 4, all},
        {"step 0 does nothing", true, 0, 0, -1, all},
        {"negative start does nothing", false, -1, 2, -1, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointArraySection section;
        AddPoints(section, 10);
        section.ReduceData(c.keep, c.start, c.step, c.end);
        EXPECT_EQ(Xs(section), c.expected);
    }
}

TEST(PointArraySection, ReduceDataCarriesPerVertexColoursAlong)
{
    PointArraySection section;
    AddPoints(section, 4);
    section.SetColorPerVtx(true);
    // The flag is already on, so red belongs to point 3 alone. Removing points 0 and 2 leaves 1
    // and 3, and red must then be found at index 1.
    section.SetPointColor(3, kRed);
    section.ReduceData(/*keep=*/false, 0, 2, -1);
    EXPECT_EQ(Xs(section), (std::vector<double>{1, 3}));
    EXPECT_EQ(ColorOf(section, 0), kBlack);
    EXPECT_EQ(ColorOf(section, 1), kRed);
}

TEST(PointArraySection, EditsMarkTheSectionForSaving)
{
    PointArraySection section;
    AddPoints(section, 2);
    // Cleared before each edit, because an earlier one may have set the mark and would hide an
    // edit that fails to set it.
    section.SetModifiedPersist(false);
    section.SetPoint(1, 5, 5, 5);
    EXPECT_TRUE(section.IsModifiedPersist());
    section.SetModifiedPersist(false);
    // Points are compared with a tolerance: a z that differs by 1e-12 counts as the same point, so
    // the section stays unmarked.
    section.SetPoint(1, 5, 5, 5 + 1e-12);
    EXPECT_FALSE(section.IsModifiedPersist()) << "an equal point changes nothing";
    section.Translate(SMat(1, 0, 0));
    EXPECT_TRUE(section.IsModifiedPersist());
}

TEST(PointArraySection, SizesBelowOneAreIgnored)
{
    PointArraySection section;
    section.SetPointSize(0);
    EXPECT_EQ(section.GetPointSize(), 1);
    section.SetPointSize(7);
    EXPECT_EQ(section.GetPointSize(), 7);
}

// GetLimit takes the axis and then true for the lower or false for the upper limit. An empty
// section still returns true from GetLocDims and gives a box from 0 to 1, so callers can't tell
// from the result that there are no points.
TEST(PointArraySection, TheBoxOfNoPointsIsTheUnitBox)
{
    PointArraySection section;
    Box box;
    ASSERT_TRUE(section.GetLocDims(box));
    EXPECT_DOUBLE_EQ(box.GetLimit(0, true), 0.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(2, false), 1.0);

    section.AddPoint(-1, 2, 3);
    section.AddPoint(4, -5, 6);
    ASSERT_TRUE(section.GetLocDims(box));
    // The limits come from different points: lower x from the first, lower y and upper z from the
    // second.
    EXPECT_DOUBLE_EQ(box.GetLimit(0, true), -1.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(1, true), -5.0);
    EXPECT_DOUBLE_EQ(box.GetLimit(2, false), 6.0);

    SMat mean;
    section.GetMeanPoint(mean);
    // The mean is taken per coordinate: (-1 + 4) / 2 = 1.5, (2 - 5) / 2 = -1.5 and (3 + 6) / 2 =
    // 4.5.
    EXPECT_TRUE(mean.Is(SMat(1.5, -1.5, 4.5)));
}

TEST(PointArraySection, ContextAnswersPointsAndFindsItsOwnType)
{
    PointArraySection section;
    ObjectContext isLine(ObjectContext::eParamIsLine);
    section.GetContext(isLine);
    EXPECT_TRUE(isLine.m_bAnswered);
    EXPECT_EQ(isLine.m_nResult2, ObjectContext::eGeomKindPoints);

    ObjectContext find(ObjectContext::eParamFindObject);
    // For a search, m_nResult is an input that selects how to match and m_nParam holds the type
    // sought. The object found comes back as an address in m_nResult2.
    find.m_nResult = ObjectContext::eFindByObjectType;
    find.m_nParam = eObjTypePointArraySection;
    section.GetContext(find);
    EXPECT_EQ(find.m_nResult2, reinterpret_cast<LONG_PTR>(&section));
}

TEST(PointArraySection, TheColourCommandColoursEveryPointAndIsHandledOnAnEmptySet)
{
    PointArraySection section;
    QC record(&DMID_GEOM);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpSetColor;
    // Only the first component is written. The comparison with kRed below therefore also relies on
    // the other two being zero in a new record.
    record.m_dValue[0] = 1.0;
    // Having no points is no reason to report the command as unhandled.
    EXPECT_TRUE(section.Execute(record));
    AddPoints(section, 2);
    section.SetColorPerVtx(true);
    // Run again with per-vertex colours on, so that red at index 1 shows the command reaching past
    // the first entry.
    EXPECT_TRUE(section.Execute(record));
    EXPECT_EQ(ColorOf(section, 1), kRed);
}

// ---- Archive -------------------------------------------------------------------------------------

std::vector<BYTE> StoreLate(PointArraySection& section)
{
    // The section's block is written at this stage; at the two earlier stages tried below,
    // Serialize adds no bytes.
    PC late(13, eSchema2LateSections);
    return test::StoreBytes([&](CArchive& ar) { section.Serialize(late, ar); });
}

void LoadLate(PointArraySection& section, const std::vector<BYTE>& bytes)
{
    // Has to name the same stage as StoreLate, or the bytes would not be read as they were
    // written.
    PC late(13, eSchema2LateSections);
    test::LoadBytes(bytes, [&](CArchive& ar) { section.Serialize(late, ar); });
}

TEST(PointArraySection, TheLateStageRestoresPointsFlagSizeAndColours)
{
    PointArraySection section;
    AddPoints(section, 3);
    section.SetColorPerVtx(true);
    section.SetPointColor(2, kRed);
    section.SetPointSize(4);
    // Serialize is called at several stages of saving. The section must stay silent at these two,
    // so that its data isn't expected where a reader finds none.
    for (ESchema2 early : {eSchema2ClipPlanes, eSchema2Shininess}) {
        PC pc(13, early);
        EXPECT_TRUE(test::StoreBytes([&](CArchive& ar) { section.Serialize(pc, ar); }).empty()) << early;
    }

    PointArraySection loaded;
    LoadLate(loaded, StoreLate(section));
    EXPECT_EQ(Xs(loaded), Xs(section));
    EXPECT_TRUE(loaded.GetColorPerVtxFlag());
    EXPECT_EQ(loaded.GetPointSize(), 4);
    EXPECT_EQ(ColorOf(loaded, 2), kRed);
}

/// The byte offset of the point size in a block of n points.
constexpr std::size_t PointSizeOffset(std::size_t n)
{
    // A 4-byte count comes first, then three 8-byte doubles for each point, 24 bytes in all. For
    // one point the size starts at 4 + 24 = 28. A change to the stored layout has to be followed
    // here.
    return 4 + 24 * n;
}

TEST(PointArraySection, StoredPointSizesOutOfRangeAreCorrected)
{
    // An oversized value is not cut to the nearest limit: 250 is read as 3. A negative one becomes
    // 1, and 100 is still accepted as it is.
    for (const auto& [stored, read] : {std::pair{250, 3}, std::pair{-2, 1}, std::pair{100, 100}}) {
        PointArraySection section;
        section.AddPoint(1, 2, 3);
        std::vector<BYTE> bytes = StoreLate(section);
        // Overwrites the size in place, so the block keeps its length and the fields after it are
        // still read from the right offsets.
        std::memcpy(&bytes[PointSizeOffset(1)], &stored, sizeof(stored));
        PointArraySection loaded;
        LoadLate(loaded, bytes);
        EXPECT_EQ(loaded.GetPointSize(), read) << stored;
    }
}

TEST(PointArraySection, ACountBeyondTheBytesLeftIsRefused)
{
    PointArraySection section;
    section.AddPoint(1, 2, 3);
    std::vector<BYTE> bytes = StoreLate(section);
    // 2^28 is 268,435,456 points, which at 24 bytes each would take about 6.4 GB, while the block
    // holds a single point. The value is still a positive 32-bit integer, so a check for negative
    // counts would not catch it.
    const std::int32_t huge = 1 << 28;
    std::memcpy(bytes.data(), &huge, sizeof(huge));
    PointArraySection loaded;
    EXPECT_THROW(LoadLate(loaded, bytes), CArchiveException);
}

// ---- Interfaces ----------------------------------------------------------------------------------

TEST(PointArraySection, TheSectionGivesTheCoordinatesAsMatrixAndTheColoursOnlyThroughThePointSet)
{
    PointArraySection section;
    AddPoints(section, 3);
    // The interface pointers are declared after the section on the stack, so they are released
    // before it is destroyed. Keep that order in new tests.
    auto matrix = Query<IMatrixData>(&section);
    ASSERT_TRUE(matrix);
    double x = -1;
    // Rows are points and columns are coordinates. With three points both run from 0 to 2, so 3 is
    // refused in either place.
    EXPECT_EQ(matrix->Get(2, 0, &x), status::kOk);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(matrix->Get(3, 0, &x), status::kBadIndex);
    EXPECT_EQ(matrix->Get(0, 3, &x), status::kBadIndex);

    auto pointSet = Query<ISectionPointSet>(&section);
    ASSERT_TRUE(pointSet);
    ComPtr<IMatrixData> colors;
    // Asking the section itself for IMatrixData yields the coordinates, which is why the colours
    // need their own way out.
    ASSERT_EQ(pointSet->GetColors(colors.Put()), status::kOk);
    EXPECT_NE(static_cast<void*>(colors.Get()), static_cast<void*>(matrix.Get()));
    EXPECT_EQ(colors->Get(5, 0, &x), status::kBadIndex);
    // The per-vertex flag is off, so writing component 0 in row 2 changes the shared colour, and
    // black becomes red for all three points.
    EXPECT_EQ(colors->Set(2, 0, 1.0), status::kOk);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ColorOf(section, i), kRed) << "one colour for every point";
    }
}

TEST(PointArraySection, EachInterfacePartAnswersItsOwnIdAndPassesTheRestToTheSection)
{
    PointArraySection section;
    const auto pointSet = Query<ISectionPointSet>(&section);
    ASSERT_TRUE(pointSet);
    ComPtr<IMatrixData> colors;
    ASSERT_EQ(pointSet->GetColors(colors.Put()), status::kOk);
    const auto matrix = Query<IMatrixData>(&section);
    const auto array = Query<IArray2>(&section);
    const auto edits = Query<IGeomModif>(&section);
    const auto cloud = Query<IPointCloud_SV>(&section);
    ASSERT_TRUE(matrix && array && edits && cloud);
    const auto sectionUnknown = Query<IUnknown>(&section);
    struct Part
    {
        const char* name;
        IUnknown* part;
        GUID iid;
        // True where the part answers IUnknown with its own pointer, false where it passes that
        // request on to the section.
        bool itselfAsUnknown;
    };
    const Part parts[] = {
        {"coordinates", matrix.Get(), IMatrixData::kIid, true},      {"colours", colors.Get(), IMatrixData::kIid, true},
        {"point set", pointSet.Get(), ISectionPointSet::kIid, true}, {"array", array.Get(), IArray2::kIid, true},
        {"geometry edits", edits.Get(), IGeomModif::kIid, false},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        // Coordinates and colours share one interface id. Asking the colours for it must return
        // the colours and not fall through to the section, which would answer with the
        // coordinates.
        EXPECT_EQ(test::AnswerFor(p.part, p.iid).Get(), p.part);
        EXPECT_EQ(test::AnswerFor(p.part, IUnknown::kIid).Get(), p.itselfAsUnknown ? p.part : sectionUnknown.Get());
        // None of the parts is a point cloud itself, so this request has to travel to the section
        // and come back with the section's cloud.
        EXPECT_EQ(test::AnswerFor(p.part, IPointCloud_SV::kIid).Get(), static_cast<IUnknown*>(cloud.Get()));
        EXPECT_EQ(p.part->QueryInterface(p.iid, nullptr), status::kBadArgument);
    }
}

TEST(PointArraySection, TheMatricesTakeNoValueThatIsNoNumber)
{
    PointArraySection section;
    AddPoints(section, 3);
    auto matrix = Query<IMatrixData>(&section);
    auto pointSet = Query<ISectionPointSet>(&section);
    ComPtr<IMatrixData> colors;
    ASSERT_EQ(pointSet->GetColors(colors.Put()), status::kOk);
    // Row 1 is set to red first, so that a refused write that still got through would show in the
    // final check.
    ASSERT_EQ(colors->SetTriple(1, 1.0, 0.0, 0.0), status::kOk);
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(matrix->Set(1, 0, bad), status::kBadArgument);
        EXPECT_EQ(matrix->SetTriple(1, bad, 0.0, 0.0), status::kBadArgument);
        EXPECT_EQ(colors->Set(1, 0, bad), status::kBadArgument);
        EXPECT_EQ(colors->SetTriple(1, bad, 0.0, 0.0), status::kBadArgument);
    }
    double x = 0;
    // The values from before the loop still stand: a refusal must come without a change to the
    // stored point or colour.
    EXPECT_EQ(matrix->Get(1, 0, &x), status::kOk);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(ColorOf(section, 1), kRed);
}

TEST(PointArraySection, TheColourRowZeroOfAnEmptySetCanBeSetButNotItsTriple)
{
    PointArraySection section;
    auto pointSet = Query<ISectionPointSet>(&section);
    ComPtr<IMatrixData> colors;
    ASSERT_EQ(pointSet->GetColors(colors.Put()), status::kOk);
    // The shared colour exists without points, so row 0 can be written one component at a time.
    // The green of 0.5 shows once a point is added, while the refused triple leaves no trace.
    EXPECT_EQ(colors->Set(0, 1, 0.5), status::kOk);
    EXPECT_EQ(colors->SetTriple(0, 1, 1, 1), status::kBadIndex);
    section.AddPoint(0, 0, 0);
    EXPECT_EQ(ColorOf(section, 0), GLColor(0.0F, 0.5F, 0.0F));
}

TEST(PointArraySection, TheArrayInsertsZeroPointsAndChecksItsIndices)
{
    PointArraySection section;
    AddPoints(section, 2);
    section.SetColorPerVtx(true);
    section.SetPointColor(1, kRed);
    auto array = Query<IArray2>(&section);
    ASSERT_TRUE(array);
    // An insert index has to be below the count, so 2 is refused for two points.
    EXPECT_EQ(array->InsertAt(2, nullptr), status::kBadIndex) << "appending is Add";
    // The new point goes in at index 1, the second argument, with zero coordinates. The old point
    // 1 moves to index 2 and its red has to move with it.
    EXPECT_EQ(array->InsertNew(17, 1), status::kOk);
    EXPECT_EQ(Xs(section), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(ColorOf(section, 2), kRed);
    EXPECT_EQ(array->Add(nullptr), status::kOk);
    // Add brought the count to four, so 4 is one past the last index.
    EXPECT_EQ(array->RemoveAt(4), status::kBadIndex);
    EXPECT_EQ(array->RemoveAt(0), status::kOk);
    LONG count = 0;
    EXPECT_EQ(array->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 3);

    section.SetModifiedPersist(false);
    // The count is three already, so nothing changes and the section must not be marked for
    // saving.
    EXPECT_EQ(array->SetCount(3), status::kOk);
    EXPECT_FALSE(section.IsModifiedPersist());
    EXPECT_EQ(array->RemoveAll(), status::kOk);
    EXPECT_TRUE(section.IsEmpty());
    EXPECT_EQ(array->GetAt(0, nullptr), status::kNotImplemented);
}

TEST(PointArraySection, TranslatingTheOriginKeepsThePointsInPlace)
{
    PointArraySection section;
    section.AddPoint(1, 2, 3);
    auto modif = Query<IGeomModif>(&section);
    ASSERT_TRUE(modif);
    SMat zero;
    // The return value is 0 for no move and 1 for a move, not a status code.
    EXPECT_EQ(modif->TranslateOrigin(&zero), 0);
    SMat v(1, 0, 0);
    EXPECT_EQ(modif->TranslateOrigin(&v), 1);
    SMat global;
    section.GetArrayPoint(0, global, /*global=*/true);
    EXPECT_TRUE(global.Is(SMat(1, 2, 3)));
    // The frame moves by +1 in x and the stored points by -1, so local x goes from 1 to 0 while
    // the global position stays at (1, 2, 3).
    EXPECT_TRUE(section.GetPoints()[0].Is(SMat(0, 2, 3)));
}

TEST(PointArraySection, ThePointCloudReportsTheMissingFitAndReducesData)
{
    PointArraySection section;
    AddPoints(section, 4);
    auto cloud = Query<IPointCloud_SV>(&section);
    ASSERT_TRUE(cloud);
    // A step of 0 succeeds and changes nothing, whereas a negative start is reported as a bad
    // argument. The section's own ReduceData ignores both alike.
    EXPECT_EQ(cloud->ReduceData(kVariantTrue, 0, 0, -1), status::kOk);
    EXPECT_EQ(section.GetPointCount(), 4);
    EXPECT_EQ(cloud->ReduceData(kVariantTrue, -1, 1, -1), status::kBadArgument);

    LONG result = -1;
    ComPtr<IUnknown> box;
    // The call succeeds and hands out a box even so; the outcome has to be read from `result`. It
    // starts at -1 to show that 0 was really written.
    EXPECT_EQ(cloud->FitBox(&result, box.Put()), status::kOk);
    EXPECT_TRUE(box);
    EXPECT_EQ(result, 0);
    ASSERT_NE(theState.GetErrorText(0), nullptr);
    EXPECT_EQ(*theState.GetErrorText(0), "Internal error");

    ComPtr<IUnknown> oriented;
    ASSERT_EQ(cloud->GetBoundingBox(kVariantTrue, oriented.Put()), status::kOk);
    auto* boxEx = ObjectFromInterfaceAs<BoxEx>(oriented.Get());
    ASSERT_NE(boxEx, nullptr);
    // The four points have x from 0 to 3, so the upper x limit is that of the last point.
    EXPECT_DOUBLE_EQ(boxEx->GetLimit(0, false), 3.0);
}

TEST(PointArraySection, TheSectionRefusesTheExtensionIdAndHasNoMetrics)
{
    PointArraySection section;
    // Starts non-null so that clearing it on refusal can be seen.
    void* out = &section;
    EXPECT_EQ(section.QueryInterface(MakeGuid("0210EA1B-5503-4DC9-8EB0-12A40B853492"), &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(Query<IMetrics>(&section));
    // The section's own routing refuses the metrics of a point cloud with `out` as it was.
    out = &section;
    // The qualified name calls the base routing directly, without virtual dispatch.
    EXPECT_EQ(section.Section::QueryInterface(IMetrics::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, &section);
}

} // namespace
} // namespace svgeom
