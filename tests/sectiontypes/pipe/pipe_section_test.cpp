/*
 * Checks a pipe section as an object apart from the exact shape of its mesh: defaults,
 * modification marks, refused values, reference counts, render forms, bounds, replicas and the XML
 * round trip. Many tests reach one pipe by two ways, its own methods and the IPipeSection
 * interface, where sizes are diameters and failures are status codes. Settle brings a pipe to an
 * unmarked state before an edit, so that the marks seen afterwards come from that edit. RoundTrip
 * writes a pipe into a document and reads the element back into a second pipe.
 */
#include "pipe_fixture.h"

#include "svgeom/core/object_context.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/foundation/shapes/rectangle3d.h"
#include "svgeom/sections/appearance/render_mode.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace svgeom {
namespace {

using test::Shape;

/// Clears every modification mark, as after a save and an update.
void Settle(PipeSection& pipe)
{
    // The update runs first so that marks it might leave are cleared as well. The two marks are
    // separate: one asks for a new build, the other for a save.
    pipe.Update();
    pipe.SetModified(false);
    pipe.SetModifiedPersist(false);
}

TEST(PipeSection, ANewPipeHasItsDefaultsAndNoMesh)
{
    PipeSection pipe;
    EXPECT_DOUBLE_EQ(pipe.GetRad(), 1.0);
    EXPECT_DOUBLE_EQ(pipe.GetInnerRad(), 0.0);
    EXPECT_EQ(pipe.GetSimplPDim(), 4);
    EXPECT_EQ(pipe.GetLine(), nullptr);
    EXPECT_TRUE(pipe.IsEmpty());
    EXPECT_EQ(pipe.GetEdgeCount(), 2);
    ComPtr<IPipeSection> shape = Query<IPipeSection>(&pipe);
    ASSERT_TRUE(shape);
    // Starts as true so that the false expected below has to be written by the call.
    VARIANT_BOOL solid = kVariantTrue;
    EXPECT_EQ(shape->GetIsSolid(&solid), status::kOk);
    EXPECT_EQ(solid, kVariantFalse);
    LONG mode = 0;
    EXPECT_EQ(shape->GetRenderMode(&mode), status::kOk);
    EXPECT_EQ(mode, PipeSection::kRenderModeTable) << "no mesh yet";
    // Each getter checks its output pointer and reports a missing one by status.
    EXPECT_EQ(shape->GetDiameter(nullptr), status::kBadArgument);
    EXPECT_EQ(shape->GetInnerDiameter(nullptr), status::kBadArgument);
    EXPECT_EQ(shape->GetIsSolid(nullptr), status::kBadArgument);
    EXPECT_EQ(shape->GetRenderMode(nullptr), status::kBadArgument);
    EXPECT_EQ(shape->GetAxis(nullptr), status::kBadArgument);

    char name[32] = {};
    pipe.GetSectionType(name);
    EXPECT_STREQ(name, "PipeSection");
    EXPECT_EQ(pipe.GetTypeID(), eObjTypePipeSection);
    EXPECT_EQ(pipe.GetSectType(), eSectTypePipe);
    // The object made by type is reference counted, so the deleter gives back the reference and
    // does not delete.
    std::unique_ptr<SceneItem, void (*)(SceneItem*)> made(Section::CreateItem(eObjTypePipeSection),
                                                          [](SceneItem* item) { item->Release(); });
    EXPECT_NE(dynamic_cast<PipeSection*>(made.get()), nullptr);
}

TEST(PipeSection, SizeEditsMarkThePipeOnlyWhenTheyChangeIt)
{
    PipeSection pipe;
    ComPtr<IPipeSection> shape = Query<IPipeSection>(&pipe);
    Settle(pipe);
    // The interface takes diameters: 2.0 becomes radius 1.0, which is the default, so nothing
    // changes.
    EXPECT_EQ(shape->SetDiameter(2.0), status::kOk);
    EXPECT_FALSE(pipe.IsModified()) << "half of 2 is the radius already";
    // The result tells whether the edit counted as a change, not whether the value was taken: a
    // step of 0.0005 is stored yet returns false and leaves no mark.
    EXPECT_FALSE(pipe.SetRad(1.0005));
    EXPECT_DOUBLE_EQ(pipe.GetRad(), 1.0005) << "stored, but below the threshold";
    EXPECT_FALSE(pipe.IsModified());

    EXPECT_EQ(shape->SetInnerDiameter(2.0), status::kOk);
    EXPECT_DOUBLE_EQ(pipe.GetInnerRad(), 1.0);
    EXPECT_TRUE(pipe.IsModified());
    EXPECT_TRUE(pipe.IsModifiedPersist()) << "an edit through the interface is saved";

    Settle(pipe);
    EXPECT_EQ(shape->SetIsSolid(kVariantTrue), status::kOk);
    EXPECT_TRUE(pipe.IsSolid());
    EXPECT_TRUE(pipe.IsModifiedPersist());
    Settle(pipe);
    EXPECT_TRUE(pipe.SetRad(3.0));
    EXPECT_TRUE(pipe.IsModifiedPersist());
    double diameter = 0;
    EXPECT_EQ(shape->GetDiameter(&diameter), status::kOk);
    EXPECT_DOUBLE_EQ(diameter, 6.0);

    Settle(pipe);
    pipe.SetGap(1.0, 2.0);
    EXPECT_TRUE(pipe.IsModifiedPersist());
    // Without this the mark of the first SetGap would still stand and hide that the second one
    // sets none.
    Settle(pipe);
    pipe.SetGap(1.0, 2.0);
    EXPECT_FALSE(pipe.IsModifiedPersist()) << "the same gap again";
    pipe.RemoveGap();
    EXPECT_EQ(pipe.GetGap(), nullptr);
    EXPECT_TRUE(pipe.IsModifiedPersist());
}

TEST(PipeSection, ARadiusThatCannotBeRevolvedIsRefusedAndTheMeshStays)
{
    PipeSection pipe;
    test::Shape(pipe, test::StraightAxis(10), 2.0, 8);
    ASSERT_TRUE(pipe.Update());
    const test::MeshAudit before = test::Audit(test::Corners(pipe.GetMeshPtr()));
    // A comparison with a lower bound alone would let infinity through, and NaN fails every
    // ordered comparison, so the three values try different ways past a range check.
    for (const double radius :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), -1.0}) {
        EXPECT_FALSE(pipe.SetRad(radius));
        // The old value stays exactly as it was, unlike a small valid step, which is stored.
        EXPECT_EQ(pipe.GetRad(), 2.0);
        pipe.SetInnnerRad(radius);
        EXPECT_EQ(pipe.GetInnerRad(), 0.0);
        EXPECT_TRUE(pipe.Update());
        const test::MeshAudit after = test::Audit(test::Corners(pipe.GetMeshPtr()));
        EXPECT_TRUE(after.closed);
        // Exact equality is meant: with the sizes unchanged the triangles give the same volume to
        // the last bit.
        EXPECT_EQ(after.signedVolume, before.signedVolume);
    }
}

