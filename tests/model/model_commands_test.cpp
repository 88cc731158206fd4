/*
 * Drives a Model through its command, record and property entry points and compares the answers
 * with fixed expectations. Each test builds its own Model on the stack and, where it needs
 * sections, hands them over through AddSection. Properties are asked for by name and come back as
 * interface pointers, which Query and ObjectFromInterfaceAs turn into usable interfaces and
 * objects again. Two tests also read theState, which outlives their Model, so they attach a window
 * or clear the error list before the call they check.
 */
#include "model_fixture.h"

#include "svgeom/core/command_base.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_window.h"
#include "svgeom/foundation/base/blob/blob_oi.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/box.h"

#include "svgeom/core/interface_array.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

constexpr HRESULT kNoSuchProperty = BaseModel::kNoSuchProperty;

TEST(ModelCommands, AnEmptyModelMeasuresTheUnitBox)
{
    Model model;
    Box box;
    EXPECT_TRUE(model.GetDimensions(box, false));
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(box.GetRange(axis).GetMin(), 0.0);
        EXPECT_EQ(box.GetRange(axis).GetMax(), 1.0);
    }
    EXPECT_EQ(model.GetMaxDimens(), 1.0);
    // With no sections the answer is true; one plain section is enough to turn it false.
    EXPECT_TRUE(model.IsClosedSurface());
    model.AddSection(Named("plain"), -1, false);
    EXPECT_FALSE(model.IsClosedSurface());
}

TEST(ModelCommands, TheOnlySectionMeetsNoLineBesidesItself)
{
    Model model;
    Section* only = Named("only");
    model.AddSection(only, -1, false);
    Lineal line;
    // The section passed second is left out of the search, so with a single section in the model
    // nothing remains to be met.
    EXPECT_FALSE(model.IsLineIntersectionBBoxes(line, only));
}

TEST(ModelCommands, SectionRecordsOfAnEmptyModelAreUnanswered)
{
    Model model;
    QC clear(&DMID_GEOM);
    clear.m_eKind = eQcClearMeshes;
    EXPECT_FALSE(model.Execute(clear));
    // The same record kind goes out under a second module id, so the refusal is shown not to
    // depend on the id.
    QC other(&DMID_GRAPHICS);
    other.m_eKind = eQcClearMeshes;
    EXPECT_FALSE(model.Execute(other));
}

TEST(ModelCommands, TheStandardShapeSetterAsksNoSection)
{
    Model model;
    EXPECT_TRUE(model.GetStdShapeFlag());
    ObjectContext setter(ObjectContext::eParamStdShapeFlag);
    // The flag starts out true, so a result of 0 must visibly clear it; the context is marked as
    // answered although the model has no section.
    setter.m_nResult = 0;
    model.Set(setter);
    EXPECT_FALSE(model.GetStdShapeFlag());
    EXPECT_TRUE(setter.m_bAnswered);
}

TEST(ModelCommands, PropertiesByName)
{
    Model model;
    IUnknown* out = nullptr;
    char unknown[] = "Colour";
    char layer[] = "IVO_Model";
    char raw[] = "RawUserData";
    EXPECT_EQ(model.GetProperty(unknown, &out), kNoSuchProperty);
    EXPECT_EQ(model.SetProperty(unknown, nullptr), kNoSuchProperty);
    // A known name can still fail: this one answers kNoInterface, which callers can tell from the
    // kNoSuchProperty of an unknown name.
    EXPECT_EQ(model.GetProperty(layer, &out), status::kNoInterface);
    EXPECT_EQ(model.SetProperty(raw, nullptr), status::kOk);
    EXPECT_EQ(model.GetProperty(raw, nullptr), status::kOk);
}

