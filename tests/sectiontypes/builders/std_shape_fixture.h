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

#include <vector>

namespace svgeom::test {

/// The triangles of a section's mesh by their corners; none without a mesh.
inline std::vector<TriangleCorners> TrianglesOf(Section& section)
{
    return TrianglesOf(section.GetMesh());
}

/// A model on the stack and its standard shapes; the global state is cleared afterwards.
class StdShapeTest : public testing::Test
{
protected:
    StdShapeTest() { PrLineStrip::InitClass(); }
    ~StdShapeTest() override { theState.Reset(); }

    /// The section behind a shape's interface.
    static Section* SectionOf(const ComPtr<ISection>& shape) { return ObjectFromInterfaceAs<Section>(shape.Get()); }

    Model m_model;
    ComPtr<IStdShape> m_shapes = Query<IStdShape>(&m_model);
};

} // namespace svgeom::test