TEST(PipeSection, TheAxisIsSetThroughTheInterfaceFromLibraryLinesOnly)
{
    PipeSection pipe;
    ComPtr<IPipeSection> shape = Query<IPipeSection>(&pipe);
    auto* line = test::StraightAxis(10);
    ComPtr<ICurve> curve = Query<ICurve>(static_cast<Line*>(line));
    // From here the interface pointer curve keeps the line alive, which is why the raw pointer can
    // still be compared and asked for its count below.
    line->Release();
    Settle(pipe);
    EXPECT_EQ(shape->SetAxis(curve.Get()), status::kOk);
    EXPECT_EQ(pipe.GetLine(), line);
    // One reference is held by curve and one by the pipe.
    EXPECT_EQ(line->GetRefCount(), 2u);
    EXPECT_TRUE(pipe.IsModifiedPersist());
    ComPtr<ICurve> axis;
    EXPECT_EQ(shape->GetAxis(axis.Put()), status::kOk);
    EXPECT_EQ(axis.Get(), curve.Get());
    // Gives back the reference that GetAxis handed out; otherwise the count of 1 below would be 2.
    axis.Reset();

    ComPtr<IPipeSection> notALine = Query<IPipeSection>(&pipe);
    EXPECT_EQ(shape->SetAxis(notALine.Get()), status::kUnexpected) << "a pipe is no line";
    // A refused axis leaves the present one in place.
    EXPECT_EQ(pipe.GetLine(), line);

    EXPECT_EQ(shape->SetAxis(nullptr), status::kOk);
    EXPECT_EQ(pipe.GetLine(), nullptr);
    EXPECT_EQ(line->GetRefCount(), 1u);
    // Having no axis is not an error: the call succeeds and hands out a null pointer.
    EXPECT_EQ(shape->GetAxis(axis.Put()), status::kOk);
    EXPECT_FALSE(axis);
}

