// A lofted section that cannot make its solid is refused: no mesh, its failure kept and its reason
// on the error list, and no exception out of the members that build. An edit that cannot be built
// is taken back with "Rejected invalid modifications" and the section meshed as it was.

#include "loft_fixture.h"
#include "support/model_round_trip.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"
#include "svgeom/surface/meshers/except_meshing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

namespace svgeom::test {
namespace {

constexpr const char* kRejected = "Rejected invalid modifications";
/// A weld distance below the thinnest solid the tests build.
constexpr double kFineWeld = 1e-12;

bool ErrorListHolds(const std::string& text)
{
    for (int i = 0; i < theState.GetErrorCount(); ++i) {
        if (theState.GetErrorText(i)->find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// A refused section: its failure kept, no triangles, and `reason` on the error list.
void ExpectRefused(C3DSection& section, const std::string& reason)
{
    ASSERT_NE(section.GetExeption(), nullptr);
    EXPECT_EQ(section.GetExeption()->GetMessage(), reason);
    EXPECT_TRUE(TrianglesOf(section).empty());
    EXPECT_TRUE(ErrorListHolds(reason));
}

struct ProfileCase
{
    const char* name;
    std::vector<C2DPoint> corners;
    double height;
    const char* reason;
};

TEST(LoftRefusal, ProfilesAndAxesThatMakeNoSolidAreRefusedWithTheirReason)
{
    const ProfileCase cases[] = {
        {"clockwise square",
         {C2DPoint(0, 0), C2DPoint(0, 1), C2DPoint(1, 1), C2DPoint(1, 0)},
         1.0,
         "The profile of a lofted section runs clockwise"},
        {"corner on an edge",
         {C2DPoint(0, 0), C2DPoint(2, 0), C2DPoint(2, 2), C2DPoint(1, 0), C2DPoint(0, 2)},
         1.0,
         "The profile of a lofted section crosses or touches itself"},
        {"bow tie",
         {C2DPoint(0, 0), C2DPoint(1, 1), C2DPoint(1, 0), C2DPoint(0, 1)},
         1.0,
         "The profile of a lofted section crosses or touches itself"},
        // Knots 0 and −1: the axis runs down and the solid would be inside out.
        {"axis running down", Rectangle(1, 1), -1.0,
         "The knots of a lofted section's axis must rise from one to the next"},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoftScope scope;
        theState.ClearErrors();
        C3DSection section;
        EXPECT_NO_THROW(BuildPrism(section, c.corners, c.height, 1, 7));
        ExpectRefused(section, c.reason);
    }
}

TEST(LoftRefusal, AClockwiseTubeOpenAtBothEndsFacesInward)
{
    // Without a cap, nothing turns the walls: they face the way the profile runs.
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        LoftScope scope;
        std::vector<C2DPoint> corners = Rectangle(1, 1);
        if (clockwise) {
            std::reverse(corners.begin(), corners.end());
        }
        C3DSection section;
        BuildPrism(section, corners, 1.0, 1, 7);
        section.CoverEdge(C3DSection::kStartEnd, false);
        section.CoverEdge(C3DSection::kEndEnd, false);
        theState.ClearErrors();
        section.InitEx();
        ASSERT_EQ(section.GetExeption(), nullptr);
        EXPECT_EQ(theState.GetErrorCount(), 0);
        const MeshAudit audit = Audit(TrianglesOf(section));
        EXPECT_NEAR(audit.area, 4.0, 1e-9);
        // The open tube's signed volume counts the walls only: 2/3 of the unit cube's, outward or in.
        EXPECT_NEAR(audit.signedVolume, clockwise ? -2.0 / 3.0 : 2.0 / 3.0, 1e-9);
    }
}

TEST(LoftRefusal, RepeatedPointsStillMakeTheSolid)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, {C2DPoint(0, 0), C2DPoint(1, 0), C2DPoint(1, 0), C2DPoint(1, 1), C2DPoint(0, 1)}, 1.0, 1, 7);
    EXPECT_EQ(section.GetExeption(), nullptr);
    const MeshAudit audit = Audit(TrianglesOf(section));
    EXPECT_TRUE(audit.closed);
    EXPECT_NEAR(audit.signedVolume, 1.0, 1e-9);
}

TEST(LoftRefusal, InitKeepsTheLengthAndStartsAtZero)
{
    LoftScope scope;
    C3DSection moved;
    moved.Init(5.0, 7.0, 1);
    EXPECT_EQ(moved.GetBundle().GetKnotValue(0), 0.0);
    EXPECT_EQ(moved.GetBundle().GetKnotValue(1), 2.0);
}

TEST(LoftRefusal, ACrossSectionOffTheAxisThrowsAndKeepsNothing)
{
    LoftScope scope;
    C3DSection section;
    BuildPrism(section, Rectangle(1, 1), 1.0, 1, 7);
    // The sanitizer build sees the line that a failed evaluation would leave behind.
    for (const double position : {-10.0, 5.0}) {
        EXPECT_THROW(delete section.GetGeometry().GetElement(0)->CreateCrossection(position, eLineCreateOwnedEnds),
                     CInvalidArgException);
    }
}

/// A loft whose mesher fails with the failure that `Throw` throws.
class FailingLoft : public C3DSection
{
public:
    explicit FailingLoft(std::function<void()> fail) : m_fail(std::move(fail)) {}
    void GenerateMesh() override { m_fail(); }

private:
    std::function<void()> m_fail;
};

TEST(LoftRefusal, AnyFailureOfTheMeshersIsKeptAndReported)
{
    struct FailureCase
    {
        const char* name;
        std::function<void()> fail;
        const char* listed;
        const char* kept;
    };
    const FailureCase cases[] = {
        {"not a geometry failure", [] { throw CInvalidArgException("piece index outside the profile"); },
         "Loft: piece index outside the profile", "piece index outside the profile"},
        // A meshing failure made from its cause alone has no message of its own.
        {"meshing failure by its cause", [] { throw ExceptMeshing(ExceptMeshing::eCauseNoProgress); },
         "Loft: The surface mesher made no progress", ""},
        {"front crossing by its cause", [] { throw ExceptMeshing(ExceptMeshing::eCauseFrontCrossing); },
         "Loft: The surface mesher's front would cross itself", ""},
        // The cap's own words stay with the failure; the host reads the cause.
        {"cap failure in its own words",
         [] {
             throw ExceptMeshing("Invalid cross loop", "CellFree", "UpdateMetricAttrib()",
                                 ExceptMeshing::eCauseInvalidCrossLoop);
         },
         "Loft: A cap's outline cannot be meshed", "Invalid cross loop"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoftScope scope;
        theState.ClearErrors();
        FailingLoft section(c.fail);
        section.SetName("Loft");
        EXPECT_NO_THROW(BuildPrism(section, Rectangle(1, 1), 1.0, 1, 7));
        ASSERT_NE(section.GetExeption(), nullptr);
        EXPECT_TRUE(TrianglesOf(section).empty());
        ASSERT_EQ(theState.GetErrorCount(), 1);
        EXPECT_EQ(*theState.GetErrorText(0), c.listed);
        EXPECT_EQ(section.GetExeption()->GetMessage(), c.kept);
        EXPECT_NO_THROW(EXPECT_FALSE(section.Update()));
    }
}

/// A top scale of the unit cube that these remeshes cannot mesh: they keep the unit cube's sampling
/// at resolution 7, and a cell would need more triangles than one cell may have.
constexpr double kUnmeshableScale = 1e7;

void SetTopScale(C3DSection& section, double scale)
{
    dynamic_cast<CBundlePolarMorphism&>(*section.GetBundle().GetMorphism()).m_profScale.SetValAtKnot(1, scale);
}

/// A unit cube lofted with a morphism that scales nothing yet.
void BuildScalableCube(C3DSection& section)
{
    BuildPrism(section, Rectangle(1, 1), 1.0, 1, 7,
               [](CBundlePolarMorphism& morphism) { morphism.m_profScale.SetValAtKnot(1, 1.0); });
}

TEST(LoftRefusal, TheErrorListSaysWhatIsWrongWithTheModel)
{
    // A box too small for its mesh: the angle between two of its mesh points is undefined.
    LoftScope scope;
    Model model;
    theState.ClearErrors();
    ComPtr<ISection> box;
    EXPECT_EQ(Query<IStdShape>(&model)->Box(1e-9, 1e-9, 1e-9, box.Put()), status::kNotComputable);
    ASSERT_GE(theState.GetErrorCount(), 1);
    EXPECT_EQ(*theState.GetErrorText(0), "New Box: Two points of the mesh fall on one another: a part of the section "
                                         "is too small or too thin for its mesh");
}

TEST(LoftRefusal, ACellThatWouldTakeTooManyTrianglesSaysWhyOnTheErrorList)
{
    LoftScope scope;
    C3DSection section;
    BuildScalableCube(section);
    theState.ClearErrors();
    SetTopScale(section, kUnmeshableScale);
    section.SetModifiedFlag(true);
    EXPECT_NO_THROW(section.UpdateMesh(eAspectMesh));
    ASSERT_NE(section.GetExeption(), nullptr);
    EXPECT_EQ(section.GetExeption()->GetMessage(), "Too many triangles for one cell");
    EXPECT_TRUE(ErrorListHolds("A piece of the section's surface would take too many triangles: it is too long or "
                               "too wide for its mesh resolution"));
    EXPECT_FALSE(ErrorListHolds("Too many triangles for one cell"));
}

TEST(LoftRefusal, EveryRemeshKeepsTheFailureAndLeavesNoHalfBuiltMesh)
{
    // These forms used to let the meshing failure out, or to hand out triangles on sides that the
    // failed update had freed.
    const std::pair<const char*, std::function<void(C3DSection&)>> forms[] = {
        {"an end", [](C3DSection& s) { s.UpdateMesh(C3DSection::kEndEnd, eAspectMesh); }},
        {"an element", [](C3DSection& s) { s.UpdateMesh(s.GetGeometry().GetElement(0), 0, eAspectMesh); }},
        {"the whole mesh",
         [](C3DSection& s) {
             s.SetModifiedFlag(true);
             s.UpdateMesh(eAspectMesh);
         }},
    };
    for (const auto& [name, remesh] : forms) {
        SCOPED_TRACE(name);
        LoftScope scope;
        C3DSection section;
        BuildScalableCube(section);
        theState.ClearErrors();
        SetTopScale(section, kUnmeshableScale);
        EXPECT_NO_THROW(remesh(section));
        ASSERT_NE(section.GetExeption(), nullptr);
        EXPECT_TRUE(TrianglesOf(section).empty());
        ASSERT_GE(theState.GetErrorCount(), 1);
        EXPECT_FALSE(theState.GetErrorText(0)->empty());
        // The section stays usable: put right, it is built whole.
        SetTopScale(section, 1.5);
        ASSERT_TRUE(section.Update());
        const MeshAudit audit = Audit(TrianglesOf(section));
        EXPECT_TRUE(audit.closed);
        EXPECT_NEAR(audit.signedVolume, (1.0 + 1.5 + 2.25) / 3.0, 1e-9);
    }
}

TEST(LoftRefusal, AnUpdateFromARecordThatTheCellsRefuseLeavesTheMeshAsItWas)
{
    LoftScope scope;
    C3DSection section;
    BuildScalableCube(section);
    const std::vector<TriangleCorners> before = TrianglesOf(section);
    SetTopScale(section, kUnmeshableScale);
    MMC record;
    record.m_pElem = section.GetGeometry().GetElement(0);
    record.m_eAspect = eAspectMesh;
    bool updated = true;
    EXPECT_NO_THROW(updated = section.Update(&record));
    EXPECT_FALSE(updated);
    EXPECT_EQ(TrianglesOf(section), before);
}

TEST(LoftRefusal, AMorphismEditThatCannotBeMeshedIsTakenBack)
{
    // The section used to be left without a mesh: only the profile and the knots went back.
    LoftScope scope;
    C3DSection section;
    BuildScalableCube(section);
    const std::vector<TriangleCorners> before = TrianglesOf(section);
    theState.ClearErrors();
    SetTopScale(section, kUnmeshableScale);
    EXPECT_FALSE(section.Update());
    EXPECT_TRUE(ErrorListHolds(kRejected));
    EXPECT_EQ(section.GetExeption(), nullptr);
    EXPECT_EQ(TrianglesOf(section), before);
    const auto& morphism = dynamic_cast<CBundlePolarMorphism&>(*section.GetBundle().GetMorphism());
    EXPECT_EQ(morphism.m_profScale.GetValAtKnot(1), 1.0);
    // A good edit after it is built whole.
    SetTopScale(section, 1.5);
    ASSERT_TRUE(section.Update());
    EXPECT_NEAR(Audit(TrianglesOf(section)).signedVolume, (1.0 + 1.5 + 2.25) / 3.0, 1e-9);
}

/// A box in a model, for the edits that the model's update takes or refuses.
class BoxEdit : public testing::Test
{
protected:
    BoxEdit()
    {
        PrLineStrip::InitClass();
        Query<IStdShape>(&m_model)->Box(1, 1, 1, m_box.Put());
        m_section = ObjectFromInterfaceAs<C3DSection>(m_box.Get());
        m_before = TrianglesOf(*m_section);
        theState.ClearErrors();
    }
    ~BoxEdit() override { theState.Reset(); }

    HRESULT Update() { return Query<IModel>(&m_model)->Update(); }

    Model m_model;
    ComPtr<ISection> m_box;
    C3DSection* m_section = nullptr;
    std::vector<TriangleCorners> m_before;
};

TEST_F(BoxEdit, AKnotBelowTheFirstIsTakenBack)
{
    m_section->GetBundle().SetValAt(1, -1.0);
    m_section->GetBundle().SetModifiedAt(1, true);
    EXPECT_EQ(Update(), status::kNotComputable);
    EXPECT_EQ(m_section->GetBundle().GetKnotValue(1), 1.0);
    EXPECT_TRUE(ErrorListHolds(kRejected));
    EXPECT_TRUE(ErrorListHolds("must rise"));
    EXPECT_EQ(m_section->GetExeption(), nullptr);
    EXPECT_EQ(TrianglesOf(*m_section), m_before);
}

TEST_F(BoxEdit, AThinKnotIsMeshedOrTakenBackWhole)
{
    m_section->GetBundle().SetKnotVal(1, 1e-6);
    if (Update() == status::kOk) {
        const MeshAudit audit = Audit(TrianglesOf(*m_section), 1e-12);
        EXPECT_TRUE(audit.closed);
        EXPECT_NEAR(audit.signedVolume, 1e-6, 1e-12);
        return;
    }
    EXPECT_EQ(m_section->GetBundle().GetKnotValue(1), 1.0);
    EXPECT_TRUE(ErrorListHolds(kRejected));
    EXPECT_EQ(TrianglesOf(*m_section), m_before);
}

/// The lowest coordinate of the triangles along each axis.
Point LowestCorner(const std::vector<TriangleCorners>& triangles)
{
    Point lowest{1e300, 1e300, 1e300};
    for (const TriangleCorners& t : triangles) {
        for (const Point& p : t) {
            for (int k = 0; k < 3; ++k) {
                lowest[k] = std::min(lowest[k], p[k]);
            }
        }
    }
    return lowest;
}

TEST_F(BoxEdit, AMovedAxisMovesTheWalls)
{
    ComPtr<IGeomModif> geometry = Query<IGeomModif>(static_cast<Section*>(m_section));
    SMat up(0, 0, 1000);
    EXPECT_EQ(geometry->TranslateGeometry(&up), status::kFalse);
    ASSERT_EQ(Update(), status::kOk);
    const MeshAudit audit = Audit(TrianglesOf(*m_section));
    EXPECT_TRUE(audit.closed);
    EXPECT_NEAR(audit.area, 6.0, 1e-9);
    EXPECT_EQ(LowestCorner(TrianglesOf(*m_section))[2], 1000.0);
}

TEST(BoxMove, AMoveMovesTheWallsOrSaysThatNothingMoved)
{
    // The profile takes a move of 1e-5 or more in its plane, whatever the box's size; a shorter one
    // moves nothing and the answer says so. The axis takes any move longer than its tolerance.
    struct Case
    {
        double side;
        SMat move;
        bool moves;
    };
    const Case cases[] = {
        {1e-3, SMat(2e-5, 0, 0), true}, {1e-4, SMat(0, 3e-5, 0), true},  {1e-3, SMat(0, 0, 1e-7), true},
        {1.0, SMat(1e-6, 0, 0), false}, {1e-3, SMat(1e-7, 0, 0), false}, {1.0, SMat(3e-9, 4e-9, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", move " << c.move[0] << ", " << c.move[1] << ", "
                                        << c.move[2]);
        Model model;
        ComPtr<ISection> box;
        ASSERT_EQ(Query<IStdShape>(&model)->Box(c.side, c.side, c.side, box.Put()), status::kOk);
        auto* section = ObjectFromInterfaceAs<C3DSection>(box.Get());
        const std::vector<TriangleCorners> before = TrianglesOf(*section);
        SMat move = c.move;
        EXPECT_EQ(Query<IGeomModif>(static_cast<Section*>(section))->TranslateGeometry(&move),
                  c.moves ? status::kFalse : status::kOk);
        ASSERT_EQ(Query<IModel>(&model)->Update(), status::kOk);
        const std::vector<TriangleCorners> after = TrianglesOf(*section);
        if (!c.moves) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_TRUE(Audit(after).closed);
            EXPECT_NEAR(Audit(after).signedVolume, c.side * c.side * c.side, 1e-9 * c.side * c.side * c.side);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(LowestCorner(after)[k] - LowestCorner(before)[k], c.move[k], 1e-6 * c.move.Norm());
            }
        }
        theState.Reset();
    }
}

TEST_F(BoxEdit, AMoveWithinTheCoordinateToleranceMovesNothingAndSaysSo)
{
    SMat tiny(1e-11, 0, 0);
    EXPECT_EQ(Query<IGeomModif>(static_cast<Section*>(m_section))->TranslateGeometry(&tiny), status::kOk);
    ASSERT_EQ(Update(), status::kOk);
    EXPECT_EQ(TrianglesOf(*m_section), m_before);
}

TEST_F(BoxEdit, ChangingToAMeshSectionLeavesTheSourceWithoutTriangles)
{
    Section* made = m_section->SetType(eSectTypeMesh, /*copy=*/false, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Audit(TrianglesOf(made->GetMesh())).triangles, m_before.size());
    EXPECT_TRUE(TrianglesOf(*m_section).empty());
    made->Release();
}

/// The lofted section that `model` holds first, after saving the model and loading it into
/// `loaded`; null when there is none.
C3DSection* SavedAndLoaded(Model& model, Model& loaded)
{
    EXPECT_TRUE(SaveAndLoad(model, loaded));
    ComPtr<IUnknown> first;
    Query<IModel>(&loaded)->GetSection(0, first.Put());
    return first.Get() ? ObjectFromInterfaceAs<C3DSection>(first.Get()) : nullptr;
}

TEST(BoxEditRule, AnEditIsTakenWhereABuildOfItsResultIsAndLoadsAsItWasSaved)
{
    struct EditCase
    {
        double a, b, top;
    };
    // A box 0.1 by 613 and 1e-9 high is flatter than the weld distance: the build refuses it.
    const EditCase cases[] = {{0.1, 613, 1e-9}, {0.1, 613, 1e-6}, {1, 1, 1e-9}, {1, 1, 1e-3}};
    PrLineStrip::InitClass();
    for (const EditCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "box " << c.a << " x " << c.b << " edited to " << c.top << " high");
        Model built;
        ComPtr<ISection> direct;
        const bool buildable = status::Succeeded(Query<IStdShape>(&built)->Box(c.a, c.b, c.top, direct.Put()));
        Model model;
        ComPtr<ISection> box;
        ASSERT_EQ(Query<IStdShape>(&model)->Box(c.a, c.b, 1.0, box.Put()), status::kOk);
        auto* section = ObjectFromInterfaceAs<C3DSection>(box.Get());
        const std::vector<TriangleCorners> before = TrianglesOf(*section);
        theState.ClearErrors();
        section->GetBundle().SetKnotVal(1, c.top);
        const bool taken = Query<IModel>(&model)->Update() == status::kOk;
        EXPECT_EQ(taken, buildable);
        const double height = taken ? c.top : 1.0;
        if (!taken) {
            EXPECT_TRUE(ErrorListHolds(kRejected));
            EXPECT_TRUE(ErrorListHolds(kOpenSolidMessage));
            EXPECT_EQ(section->GetBundle().GetKnotValue(1), 1.0);
            EXPECT_EQ(TrianglesOf(*section), before);
        }
        Model loaded;
        C3DSection* reloaded = SavedAndLoaded(model, loaded);
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->GetExeption(), nullptr);
        // Corners of the thinnest box are 1e-9 apart: they are told apart at a finer weld.
        const MeshAudit audit = Audit(TrianglesOf(*reloaded), kFineWeld);
        EXPECT_TRUE(audit.closed);
        EXPECT_NEAR(audit.signedVolume, c.a * c.b * height, 1e-9 * c.a * c.b * height);
    }
    theState.Reset();
}

