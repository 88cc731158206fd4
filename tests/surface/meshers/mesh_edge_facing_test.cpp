// The fold check on single triangles of a flat patch whose normal is −y: the corners' normals
// settle it only when they agree with the triangle, and the patch has the last word otherwise.

#include "surface/mesh_edge_cell_fixture.h"
#include "surface/meshers/mesh_edge_facing.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <optional>

namespace svgeom {
namespace {

constexpr double kSampler = 1.0;

struct FacingCase
{
    const char* name;
    bool reversed;                    ///< corners in the order that faces +y, against the patch
    std::optional<SMat> cornerNormal; ///< what each corner carries; none for a vertex without normals
    bool folded;
};

TEST(MeshEdgeFacing, CornerNormalsSettleOnlyWhatThePatchWouldAgreeWith)
{
    const SMat withPatch(0.0, -1.0, 0.0);
    const SMat againstPatch(0.0, 1.0, 0.0);
    const SMat sideways(1.0, 0.0, 0.0);
    const FacingCase kCases[] = {
        {"faces with the patch and its corners", false, withPatch, false},
        {"faces against the patch and its corners", true, withPatch, true},
        {"faces with the patch, corners carry reversed normals", false, againstPatch, false},
        {"faces against the patch, corners carry crease normals", true, sideways, true},
        {"faces with the patch, corners carry no normal", false, std::nullopt, false},
        {"faces against the patch, corners carry no normal", true, std::nullopt, true},
    };
    test::FlatCell cell(10.0, 10.0, kSampler);
    SMat patchNormal;
    cell.Patch().GetNormalAt(0.3, 0.3, patchNormal);
    ASSERT_NEAR(patchNormal[1], -1.0, 1e-12);
    for (const FacingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Vertex a(2.0, 0.0, 2.0);
        Vertex b(4.0, 0.0, 2.0);
        Vertex d(2.0, 0.0, 4.0);
        if (c.cornerNormal) {
            for (Vertex* v : {&a, &b, &d}) {
                v->SetNormal(0, *c.cornerNormal);
            }
        }
        // (b − a) × (d − a) points along −y.
        const Simplex triangle = c.reversed ? Simplex(&a, &d, &b, 0, 0, 0) : Simplex(&a, &b, &d, 0, 0, 0);
        EXPECT_EQ(surface::FacesAgainstPatch(cell.Patch(), triangle), c.folded);
    }
}

} // namespace
} // namespace svgeom