TEST(PipeSection, SwitchingTheFormAndBackBuildsTheMeshAgain)
{
    PipeSection pipe;
    Shape(pipe, test::StraightAxis(10), 2.0, 8);
    ASSERT_TRUE(pipe.Update());
    const std::size_t triangles = test::Audit(test::Corners(pipe.GetMeshPtr())).triangles;
    ASSERT_GT(triangles, 0u);
    ComPtr<IPipeSection> shape = Query<IPipeSection>(&pipe);
    // Only one form exists at a time: switching to the table drops the mesh at once, and switching
    // back drops the table.
    EXPECT_EQ(shape->SetRenderMode(PipeSection::kRenderModeTable), status::kOk);
    EXPECT_EQ(pipe.GetMeshPtr(), nullptr);
    ASSERT_NE(pipe.GetTable(), nullptr);

    // Asked for its mesh, a pipe in table form builds one, and its table for the resolution.
    Mesh target(/*bOwnVertexes=*/true);
    RM render;
    pipe.MergeMeshPrimary(target, render);
    EXPECT_EQ(static_cast<std::size_t>(target.GetCount()), triangles);
    // One table entry for each of the 8 samples of the resolution.
    EXPECT_EQ(pipe.GetTable()->GetCount(), 8);

    EXPECT_EQ(shape->SetRenderMode(PipeSection::kRenderModeMesh), status::kOk);
    EXPECT_EQ(pipe.GetTable(), nullptr);
    pipe.GenerateMesh();
    EXPECT_EQ(static_cast<std::size_t>(pipe.GetMeshPtr()->GetCount()), triangles) << "not left empty";
}

