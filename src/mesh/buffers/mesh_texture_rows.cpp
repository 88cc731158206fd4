/*
 * Keeps texture coordinates matched to triangles while a mesh's triangle list is being edited. The
 * constructor takes the texture mesh out of the mesh and notes which row each triangle had, with
 * the triangle's address as the key. AddPiece then gives a triangle cut from another its own texel
 * triple. Apply, which the destructor runs at the latest, walks the list as it then stands and
 * builds a new texture mesh with one row per triangle.
 */
#include "svgeom/mesh/buffers/mesh_texture_rows.h"

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "texture_rows.h"

namespace svgeom {

namespace {

/// Weights of p against the corners of triangle (a, b, c), for p in its plane; false for a
/// triangle without area.
bool Barycentric(const SMat& a, const SMat& b, const SMat& c, const SMat& p, double w[3])
{
    const double d00 = a.ProdScalar(b, b);
    const double d01 = a.ProdScalar(b, c);
    const double d11 = a.ProdScalar(c, c);
    const double d20 = a.ProdScalar(p, b);
    const double d21 = a.ProdScalar(p, c);
    const double denominator = d00 * d11 - d01 * d01;
    // The denominator is d00 * d11 times the squared sine of the angle at a, so the second test
    // does not depend on the triangle's size. The negated first test also turns away NaN.
    if (!(denominator > 0.0) || denominator <= Vertex::kTolerance * d00 * d11) {
        return false;
    }
    // For a = (0, 0), b = (2, 0), c = (0, 2) and p = (1, 0): d00 = d11 = 4, d01 = 0, d20 = 2, d21
    // = 0, so w = (0.5, 0.5, 0).
    w[1] = (d11 * d20 - d01 * d21) / denominator;
    w[2] = (d00 * d21 - d01 * d20) / denominator;
    w[0] = 1.0 - w[1] - w[2];
    return true;
}

/// The corner of s that holds v, −1 for none.
int CornerOf(const Simplex& s, const Vertex* v)
{
    for (int k = 0; k < 3; ++k) {
        if (s.GetVtx(k) == v) {
            return k;
        }
    }
    return -1;
}

bool HasCorners(const Simplex& s)
{
    return s.GetVtx(0) && s.GetVtx(1) && s.GetVtx(2);
}

} // namespace

MeshTextureRows::MeshTextureRows(Mesh& mesh) : m_mesh(mesh)
{
    m_mesh.ExpandTextureMeshFree(false);
    m_pTexMesh = std::move(m_mesh.m_pTexMesh);
    if (!m_pTexMesh) {
        return;
    }
    DWORD row = 0;
    // Row n belongs to the nth triangle of the list; triangles past the last row get no entry.
    for (POSITION pos = m_mesh.GetHeadPosition(); pos && row < m_pTexMesh->GetSimplexCount(); ++row) {
        // A triangle listed twice keeps its first row.
        const Simplex* s = m_mesh.GetNext(pos);
        if (!m_rows.contains(s)) {
            m_rows.SetRow(s, row);
        }
    }
}

MeshTextureRows::~MeshTextureRows()
{
    Apply();
}

bool MeshTextureRows::FindRow(const Simplex* s, Triple& out) const
{
    // A piece may be cut again: its own texels are its row.
    if (const auto it = m_pieces.find(s); it != m_pieces.end()) {
        out = it->second;
        return true;
    }
    DWORD row = 0;
    return m_rows.FindRow(s, row) && texture_rows::ReadTriple(*m_pTexMesh, row, out);
}

// Appends at the end, so indices already held by rows and pieces stay valid.
DWORD MeshTextureRows::AddTexel(float u, float v)
{
    const std::size_t index = m_pTexMesh->GetVertexCount();
    m_pTexMesh->GetVertexBuffer().SetCount(index + 1);
    m_pTexMesh->SetVertex(index, u, v);
    return static_cast<DWORD>(index);
}

void MeshTextureRows::AddPiece(const Simplex* piece, const Simplex* source)
{
    Triple texels{};
    if (!m_pTexMesh || !piece || !source || !HasCorners(*source) || !FindRow(source, texels)) {
        return;
    }
    float uv[3][2] = {};
    for (int k = 0; k < 3; ++k) {
        m_pTexMesh->GetVertex(texels[static_cast<std::size_t>(k)], uv[k][0], uv[k][1]);
    }
    Triple made{};
    for (int i = 0; i < 3; ++i) {
        const Vertex* corner = piece->GetVtx(i);
        const int same = corner ? CornerOf(*source, corner) : -1;
        if (same >= 0) {
            // A corner shared with the source reuses its texel index, so nothing is appended for
            // it.
            made[static_cast<std::size_t>(i)] = texels[static_cast<std::size_t>(same)];
            continue;
        }
        // Barycentric leaves w untouched when it fails, so a new corner of a source without area
        // takes the texel of corner 0.
        double w[3] = {1.0, 0.0, 0.0};
        if (corner) {
            Barycentric(source->GetVtx(0)->GetPoint(), source->GetVtx(1)->GetPoint(), source->GetVtx(2)->GetPoint(),
                        corner->GetPoint(), w);
        }
        made[static_cast<std::size_t>(i)] =
            AddTexel(static_cast<float>(w[0] * uv[0][0] + w[1] * uv[1][0] + w[2] * uv[2][0]),
                     static_cast<float>(w[0] * uv[0][1] + w[1] * uv[1][1] + w[2] * uv[2][1]));
    }
    m_pieces[piece] = made;
}

void MeshTextureRows::Apply()
{
    if (!m_pTexMesh) {
        return;
    }
    POSITION pos = m_mesh.GetHeadPosition();
    // Each call moves pos on by one triangle, so this relies on Rebuild asking once per row, in
    // rising order.
    const auto rowOf = [this, &pos](std::size_t, Triple& out) {
        const Simplex* s = m_mesh.GetNext(pos);
        const auto piece = m_pieces.find(s);
        if (piece != m_pieces.end()) {
            out = piece->second;
            return true;
        }
        return FindRow(s, out);
    };
    m_mesh.ClearTexMesh();
    m_mesh.m_pTexMesh = texture_rows::Rebuild(*m_pTexMesh, static_cast<std::size_t>(m_mesh.GetCount()), rowOf);
    // With the old texture mesh gone a second Apply returns at once, so the destructor does
    // nothing after an explicit call. It goes only now because rowOf reads it during Rebuild.
    m_pTexMesh.reset();
    m_rows.clear();
    m_pieces.clear();
}

} // namespace svgeom
