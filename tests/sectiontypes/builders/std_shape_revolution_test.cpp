// The standard shapes that are surfaces of revolution against their faceted closed forms. With S
// slices and m segments to a profile element, a profile region A swept in flat facets encloses
// S·sin(2π/S)·∫∫_A r dA.

#include "std_shape_fixture.h"

#include "support/stand_in_module.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string_view>

namespace svgeom::test {
namespace {

constexpr double kPi = std::numbers::pi;
/// S·sin(2π/S) at the default S = 32: the faceted cylinder of radius 1 and height 2.
constexpr double kCylinderVolume32 = 6.242890;
constexpr double kFigureTolerance = 1e-6;

/// What the error list says of a cylinder whose profile encloses no volume.
constexpr const char* kNoVolume = "encloses no volume";

/// The sizes of a cylinder as its creator takes them.
struct CylinderSize
{
    double startRadius;
    double endRadius;
    double height;
};

class StdShapeRevolution : public StdShapeTest
{
protected:
    /// Expects each cylinder to be refused as not computable with `reason`, and the model left empty.
    void ExpectCylindersRefused(std::span<const CylinderSize> sizes, std::string_view reason)
    {
        for (const CylinderSize& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.startRadius << ", " << size.endRadius << ", " << size.height);
            const auto make = [&size](IStdShape& s, ISection** out) {
                return s.Cylinder(size.startRadius, size.endRadius, size.height, out);
            };
            ExpectRefused(make, status::kNotComputable, reason);
        }
        EXPECT_EQ(m_model.GetSectCount(false), 0);
    }
};

CSectSOR* RevolutionOf(const ComPtr<ISection>& shape)
{
    return ObjectFromInterfaceAs<CSectSOR>(shape.Get());
}

/// The segments of the first profile element.
int SegmentsOfFirst(CSectSOR& section)
{
    return section.GetStrip().GetHead()->GetInteriorCount() + 1;
}

void ExpectClosedSolid(const MeshAudit& audit, int euler)
{
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, euler);
    EXPECT_EQ(audit.degenerate, 0u);
}

TEST_F(StdShapeRevolution, CylinderAndConeHoldTheFacetedVolume)
{
    ComPtr<ISection> cylinder;
    ASSERT_EQ(m_shapes->Cylinder(1, 1, 2, cylinder.Put()), status::kOk);
    CSectSOR* section = RevolutionOf(cylinder);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "New Cylinder");
    EXPECT_EQ(section->GetStrip().GetSliceCount(), 32);
    const MeshAudit audit = Audit(TrianglesOf(*section));
    ExpectClosedSolid(audit, 2);
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32, kFigureTolerance);

    ComPtr<ISection> cone;
    ASSERT_EQ(m_shapes->Cylinder(1, 0, 2, cone.Put()), status::kOk);
    const MeshAudit coneAudit = Audit(TrianglesOf(*RevolutionOf(cone)));
    ExpectClosedSolid(coneAudit, 2);
    EXPECT_NEAR(coneAudit.signedVolume, kCylinderVolume32 / 3.0, kFigureTolerance);
    double apexHeight = 0.0;
    for (const TriangleCorners& t : TrianglesOf(*RevolutionOf(cone))) {
        for (const Point& p : t) {
            apexHeight = std::max(apexHeight, p[2]);
        }
    }
    EXPECT_DOUBLE_EQ(apexHeight, 2.0);
}

TEST_F(StdShapeRevolution, ResolutionThirtyGivesSixtySlices)
{
    std::unique_ptr<CSectSOR, void (*)(CSectSOR*)> cylinder(Model::XStdShape::CreateCylinder(1, 1, 2),
                                                            [](CSectSOR* s) { s->Release(); });
    cylinder->SetResolution(30);
    cylinder->InitEx();
    EXPECT_EQ(cylinder->GetStrip().GetSliceCount(), 60);
    const double slices = 60.0;
    EXPECT_NEAR(Audit(TrianglesOf(*cylinder)).signedVolume, slices * std::sin(2.0 * kPi / slices), kFigureTolerance);
}

/// Every corner of the sphere lies at distance r and its normal is its position over r.
void ExpectOnTheSphere(Section& section, double r)
{
    Mesh& mesh = *section.GetMesh();
    ASSERT_GT(mesh.GetCount(), 0);
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int k = 0; k < 3; ++k) {
            const SMat& p = s->GetVtx(k)->GetPoint();
            ASSERT_NEAR(p.Norm(), r, 1e-12 * r);
            SMat n;
            s->GetNormal(k, n);
            ASSERT_NEAR((n - p * (1.0 / r)).Norm(), 0.0, 1e-9);
        }
    }
}