TEST_F(BoxEdit, ARefusedMoveTakesTheProfileBack)
{
    // A box 1e-9 high moved a million to the side is flatter than the weld distance at its new
    // place; a move pushes no state of the profile, yet the refusal must take it back.
    m_section->GetBundle().SetKnotVal(1, 1e-9);
    ASSERT_EQ(Update(), status::kOk);
    const std::vector<TriangleCorners> thin = TrianglesOf(*m_section);
    SMat aside(1e6, 0, 0);
    EXPECT_EQ(Query<IGeomModif>(static_cast<Section*>(m_section))->TranslateGeometry(&aside), status::kFalse);
    EXPECT_EQ(Update(), status::kNotComputable);
    EXPECT_TRUE(ErrorListHolds(kRejected));
    EXPECT_EQ(m_section->GetExeption(), nullptr);
    EXPECT_EQ(TrianglesOf(*m_section), thin);
    EXPECT_EQ(LowestCorner(thin)[0], 0.0);
}

/// The loft of the example: a square of side 2 lofted 4 high, its top turned a quarter turn.
class TwistedLoftEdit : public testing::Test
{
protected:
    TwistedLoftEdit()
    {
        BuildPrism(
            m_section, {C2DPoint(-1, -1), C2DPoint(1, -1), C2DPoint(1, 1), C2DPoint(-1, 1)}, 4.0, 1, 12,
            [](CBundlePolarMorphism& morphism) { morphism.m_profRotation.SetValAtKnot(1, 0.5 * std::numbers::pi); });
        m_before = TrianglesOf(m_section);
        theState.ClearErrors();
    }

