/*
 * Gives the vertices of a section's mesh default texture coordinates by sending a ray from the
 * middle of the section's box towards each vertex and unwrapping the point where the ray leaves
 * the box. Colour baking and point location do no geometry here. Each fills a QC record and passes
 * it to the metrics extension, so each gives false or 0 when there is no extension. Execute makes
 * the baking reachable by interface and method name and leaves other operations to the base class.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/transform_parametric.h"
#include "svgeom/foundation/platform/maps.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <algorithm>
#include <array>

namespace svgeom {

// The textures of a mesh section: the default mapping from the box about the section, and the
// per-vertex colours baked into the material's texture.

namespace {

/// Box sides below this are flat: 10^4 times the geometric resolution of 1e-10.
constexpr double kFlatSide = 1e4 * 1e-10;
constexpr const char* kTextureInterface = "Texture";
constexpr const char* kBakeVertexColors = "UpdateTextureFromPerVertexColor";

/// The box about the section, thickened along a flat axis by half its middle side; false when it
/// is flat in two directions.
bool MappingBox(Box& box)
{
    std::array<int, 3> axes = {0, 1, 2};
    // Sorts the axis numbers, not the sides: sides of 4, 0 and 2 give the order 1, 2, 0, so
    // axes[0] is the thinnest and axes[1] the middle one.
    std::sort(axes.begin(), axes.end(), [&](int a, int b) { return box.GetDim(a) < box.GetDim(b); });
    if (box.GetDim(axes[0]) >= kFlatSide) {
        return true;
    }
    const double middle = box.GetDim(axes[1]);
    if (middle < kFlatSide) {
        return false;
    }
    RangeR1& flat = box.GetRange(axes[0]);
    // Only the lower end moves. A sheet of 4 by 2 at z = 0 gets the z range -1 to 0 and a centre
    // at z = -0.5, so its vertices lie on the top face and none of them meets the centre.
    flat.Set(flat.GetMin() - 0.5 * middle, flat.GetMax());
    return true;
}

} // namespace

void MeshSection::CreateDefaultTextureMapping()
{
    if (!m_pMaterial || !m_pMesh || !m_pMaterial->GetTexture(false) || m_pMesh->GetTexMesh()) {
        return;
    }
    Box box;
    GetBoundingBox(box, /*local=*/true);
    if (!box.IsValid() || !MappingBox(box)) {
        return;
    }
    const SMat centre = box.GetCenter();
    const TransformParametric* transform = m_pMaterial->GetTextureTransform(false);
    TWPtrList<Vertex> vertices;
    CMapPtrToPtr seen;
    m_pMesh->ListVertices(vertices, seen, /*bBySimplexes=*/false);
    // The latest vertex that got coordinates of its own, kept for vertices that no ray can reach.
    const Vertex* last = nullptr;
    for (POSITION pos = vertices.GetHeadPosition(); pos;) {
        Vertex* vertex = vertices.GetNext(pos);
        SMat position;
        vertex->GetPoint(position);
        Lineal ray(centre, SMat(0.0, 0.0, 1.0));
        SMat exit;
        if (!ray.DirectTowards(position) || !box.GetRayInters(ray, exit)) {
            // A vertex at the centre gives the ray no direction and borrows its neighbour's
            // coordinates in list order. These already include the material's transform, so it
            // must not be applied again.
            if (last) {
                vertex->GetParam() = last->GetParam();
            }
            continue;
        }
        C2DPoint& texel = vertex->GetParam();
        box.GetWrappingPoint(exit, texel);
        if (transform) {
            double u = texel.X();
            double v = texel.Y();
            transform->Transform(u, v);
            texel.Set(u, v);
        }
        last = vertex;
    }
}

bool MeshSection::UpdateTextureFromPerVertexColor(int first, int second, DictionarySV* dict)
{
    if (!m_pMaterial || !m_pMesh || !m_pMesh->GetFormat().IsColor()) {
        return false;
    }
    TextureBase* texture = m_pMaterial->GetTexture(true);
    if (!texture) {
        return false;
    }
    ObjectEx* extension = GetMetricsExtension();
    if (!extension) {
        return false;
    }
    QC record(&DMID_GEOMEX);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpTextureFromVertexColors;
    record.m_eObjectType = QC::eQcObjMesh;
    record.m_pObject = m_pMesh;
    // The extension finds its arguments by slot alone, so their order here must match what it
    // reads.
    record.m_pArg[0] = texture;
    record.m_pArg[1] = dict;
    record.m_nArg[0] = first;
    record.m_nArg[1] = second;
    return extension->Execute(record);
}

bool MeshSection::Execute(OpC& operation)
{
    if (operation.Is(kTextureInterface, kBakeVertexColors)) {
        // The dictionary arrives without a type check: the caller must have put a DictionarySV in
        // the first pointer slot.
        return UpdateTextureFromPerVertexColor(operation.m_nArg[0], operation.m_nArg[1],
                                               static_cast<DictionarySV*>(operation.m_pArg[0]));
    }
    return MeshSectBase::Execute(operation);
}

int MeshSection::GetPointLocation(const SMat& point)
{
    ObjectEx* extension = GetMetricsExtension();
    if (!extension) {
        return 0;
    }
    QC record(&DMID_GEOMEX);
    record.m_eKind = eQcPointLocation;
    record.m_pObject = const_cast<SMat*>(&point);
    record.m_nArg[0] = 0;
    // Slot 0 goes in and slot 1 comes back. The result 0 also stands for a failed query, so a
    // caller cannot tell the two apart.
    return extension->Execute(record) ? record.m_nArg[1] : 0;
}

} // namespace svgeom
