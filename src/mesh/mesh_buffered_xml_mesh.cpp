// Filling the row buffers of the full XML form from a mesh, and a mesh from them.

#include "svgeom/mesh/mesh.h"
#include "svgeom/foundation/base/buffer_base.h"
#include "svgeom/mesh/mesh_buffered_xml.h"
#include "svgeom/meshelem/vertex_adaptor.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace svgeom {

namespace {

// Converts a mesh to packed byte rows and back. FromMesh numbers the vertices, writes one row each
// with the first normal, and puts further normals and nonzero corner normal indices into separate
// buffers that exist only when needed. ToMesh reads them in the same order: vertices with their
// ranks, extra normals, triangles, then corner indices, since each step relies on the one before.
// Both sides must agree on row layout, index width and row order.
constexpr std::size_t kNormalOffset = 12;
constexpr std::size_t kFlagOffset = 24;
// Rows without a normal hold three 4-byte floats, so the flags follow at 12 instead of 24.
constexpr std::size_t kPlainFlagOffset = 12;
constexpr std::size_t kNarrowIndexSize = 2;
constexpr std::size_t kWideIndexSize = 4;

// Coordinates are narrowed from double to float, so a round trip keeps float precision only. The
// bytes are copied because a packed row gives no alignment for a float.
void PutVector(BYTE* at, const double* v)
{
    for (int i = 0; i < 3; ++i) {
        const auto f = static_cast<float>(v[i]);
        std::memcpy(at + i * sizeof f, &f, sizeof f);
    }
}

SMat GetVector(const BYTE* at)
{
    float f[3];
    std::memcpy(f, at, sizeof f);
    return SMat(f[0], f[1], f[2]);
}

// A narrow index keeps the low 16 bits, so the caller must choose the wide form for larger values.
void PutIndex(BYTE* at, std::size_t width, DWORD index)
{
    if (width == kNarrowIndexSize) {
        const auto narrow = static_cast<std::uint16_t>(index);
        std::memcpy(at, &narrow, sizeof narrow);
    } else {
        std::memcpy(at, &index, sizeof index);
    }
}

DWORD GetIndex(const BYTE* at, std::size_t width)
{
    if (width == kNarrowIndexSize) {
        std::uint16_t narrow = 0;
        std::memcpy(&narrow, at, sizeof narrow);
        return narrow;
    }
    DWORD index = 0;
    std::memcpy(&index, at, sizeof index);
    return index;
}

/// The width of the index that leads a row of a buffer whose narrow rows take `narrowRowSize`
/// bytes; 0 for a row size of neither width.
std::size_t IndexWidth(const BufferBase* buffer, BYTE narrowRowSize)
{
    if (!buffer) {
        return 0;
    }
    if (buffer->GetRowSize() == narrowRowSize) {
        return kNarrowIndexSize;
    }
    // A wide row is two bytes longer than a narrow one, and that difference alone tells the widths
    // apart.
    return buffer->GetRowSize() == narrowRowSize + (kWideIndexSize - kNarrowIndexSize) ? kWideIndexSize : 0;
}

/// The listed vertices, then any corner the list lacks, each once, with its index.
struct VertexOrder
{
    std::vector<Vertex*> vertices;
    std::unordered_map<const Vertex*, DWORD> indexOf;

    void Add(Vertex* v)
    {
        // The index is the vector's size before the push, so the first vertex gets 0; a null or an
        // already known vertex changes nothing.
        if (v && indexOf.try_emplace(v, static_cast<DWORD>(vertices.size())).second) {
            vertices.push_back(v);
        }
    }
};

VertexOrder OrderVertices(Mesh& m)
{
    VertexOrder order;
    order.indexOf.reserve(static_cast<std::size_t>(m.m_listVtx.GetCount()));
    for (POSITION pos = m.m_listVtx.GetHeadPosition(); pos;) {
        order.Add(m.m_listVtx.GetNext(pos));
    }
    // Corners come after the list, so listed vertices keep their list position as index unless the
    // list holds nulls or repeats.
    for (POSITION pos = m.GetHeadPosition(); pos;) {
        const Simplex* s = m.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            order.Add(s->GetVtx(i));
        }
    }
    return order;
}

} // namespace

