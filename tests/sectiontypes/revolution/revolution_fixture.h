#pragma once
// Profiles and revolved meshes that the revolution tests share.

#include "support/mesh_audit.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/revolution/sor_strip.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace svgeom::test {

/// A profile of straight lines through the points (z, r), in order.
inline void AddProfile(SORStrip& strip, std::initializer_list<std::pair<double, double>> points)
{
    for (const auto& [z, r] : points) {
        strip.GetMLineStrip().AddPoint(z, r, MLineStrip::eKindLine, /*atHead=*/false);
    }
}

/// Builds, slices and samples the strip as its section does before meshing.
inline void Prepare(SORStrip& strip, double maxSimplexSize)
{
    strip.Init(/*force=*/false);
    strip.SetMaxSimplexSize(maxSimplexSize);
    strip.SetModifiedFlag(true);
    strip.UpdateMetricAttrib(nullptr);
}

/// The bands of every element, merged in strip order as the section merges them.
inline void Revolve(SORStrip& strip, Mesh& mesh)
{
    if (strip.IsEmpty()) {
        return;
    }
    const auto ring = static_cast<std::size_t>(strip.GetHead()->GetRingSize());
    std::vector<Vertex*> first(ring), prev(ring), cur(ring);
    const bool closed = strip.IsClosed();
    for (POSITION pos = strip.GetHeadPosition(); pos;) {
        const bool isFirst = pos == strip.GetHeadPosition();
        StackSOR* element = strip.GetNext(pos);
        const ETri kind =
            isFirst ? StackSOR::kMergeFirst : (!pos && closed ? StackSOR::kMergeClosing : StackSOR::kMergeInner);
        element->MergeMesh(mesh, first.data(), prev.data(), cur.data(), kind);
    }
}

inline Point PositionOf(const Vertex* v)
{
    const SMat& p = v->GetPoint();
    return {p[0], p[1], p[2]};
}

inline MeshAudit AuditMesh(const Mesh& mesh)
{
    std::vector<TriangleCorners> triangles;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        triangles.push_back({PositionOf(s->GetVtx(0)), PositionOf(s->GetVtx(1)), PositionOf(s->GetVtx(2))});
    }
    return Audit(triangles);
}

} // namespace svgeom::test