    /// Moves the third point's cross-section at the bottom, its old state pushed.
    void MoveThirdPoint(double x, double y)
    {
        CPrPoint* point = m_section.GetGeometry().GetElement(2)->GetP();
        m_section.GetGeometry().Push(point);
        point->SetCrossectionAt(0.0, C2DPoint(x, y), false);
    }

    LoftScope m_scope;
    C3DSection m_section;
    std::vector<TriangleCorners> m_before;
};

TEST_F(TwistedLoftEdit, AnEditThatTurnsTheBottomClockwiseIsRejected)
{
    MoveThirdPoint(-1.8, -1.8);
    EXPECT_FALSE(m_section.Update());
    EXPECT_TRUE(ErrorListHolds(kRejected));
    EXPECT_TRUE(ErrorListHolds("crosses or touches itself") || ErrorListHolds("runs clockwise"));
    EXPECT_EQ(TrianglesOf(m_section), m_before);
    // The caps stay asked for, and a good edit after it is built whole.
    EXPECT_TRUE(m_section.GetCoverEdgeFlag(C3DSection::kStartEnd));
    EXPECT_TRUE(m_section.GetCoverEdgeFlag(C3DSection::kEndEnd));
    MoveThirdPoint(1.2, 1.2);
    ASSERT_TRUE(m_section.Update());
    const MeshAudit audit = Audit(TrianglesOf(m_section));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_GT(audit.signedVolume, 16.0);
}

} // namespace
} // namespace svgeom::test
