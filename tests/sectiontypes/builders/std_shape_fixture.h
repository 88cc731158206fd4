#pragma once
/// A model and its standard-shapes interface, and the triangles of the shapes it makes.

#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace svgeom::test {

/// The triangles of a section's mesh by their corners; none without a mesh.
inline std::vector<TriangleCorners> TrianglesOf(Section& section)
{
    return TrianglesOf(section.GetMesh());
}

/// A call of one of the standard shapes' creators, handing its section out through the second argument.
using ShapeCall = std::function<HRESULT(IStdShape&, ISection**)>;

/// A model on the stack and its standard shapes; the global state is cleared afterwards.
class StdShapeTest : public testing::Test
{
protected:
    StdShapeTest() { PrLineStrip::InitClass(); }
    ~StdShapeTest() override { theState.Reset(); }

    /// The section behind a shape's interface.
    static Section* SectionOf(const ComPtr<ISection>& shape) { return ObjectFromInterfaceAs<Section>(shape.Get()); }

    /// Expects `make`, called on a cleared error list, to answer `expected`, hand out no section and
    /// leave exactly one text on the error list, one that contains `reason`.
    void ExpectRefused(const ShapeCall& make, HRESULT expected, std::string_view reason)
    {
        theState.ClearErrors();
        ComPtr<ISection> out;
        EXPECT_EQ(make(*m_shapes.Get(), out.Put()), expected);
        EXPECT_FALSE(out);
        ASSERT_EQ(theState.GetErrorCount(), 1);
        EXPECT_NE(theState.GetErrorText(0)->find(reason), std::string::npos) << *theState.GetErrorText(0);
    }

    Model m_model;
    ComPtr<IStdShape> m_shapes = Query<IStdShape>(&m_model);
};

} // namespace svgeom::test
