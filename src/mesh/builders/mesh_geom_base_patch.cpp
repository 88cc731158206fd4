// The flat vertex and index arrays of a mesh for drawing.

#include "svgeom/foundation/geo2d/mesh2df.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <cstring>
#include <limits>
#include <unordered_set>
#include <vector>

namespace svgeom {

namespace {

constexpr unsigned kBitsPerByte = 8;

/// The colour as one 32-bit word, blue in byte 0, green, red, alpha in byte 3, carried in a float;
/// a vertex without colour (one made before the mesh took colour) gives the zero word.
float ColorWord(Vertex* v)
{
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 0;
    if (const VertexDword* colored = VertexDword::FromVertex(v)) {
        colored->GetColor(&r, &g, &b, &a);
    }
    const std::uint32_t word = static_cast<std::uint32_t>(b) | static_cast<std::uint32_t>(g) << kBitsPerByte |
                               static_cast<std::uint32_t>(r) << (2 * kBitsPerByte) |
                               static_cast<std::uint32_t>(a) << (3 * kBitsPerByte);
    float out = 0.0F;
    std::memcpy(&out, &word, sizeof(out));
    return out;
}

/// Each corner's vertex gets the normal its corner refers to, the face normal where it has none,
/// and keeps that corner's normal index in its data word.
void AssignCornerNormals(Mesh& mesh)
{
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int c = 0; c < 3; ++c) {
            Vertex* v = s->GetVtx(c);
            const int index = s->GetNormalIndex(c);
            if (v->GetRank() < index + 1) {
                v->SetRank(index + 1, false);
                SMat n;
                s->GetFaceNormalEx(n);
                v->SetNormal(index, n);
            }
            v->SetData(static_cast<DWORD_PTR>(index));
        }
    }
}

/// The texture point of listed vertex k.
void TexturePoint(const Vertex* v, std::size_t k, const Mesh2Df* pTex, float* out)
{
    if (!pTex) {
        out[0] = static_cast<float>(v->GetParam()[0]);
        out[1] = static_cast<float>(v->GetParam()[1]);
        return;
    }
    std::size_t texel = k;
    if (const auto* map = pTex->GetMapVtxToTexelInd()) {
        const auto it = map->find(v);
        texel = it == map->end() ? 0 : it->second;
    }
    out[0] = 0.0F;
    out[1] = 0.0F;
    pTex->GetVertex(texel, out[0], out[1]);
}

/// The rows of the patch: the listed vertices in list order, then the triangles' corners that the
/// list lacks (a vertex a host unlisted while triangles still use it), each once.
std::vector<Vertex*> PatchRows(const Mesh& mesh)
{
    std::vector<Vertex*> rows;
    rows.reserve(static_cast<std::size_t>(mesh.m_listVtx.GetCount()));
    std::unordered_set<const Vertex*> seen;
    for (POSITION pos = mesh.m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = mesh.m_listVtx.GetNext(pos);
        if (seen.insert(v).second) {
            rows.push_back(v);
        }
    }
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int c = 0; c < 3; ++c) {
            Vertex* v = s->GetVtx(c);
            if (v && seen.insert(v).second) {
                rows.push_back(v);
            }
        }
    }
    return rows;
}

void WriteIndex(unsigned char* at, unsigned char size, DWORD index)
{
    for (unsigned char b = 0; b < size; ++b) {
        at[b] = static_cast<unsigned char>(index >> (kBitsPerByte * b));
    }
}

} // namespace

unsigned MeshGeomBase::GetPatchData(float** ppVerts, unsigned& nVerts, unsigned char indexSize,
                                    unsigned char** ppIndices, bool bTexture, Mesh2Df* pTex, Plane* pMirror)
{
    if (!m_pMesh || !ppVerts || !ppIndices || m_pMesh->IsEmpty() ||
        (indexSize != kIndexSize16 && indexSize != kIndexSize32)) {
        return 0;
    }
    m_pMesh->UpdateState(false, false);
    const std::vector<Vertex*> rows = PatchRows(*m_pMesh);
    nVerts = static_cast<unsigned>(rows.size());
    // 16-bit indices that cannot name every vertex would wrap onto other vertices.
    if (nVerts == 0 || (indexSize == kIndexSize16 && nVerts > std::numeric_limits<WORD>::max() + 1U)) {
        return 0;
    }
    const bool bColor = !bTexture && m_pMesh->m_bShading && m_pMesh->GetFormat().IsColor();
    const unsigned stride = kPatchBaseFloats + (bTexture ? kPatchTextureFloats : 0) + (bColor ? kPatchColorFloats : 0);

    // The data words carry normal indices and row numbers meanwhile; they are given back.
    std::vector<DWORD_PTR> savedData;
    savedData.reserve(nVerts);
    for (Vertex* v : rows) {
        savedData.push_back(v->GetData());
        v->SetData(0);
    }
    AssignCornerNormals(*m_pMesh);

    auto* verts = new float[static_cast<std::size_t>(nVerts) * stride];
    for (std::size_t k = 0; k < rows.size(); ++k) {
        Vertex* v = rows[k];
        float* row = verts + k * stride;
        SMat p = v->GetPoint();
        SMat n;
        v->GetNormal(static_cast<int>(v->GetData()), n);
        if (pMirror) {
            pMirror->Mirror(p);
            pMirror->MirrorVector(n);
        }
        for (int i = 0; i < 3; ++i) {
            row[i] = static_cast<float>(p[i]);
            row[3 + i] = static_cast<float>(n[i]);
        }
        if (bTexture) {
            TexturePoint(v, k, pTex, row + kPatchBaseFloats);
        } else if (bColor) {
            row[kPatchBaseFloats] = ColorWord(v);
        }
        v->SetData(k);
    }

    const std::size_t triangles = static_cast<std::size_t>(m_pMesh->GetCount());
    auto* indices = new unsigned char[triangles * 3 * indexSize];
    // A mirror turns the triangles over; swapping two corners keeps their front.
    const int order[3] = {0, pMirror ? 2 : 1, pMirror ? 1 : 2};
    unsigned char* at = indices;
    for (POSITION pos = m_pMesh->GetHeadPosition(); pos;) {
        const Simplex* s = m_pMesh->GetNext(pos);
        for (const int c : order) {
            WriteIndex(at, indexSize, static_cast<DWORD>(s->GetVtx(c)->GetData()));
            at += indexSize;
        }
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetData(savedData[i]);
    }
    *ppVerts = verts;
    *ppIndices = indices;
    return static_cast<unsigned>(triangles);
}

} // namespace svgeom
