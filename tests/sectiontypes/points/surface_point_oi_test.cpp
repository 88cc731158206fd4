// The host's view of a surface point, and the carriers of surfaces.

#include "support/unit_cube_section.h"
#include "surface_fixture.h"
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/interfaces/mesh_point_interface.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/items/item_interfaces.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/surface/flat/section_flat.h"
#include "svgeom/surface/points/surface_point_oi.h"
#include "svgeom/surface/surface.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

/// A wrapper on the stack, counted but never destroyed by a release.
struct HeldPoint : SurfacePointOI
{
    // The flag goes in before a test hands out the first interface pointer, because the tests
    // release such pointers while the object still lives on the stack.
    HeldPoint() { SetByVal(true, /*holdReference=*/true); }
};

// Only GetPoint insists on its output. GetNormal and GetItem accept null as a result the caller
// does not want and still report success.
TEST(SurfacePointOI, GettersTreatMissingOutputsAsTheirContractSays)
{
    HeldPoint point;
    ISurfacePointSV& host = point.m_xSurfacePointSV;
    EXPECT_EQ(host.GetPoint(nullptr), status::kBadArgument);
    EXPECT_EQ(host.GetNormal(nullptr), status::kOk);
    EXPECT_EQ(host.GetItem(nullptr), status::kOk);
    // The pointer starts out non-null, so the null check after the call proves that GetItem clears
    // the output for a point without an item.
    IUnknown* item = &host;
    EXPECT_EQ(host.GetItem(&item), status::kOk);
    EXPECT_EQ(item, nullptr);
    void* out = &point;
    // No section is attached yet, which gives kUnexpected here; an attached item of the wrong type
    // gives kNoInterface in the next test. The output is cleared on this failure too.
    EXPECT_EQ(point.QueryInterface(IMeshPointSV::kIid, &out), status::kUnexpected);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(point.QueryInterface(ISurfacePointSV::kIid, nullptr), status::kBadArgument);
}

TEST(SurfacePointOI, AnswersTheMeshPointOfItsSection)
{
    MeshSection* section = NewUnitCubeSection();
    Simplex* s = SimplexesOf(*section->GetMesh()).front();
    HeldPoint point;
    // Assigning through the base copies just the surface point, so the wrapper keeps the by-value
    // state that its constructor set.
    static_cast<SurfacePoint&>(point) = PointOnTriangle(*section, s);

    ISurfacePointSV* host = nullptr;
    ASSERT_EQ(point.QueryInterface(ISurfacePointSV::kIid, reinterpret_cast<void**>(&host)), status::kOk);
    double xyz[3] = {0.0, 0.0, 0.0};
    EXPECT_EQ(host->GetPoint(xyz), status::kOk);
    EXPECT_TRUE(SMat(xyz).Is(Centroid(*s)));
    EXPECT_EQ(host->GetNormal(xyz), status::kOk);
    // For unit vectors a product above 0.5 means less than 60 degrees apart, which leaves room for
    // a normal averaged over neighbouring triangles.
    EXPECT_GT(SMat(xyz).Prod(FaceNormal(*s)), 0.5);
    IUnknown* item = nullptr;
    ASSERT_EQ(host->GetItem(&item), status::kOk);
    ASSERT_NE(item, nullptr);
    // GetItem hands out a counted reference, so the caller has to give it back.
    item->Release();

    IMeshPointSV* meshPoint = nullptr;
    ASSERT_EQ(host->QueryInterface(IMeshPointSV::kIid, reinterpret_cast<void**>(&meshPoint)), status::kOk);
    EXPECT_EQ(meshPoint->GetPoint(xyz), status::kOk);
    EXPECT_TRUE(SMat(xyz).Is(Centroid(*s)));
    meshPoint->Release();
    host->Release();

    PointArraySection cloud;
    // The wrapper now refers to an item that has no mesh point to offer. Precise picking is
    // refused for it as well and comes back once the mesh section is set again.
    point.Set(static_cast<SceneItem*>(&cloud), OW::eTypeSceneItem);
    void* out = nullptr;
    EXPECT_EQ(point.QueryInterface(IMeshPointSV::kIid, &out), status::kNoInterface);
    EXPECT_FALSE(point.CanPickPrecise());
    point.Set(static_cast<SceneItem*>(section), OW::eTypeSceneItem);
    EXPECT_TRUE(point.CanPickPrecise());
    section->Release();
}

// GetData answers by carrier: the side for a revolution, the ID for a flat section, and -1 for a
// profile line or an empty surface.
TEST(Surface, TypeAndDataNameTheCarrier)
{
    CPrLine line;
    SectionFlat flat;
    flat.SetID(42);
    CSectSOR sor;

    const Surface ofLine(&line);
    EXPECT_EQ(ofLine.GetType(), Surface::eSurfaceProfileLine);
    EXPECT_EQ(ofLine.GetData(), -1);

    Surface ofSide;
    ofSide.AttachSurface(&sor, 1);
    EXPECT_EQ(ofSide.GetType(), Surface::eSurfaceOther);
    EXPECT_EQ(ofSide.GetData(), 1);

    Surface ofFlat(&flat);
    EXPECT_EQ(ofFlat.GetData(), 42);
    // Attaching a line replaces the flat section instead of joining it.
    ofFlat.AttachSurface(&line);
    EXPECT_EQ(ofFlat.GetFlat(), nullptr);
    ofFlat.Reset();
    EXPECT_EQ(ofFlat.GetLine(), nullptr);
    EXPECT_EQ(ofFlat.GetSide(), Surface::kNoSide);
    EXPECT_EQ(ofFlat.GetData(), -1);
    EXPECT_EQ(ofFlat.GetTexture(false), nullptr);
}

TEST(Surface, TextureFallsThroughAStripWithoutOneToTheFlatSectionsMaterial)
{
    LoftScope scope;
    SectionFlat flat;
    auto* texture = new TextureBase;
    flat.SetMaterialColor(0.5F, 0.5F, 0.5F, 1.0F);
    ASSERT_NE(flat.GetMaterial(), nullptr);
    flat.GetMaterial()->AttachTexture(texture);
    texture->Release(); // the material holds it now
    PrLineStrip strip;
    Surface surface;
    // The strip and the flat section stay attached together. The strip is asked first, and the
    // lookup goes on to the flat section's material since the strip has no texture.
    surface.AttachSurface(&strip);
    surface.AttachSurface(&flat);
    EXPECT_EQ(surface.GetTexture(false), texture);
    // With a strip the strip's side texture is released, not the material's.
    surface.ReleaseTexture();
    EXPECT_EQ(flat.GetMaterial()->GetTexture(false), texture);
    // The cast selects the strip overload. A null strip detaches the strip alone, so the next
    // release reaches the material of the flat section that is still attached.
    surface.AttachSurface(static_cast<PrLineStrip*>(nullptr));
    surface.ReleaseTexture();
    EXPECT_EQ(flat.GetMaterial()->GetTexture(false), nullptr);
}

} // namespace
} // namespace svgeom::test
