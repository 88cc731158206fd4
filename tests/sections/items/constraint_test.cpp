/*
 * Checks how a constraint filters movements, what its interface refuses, and that it survives an
 * archive round trip. Rules are mostly set through the interface and their effect is read back
 * from the object itself. Filtering works on the movement in place and answers whether it was left
 * alone, adjusted or refused. Translation and rotation each have their own kind and axis.
 */
#include "sections/archive_bytes.h"

#include "svgeom/foundation/math/movement.h"
#include "svgeom/sections/items/constraint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

/// A constraint as its section holds it: released, not deleted.
struct HeldConstraint
{
    Constraint* p = new Constraint;
    ~HeldConstraint() { p->Release(); }
    Constraint* operator->() const { return p; }
    IConstraint* Face() const { return p->GetInterface(); }
};

void ExpectSame(const SMat& a, const SMat& b, double tol = 1e-12)
{
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
    EXPECT_NEAR(a[2], b[2], tol);
}

// Sets the kind and then the direction of the translation rule. The axis handed out carries a
// reference that is given back at the end. A failed ASSERT returns from this helper only, so the
// calling test still goes on.
void SetTransRule(const HeldConstraint& c, LONG kind, const SMat& direction)
{
    ASSERT_EQ(c.Face()->SetKind(Constraint::kMotionTranslation, kind), status::kOk);
    IAxis* axis = nullptr;
    ASSERT_EQ(c.Face()->GetAxis(Constraint::kMotionTranslation, &axis), status::kOk);
    ASSERT_EQ(axis->SetDirection(direction[0], direction[1], direction[2]), status::kOk);
    axis->Release();
}