TEST(ModelCommands, RawUserDataIsOneBlobThatOutlivesItsRelease)
{
    Model model;
    char raw[] = "RawUserData";
    ComPtr<IUnknown> first;
    ASSERT_EQ(model.GetProperty(raw, first.Put()), status::kOk);
    ASSERT_TRUE(Query<IBlobWrapper>(first.Get()));
    // With create false the call only looks, so a non-null result proves that GetProperty made the
    // blob.
    TWBlob* blob = model.GetRawUserData(/*create=*/false);
    ASSERT_NE(blob, nullptr) << "the first request makes the blob";
    ComPtr<IUnknown> second;
    ASSERT_EQ(model.GetProperty(raw, second.Put()), status::kOk);
    EXPECT_NE(first.Get(), second.Get()) << "a new wrapper each time";
    EXPECT_EQ(&ObjectFromInterfaceAs<BlobOI>(second.Get())->GetBlob(), blob) << "over the same blob";

    const BYTE bytes[] = {1, 2, 3};
    // The blob gets three bytes so that IsEmpty at the end shows a real change, read through the
    // wrapper that is still held.
    blob->SetData(bytes, sizeof bytes);
    EXPECT_EQ(model.SetProperty(raw, nullptr), status::kOk);
    EXPECT_EQ(model.GetRawUserData(/*create=*/false), nullptr);
    EXPECT_TRUE(ObjectFromInterfaceAs<BlobOI>(first.Get())->GetBlob().IsEmpty()) << "freed, not stranded";
}

TEST(ModelCommands, TheFlatSectionArrayHoldsEverySectionOfTheTrees)
{
    Model model;
    auto* parent = new Section();
    parent->AddChild(new Section());
    model.AddSection(parent, -1);
    model.AddSection(new Section(), -1);
    char flat[] = "FlatObjectArray";
    ComPtr<IUnknown> out;
    ASSERT_EQ(model.GetProperty(flat, out.Put()), status::kOk);
    ComPtr<IArray> sections = Query<IArray>(out.Get());
    ASSERT_TRUE(sections);
    int count = 0;
    sections->GetCount(&count);
    // Two top-level sections and one child make 3, so the list descends into the trees; slot 0
    // holds the parent.
    EXPECT_EQ(count, 3);
    ComPtr<IUnknown> first;
    ASSERT_EQ(sections->GetAt(0, first.Put()), status::kOk);
    EXPECT_EQ(ObjectFromInterface(first.Get()), parent);
    EXPECT_EQ(model.GetProperty(flat, nullptr), status::kBadArgument);
}

TEST(ModelCommands, BooleanCommandsNeedACurrentSectionAndTwoSlots)
{
    Model model;
    Section* a = Named("a");
    model.AddSection(a, -1, true);
    // The section is current, but there is only one slot; adding the second one makes the command
    // available.
    EXPECT_FALSE(model.CanEdit(eCommandBoolUnion));
    model.AddSection(Named("b"), -1, true);
    EXPECT_TRUE(model.CanEdit(eCommandBoolDifference));
    EXPECT_FALSE(model.CanEdit(eCommandNone));
    model.SetCurSection(nullptr);
    EXPECT_FALSE(model.CanEdit(eCommandBoolIntersection));
}

TEST(ModelCommands, OnlyALoftedSectionSplits)
{
    CWnd status;
    theState.AttachMessageBox(&status);
    Model model;
    EXPECT_FALSE(model.SplitCurSection());
    EXPECT_EQ(status.GetWindowText(), "Wrong object type");
    model.AddSection(Named("plain"), -1, true);
    // Emptying the text shows that the second message comes from the second call, since both
    // refusals use the same words.
    status.SetWindowText("");
    EXPECT_FALSE(model.SplitCurSection());
    EXPECT_EQ(status.GetWindowText(), "Wrong object type");
    // The window is a local of this test, so it is detached before it goes out of scope and
    // theState would keep its address.
    theState.AttachMessageBox(nullptr);
}

TEST(ModelCommands, AnObjectThatIsNoCurveIsNotDisplayed)
{
    Model model;
    Section* plain = Named("plain");
    theState.ClearErrors();
    EXPECT_EQ(model.Display(Query<IUnknown>(plain).Get(), false), nullptr);
    ASSERT_EQ(theState.GetErrorCount(), 1);
    EXPECT_NE(theState.GetErrorText(0)->find("cannot add this type of object"), CString::npos);
    // The section was never added to a model, so the test still owns the reference from its
    // creation and gives it up here.
    plain->Release();
}

} // namespace
} // namespace svgeom::test
