// A mesh copied into flat rows of vertex-normal pairs and triangles of row indices.

#include "svgeom/mesh/buffers/mesh_buffered_flat.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"

#include <cstring>
#include <unordered_map>

namespace svgeom {

namespace {

constexpr std::size_t kNormalField = 3;
constexpr std::size_t kTexelFieldIndex = 6;
constexpr int kFieldsPlain = 6;
constexpr BYTE kFieldSize = sizeof(float);
constexpr const char* kNormalNames[3] = {"Normal0", "Normal1", "Normal2"};

/// The face normal of the first triangle at each vertex that has no normal of its own.
std::unordered_map<const Vertex*, SMat> FallbackNormals(const Mesh& mesh)
{
    std::unordered_map<const Vertex*, SMat> out;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int c = 0; c < 3; ++c) {
            const Vertex* v = s->GetVtx(c);
            if (v->GetRank() == 0 && !out.contains(v)) {
                SMat n;
                s->GetFaceNormal(n);
                out.emplace(v, n);
            }
        }
    }
    return out;
}

/// The rows the listed vertices take: one per normal, and one with its fallback normal for a vertex
/// without normals that a triangle uses (a vertex that no triangle uses and has no normal takes none).
std::size_t CountRows(const Mesh& mesh, const std::unordered_map<const Vertex*, SMat>& fallback)
{
    std::size_t rows = 0;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        const Vertex* v = mesh.m_listVtx.GetNext(pos);
        rows += v->GetRank() > 0 ? static_cast<std::size_t>(v->GetRank()) : (fallback.contains(v) ? 1 : 0);
    }
    return rows;
}

/// Writes what one vertex puts into each of its rows.
class RowWriter
{
public:
    RowWriter(CoordBuffer& fields, bool texture, bool shading, const Plane* mirror)
        : m_fields(fields), m_texture(texture), m_shading(shading), m_mirror(mirror),
          m_colourField(shading ? fields.FindField(MeshBufferedFlat::kColourField) : -1)
    {}

    void Write(std::size_t row, const SMat& position, SMat normal, const float uv[2], const BYTE bgra[4]) const
    {
        if (m_mirror) {
            m_mirror->MirrorVector(normal);
        }
        PutTriple(row, 0, position);
        PutTriple(row, kNormalField, normal);
        if (m_texture) {
            std::memcpy(m_fields.GetFieldData(row, kTexelFieldIndex), uv, 2 * sizeof(float));
        }
        if (m_shading) {
            std::memcpy(m_fields.GetFieldData(row, static_cast<std::size_t>(m_colourField)), bgra, 4);
        }
    }

private:
    void PutTriple(std::size_t row, std::size_t first, const SMat& p) const
    {
        for (std::size_t k = 0; k < 3; ++k) {
            const float f = static_cast<float>(p[static_cast<int>(k)]);
            std::memcpy(m_fields.GetFieldData(row, first + k), &f, sizeof f);
        }
    }

    CoordBuffer& m_fields;
    bool m_texture;
    bool m_shading;
    const Plane* m_mirror;
    int m_colourField;
};

/// The texel of vertex number k: from the texture mesh (through its vertex map when it has one),
/// or the vertex's own surface parameters without one.
void TexelOf(const Mesh& mesh, const Vertex* v, std::size_t k, float uv[2])
{
    const Mesh2Df* tex = mesh.GetTexMesh();
    if (!tex) {
        uv[0] = static_cast<float>(v->GetParam().X());
        uv[1] = static_cast<float>(v->GetParam().Y());
        return;
    }
    std::size_t index = k;
    if (const MeshBufferedBase::VtxToTexelMap* map = tex->GetMapVtxToTexelInd()) {
        if (const auto entry = map->find(v); entry != map->end()) {
            index = entry->second;
        }
    }
    tex->GetVertex(index, uv[0], uv[1]);
}

} // namespace

MeshBufferedFlat::~MeshBufferedFlat()
{
    Clear();
}

void MeshBufferedFlat::Construct()
{
    m_fields.AttachData(GetVertexBuffer());
}

