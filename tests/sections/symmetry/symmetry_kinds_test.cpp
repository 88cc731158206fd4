/*
 * Checks the axial, mirror and translation symmetries on their own, applied to meshes and through
 * their interfaces. An axial or translation symmetry describes one step plus a repeat count that
 * leaves out the original, so a count of 3 gives four bodies. ToPower scales the step in place and
 * has to be undone after use, which Expand does for each instance it builds. The interface tests
 * follow reference counts: the standard interface counts on the symmetry itself, while the net
 * adapter has its own count and holds one reference on what it wraps.
 */
#include "mesh/mesh_fixture.h"

#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sections/symmetry/symmetry_oinet.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace svgeom {
namespace {

// Rounded to 15 digits, about 7 representable steps below the closest double to pi.
// EXPECT_DOUBLE_EQ allows 4, so putting a full-precision pi here would make the angle checks fail.
constexpr double kPiLiteral = 3.14159265358979;

/// A symmetry held as its list would hold it: released, not deleted.
template <typename T>
struct Held
{
    T* p = new T;
    // Drops the reference that a new T starts with. A Held has to stay uncopied, since each copy
    // would drop the same reference.
    ~Held() { p->Release(); }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

void ExpectSame(const SMat& a, const SMat& b, double tol = 1e-12)
{
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
    EXPECT_NEAR(a[2], b[2], tol);
}

TEST(SymmetryKinds, ANewAxialSymmetryRepeatsOnceAboutZByHalfATurn)
{
    Held<AxialSymmetry> axial;
    EXPECT_EQ(axial->GetRepeat(), 1);
    EXPECT_DOUBLE_EQ(axial->GetAngle(), kPiLiteral);
    ExpectSame(axial->GetAxis().GetDirection(), SMat(0, 0, 1));
    EXPECT_TRUE(axial->IsFull());
    EXPECT_TRUE(axial->IsMain());

    // A full turn is shared by the original and its repeats: 2 pi / (3 + 1) is a quarter turn.
    EXPECT_TRUE(axial->SetRepeat(3));
    EXPECT_DOUBLE_EQ(axial->GetAngle(), kPiLiteral / 2);
    EXPECT_TRUE(axial->IsFull());
    // Zero repeats are accepted but leave the angle as it was, and the symmetry no longer counts
    // as full. Setting the same count again answers false, as does a negative count, which is not
    // stored.
    EXPECT_TRUE(axial->SetRepeat(0));
    EXPECT_DOUBLE_EQ(axial->GetAngle(), kPiLiteral / 2);
    EXPECT_FALSE(axial->IsFull());
    EXPECT_FALSE(axial->SetRepeat(0));
    EXPECT_FALSE(axial->SetRepeat(-2));
    EXPECT_EQ(axial->GetRepeat(), 0);

    // A difference of 1e-11 is stored although the answer is false, so false does not mean that
    // the old value was kept.
    EXPECT_FALSE(axial->SetAngle(kPiLiteral / 2 + 1e-11));
    EXPECT_DOUBLE_EQ(axial->GetAngle(), kPiLiteral / 2 + 1e-11);
    EXPECT_TRUE(axial->SetAngle(1.0));
}

TEST(SymmetryKinds, InstanceFramesAreStepsFromTheIdentity)
{
    Held<AxialSymmetry> axial;
    axial->SetRepeat(3);
    axial->SetAxis(Lineal(SMat(1, 0, 0), SMat(0, 0, 1)));
    MFrame f;
    // Old content that has to vanish: the frame is built from the identity and not added to what
    // it held.
    f.SetOrigin(SMat(9, 9, 9));
    // Two quarter turns about the line through (1, 0, 0) carry the origin to (2, 0, 0) and reverse
    // the x axis.
    axial->GetInstanceFrame(2, f);
    ExpectSame(f.GetOrigin(), SMat(2, 0, 0));
    ExpectSame(f.GetAxis(0), SMat(-1, 0, 0));
    axial->GetInstanceFrame(0, f);
    EXPECT_TRUE(f.IsUnitary());

    Held<MirrorSymmetry> mirror;
    mirror->SetPlane(Plane(SMat(5, 0, 0), SMat(1, 0, 0)));
    // The frame does not contain the reflection. With the plane at x = 5 its origin stays at 0,
    // whereas Move would take that point to x = 10.
    mirror->GetInstanceFrame(1, f);
    ExpectSame(f.GetOrigin(), SMat());
    ExpectSame(f.GetAxis(0), SMat(1, 0, 0));
    ExpectSame(f.GetAxis(2), SMat(0, 0, -1));

    Held<TranslationSymmetry> shift;
    shift->SetTranslation(SMat(1, 2, 0));
    shift->GetInstanceFrame(3, f);
    ExpectSame(f.GetOrigin(), SMat(3, 6, 0));
    shift->GetInstanceFrame(-1, f);
    EXPECT_TRUE(f.IsUnitary());
}

TEST(SymmetryKinds, PowersScaleTheStepAndUndoThemselves)
{
    Held<TranslationSymmetry> shift;
    shift->SetTranslation(SMat(0.3, 0, 0.7));
    shift->ToPower(2);
    SMat p;
    shift->Move(p);
    ExpectSame(p, SMat(0.6, 0, 1.4));
    shift->ToPower(0.5);
    ExpectSame(shift->GetTranslation(), SMat(0.3, 0, 0.7));

    Held<AxialSymmetry> axial;
    axial->SetRepeat(5);
    const double angle = axial->GetAngle();
    axial->ToPower(2);
    axial->ToPower(0.5);
    EXPECT_DOUBLE_EQ(axial->GetAngle(), angle);
}

TEST(SymmetryKinds, AMirrorNegatesTheNormalComponentOnly)
{
    Held<MirrorSymmetry> mirror;
    mirror->SetPlane(Plane(SMat(2, 0, 0), SMat(1, 0, 0)));
    // Points are mirrored at the plane: x = 3 lies 1 beyond x = 2 and goes to 1. The vectors below
    // depend on the normal alone, so x = 2 becomes -2.
    SMat p(3, 1, 1);
    mirror->Move(p);
    ExpectSame(p, SMat(1, 1, 1));
    SMat along(2, 0, 0);
    mirror->TransformVect(along);
    ExpectSame(along, SMat(-2, 0, 0));
    SMat within(0, 1, 1);
    mirror->TransformVect(within);
    ExpectSame(within, SMat(0, 1, 1));
    EXPECT_TRUE(mirror->IsReversing());
    EXPECT_TRUE(mirror->IsMain());
}

/// The outward normal of the unit cube's corner i, as the sum of its three faces' normals.
SMat CornerNormal(int i)
{
    // Bits 0, 1 and 2 of i pick the sign along x, y and z; 5 is binary 101 and gives (1, -1, 1)
    // before scaling. This has to match the corner order of AddCube.
    SMat n(2.0 * (i & 1) - 1, 2.0 * (i >> 1 & 1) - 1, 2.0 * (i >> 2 & 1) - 1);
    n.Normalize();
    return n;
}

TEST(SymmetryKinds, AMirroredSolidKeepsItsVolumeAndOutwardNormals)
{
    Mesh mesh;
    const auto corners = test::AddCube(mesh);
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<std::size_t>(i)]->SetNormal(0, CornerNormal(i));
    }
    Held<MirrorSymmetry> mirror;
    mirror->SetPlane(Plane(SMat(-1, 0, 0), SMat(1, 0, 0)));
    mesh.Apply(mirror.p);

