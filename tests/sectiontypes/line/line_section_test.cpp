/*
 * Exercises a section that holds one reference-counted line, and a strip section that samples
 * curves into points. A line arrives through `AttachLine` or `SetCurve`, and the section then
 * answers type, box, emptiness and `ICurve` queries from it. Much of the checking is done by
 * reference counts: a `new` line starts with its creator's reference, the section adds its own,
 * and the creator must release afterwards. The strip tests compare sampled points, references and
 * the local frame with positions worked out by hand.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

/// A COM object of somebody else: it answers nothing but `IUnknown`.
struct ForeignObject : IUnknown
{
    // Hands out `this` without counting, which is harmless here because `AddRef` and `Release` are
    // constant and never delete. That lets a test keep the object on the stack.
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        *out = iid == IUnknown::kIid ? this : nullptr;
        return *out ? status::kOk : status::kNoInterface;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

/// A line section holding an ellipse of semi-axes 2 and 1, whose creator's reference it adopts.
void AttachEllipse(LineSection& section)
{
    // The count goes from 1 at creation to 2 on attaching and back to 1 on release. Releasing
    // before attaching would destroy the ellipse while it is still needed.
    auto* ellipse = new LineEllipse(2.0, 1.0);
    section.AttachLine(ellipse);
    ellipse->Release();
}

// Without a line the section still reports its name and section type, but `Init` and `GetLocDims`
// fail and the object type is null.
TEST(LineSection, ANewSectionIsEmptyWithBlackColours)
{
    LineSection section;
    EXPECT_TRUE(section.IsEmpty());
    EXPECT_FALSE(section.Init(/*build=*/true));
    Box box;
    EXPECT_FALSE(section.GetLocDims(box));
    for (auto entry : {GLColorSet::eColorMaterial, GLColorSet::eColorCurrent}) {
        // Starts white so that black can only come from `GetColor` having written the entry.
        GLColor color(1.0F, 1.0F, 1.0F);
        section.GetColorSet().GetColor(color, entry);
        EXPECT_EQ(color, GLColor(0.0F, 0.0F, 0.0F)) << entry;
    }
    char name[32] = {};
    section.GetSectionType(name);
    EXPECT_STREQ(name, "LineSection");
    EXPECT_EQ(section.GetSectType(), eSectTypeLine);
    EXPECT_EQ(section.GetTypeID(), eObjTypeNULL) << "a line section without a line has no type";

    // The factory's result carries a reference for the caller, so the deleter calls `Release`
    // instead of `delete`.
    std::unique_ptr<SceneItem, void (*)(SceneItem*)> made(Section::CreateItem(eObjTypeLineSection),
                                                          [](SceneItem* item) { item->Release(); });
    EXPECT_NE(dynamic_cast<LineSection*>(made.get()), nullptr);
}

TEST(LineSection, TheLineGivesTheObjectTypeTheBoxAndTheEmptiness)
{
    LineSection section;
    AttachEllipse(section);
    EXPECT_EQ(section.GetLine()->GetRefCount(), 1u) << "the section holds the only reference";
    EXPECT_FALSE(section.IsEmpty());
    EXPECT_TRUE(section.Init(/*build=*/true));
    EXPECT_EQ(section.GetTypeID(), eObjTypeLineSection);
    Box box;
    ASSERT_TRUE(section.GetLocDims(box));
    // The box follows from the semi-axes: 2 along x and 1 along y about the origin, flat in z.
    EXPECT_TRUE(box.GetLower().Is(SMat(-2, -1, 0)));
    EXPECT_TRUE(box.GetUpper().Is(SMat(2, 1, 0)));

    struct Case
    {
        bool ray;
        EObjectType type;
    };
    // The same line class gives two object types; only the ray flag passed to its constructor
    // decides which.
    for (const Case& c : {Case{true, eObjTypeLineSectionRay}, Case{false, eObjTypeLineSection}}) {
        LineSection infinite;
        auto* line = new LineInfinite(SMat(), SMat(1, 0, 0), c.ray);
        infinite.AttachLine(line);
        line->Release();
        EXPECT_EQ(infinite.GetTypeID(), c.type);
    }
}