void MeshBufferedXML::FromMesh(Mesh* m)
{
    if (!m) {
        return;
    }
    m->UpdateState(false, true);
    const VertexOrder order = OrderVertices(*m);
    const std::size_t vertexCount = order.vertices.size();
    if (vertexCount == 0) {
        return;
    }
    CreateVertexBuffer(static_cast<unsigned long>(vertexCount));
    std::size_t extra = 0;
    for (std::size_t k = 0; k < vertexCount; ++k) {
        const Vertex& v = *order.vertices[k];
        BYTE* row = GetVertexBuffer().GetRow(k);
        PutVector(row, v.GetPoint().GetBuffer());
        if (const Normal* n = v.GetNormalRef(0)) {
            PutVector(row + kNormalOffset, n->GetData());
        }
        row[kFlagOffset] = v.GetFlags();
        // The first normal sits in the vertex row, so a vertex of rank 3 adds two extra rows and
        // one of rank 0 or 1 adds none.
        extra += v.GetRank() >= 2 ? static_cast<std::size_t>(v.GetRank() - 1) : 0;
    }
    if (extra == 0) {
        DeleteBuffer(kExtraNormalsName);
    } else {
        const bool bWide = vertexCount > kNarrowRowLimit;
        CreateExtraNormalBuffer(static_cast<unsigned long>(extra), bWide);
        const std::size_t width = bWide ? kWideIndexSize : kNarrowIndexSize;
        std::size_t r = 0;
        for (std::size_t k = 0; k < vertexCount; ++k) {
            const Vertex& v = *order.vertices[k];
            // The slot number is not stored: ToMesh recovers it from the order of a vertex's
            // consecutive rows, so these must stay together and ascending.
            for (int i = 1; i < v.GetRank(); ++i) {
                BYTE* row = m_pBufNormals->GetRow(r++);
                PutIndex(row, width, static_cast<DWORD>(k));
                PutVector(row + width, v.GetNormalRef(i)->GetData());
            }
        }
    }
    const auto simplexCount = static_cast<std::size_t>(m->GetCount());
    CreateSimplexBuffer(simplexCount);
    std::size_t corners = 0;
    std::size_t j = 0;
    for (POSITION pos = m->GetHeadPosition(); pos; ++j) {
        const Simplex* s = m->GetNext(pos);
        // A missing corner keeps kNoIndex in the written row.
        DWORD index[3] = {kNoIndex, kNoIndex, kNoIndex};
        for (int i = 0; i < 3; ++i) {
            if (const Vertex* v = s->GetVtx(i)) {
                // The lookup cannot fail, as OrderVertices has entered each non-null corner.
                index[i] = order.indexOf.at(v);
            }
            corners += s->GetNormalIndex(i) != 0 ? 1 : 0;
        }
        SetSimplex(j, index[0], index[1], index[2]);
    }
    if (corners == 0) {
        DeleteBuffer(kNormalIndicesName);
        return;
    }
    // These rows lead with a simplex number, so the width follows the simplex count and not the
    // vertex count.
    const bool bWide = simplexCount > kNarrowRowLimit;
    CreateNormalIndexBuffer(static_cast<unsigned long>(corners), bWide);
    const std::size_t width = bWide ? kWideIndexSize : kNarrowIndexSize;
    std::size_t r = 0;
    j = 0;
    for (POSITION pos = m->GetHeadPosition(); pos; ++j) {
        const Simplex* s = m->GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            // The test must match the one that counted the corners, or the rows would not fit the
            // buffer's size.
            if (s->GetNormalIndex(i) != 0) {
                BYTE* row = m_pBufNormalIndices->GetRow(r++);
                PutIndex(row, width, static_cast<DWORD>(j));
                row[width] = static_cast<BYTE>(i);
                row[width + 1] = static_cast<BYTE>(s->GetNormalIndex(i));
            }
        }
    }
}

