/*
 * Tests the Overlay section: its life before and after joining a model, the box and validity it
 * derives from its 2D drawing, its update stamps and its interface queries. DrawRun adds strips
 * directly to the drawing, and the overlay then answers from that drawing. An edit reaches the
 * content time when Update is called, so the tests compare times around that call.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/model/items/overlay.h"
#include "svgeom/model/model.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// Draws an open run of straight lines.
MLineStrip& DrawRun(Overlay& overlay, std::initializer_list<std::pair<double, double>> points)
{
    // The strip belongs to the overlay's drawing, so the returned reference must not outlive it. A
    // single point makes a strip that has no line yet.
    MLineStrip& strip = *overlay.GetModel2D().AddStrip();
    for (const auto& [x, y] : points) {
        strip.AddPoint(x, y, MLineStrip::eKindLine, /*atHead=*/false);
    }
    return strip;
}

TEST(Overlay, ANewOverlayIsEmptyAndTransientUntilItJoinsAModel)
{
    Model model;
    auto* overlay = static_cast<Overlay*>(Section::CreateItem(eObjTypeOverlay));
    ASSERT_NE(dynamic_cast<Overlay*>(overlay), nullptr);
    EXPECT_EQ(overlay->GetTypeID(), eObjTypeOverlay);
    EXPECT_EQ(overlay->GetSectType(), eSectTypeOverlay);
    EXPECT_TRUE(overlay->IsEmpty());
    EXPECT_TRUE(overlay->IsTransient());
    DrawRun(*overlay, {{0, 0}});
    EXPECT_FALSE(overlay->IsEmpty()) << "a point is a drawing";
    // The model takes over the creation reference, which is why the test does not release the
    // overlay.
    ASSERT_GE(model.AddSection(overlay, -1), 0);
    EXPECT_FALSE(overlay->IsTransient());
}

TEST(Overlay, TheLocalBoxIsTheDrawingsRectangleInItsPlane)
{
    Overlay overlay;
    DrawRun(overlay, {{1, -2}, {3, -1}});
    DrawRun(overlay, {{2, 0}});
    Box box;
    EXPECT_TRUE(overlay.GetLocDims(box));
    // The first run spans x 1 to 3 and y -2 to -1. The lone point (2, 0) lifts the upper y to 0,
    // and z stays flat at 0.
    EXPECT_EQ(box, Box(SMat(1, -2, 0), SMat(3, 0, 0)));
    Box stored;
    overlay.GetStoredDims(stored);
    EXPECT_EQ(stored, box);
}

TEST(Overlay, ContextQueriesFindTheOverlayAndLetTheDrawingDecideItsValidity)
{
    Overlay overlay;
    ObjectContext find(ObjectContext::eParamFindObject, false);
    // m_nResult goes in as the kind of search, and the address found comes back in m_nResult2.
    find.m_nResult = ObjectContext::eFindByObjectType;
    find.m_nParam = eObjTypeOverlay;
    overlay.GetContext(find);
    EXPECT_TRUE(find.m_bAnswered);
    EXPECT_EQ(find.m_nResult2, reinterpret_cast<LONG_PTR>(&overlay));

    ObjectContext line(ObjectContext::eParamIsLine, false);
    overlay.GetContext(line);
    EXPECT_TRUE(line.m_bAnswered);
    EXPECT_EQ(line.m_nResult2, ObjectContext::eGeomKindLine);

    for (const bool drawn : {false, true}) {
        if (drawn) {
            DrawRun(overlay, {{0, 0}, {1, 1}});
        }
        // Each pass needs a fresh context, or an answer left from the pass before could hide a
        // missing one. An empty drawing still answers, with 0.
        ObjectContext valid(ObjectContext::eParamValidWithoutDims, false);
        overlay.GetContext(valid);
        EXPECT_TRUE(valid.m_bAnswered);
        EXPECT_EQ(valid.m_nResult2, drawn ? 1 : 0);
    }
}

TEST(Overlay, AnEditOfTheDrawingReachesThePresentationOnUpdate)
{
    Overlay overlay;
    // The first call settles the state of a new overlay, so the second one can show that an idle
    // Update leaves the time alone.
    overlay.Update();
    const UINT64 before = overlay.GetTimeModified(SceneItem::eModsContent);
    overlay.Update();
    EXPECT_EQ(overlay.GetTimeModified(SceneItem::eModsContent), before) << "nothing was drawn";
    MLineStrip& run = DrawRun(overlay, {{0, 0}, {1, 0}, {1, 1}});
    overlay.Update();
    const UINT64 drawn = overlay.GetTimeModified(SceneItem::eModsContent);
    EXPECT_GT(drawn, before);

    EXPECT_TRUE(overlay.CanCloseLoops());
    EXPECT_TRUE(overlay.CloseLoops());
    EXPECT_TRUE(run.IsClosed());
    EXPECT_FALSE(overlay.CanCloseLoops());
    overlay.Update();
    EXPECT_GT(overlay.GetTimeModified(SceneItem::eModsContent), drawn) << "closing a loop is an edit";

    overlay.Clear();
    EXPECT_TRUE(overlay.IsEmpty());
}

TEST(Overlay, InterfacesAreTheSectionsAndNoneOfTheDrawings)
{
    Overlay overlay;
    ComPtr<IUnknown> unknown;
    EXPECT_EQ(overlay.QueryInterface(IUnknown::kIid, unknown.PutVoid()), status::kOk);
    // Starting from a non-null pointer proves that the failed query itself writes null.
    void* none = &overlay;
    EXPECT_EQ(overlay.QueryInterface(MakeGuid("01234567-89AB-CDEF-0123-456789ABCDEF"), &none), status::kNoInterface);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(overlay.QueryInterface(IUnknown::kIid, nullptr), status::kBadArgument);
}

} // namespace
} // namespace svgeom