TEST(LineSection, HandsOutTheLinesOwnCurve)
{
    LineSection section;
    // `out` starts non-null, so finding it null afterwards proves that a failed query clears it.
    void* out = &section;
    EXPECT_EQ(section.QueryInterface(kIidExtensionObject, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    out = &section;
    // `ICurve` is an interface the section knows but cannot serve while it has no line, hence a
    // different error from the unknown interface above.
    EXPECT_EQ(section.QueryInterface(ICurve::kIid, &out), status::kLockNotTaken);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(section.QueryInterface(ICurve::kIid, nullptr), status::kBadArgument);

    AttachEllipse(section);
    ComPtr<ICurve> curve = Query<ICurve>(&section);
    ASSERT_TRUE(curve);
    EXPECT_EQ(ObjectFromInterface(curve.Get()), section.GetLine()) << "the line answers, not the section";
    // One reference belongs to the section and one to `curve`. The query must count on the line,
    // since the pointer may outlive the line's stay in the section.
    EXPECT_EQ(section.GetLine()->GetRefCount(), 2u);
    ComPtr<ILineSection_SV> own = Query<ILineSection_SV>(&section);
    ASSERT_TRUE(own);
    ComPtr<ICurve> again;
    EXPECT_EQ(own->GetCurve(again.Put()), status::kOk);
    EXPECT_EQ(again.Get(), curve.Get());
    // A null output pointer is accepted here, whereas `QueryInterface` refuses one with
    // `kBadArgument`.
    EXPECT_EQ(own->GetCurve(nullptr), status::kOk);
    EXPECT_TRUE(Query<I3DObject>(&section)) << "the section's own interfaces still answer";
}

TEST(LineSection, SetCurveReplacesTheLineAndMarksTheSectionForSaving)
{
    LineSection section;
    ComPtr<ILineSection_SV> own = Query<ILineSection_SV>(&section);
    auto* a = new SampledLine;
    auto* b = new LineEllipse(1.0, 1.0);
    // The queried interfaces keep both lines alive once the creators' references are released
    // below, so the raw pointers `a` and `b` stay usable for the count checks.
    ComPtr<ICurve> curveA = Query<ICurve>(static_cast<Line*>(a));
    ComPtr<ICurve> curveB = Query<ICurve>(static_cast<Line*>(b));
    a->Release();
    b->Release();

    // Cleared first, so that the mark seen afterwards can only come from `SetCurve`.
    section.SetModifiedPersist(false);
    EXPECT_EQ(own->SetCurve(curveA.Get()), status::kOk);
    EXPECT_TRUE(section.IsModifiedPersist());
    EXPECT_EQ(own->SetCurve(curveB.Get()), status::kOk);
    EXPECT_EQ(section.GetLine(), b);
    EXPECT_EQ(a->GetRefCount(), 1u) << "the first line was let go";
    // `curveB` and the section hold one reference each. Setting the same line again must keep the
    // sum at 2: a third would leak the line, and a drop to 1 would leave the section with a
    // pointer it does not own.
    EXPECT_EQ(b->GetRefCount(), 2u);
    EXPECT_EQ(own->SetCurve(curveB.Get()), status::kOk) << "the same line again";
    EXPECT_EQ(b->GetRefCount(), 2u);

    // It converts to `ICurve*` by its base class alone, but offers no way back to a line object,
    // so the section refuses it and keeps `b`.
    ForeignObject foreign;
    EXPECT_EQ(own->SetCurve(&foreign), status::kUnexpected);
    EXPECT_EQ(section.GetLine(), b) << "a foreign object leaves the line";

    section.SetModifiedPersist(false);
    // Null is a valid argument that empties the section. It releases the section's reference,
    // leaving only `curveB`, and counts as a change to be saved.
    EXPECT_EQ(own->SetCurve(nullptr), status::kOk);
    EXPECT_EQ(section.GetLine(), nullptr);
    EXPECT_EQ(b->GetRefCount(), 1u);
    EXPECT_TRUE(section.IsModifiedPersist());
    ComPtr<ICurve> none;
    // An empty section reports success with a null curve here, while asking it for `ICurve` by
    // `QueryInterface` fails.
    EXPECT_EQ(own->GetCurve(none.Put()), status::kOk);
    EXPECT_FALSE(none);
}

TEST(LineSection, AnswersItsContextQueries)
{
    LineSection section;
    ObjectContext isLine(ObjectContext::eParamIsLine);
    section.GetContext(isLine);
    EXPECT_TRUE(isLine.m_bAnswered);
    EXPECT_EQ(isLine.m_nResult2, ObjectContext::eGeomKindLine);

    struct Case
    {
        EObjectType type;
        bool answered;
    };
    for (const Case& c : {Case{eObjTypeLineSection, true}, Case{eObjTypeMeshSection, false}}) {
        // The search mode goes in through `m_nResult` and the wanted type through `m_nParam`; the
        // found object comes back as an address in `m_nResult2`. A type that does not match leaves
        // the query unanswered and the address 0.
        ObjectContext find(ObjectContext::eParamFindObject, /*recurse=*/false);
        find.m_nResult = ObjectContext::eFindByObjectType;
        find.m_nParam = c.type;
        section.GetContext(find);
        EXPECT_EQ(find.m_bAnswered, c.answered) << c.type;
        EXPECT_EQ(find.m_nResult2, c.answered ? reinterpret_cast<LONG_PTR>(&section) : 0);
    }
}

TEST(LineSection, AReplicaHasItsOwnLineOfTheSameGeometryAndStyle)
{
    LineSection section;
    AttachEllipse(section);
    section.GetLineStyle().SetWidth(4.0F);
    section.GetLineStyle().SetColor(GLColor(1.0F, 0.0F, 0.0F));
    std::unique_ptr<Section, void (*)(Section*)> copy(section.Replicate(nullptr), [](Section* s) { s->Release(); });
    auto* replica = dynamic_cast<LineSection*>(copy.get());
    ASSERT_NE(replica, nullptr);
    ASSERT_NE(replica->GetLine(), nullptr);
    // Different pointers with one reference each show that the replica's line is a separate
    // object, so changing one section's line leaves the other's alone.
    EXPECT_NE(replica->GetLine(), section.GetLine());
    EXPECT_EQ(replica->GetLine()->GetRefCount(), 1u);
    EXPECT_EQ(section.GetLine()->GetRefCount(), 1u);
    EXPECT_DOUBLE_EQ(replica->GetLine()->GetLength(), section.GetLine()->GetLength());
    EXPECT_EQ(replica->GetLineStyle(), section.GetLineStyle());

    // Copy takes the geometry into a line that is there, and nothing without one.
    LineSection target;
    auto* circle = new LineEllipse(5.0, 5.0);
    target.AttachLine(circle);
    circle->Release();
    target.Copy(&section, /*deep=*/false);
    // The cast holds because `Copy` writes into the `LineEllipse` already attached: its semi-axis
    // changes from 5 to 2.
    EXPECT_DOUBLE_EQ(static_cast<LineEllipse*>(target.GetLine())->GetA(), 2.0);
    LineSection bare;
    // The style is copied even when there is no line to receive the geometry.
    bare.Copy(&section, false);
    EXPECT_EQ(bare.GetLine(), nullptr);
    EXPECT_EQ(bare.GetLineStyle(), section.GetLineStyle());
}

TEST(SegmentStripSection, PresentsALineByPointsAtEqualArcLength)
{
    SegmentStripSection strip;
    LineEllipse circle(1.0, 1.0);
    // Five samples include both ends, so they leave four gaps of a quarter turn, and the fifth
    // point repeats the first.
    strip.BuildPresentationOf(&circle, 5);
    ASSERT_EQ(strip.GetPointCount(), 5);
    const SMat expected[] = {SMat(1, 0, 0), SMat(0, 1, 0), SMat(-1, 0, 0), SMat(0, -1, 0), SMat(1, 0, 0)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(strip.GetPoints()[static_cast<std::size_t>(i)].Is(expected[i], 1e-9)) << i;
    }
    strip.BuildPresentationOf(&circle, 1);
    EXPECT_EQ(strip.GetPointCount(), 5) << "one point is no presentation";
    strip.BuildPresentationOf(static_cast<Line*>(nullptr), 3);
    EXPECT_EQ(strip.GetPointCount(), 5);
}

TEST(SegmentStripSection, ACircleIsAClosedPolygonInAFrameAboutItsAxis)
{
    SegmentStripSection strip;
    // The four points are a quarter turn apart, with radius 2. Point 1 is therefore (0, 2, 0) in
    // the frame, whose origin is the centre and whose third axis is the circle's axis. The polygon
    // closes by a repeated reference 0, not by a fifth point.
    strip.CreateCircle(Circle(Lineal(SMat(1, 2, 3), SMat(1, 0, 0)), 2.0), 4);
    ASSERT_EQ(strip.GetPointCount(), 4);
    EXPECT_TRUE(strip.GetPoints()[1].Is(SMat(0, 2, 0), 1e-12)) << "points lie in the frame's xy plane";
    EXPECT_EQ(strip.GetReferences(), (std::vector<std::int32_t>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(strip.IsClosed());
    EXPECT_TRUE(strip.GetFrame().GetOrigin().Is(SMat(1, 2, 3)));
    EXPECT_TRUE(strip.GetFrame().GetAxis(2).Is(SMat(1, 0, 0)));
    EXPECT_EQ(strip.GetNameString(), "Circle");
    SMat global;
    ASSERT_TRUE(strip.GetPointGlob(0, global));
    // Only the distance is checked, because the direction of the frame's x axis about the circle's
    // axis is not prescribed.
    EXPECT_NEAR(global.Dist(SMat(1, 2, 3)), 2.0, 1e-12);
}

} // namespace
} // namespace svgeom