void MeshBufferedFlat::DefineVertexBufferFields(bool texture, bool shading)
{
    const int count = kFieldsPlain + (texture ? 2 : 0) + (shading ? 1 : 0);
    m_fields.DefineCoordinateFields(static_cast<unsigned char>(count));
    for (std::size_t k = 0; k < 3; ++k) {
        m_fields.SetFieldDefinition(kNormalField + k, kNormalNames[k], kFieldSize, "float");
    }
    std::size_t next = kTexelFieldIndex;
    if (texture) {
        m_fields.SetFieldDefinition(next++, kTexelField, kFieldSize, "float");
        m_fields.SetFieldDefinition(next++, "Texel1", kFieldSize, "float");
    }
    if (shading) {
        m_fields.SetFieldDefinition(next, kColourField, kFieldSize, "DWORD");
    }
}

void MeshBufferedFlat::CreateVertexBuffer(unsigned long rows)
{
    m_fields.Allocate(rows);
}

void MeshBufferedFlat::Copy(Mesh* mesh, bool texture, Plane* mirror)
{
    if (!mesh) {
        return;
    }
    mesh->UpdateState(false, true);
    ObjectContext count(ObjectContext::eParamCountNormals);
    count.m_nResult = 1; // repair missing normals first
    mesh->GetContext(count);
    const std::unordered_map<const Vertex*, SMat> fallback = FallbackNormals(*mesh);
    // The rows are counted as the walk below fills them: the repair may leave vertices without normals.
    const std::size_t rows = CountRows(*mesh, fallback);
    if (rows == 0) {
        return;
    }
    if (texture && mesh->GetTexMesh() && !mesh->GetTexMesh()->GetMapVtxToTexelInd()) {
        MeshGeomBase(mesh).CompileFlattenedTextureMap();
    }
    const bool shading = mesh->IsShading();
    ComPtr<IMeshShading_SV> colours = shading ? Query<IMeshShading_SV>(mesh) : nullptr;
    DefineVertexBufferFields(texture, shading);
    CreateVertexBuffer(rows);

    const RowWriter writer(m_fields, texture, shading, mirror);
    std::unordered_map<const Vertex*, DWORD> firstRow;
    firstRow.reserve(static_cast<std::size_t>(mesh->m_listVtx.GetCount()));
    std::size_t row = 0;
    std::size_t k = 0;
    for (POSITION pos = mesh->m_listVtx.GetHeadPosition(); pos; ++k) {
        const POSITION at = pos;
        const Vertex* v = mesh->m_listVtx.GetNext(pos);
        SMat position = v->GetPoint();
        if (mirror) {
            mirror->Mirror(position);
        }
        firstRow.emplace(v, static_cast<DWORD>(row));
        float uv[2] = {0.0F, 0.0F};
        if (texture) {
            TexelOf(*mesh, v, k, uv);
        }
        BYTE bgra[4] = {0, 0, 0, 0};
        if (colours) {
            colours->GetVertexColor(at, &bgra[2], &bgra[1], &bgra[0], &bgra[3]);
        }
        if (v->GetRank() == 0) {
            if (const auto n = fallback.find(v); n != fallback.end()) {
                writer.Write(row++, position, n->second, uv, bgra);
            }
        }
        for (int j = 0; j < v->GetRank(); ++j) {
            SMat n;
            v->GetNormal(j, n);
            writer.Write(row++, position, n, uv, bgra);
        }
    }

    CreateSimplexBufferAuto(static_cast<std::size_t>(mesh->GetCount()));
    std::size_t i = 0;
    for (POSITION pos = mesh->GetHeadPosition(); pos; ++i) {
        const Simplex* s = mesh->GetNext(pos);
        DWORD corner[3] = {0, 0, 0};
        for (int c = 0; c < 3; ++c) {
            const Vertex* v = s->GetVtx(c);
            const auto first = firstRow.find(v);
            // A corner whose normal index names no normal of its vertex takes the vertex's first row.
            const int ind = s->GetNormalIndex(c) < v->GetRank() ? s->GetNormalIndex(c) : 0;
            corner[c] = first == firstRow.end() ? 0 : first->second + static_cast<DWORD>(ind);
        }
        SetSimplex(i, corner[0], corner[1], corner[2]);
    }
}

} // namespace svgeom
