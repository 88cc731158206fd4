/*
 * Tests ViewPoint: the view volume it keeps as sizes and ratios, its orientation through the frame
 * and look-at interfaces, and its storage at several archive stages. Each test holds its object in
 * HeldViewPoint, and Part lends out interface pointers that are valid as long as that holder. The
 * ratio is the share of a size that lies on the negative side of the origin, and this links the
 * box, copy and archive tests. The loading tests change global schema variables and restore them,
 * so they must not leave early in between.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/model/items/view_point.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

/// A view point that its test owns; the test's reference goes with it.
struct HeldViewPoint
{
    HeldViewPoint() : point(new ViewPoint()) {}
    // Passing nullptr selects this constructor, not the default one, and the two give different
    // volumes.
    explicit HeldViewPoint(BoxEx* box) : point(new ViewPoint(box)) {}
    ~HeldViewPoint() { point->Release(); }
    // Two holders of one view point would release it twice.
    HeldViewPoint(const HeldViewPoint&) = delete;
    HeldViewPoint& operator=(const HeldViewPoint&) = delete;
    ViewPoint* operator->() const { return point; }
    ViewPoint* point;
};

// Returns a borrowed pointer: the reference added by QueryInterface is given back at once. Callers
// must neither release it nor keep it beyond the holder. The cast from void is sound because the
// query was made for the same interface type.
template <typename I>
I* Part(ViewPoint* point)
{
    void* out = nullptr;
    EXPECT_EQ(point->QueryInterface(I::kIid, &out), status::kOk);
    point->Release(); // the part's reference; the holder keeps the view point alive
    return static_cast<I*>(out);
}

bool BoxIs(const Box& box, const SMat& low, const SMat& high)
{
    for (int i = 0; i < 3; ++i) {
        if (!box.GetRange(i).Is(low[i], high[i], 1e-12)) {
            return false;
        }
    }
    return true;
}

TEST(ViewPoint, ViewVolumeOfANewViewPoint)
{
    HeldViewPoint view;
    Box box;
    view->GetBox(box);
    // The default volume is a unit cube centred in x and y that reaches from the origin down to z
    // = -1.
    EXPECT_TRUE(BoxIs(box, SMat(-0.5, -0.5, -1.0), SMat(0.5, 0.5, 0.0)));
    view->SetViewVolumeDimensions(4.0, 3.0);
    double size[3] = {};
    view->GetViewVolumeDimensions(&size[0], &size[1], &size[2]);
    EXPECT_EQ(size[0], 4.0);
    EXPECT_EQ(size[1], 3.0);
    // The setter takes width and height, and the depth keeps its value of 1.
    EXPECT_EQ(size[2], 1.0);

    HeldViewPoint fromNothing(nullptr);
    EXPECT_EQ(fromNothing->GetSize(), (std::array<double, 3>{1.0, 1.0, 1.0}));
    // A ratio of one half on every axis puts the origin in the middle of the volume, also in
    // depth, unlike the default constructor.
    EXPECT_EQ(fromNothing->GetRatio(), (std::array<double, 3>{0.5, 0.5, 0.5}));
}

TEST(ViewPoint, AnOrientedBoxComesBack)
{
    BoxEx box;
    box.GetFrame().SetOrigin(5.0, -1.0, 2.0);
    box.SetRange(0, -1.0, 3.0);
    box.SetRange(1, -2.0, 2.0);
    box.SetRange(2, -6.0, 2.0);
    HeldViewPoint view(&box);
    EXPECT_EQ(view->GetSize(), (std::array<double, 3>{4.0, 4.0, 8.0}));
    // Ratio is minus the low end over the size: 1 / 4 = 0.25, 2 / 4 = 0.5 and 6 / 8 = 0.75.
    EXPECT_EQ(view->GetRatio(), (std::array<double, 3>{0.25, 0.5, 0.75}));

    BoxEx back;
    view->CopyTo(back);
    EXPECT_TRUE(back.GetFrame().GetOrigin().Is(SMat(5.0, -1.0, 2.0)));
    // The ranges are rebuilt from size and ratio: for x the low end is -0.25 × 4 = -1 and the high
    // end -1 + 4 = 3.
    EXPECT_TRUE(BoxIs(back, SMat(-1.0, -2.0, -6.0), SMat(3.0, 2.0, 2.0)));
}

TEST(ViewPoint, LooksAlongItsNegativeZ)
{
    HeldViewPoint view;
    auto* frame = Part<I3DObject>(view.point);
    ASSERT_EQ(frame->SetOrigin(0.0, -10.0, 0.0), status::kOk);
    auto* look = Part<ILookAt>(view.point);
    const double target[3] = {0.0, 0.0, 0.0};
    const double up[3] = {0.0, 0.0, 1.0};
    EXPECT_EQ(look->LookAt(target, nullptr), status::kBadArgument);
    ASSERT_EQ(look->LookAt(target, up), status::kOk);
    // From (0, -10, 0) to the origin the view runs along +y, so the z axis is (0, -1, 0). The y
    // axis follows the up vector, and x is y cross z, which is (1, 0, 0).
    const SMat expected[3] = {SMat(1.0, 0.0, 0.0), SMat(0.0, 0.0, 1.0), SMat(0.0, -1.0, 0.0)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(view->GetFrame().GetAxis(i).Is(expected[i], 1e-12)) << i;
    }
    const double eye[3] = {0.0, -10.0, 0.0};
    // With eye and target in one place there is no direction to look along.
    EXPECT_EQ(look->LookAt(eye, up), status::kBadArgument) << "the eye itself";
}

TEST(ViewPoint, FrameInterfacesRefuseBadAxes)
{
    HeldViewPoint view;
    auto* frame = Part<IFrame>(view.point);
    const MFrame before = view->GetFrame();
    const double x[3] = {1.0, 0.0, 0.0};
    // The two axes must differ, so index 0 given twice is refused just like index 3, which is past
    // the last axis.
    EXPECT_EQ(frame->SetAxes(0, x, 0, x, 0), status::kBadIndex);
    EXPECT_EQ(frame->SetAxes(0, x, 3, x, 0), status::kBadIndex);
    EXPECT_EQ(frame->RotateLocalAxis(90.0, -1), status::kBadIndex);
    EXPECT_TRUE(view->GetFrame().GetOrigin().Is(before.GetOrigin()));

    ASSERT_EQ(frame->RotateLocalAxis(90.0, 2), status::kOk);
    // The angle is in degrees and the turn is right-handed: a quarter turn about z takes x to y.
    EXPECT_TRUE(view->GetFrame().GetAxis(0).Is(SMat(0.0, 1.0, 0.0), 1e-12));

    void* out = nullptr;
    // The frame part does not answer for its owner's other interfaces; they have to be asked of
    // the view point itself.
    EXPECT_EQ(frame->QueryInterface(I3DObject::kIid, &out), status::kNoInterface);
    EXPECT_EQ(view->QueryInterface(I3DObject::kIid, &out), status::kOk);
    // Gives back the reference that the successful query added.
    view->Release();
}

TEST(ViewPoint, SectionSlotsThatAViewPointAnswers)
{
    HeldViewPoint view;
    auto* section = Part<ISection2>(view.point);
    EXPECT_EQ(section->Show(0, 0, 0), status::kOk);
    EXPECT_FALSE(view->IsVisible());
    EXPECT_EQ(section->SetColor(1.0F, 0.0F, 0.0F), status::kNotImplemented);
    EXPECT_EQ(section->SetFrameFlag(kVariantTrue), status::kOk);
    // Starts at 0, so that kVariantTrue can come from the getter alone.
    VARIANT_BOOL flag = 0;
    EXPECT_EQ(section->GetFrameFlag(&flag), status::kOk);
    EXPECT_EQ(flag, kVariantTrue);
}

TEST(ViewPoint, LookAtObjectWantsAnObjectOfThisLibrary)
{
    struct Foreign : IUnknown
    {
        HRESULT QueryInterface(REFIID, void** out) override
        {
            *out = nullptr;
            return status::kNoInterface;
        }
        // The object lives on the stack, so the counts are constant and Release deletes nothing.
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
    } foreign;
    HeldViewPoint view;
    auto* look = Part<ILookAt>(view.point);
    const double up[3] = {0.0, 0.0, 1.0};
    EXPECT_EQ(look->LookAtObject(&foreign, up), status::kUnexpected);
    EXPECT_EQ(look->LookAtObjectCenter(&foreign, up), status::kUnexpected);
    // The two calls above want an object they can recognise. This one reports kNoInterface, the
    // same code that the foreign object's QueryInterface gives.
    EXPECT_EQ(look->LookAtLocation(&foreign, up), status::kNoInterface);
}

TEST(ViewPoint, FoundByItsObjectType)
{
    HeldViewPoint view;
    ObjectContext found(ObjectContext::eParamFindObject);
    found.m_nResult = ObjectContext::eFindByObjectType;
    found.m_nParam = eObjTypeViewPoint;
    view->GetContext(found);
    EXPECT_TRUE(found.m_bAnswered);
    EXPECT_EQ(found.m_nResult2, reinterpret_cast<LONG_PTR>(view.point));

    ObjectContext other(ObjectContext::eParamFindObject, false);
    other.m_nResult = ObjectContext::eFindByObjectType;
    // Differs from the view point's own type number, so the query has to stay unanswered.
    other.m_nParam = 36;
    view->GetContext(other);
    EXPECT_FALSE(other.m_bAnswered);
}

// Stores one view point at the given stage under version 23 and returns the bytes, which may be
// none. The archive is closed and gone before the file gives up its buffer.
std::vector<BYTE> StoreStage(ViewPoint& view, ESchema2 stage)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        PC pc(23, stage);
        view.SerializeSchema19(pc, ar);
        ar.Close();
    }
    return file.Detach();
}

TEST(ViewPoint, StagesOfTheModelArchive)
{
    HeldViewPoint written;
    written->SetViewVolumeDimensions(4.5, 3.25);
    BoxEx box;
    box.SetRange(0, -1.0, 3.0);
    box.SetRange(1, -1.0, 1.0);
    box.SetRange(2, -7.0, 1.0);
    // Copy replaces the dimensions set above: the sizes become 4, 2 and 8 and the ratios 0.25, 0.5
    // and 0.875. They all differ from a new view point's values, so the load below cannot pass by
    // doing nothing.
    written->Copy(box);
    std::vector<BYTE> bytes = StoreStage(*written.point, eSchema2ViewPointsLate);
    // Three sizes and three ratios, with no header or count before them.
    EXPECT_EQ(bytes.size(), 6 * sizeof(double));
    EXPECT_TRUE(StoreStage(*written.point, eSchema2ViewPoints).empty()) << "stage 19 writes nothing";

    HeldViewPoint read;
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    PC pc(23, eSchema2ViewPointsLate);
    read->SerializeSchema19(pc, ar);
    EXPECT_EQ(read->GetSize(), written->GetSize());
    EXPECT_EQ(read->GetRatio(), written->GetRatio());
}

TEST(ViewPoint, AStageNineteenBoxIsReadOnlyFromVersionNineteen)
{
    Box box;
    box.SetRange(0, -1.0, 3.0);
    box.SetRange(1, -2.0, 2.0);
    box.SetRange(2, -6.0, 2.0);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The bytes are written by Box itself, since a view point stores nothing at this stage.
        box.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    const UINT saved = uGeomCurSchema2;
    for (const UINT version : {19u, 20u}) {
        uGeomCurSchema2 = version;
        // A fresh view point for each version, so that the width read at 19 cannot remain for 20.
        HeldViewPoint read;
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        PC pc(version, eSchema2ViewPoints);
        read->SerializeSchema19(pc, ar);
        // At version 19 the x range -1 to 3 gives a width of 4. At 20 the stored box is passed
        // over and the default of 1 stays.
        const double width = version == 19 ? 4.0 : 1.0;
        EXPECT_EQ(read->GetSize()[0], width) << version;
    }
    uGeomCurSchema2 = saved;
}

TEST(ViewPoint, AModelOfOnlyViewPointsLearnsItsSchemaFromThem)
{
    HeldViewPoint written;
    written->GetFrame().SetOrigin(1.0, 2.0, 3.0);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(written.point);
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    const ESchema saved = eGeomCurSchema;
    // With no schema known beforehand, reading the object has to supply it.
    eGeomCurSchema = eSchemaNone;
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    CObject* object = ar.ReadObject(RUNTIME_CLASS(ViewPoint));
    EXPECT_EQ(eGeomCurSchema, eSchema19);
    // Restored before the ASSERT below, which would leave the test on failure with the global
    // still changed.
    eGeomCurSchema = saved;
    auto* read = dynamic_cast<ViewPoint*>(object);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->GetFrame().GetOrigin().Is(SMat(1.0, 2.0, 3.0))) << "the frame is read at schema 19";
    // The object came from the archive with a reference that belongs to the test.
    read->Release();
}

} // namespace
} // namespace svgeom
