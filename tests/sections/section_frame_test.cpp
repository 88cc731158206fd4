/*
 * Moves sections through their interfaces or directly and checks the frames that result. Several
 * cases use a three-level family in which a request made on the deepest section moves the head and
 * its descendants rigidly, so that three origins are compared at once. The others use a lone
 * section to check local axes, error codes and the modified flag.
 */
#include "svgeom/foundation/math/movement.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

constexpr double kTolerance = 1e-12;

/// A head at the origin, a child at (2, 0, 0) and a grandchild at (2, 3, 0).
struct RigidFamily
{
    RigidFamily()
    {
        // Origins are global: the grandchild keeps (2, 3, 0) after it is attached to a child that
        // is itself at (2, 0, 0).
        child->GetFrame().SetOrigin(2.0, 0.0, 0.0);
        grandchild->GetFrame().SetOrigin(2.0, 3.0, 0.0);
        EXPECT_TRUE(head.AddChild(child));
        EXPECT_TRUE(child->AddChild(grandchild));
    }
    void ExpectAt(const SMat& h, const SMat& c, const SMat& g) const
    {
        EXPECT_TRUE(head.GetFrame().GetOrigin().Is(h, kTolerance));
        EXPECT_TRUE(child->GetFrame().GetOrigin().Is(c, kTolerance));
        EXPECT_TRUE(grandchild->GetFrame().GetOrigin().Is(g, kTolerance));
    }
    Section head;
    Section* child = new Section;
    Section* grandchild = new Section;
};

TEST(SectionFrame, AQuarterTurnAskedOfTheGrandchildTurnsTheFamily)
{
    RigidFamily family;
    ComPtr<I3DObject> object = Query<I3DObject>(family.grandchild);
    ASSERT_TRUE(object);
    // The axis runs through the origin along (0, 0, 2), so its direction need not have unit
    // length. The turn maps (x, y) to (-y, x), which takes the grandchild from (2, 3) to (-3, 2).
    EXPECT_EQ(object->Rotate(90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2.0), status::kOk);
    family.ExpectAt(SMat(0.0, 0.0, 0.0), SMat(0.0, 2.0, 0.0), SMat(-3.0, 2.0, 0.0));
    EXPECT_TRUE(family.grandchild->GetFrame().GetAxis(0).Is(SMat(0.0, 1.0, 0.0), kTolerance));
}

TEST(SectionFrame, PushTranslateAndPopRestoreTheWholeFamily)
{
    RigidFamily family;
    ComPtr<ISVStack> stack = Query<ISVStack>(family.grandchild);
    ComPtr<I3DObject> object = Query<I3DObject>(family.grandchild);
    ASSERT_TRUE(stack && object);
    EXPECT_EQ(stack->Push(Section::kStackFrame), status::kOk);
    EXPECT_EQ(object->Translate(5.0, 0.0, 1.0), status::kOk);
    family.ExpectAt(SMat(5.0, 0.0, 1.0), SMat(7.0, 0.0, 1.0), SMat(7.0, 3.0, 1.0));
    EXPECT_EQ(stack->Pop(Section::kStackFrame), status::kOk);
    family.ExpectAt(SMat(0.0, 0.0, 0.0), SMat(2.0, 0.0, 0.0), SMat(2.0, 3.0, 0.0));
    EXPECT_TRUE(family.head.IsModifiedPersist()) << "the restored frames are a change";
}

TEST(SectionFrame, TinyTranslationsAndOriginsOfDeepChildren)
{
    RigidFamily family;
    ComPtr<I3DObject> head = Query<I3DObject>(&family.head);
    // Cleared after the family is built, so that only the translation below could set the flag.
    family.head.SetModifiedPersist(false);
    head->Translate(0.0, 0.0, 1e-11);
    EXPECT_FALSE(family.head.IsModifiedPersist()) << "a translation within 1e-10 changes nothing";
    ComPtr<I3DObject> deep = Query<I3DObject>(family.grandchild);
    // The grandchild's origin changes by (0, 0, 4), and this difference is applied to the whole
    // family.
    deep->SetOrigin(2.0, 3.0, 4.0);
    family.ExpectAt(SMat(0.0, 0.0, 4.0), SMat(2.0, 0.0, 4.0), SMat(2.0, 3.0, 4.0));
}

TEST(SectionFrame, LocalAxesAndErrors)
{
    Section section;
    section.GetFrame().SetOrigin(5.0, 0.0, 0.0);
    IFrame& frame = section.m_xFrame;
    EXPECT_EQ(frame.RotateLocalAxis(90.0, 3), status::kBadIndex);
    // The axis has the direction of local axis 2 but passes through the global origin. If it
    // passed through the section's own origin, that origin would stay at (5, 0, 0).
    EXPECT_EQ(frame.RotateLocalAxis(90.0, 2), status::kOk);
    EXPECT_TRUE(section.GetFrame().GetOrigin().Is(SMat(0.0, 5.0, 0.0), kTolerance));
    const double x[3] = {1.0, 0.0, 0.0};
    // Both directions name axis 0, and a repeated index is refused.
    EXPECT_EQ(frame.SetAxes(0, x, 0, x, 0), status::kBadIndex);
    EXPECT_EQ(frame.ResetOrientation(), status::kOk);
    EXPECT_TRUE(section.GetFrame().GetOrigin().Is(SMat(0.0, 5.0, 0.0), kTolerance));
    EXPECT_TRUE(section.GetFrame().GetAxis(0).Is(SMat(1.0, 0.0, 0.0), kTolerance));
}

TEST(SectionFrame, TrivialMovementDoesNothing)
{
    Section section;
    section.SetModifiedPersist(false);
    Movement none;
    EXPECT_EQ(section.Move(none), eModsNone);
    EXPECT_FALSE(section.IsModifiedPersist());
}

} // namespace
} // namespace svgeom