    // A reflection alone would turn the triangles inside out and give -1, so Apply has to reverse
    // their orientation as well.
    EXPECT_NEAR(test::AuditMesh(mesh).signedVolume, 1.0, 1e-12);
    for (int i = 0; i < 8; ++i) {
        const Vertex* v = corners[static_cast<std::size_t>(i)];
        SMat n;
        v->GetNormal(0, n);
        // The cube's centre x = 0.5 is mirrored at x = -1 to -2.5; the vector from there to a
        // corner points outwards.
        const SMat outward = v->GetPoint() - SMat(-2.5, 0.5, 0.5);
        EXPECT_GT(n.Prod(outward), 0.0) << "corner " << i;
    }
    EXPECT_TRUE(mirror->GetIgnoreRepeat());
}

/// Expands the symmetries into `mesh` in list order, as the mesh merge does: instance k of each
/// symmetry is a replica of everything so far moved by k steps.
void Expand(Mesh& mesh, const std::vector<Symmetry*>& symmetries)
{
    for (Symmetry* s : symmetries) {
        std::vector<std::unique_ptr<Mesh>> instances;
        for (int k = s->GetRepeat(); k >= 1; --k) {
            // All copies are taken before any is merged, so that no instance contains another one
            // of the same symmetry.
            std::unique_ptr<Mesh> copy(mesh.Clone(false, true, true, nullptr));
            s->ToPower(k);
            copy->Apply(s);
            // Takes the step back to its old size, such as 270 degrees times 1/3 to 90, so that
            // the next k starts from a single step.
            s->ToPower(1.0 / k);
            instances.push_back(std::move(copy));
        }
        for (auto& copy : instances) {
            copy->MoveTo(mesh);
        }
    }
}