TEST(PipeSection, TheBoxReachesTheRadiusBeyondAnyAxis)
{
    struct Case
    {
        const char* name;
        Line* line;
        SMat lower;
        SMat upper;
    };
    // The radius is added on all sides, along the axis too: the tube ends at z = 10 but its box at
    // 12. That makes the box a bound and not a tight fit. For the ellipse, 3 + 2 = 5, 1 + 2 = 3
    // and 0 + 2 = 2.
    const Case cases[] = {
        {"polyline", test::StraightAxis(10), SMat(-2, -2, -2), SMat(2, 2, 12)},
        {"ellipse", new LineEllipse(3.0, 1.0), SMat(-5, -3, -2), SMat(5, 3, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PipeSection pipe;
        Shape(pipe, c.line, 2.0, 8);
        Box box;
        ASSERT_TRUE(pipe.GetLocDims(box));
        EXPECT_TRUE(box.GetLower().Is(c.lower, 1e-12));
        EXPECT_TRUE(box.GetUpper().Is(c.upper, 1e-12));
    }
    PipeSection none;
    Box untouched;
    // Without an axis there is no box, and the result says so.
    EXPECT_FALSE(none.GetLocDims(untouched));
}

TEST(PipeSection, TheRangeOverARectangleIsTheAxisWidenedByTheRadius)
{
    PipeSection pipe;
    Shape(pipe, test::StraightAxis(10), 2.0, 8);
    MFrame frame;
    // The frame moves the axis from 0..10 to 5..15, and the radius of 2 widens that to 3..17. A
    // range in the pipe's own coordinates would be -2..12.
    frame.SetOrigin(SMat(0, 0, 5));
    pipe.SetFrame(frame);
    Rectangle3D rect;
    rect.GetRange(0).Set(-1, 1);
    rect.GetRange(1).Set(-1, 1);
    const RangeR1 range = pipe.GetPrizmIntersectionRangeSlow(rect);
    EXPECT_TRUE(range.Is(3.0, 17.0, 1e-12));
    PipeSection empty;
    EXPECT_TRUE(empty.GetPrizmIntersectionRangeSlow(rect).IsEmpty());
}

TEST(PipeSection, AnswersItsContextAndTellsItsEnds)
{
    PipeSection pipe;
    ObjectContext find(ObjectContext::eParamFindObject, /*recurse=*/false);
    find.m_nResult = ObjectContext::eFindByObjectType;
    find.m_nParam = eObjTypePipeSection;
    pipe.GetContext(find);
    EXPECT_TRUE(find.m_bAnswered);
    EXPECT_EQ(find.m_nResult2, reinterpret_cast<LONG_PTR>(&pipe));
    // A fresh context is used because the first one is already marked as answered.
    ObjectContext other(ObjectContext::eParamFindObject, /*recurse=*/false);
    other.m_nResult = ObjectContext::eFindByObjectType;
    other.m_nParam = eObjTypeMeshSection;
    pipe.GetContext(other);
    EXPECT_FALSE(other.m_bAnswered);

    Shape(pipe, new LineEllipse(1, 1), 0.2, 8);
    EXPECT_EQ(pipe.GetEdgeCount(), 0) << "a closed axis has no ends";
}

TEST(PipeSection, AReplicaHasItsOwnAxisAndTheSizes)
{
    PipeSection pipe;
    Shape(pipe, test::StraightAxis(10), 2.0, 8);
    pipe.SetInnnerRad(1.0);
    pipe.SetSolid(true);
    pipe.SetGap(2.0, 3.0);
    // The replica arrives with a reference owned by the caller, which the deleter releases.
    std::unique_ptr<Section, void (*)(Section*)> copy(pipe.Replicate(nullptr), [](Section* s) { s->Release(); });
    auto* replica = dynamic_cast<PipeSection*>(copy.get());
    ASSERT_NE(replica, nullptr);
    ASSERT_NE(replica->GetLine(), nullptr);
    EXPECT_NE(replica->GetLine(), pipe.GetLine());
    // Both counts are 1, so neither pipe shares or leaks a reference to the other's axis.
    EXPECT_EQ(replica->GetLine()->GetRefCount(), 1u);
    EXPECT_EQ(pipe.GetLine()->GetRefCount(), 1u);
    EXPECT_DOUBLE_EQ(replica->GetRad(), 2.0);
    EXPECT_DOUBLE_EQ(replica->GetInnerRad(), 1.0);
    EXPECT_TRUE(replica->IsSolid());
    EXPECT_EQ(replica->GetGap(), nullptr) << "the gap is not copied";
    const test::MeshAudit audit = test::Audit(test::Corners(replica->GetMeshPtr()));
    // With the gap from 2 to 3 the volume would be nine tenths of this, about 76.37. No update is
    // called on the replica before its mesh is read.
    EXPECT_NEAR(audit.signedVolume, 84.852813742385702, 1e-9) << "the replica is meshed whole";
}

/// Writes `pipe`'s element tree and reads it into `read`.
void RoundTrip(PipeSection& pipe, PipeSection& read)
{
    // A helper using ASSERT has to return void, and a failure ends only the helper: the calling
    // test goes on with its own checks.
    PC stage(23, eSchema2LateSections);
    XmlDocument document;
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Root");
        pipe.PersistXML(writing);
    }
    // The pipe's element is taken by position, as the one thing written under the root, so its
    // name is not checked here.
    const XmlElement element = document.GetRoot().GetFirstChild();
    ASSERT_TRUE(element);
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    // Reading starts on the pipe's element itself, since PersistXML adds that element only when
    // writing.
    ASSERT_TRUE(reading.Push(element));
    read.PersistXML(reading);
}

TEST(PipeSectionXml, TheAxisAndTheSizesTravelInTheElementPs)
{
    PipeSection pipe;
    Shape(pipe, new LineEllipse(3.0, 2.0), 0.75, 8);
    pipe.SetInnnerRad(0.25);
    pipe.SetSolid(true);
    PipeSection read;
    RoundTrip(pipe, read);
    ASSERT_NE(read.GetLine(), nullptr);
    // The pipe is the only holder of the loaded line; a reference kept by the reader would show as
    // 2.
    EXPECT_EQ(read.GetLine()->GetRefCount(), 1u);
    // The length depends on both half axes, so it stands for the shape of the ellipse without a
    // look at its type.
    EXPECT_DOUBLE_EQ(read.GetLine()->GetLength(), pipe.GetLine()->GetLength());
    EXPECT_DOUBLE_EQ(read.GetRad(), 0.75);
    EXPECT_DOUBLE_EQ(read.GetInnerRad(), 0.25);
    EXPECT_TRUE(read.IsSolid());

    PipeSection bare;
    // A radius other than the default of 1.0 shows that the sizes are read even when there is no
    // line.
    bare.SetRad(5.0);
    PipeSection readBare;
    RoundTrip(bare, readBare);
    EXPECT_EQ(readBare.GetLine(), nullptr) << "a pipe stored without a line loads without one";
    EXPECT_DOUBLE_EQ(readBare.GetRad(), 5.0);
}

} // namespace
} // namespace svgeom
