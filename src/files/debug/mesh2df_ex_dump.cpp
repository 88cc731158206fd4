// A free texture mesh shown in the debug viewer: its texel points and triangles as a mesh in the
// plane z = 0.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/mesh/flat/mesh2df_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace svgeom {

void Mesh2DfEx::Dp() const
{
    auto* section = new MeshSection();
    char name[32];
    std::snprintf(name, sizeof(name), "Mesh2DfEx 0x%08x",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this)));
    section->SetName(name);
    section->SetFrameFlag(/*on=*/false, /*skip=*/false);
    Mesh* mesh = section->GetMesh();
    std::unordered_map<const C2DPoint*, Vertex*> vertexOf;
    for (POSITION p = m_listTexels.GetHeadPosition(); p;) {
        const C2DPoint* texel = m_listTexels.GetNext(p);
        Vertex* vertex = VertexAdaptor::Create(&mesh->GetFormat());
        vertex->SetPoint(SMat(texel->X(), texel->Y(), 0.0));
        vertex->SetNormal(0, SMat(0.0, 0.0, 1.0));
        mesh->AddVertex(vertex);
        vertexOf[texel] = vertex;
    }
    for (POSITION p = GetHeadPosition(); p;) {
        const Triangle2D* triangle = GetNext(p);
        const auto a = vertexOf.find(triangle->GetCorner(0));
        const auto b = vertexOf.find(triangle->GetCorner(1));
        const auto c = vertexOf.find(triangle->GetCorner(2));
        // A triangle on a point that is not a texel of this mesh has nothing to stand on.
        if (a != vertexOf.end() && b != vertexOf.end() && c != vertexOf.end()) {
            mesh->AddTriangle(a->second, b->second, c->second);
        }
    }
    theState.GetDbg().Dump(reinterpret_cast<DumpKey>(this), section, /*dumpNow=*/true, /*transient=*/false);
    section->Release();
}

} // namespace svgeom