TEST(Constraint, TranslationRulesAdjustOrRefuseTheMove)
{
    struct Case
    {
        const char* name;
        LONG kind;
        SMat direction;
        SMat move;
        int answer;
        SMat result;
    };
    // Along an axis, the move is projected on the unit direction: (2, 0, 5) has the component 2/√2
    // along (1, 1, 0)/√2, which gives (1, 1, 0). In a plane, the part along the normal is removed,
    // so (1, 2, 3) loses its z. A refused move keeps the value it came with, as the last column
    // shows.
    const Case cases[] = {
        {"free", Constraint::kTransFree, SMat(1, 0, 0), SMat(1, 2, 3), Constraint::kUnchanged, SMat(1, 2, 3)},
        {"along the diagonal", Constraint::kTransAlong, SMat(1, 1, 0), SMat(2, 0, 5), Constraint::kAdjusted,
         SMat(1, 1, 0)},
        {"across the diagonal", Constraint::kTransAlong, SMat(1, 1, 0), SMat(1, -1, 0), Constraint::kRefused,
         SMat(1, -1, 0)},
        {"along x", Constraint::kTransAlong, SMat(1, 0, 0), SMat(2, 3, 0), Constraint::kAdjusted, SMat(2, 0, 0)},
        {"in the xy plane", Constraint::kTransInPlane, SMat(0, 0, 1), SMat(1, 2, 3), Constraint::kAdjusted,
         SMat(1, 2, 0)},
        {"normal to the plane", Constraint::kTransInPlane, SMat(0, 0, 1), SMat(0, 0, 5), Constraint::kRefused,
         SMat(0, 0, 5)},
        // The projection leaves a residue of round-off, which refuses as a zero component does.
        {"normal to a tilted plane", Constraint::kTransInPlane, SMat(1, 1, 1), SMat(0.1, 0.1, 0.1),
         Constraint::kRefused, SMat(0.1, 0.1, 0.1)},
        {"locked", Constraint::kTransLocked, SMat(1, 0, 0), SMat(0, 1, 0), Constraint::kRefused, SMat(0, 1, 0)},
        {"locked, trivial", Constraint::kTransLocked, SMat(1, 0, 0), SMat(), Constraint::kUnchanged, SMat()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldConstraint constraint;
        SetTransRule(constraint, c.kind, c.direction);
        Movement m = Movement::Translation(c.move);
        EXPECT_EQ(constraint->Filter(m), c.answer);
        ExpectSame(m.GetTranslation(), c.result);
    }
}

TEST(Constraint, ARotationAboutATiltedAxisTurnsByItsComponentAlongTheAxis)
{
    HeldConstraint constraint;
    ASSERT_EQ(constraint.Face()->SetKind(Constraint::kMotionRotation, Constraint::kRotAbout), status::kOk);
    const double tilt = 60.0 * std::acos(-1.0) / 180.0;
    const double turn = 30.0 * std::acos(-1.0) / 180.0;
    // The rotation axis leans 60 degrees away from z, and cos 60 is 0.5, so a turn of 30 degrees
    // keeps 15 about z. The result also takes the constraint's own origin in place of (5, 5, 5).
    Movement m = Movement::Rotation(Lineal(SMat(5, 5, 5), SMat(std::sin(tilt), 0, std::cos(tilt))), turn);
    EXPECT_EQ(constraint->Filter(m), Constraint::kAdjusted);
    EXPECT_NEAR(m.GetAngle(), turn / 2, 1e-12);
    ExpectSame(m.GetAxis().GetDirection(), SMat(0, 0, 1));
    ExpectSame(m.GetAxis().GetOrigin(), SMat());

    // The x axis has no component along z, so nothing of this turn is left and it is refused, not
    // adjusted to zero.
    Movement across = Movement::Rotation(Lineal(SMat(), SMat(1, 0, 0)), turn);
    EXPECT_EQ(constraint->Filter(across), Constraint::kRefused);
    ASSERT_EQ(constraint.Face()->SetKind(Constraint::kMotionRotation, Constraint::kRotLocked), status::kOk);
    EXPECT_EQ(constraint->Filter(across), Constraint::kRefused);
    // A zero turn passes even while rotation is locked, since there is nothing to hold back.
    Movement still = Movement::Rotation(Lineal(SMat(), SMat(1, 0, 0)), 0.0);
    EXPECT_EQ(constraint->Filter(still), Constraint::kUnchanged);
}

TEST(Constraint, TheInterfaceRefusesWhatItCannotHold)
{
    HeldConstraint constraint;
    IConstraint* face = constraint.Face();
    EXPECT_EQ(face->SetKind(Constraint::kMotionTranslation, 4), status::kBadArgument);
    EXPECT_EQ(face->SetKind(Constraint::kMotionRotation, 3), status::kBadArgument);
    EXPECT_EQ(face->SetKind(2, 0), status::kBadArgument);
    // Starts at a value that is no kind, so the check proves GetKind wrote it. It also shows that
    // the refused calls above left the rule at kTransFree.
    LONG kind = -5;
    EXPECT_EQ(face->GetKind(Constraint::kMotionTranslation, &kind), status::kOk);
    EXPECT_EQ(kind, Constraint::kTransFree);
    EXPECT_EQ(face->GetKind(2, &kind), status::kBadArgument);
    EXPECT_EQ(face->GetAxis(Constraint::kMotionRotation, nullptr), status::kBadArgument);

    IAxis* trans = nullptr;
    ASSERT_EQ(face->GetAxis(Constraint::kMotionTranslation, &trans), status::kOk);
    // The translation axis accepts a location but does not keep it: reading back gives zeros, not
    // (1, 2, 3), and the 9s show that the outputs really were written.
    EXPECT_EQ(trans->SetLocation(1, 2, 3), status::kOk);
    double x = 9;
    double y = 9;
    double z = 9;
    EXPECT_EQ(trans->GetLocation(&x, &y, &z), status::kOk);
    ExpectSame(SMat(x, y, z), SMat());
    // A zero vector has no direction. It is refused, and the former (1, 0, 0) stays in place.
    EXPECT_EQ(trans->SetDirection(0, 0, 0), status::kBadArgument);
    ExpectSame(constraint->GetTransDir(), SMat(1, 0, 0));
    trans->Release();

    // Starts non-null so that the check can tell a cleared pointer from an untouched one.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(constraint->QueryInterface(IAxis::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(face->Enable(false), status::kOk);
    EXPECT_FALSE(constraint->IsEnabled());
}

TEST(Constraint, SurvivesTheArchive)
{
    HeldConstraint constraint;
    // The length of (0, 3, 4) is 5, so the direction is expected back in unit form as (0, 0.6,
    // 0.8).
    SetTransRule(constraint, Constraint::kTransAlong, SMat(0, 3, 4));
    IAxis* rot = nullptr;
    ASSERT_EQ(constraint.Face()->GetAxis(Constraint::kMotionRotation, &rot), status::kOk);
    rot->SetLocation(1, 2, 3);
    rot->SetDirection(1, 0, 0);
    rot->Release();
    constraint.Face()->Enable(false);

    const auto bytes = test::StoreBytes([&](CArchive& ar) { ar << static_cast<const CObject*>(constraint.p); });
    // The stored form may exceed the size estimate by at most 64 bytes.
    EXPECT_LE(bytes.size(), Constraint::GetStorageSize() + 64);
    Constraint* loaded = nullptr;
    test::LoadBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->IsEnabled());
    EXPECT_EQ(loaded->GetTransKind(), Constraint::kTransAlong);
    ExpectSame(loaded->GetTransDir(), SMat(0, 0.6, 0.8));
    ExpectSame(loaded->GetRotAxis().GetOrigin(), SMat(1, 2, 3));
    ExpectSame(loaded->GetRotAxis().GetDirection(), SMat(1, 0, 0));
    // The archive created this second object, and the test has to release it itself.
    loaded->Release();
}

} // namespace
} // namespace svgeom