TEST(SymmetryKinds, ATranslationThenAQuarterTurnRepeatedGiveEightCubes)
{
    Mesh mesh;
    test::AddCube(mesh);
    mesh.Translate(SMat(1, 0, 0));
    Held<TranslationSymmetry> shift;
    shift->SetTranslation(SMat(3, 0, 0));
    Held<AxialSymmetry> turn;
    turn->SetRepeat(3);
    // The order matters: the cube at x 1 to 2 gets a copy at 4 to 5, and the pair is then set in
    // four directions, reaching 5 on each side. Turning first would leave the lower bound at -2.
    Expand(mesh, {shift.p, turn.p});

    const test::MeshAudit audit = test::AuditMesh(mesh);
    // Two times four cubes of 12 triangles.
    EXPECT_EQ(audit.triangles, 96U);
    EXPECT_NEAR(audit.signedVolume, 8.0, 1e-9);
    SMat lo(1e9, 1e9, 1e9);
    SMat hi(-1e9, -1e9, -1e9);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            const SMat& p = s->GetVtx(i)->GetPoint();
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], p[a]);
                hi[a] = std::max(hi[a], p[a]);
            }
        }
    }
    ExpectSame(lo, SMat(-5, -5, 0), 1e-9);
    ExpectSame(hi, SMat(5, 5, 1), 1e-9);
}

TEST(SymmetryKinds, AxisInterfacesRefuseAZeroDirectionAndIgnoreTheCurrentOne)
{
    Held<AxialSymmetry> axial;
    IAxis* axis = nullptr;
    ASSERT_EQ(axial->QueryInterface(IAxis::kIid, reinterpret_cast<void**>(&axis)), status::kOk);
    EXPECT_EQ(axis->SetDirection(0, 0, 0), status::kNotComputable);
    double x = 0;
    double y = 0;
    double z = 0;
    ASSERT_EQ(axis->GetDirection(&x, &y, &z), status::kOk);
    ExpectSame(SMat(x, y, z), SMat(0, 0, 1));
    EXPECT_EQ(axis->SetDirection(0, 0, 1), status::kOk);
    // Stored at unit length: (0, 3, 4) is divided by 5.
    EXPECT_EQ(axis->SetDirection(0, 3, 4), status::kOk);
    ASSERT_EQ(axis->GetDirection(&x, &y, &z), status::kOk);
    ExpectSame(SMat(x, y, z), SMat(0, 0.6, 0.8));
    EXPECT_EQ(axis->GetLocation(nullptr, &y, &z), status::kBadArgument);
    void* location = nullptr;
    EXPECT_EQ(axis->QueryInterface(ILocation::kIid, &location), status::kNoInterface);
    EXPECT_EQ(location, nullptr);
    axis->Release();
}

TEST(SymmetryKinds, TheTranslationsLocationAnswersOnlyItselfAndTheSymmetry)
{
    Held<TranslationSymmetry> shift;
    ILocation* location = nullptr;
    ASSERT_EQ(shift->QueryInterface(ILocation::kIid, reinterpret_cast<void**>(&location)), status::kOk);
    // Starts out non-null, so the check shows that a failed query clears the output.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(location->QueryInterface(IAxis::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    void* unknown = nullptr;
    void* standard = nullptr;
    ASSERT_EQ(location->QueryInterface(IUnknown::kIid, &unknown), status::kOk);
    ASSERT_EQ(shift->QueryInterface(ISymmetryStd::kIid, &standard), status::kOk);
    EXPECT_EQ(unknown, standard);
    EXPECT_EQ(location->SetLocation(1, 2, 3), status::kOk);
    ExpectSame(shift->GetTranslation(), SMat(1, 2, 3));
    static_cast<IUnknown*>(unknown)->Release();
    static_cast<IUnknown*>(standard)->Release();
    location->Release();
    // An answer of 2 shows that the three interface references are gone and only Held's was left.
    EXPECT_EQ(shift->AddRef(), 2U);
    EXPECT_EQ(shift->Release(), 1U);
}