TEST_F(StdShapeRevolution, SphereLiesOnItsSurfaceWithRadialNormals)
{
    ComPtr<ISection> sphere;
    ASSERT_EQ(m_shapes->Sphere(1, sphere.Put()), status::kOk);
    CSectSOR* section = RevolutionOf(sphere);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "New Sphere");
    const int m = SegmentsOfFirst(*section);
    const MeshAudit audit = Audit(TrianglesOf(*section));
    ExpectClosedSolid(audit, 2);
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32 / 3.0 * (1.0 + std::cos(kPi / m)), kFigureTolerance);
    ExpectOnTheSphere(*section, 1.0);
}

TEST_F(StdShapeRevolution, SphereNormalsStayRadialAboveTwoHundredFiftySixSlices)
{
    std::unique_ptr<CSectSOR, void (*)(CSectSOR*)> sphere(Model::XStdShape::CreateSphere(2.5),
                                                          [](CSectSOR* s) { s->Release(); });
    sphere->SetResolution(150);
    sphere->InitEx();
    ASSERT_GT(sphere->GetStrip().GetSliceCount(), 256);
    ExpectClosedSolid(Audit(TrianglesOf(*sphere)), 2);
    ExpectOnTheSphere(*sphere, 2.5);
}

TEST_F(StdShapeRevolution, TorusHasGenusOneAndItsPappusVolume)
{
    ComPtr<ISection> torus;
    ASSERT_EQ(m_shapes->Torus(3, 1, torus.Put()), status::kOk);
    CSectSOR* section = RevolutionOf(torus);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "New Torus");
    // The profile is two half circles of m segments each: a 2m-gon inscribed in the unit circle,
    // of area m·sin(π/m), whose centroid turns at radius 3.
    const int m = SegmentsOfFirst(*section);
    const MeshAudit audit = Audit(TrianglesOf(*section));
    ExpectClosedSolid(audit, 0);
    EXPECT_NEAR(audit.signedVolume, 3.0 * kCylinderVolume32 * m * std::sin(kPi / m), 1e-5);
}