bool MeshBufferedXML::ToMesh(Mesh* m)
{
    const BYTE vertexRowSize = GetVertexBuffer().GetRowSize();
    const bool bNormals = vertexRowSize == kVertexRowSize;
    // An unknown vertex row size is refused before the mesh is touched; with no vertices the size
    // does not matter.
    if (!m || (!bNormals && vertexRowSize != kPlainVertexRowSize && GetVertexCount() != 0)) {
        return false;
    }
    m->ClearLists();
    m->ClearTexMesh();
    m->ResetBoundingBox();
    m->SetModified();
    const std::size_t vertexCount = GetVertexCount();
    if (vertexCount == 0) {
        return true;
    }
    std::vector<Vertex*> table(vertexCount);
    std::vector<int> rank(vertexCount, bNormals ? 1 : 0);
    // Width 0 stands for a missing buffer, an unknown row size or vertices without normals, and
    // skips both passes over the extra normals.
    const std::size_t normalWidth = bNormals ? IndexWidth(m_pBufNormals.get(), kExtraNormalRowSize) : 0;
    if (normalWidth) {
        for (std::size_t r = 0; r < m_pBufNormals->GetCount(); ++r) {
            const DWORD k = GetIndex(m_pBufNormals->GetRow(r), normalWidth);
            // Rows naming no vertex are ignored, and surplus rows stop raising the rank at the
            // maximum.
            if (k < vertexCount && rank[k] < Vertex::kMaxRank) {
                ++rank[k];
            }
        }
    }
    for (std::size_t k = 0; k < vertexCount; ++k) {
        const BYTE* row = GetVertexBuffer().GetRow(k);
        Vertex* v = table[k] = VertexAdaptor::Create(&m->m_format);
        m->m_listVtx.AddTail(v);
        v->SetPoint(GetVector(row));
        if (bNormals) {
            // The rank is set before any normal so that the slots filled here and below exist.
            v->SetRank(rank[k], false);
            v->SetNormal(0, GetVector(row + kNormalOffset));
        }
        v->SetFlags(row[bNormals ? kFlagOffset : kPlainFlagOffset]);
    }
    if (normalWidth) {
        DWORD previous = kNoIndex;
        int slot = 1;
        for (std::size_t r = 0; r < m_pBufNormals->GetCount(); ++r) {
            const BYTE* row = m_pBufNormals->GetRow(r);
            const DWORD k = GetIndex(row, normalWidth);
            if (k >= vertexCount) {
                continue;
            }
            // Rows for vertices 4, 4, 7 fill slots 1, 2 and 1: a repeat of the previous vertex
            // moves on one slot, a change starts again at 1.
            slot = k == previous ? slot + 1 : 1;
            previous = k;
            // Drops the normals beyond the capped rank counted earlier.
            if (slot < table[k]->GetRank()) {
                table[k]->SetNormal(slot, GetVector(row + normalWidth));
            }
        }
    }
    const std::size_t simplexCount = GetSimplexCount();
    // Refused triangles leave a null in their place, so the corner rows still find theirs by the
    // original row number.
    std::vector<Simplex*> made(simplexCount, nullptr);
    for (std::size_t j = 0; j < simplexCount; ++j) {
        DWORD index[3];
        GetSimplexIndecies(j, index);
        bool bSound = index[0] != index[1] && index[1] != index[2] && index[0] != index[2];
        for (const DWORD i : index) {
            // The range test stands before the table access, so kNoIndex or any other index past
            // the end is never looked up.
            bSound = bSound && i < vertexCount && table[i]->IsValid();
        }
        if (bSound) {
            made[j] = m->AddTriangle(table[index[0]], table[index[1]], table[index[2]]);
        }
    }
    const std::size_t cornerWidth = IndexWidth(m_pBufNormalIndices.get(), kNormalIndexRowSize);
    // A zero width ends the loop before the buffer pointer is used, which covers a missing buffer.
    for (std::size_t r = 0; cornerWidth && r < m_pBufNormalIndices->GetCount(); ++r) {
        const BYTE* row = m_pBufNormalIndices->GetRow(r);
        const DWORD j = GetIndex(row, cornerWidth);
        const int corner = row[cornerWidth];
        const int index = row[cornerWidth + 1];
        // The order matters: the simplex must exist and the corner be below 3 before its vertex is
        // asked for its rank, which the normal index must stay under.
        if (j < simplexCount && made[j] && corner < 3 && index < made[j]->GetVtx(corner)->GetRank()) {
            made[j]->SetNormalIndex(corner, index);
        }
    }
    return true;
}

} // namespace svgeom