TEST(SymmetryKinds, TheAxialPartStoresWithoutTheMemberRules)
{
    Held<AxialSymmetry> axial;
    IAxialSymmetry* part = nullptr;
    ASSERT_EQ(axial->QueryInterface(IAxialSymmetry::kIid, reinterpret_cast<void**>(&part)), status::kOk);
    // Through this interface the angle changes without marking the symmetry as modified.
    EXPECT_EQ(part->SetAngle(0.25), status::kOk);
    EXPECT_FALSE(axial->IsModified());
    double angle = 0;
    EXPECT_EQ(part->GetAngle(&angle), status::kOk);
    EXPECT_DOUBLE_EQ(angle, 0.25);
    EXPECT_EQ(part->SetRepeat(-1), status::kBadArgument);
    EXPECT_EQ(part->SetRepeat(4), status::kOk);
    // A new count sets the full-turn angle again and replaces the 0.25 stored before.
    EXPECT_DOUBLE_EQ(axial->GetAngle(), 2 * kPiLiteral / 5);
    char name[Symmetry::kTypeNameSize] = {};
    EXPECT_EQ(part->GetType(name), status::kOk);
    EXPECT_STREQ(name, "Axial");
    part->Release();
}

TEST(SymmetryKinds, KindsAnswerTheirNamesInBothModes)
{
    struct Case
    {
        std::unique_ptr<Symmetry, void (*)(Symmetry*)> symmetry;
        const char* type;
        const char* name;
        ESymmType kind;
    };
    auto release = [](Symmetry* s) { s->Release(); };
    // A plain array, because move-only members cannot be moved out of an initializer list.
    Case cases[] = {
        {{new AxialSymmetry, release}, "Axial", "Axial symmetry", eSymmAxial},
        {{new MirrorSymmetry, release}, "Mirror", "Mirror symmetry", eSymmMirror},
        {{new TranslationSymmetry, release}, "Translation", "Translation", eSymmTranslation},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(c.symmetry->GetName(), c.name);
        EXPECT_EQ(c.symmetry->GetType(), c.kind);
        ISymmetryStd* standard = nullptr;
        ASSERT_EQ(c.symmetry->QueryInterface(ISymmetryStd::kIid, reinterpret_cast<void**>(&standard)), status::kOk);
        char name[Symmetry::kTypeNameSize] = {};
        EXPECT_EQ(standard->GetType(name), status::kOk);
        EXPECT_STREQ(name, c.type);
        EXPECT_EQ(standard->GetType(nullptr), status::kBadArgument);
        standard->Release();

        // The switch is global and decides what the same identifier hands out, so it is on for the
        // query alone; the object obtained goes on working after it is off.
        StateBaseLib::SetNet(true);
        ISymmetryNet* net = nullptr;
        ASSERT_EQ(c.symmetry->QueryInterface(ISymmetryStd::kIid, reinterpret_cast<void**>(&net)), status::kOk);
        StateBaseLib::SetNet(false);
        Bstr text;
        EXPECT_EQ(net->GetType(text.Put()), status::kOk);
        EXPECT_EQ(Utf8FromBstr(text.Get()), c.type);
        net->Release();
    }
}

TEST(SymmetryKinds, TheNetAdapterForwardsAndLetsGoOfWhatItWraps)
{
    Held<MirrorSymmetry> mirror;
    ISymmetryStd* standard = nullptr;
    ASSERT_EQ(mirror->QueryInterface(ISymmetryStd::kIid, reinterpret_cast<void**>(&standard)), status::kOk);
    void* out = nullptr;
    EXPECT_EQ(SymmetryOInet::Create(nullptr, &out), status::kBadArgument);
    ASSERT_EQ(SymmetryOInet::Create(standard, &out), status::kOk);
    auto* net = static_cast<ISymmetryNet*>(out);
    // Held, standard and the adapter hold one reference each, and this adds the fourth.
    EXPECT_EQ(mirror->AddRef(), 4U);
    mirror->Release();

    Bstr text;
    EXPECT_EQ(net->GetType(text.Put()), status::kOk);
    EXPECT_EQ(Utf8FromBstr(text.Get()), "Mirror");
    EXPECT_EQ(net->SetRepeat(3), status::kOk);
    EXPECT_EQ(mirror->GetRepeat(), 3);
    EXPECT_EQ(net->SetRepeat(-1), status::kBadArgument);
    void* again = nullptr;
    // This query adds a second reference to the adapter, which is why it takes two releases to
    // reach 0 and let go of the mirror.
    ASSERT_EQ(net->QueryInterface(kIidSymmetryNetAdapter, &again), status::kOk);
    EXPECT_EQ(again, out);
    EXPECT_EQ(net->Release(), 1U);
    EXPECT_EQ(net->Release(), 0U);
    standard->Release();
    EXPECT_EQ(mirror->AddRef(), 2U);
    mirror->Release();
}

} // namespace
} // namespace svgeom