TEST_F(StdShapeRevolution, SizesBelowTheMinimumCreateNothing)
{
    ComPtr<ISection> out;
    EXPECT_EQ(m_shapes->Sphere(1e-10, out.Put()), status::kOk);
    EXPECT_EQ(m_model.GetSectCount(false), 1);
    EXPECT_EQ(m_shapes->Sphere(0.9e-10, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->Torus(3, 0, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->Torus(0, 1, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_model.GetSectCount(false), 1);
}

TEST_F(StdShapeRevolution, DiskAndCircleAreOpenAndFlat)
{
    ComPtr<ISection> disk;
    ASSERT_EQ(m_shapes->Disk(1, 2, disk.Put()), status::kOk);
    CSectSOR* ring = RevolutionOf(disk);
    EXPECT_EQ(ring->GetNameString(), "New Disk");
    EXPECT_FALSE(ring->GetCoverEdgeFlag(CSectSOR::kStartCap));
    EXPECT_FALSE(ring->GetCoverEdgeFlag(CSectSOR::kEndCap));
    const MeshAudit audit = Audit(TrianglesOf(*ring));
    EXPECT_FALSE(audit.closed);
    EXPECT_EQ(audit.degenerate, 0u);
    // The ring between two inscribed 32-gons.
    EXPECT_NEAR(audit.area, 16.0 * std::sin(2.0 * kPi / 32.0) * (4.0 - 1.0), 1e-9);
    for (const TriangleCorners& t : TrianglesOf(*ring)) {
        for (const Point& p : t) {
            EXPECT_EQ(p[2], 0.0);
        }
    }

    ComPtr<ISection> circle;
    ASSERT_EQ(m_shapes->Circle(2, circle.Put()), status::kOk);
    CSectSOR* round = RevolutionOf(circle);
    EXPECT_EQ(round->GetNameString(), "New Circle");
    EXPECT_FALSE(round->GetCoverEdgeFlag(CSectSOR::kStartCap));
    MaterialBase* material = round->GetMaterial();
    ASSERT_NE(material, nullptr);
    for (const MaterialBase::EMaterComp component : {MaterialBase::eAmbient, MaterialBase::eDiffuse}) {
        float r = 1;
        float g = 1;
        float b = 1;
        material->Get(component, r, g, b);
        EXPECT_EQ(r + g + b, 0.0F);
    }
}

TEST_F(StdShapeRevolution, ACircleWithoutAMaterialIsMadeAllTheSame)
{
    // A graphics module that gives no material.
    StandInModule graphics(DMID_GRAPHICS);
    ComPtr<ISection> circle;
    ASSERT_EQ(m_shapes->Circle(2, circle.Put()), status::kOk);
    EXPECT_EQ(RevolutionOf(circle)->GetMaterial(), nullptr);
    EXPECT_EQ(m_model.GetSectCount(false), 1);
}

TEST_F(StdShapeRevolution, CreatorsAndMethodsAcceptZeroSizes)
{
    ComPtr<ISection> out;
    EXPECT_EQ(m_shapes->Disk(0, 1, out.Put()), status::kOk);
    EXPECT_EQ(m_shapes->Circle(0, out.Put()), status::kOk);
    EXPECT_EQ(m_shapes->Rectangle(-1, 0, out.Put()), status::kOk);
    EXPECT_EQ(m_model.GetSectCount(false), 3);
}

TEST_F(StdShapeRevolution, CylindersOnTheAxisAreRefusedWithTheirReason)
{
    // Radii below the radius at which a profile is sliced at all: the solid has no triangles.
    // These used to be answered as made.
    const CylinderSize sizes[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 529546.7}, {1e-12, 1e-12, 1}, {4.5e-11, 0, 2160.5}};
    ExpectCylindersRefused(sizes, kNoVolume);
    // The thinnest that is sliced is a solid.
    ComPtr<ISection> thin;
    ASSERT_EQ(m_shapes->Cylinder(1e-10, 1e-10, 1, thin.Put()), status::kOk);
    EXPECT_TRUE(Audit(TrianglesOf(*RevolutionOf(thin)), 1e-13).closed);
}

TEST_F(StdShapeRevolution, ACylinderBelowZeroFacesOutward)
{
    ComPtr<ISection> cylinder;
    ASSERT_EQ(m_shapes->Cylinder(1, 1, -2, cylinder.Put()), status::kOk);
    const MeshAudit audit = Audit(TrianglesOf(*RevolutionOf(cylinder)));
    ExpectClosedSolid(audit, 2);
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32, kFigureTolerance);
}

TEST_F(StdShapeRevolution, FlatCylindersAreRefusedWithTheirReason)
{
    // Height 0, or below the profile's touching tolerance: the caps lie on each other. These used
    // to be answered as made, with open or collapsed walls.
    const CylinderSize sizes[] = {{1, 1, 0}, {47.6, 0, 0}, {1, 2, 0}, {1, 1, 1e-12}, {13920.8, 0, 2.7e-8}};
    ExpectCylindersRefused(sizes, kNoVolume);
    ComPtr<ISection> thin;
    ASSERT_EQ(m_shapes->Cylinder(1, 1, 1e-6, thin.Put()), status::kOk);
    ExpectClosedSolid(Audit(TrianglesOf(*RevolutionOf(thin))), 2);
}

TEST_F(StdShapeRevolution, ProfilesAcrossTheAxisAreRefusedWithTheirReason)
{
    const ShapeCall calls[] = {
        [](IStdShape& s, ISection** out) { return s.Cylinder(1, -1, 1, out); },
        [](IStdShape& s, ISection** out) { return s.Cylinder(-1, 1, -2, out); },
        [](IStdShape& s, ISection** out) { return s.Disk(0, -1, out); },
        // The tube is wider than the ring: the circle crosses the axis.
        [](IStdShape& s, ISection** out) { return s.Torus(1, 1.5, out); },
        // The tube comes within the axis tolerance: the mesh would pinch it on the axis.
        [](IStdShape& s, ISection** out) { return s.Torus(1, 0.999999, out); },
        [](IStdShape& s, ISection** out) { return s.Torus(1, 0.9999999, out); },
    };
    for (const ShapeCall& call : calls) {
        ExpectRefused(call, status::kNotComputable, "crosses the axis");
    }
    EXPECT_EQ(m_model.GetSectCount(false), 0);
}

} // namespace
} // namespace svgeom::test
