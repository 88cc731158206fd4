// Filling the row buffers of the full XML form from a mesh, and a mesh from them.

#include "svgeom/mesh/mesh.h"
#include "svgeom/foundation/base/buffer_base.h"
#include "svgeom/mesh/buffers/mesh_buffered_xml.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace svgeom {

namespace {

// A full vertex row has three position floats at 0, three normal floats at 12 and the flag byte at
// 24. A plain row has no normal, so its flag byte follows the position at 12.
constexpr std::size_t kNormalOffset = 12;
constexpr std::size_t kFlagOffset = 24;
constexpr std::size_t kPlainFlagOffset = 12;
constexpr std::size_t kNarrowIndexSize = 2;
constexpr std::size_t kWideIndexSize = 4;

// Narrows each double to float. The bytes are copied with memcpy because a vector may start at an
// unaligned offset, such as 2 after a narrow index.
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

// The narrow form keeps only the low 16 bits, so the caller must choose the wide form when indices
// can exceed them.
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
    // A wide row is two bytes longer than a narrow one: if narrow rows took 14 bytes, 16 would
    // mean wide. On a result of 0 the readers skip the buffer.
    return buffer->GetRowSize() == narrowRowSize + (kWideIndexSize - kNarrowIndexSize) ? kWideIndexSize : 0;
}

/// The listed vertices, then any corner the list lacks, each once, with its index.
struct VertexOrder
{
    std::vector<Vertex*> vertices;
    std::unordered_map<const Vertex*, DWORD> indexOf;

    void Add(Vertex* v)
    {
        // The index is the size before the push, so vertices[indexOf[v]] == v holds for each
        // entry. Nulls and repeats are dropped.
        if (v && indexOf.try_emplace(v, static_cast<DWORD>(vertices.size())).second) {
            vertices.push_back(v);
        }
    }
};

// Corners are added after the list so that each non-null corner has an index; WriteSimplexes
// relies on this when it calls indexOf.at, which throws for an unknown vertex.
VertexOrder OrderVertices(Mesh& m)
{
    VertexOrder order;
    order.indexOf.reserve(static_cast<std::size_t>(m.m_listVtx.GetCount()));
    for (POSITION pos = m.m_listVtx.GetHeadPosition(); pos;) {
        order.Add(m.m_listVtx.GetNext(pos));
    }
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
    if (order.vertices.empty()) {
        return;
    }
    // All writers share this one order: k means the same vertex as a vertex row, as the index
    // leading an extra normal row and as a triangle corner.
    WriteVertices(order.vertices);
    WriteExtraNormals(order.vertices);
    WriteSimplexes(*m, order.indexOf);
    WriteNormalIndices(*m);
}

void MeshBufferedXML::WriteVertices(const std::vector<Vertex*>& vertices)
{
    CreateVertexBuffer(static_cast<unsigned long>(vertices.size()));
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const Vertex& v = *vertices[k];
        BYTE* row = GetVertexBuffer().GetRow(k);
        PutVector(row, v.GetPoint().GetBuffer());
        if (const Normal* n = v.GetNormalRef(0)) {
            PutVector(row + kNormalOffset, n->GetData());
        }
        row[kFlagOffset] = v.GetFlags();
    }
}

// Normal 0 of a vertex lives in its vertex row, so only normals from 1 up take rows here: a vertex
// of rank 3 adds two.
void MeshBufferedXML::WriteExtraNormals(const std::vector<Vertex*>& vertices)
{
    std::size_t extra = 0;
    for (const Vertex* v : vertices) {
        extra += v->GetRank() >= 2 ? static_cast<std::size_t>(v->GetRank() - 1) : 0;
    }
    // Deleting the buffer keeps extra normals of a previously written mesh from being read with
    // this one.
    if (extra == 0) {
        DeleteBuffer(kExtraNormalsName);
        return;
    }
    // The leading index is a vertex number, so the vertex count decides the width, not the number
    // of extra rows.
    const bool bWide = vertices.size() > kNarrowRowLimit;
    CreateExtraNormalBuffer(static_cast<unsigned long>(extra), bWide);
    const std::size_t width = bWide ? kWideIndexSize : kNarrowIndexSize;
    std::size_t r = 0;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        // The rows of a vertex are written together and in normal order. The normal's number is
        // not stored; ReadExtraNormals recovers it from this order.
        for (int i = 1; i < vertices[k]->GetRank(); ++i) {
            BYTE* row = m_pBufNormals->GetRow(r++);
            PutIndex(row, width, static_cast<DWORD>(k));
            PutVector(row + width, vertices[k]->GetNormalRef(i)->GetData());
        }
    }
}

void MeshBufferedXML::WriteSimplexes(const Mesh& m, const std::unordered_map<const Vertex*, DWORD>& indexOf)
{
    CreateSimplexBuffer(static_cast<std::size_t>(m.GetCount()));
    std::size_t j = 0;
    for (POSITION pos = m.GetHeadPosition(); pos; ++j) {
        const Simplex* s = m.GetNext(pos);
        // A null corner stays kNoIndex. The row is still written, so row j remains triangle j of
        // the list.
        DWORD index[3] = {kNoIndex, kNoIndex, kNoIndex};
        for (int i = 0; i < 3; ++i) {
            if (const Vertex* v = s->GetVtx(i)) {
                index[i] = indexOf.at(v);
            }
        }
        SetSimplex(j, index[0], index[1], index[2]);
    }
}

// Only corners with a non-zero normal index take a row; a corner without one means index 0. If
// triangle 5 has normal indices 0, 2, 0, the single row is 5, 1, 2: triangle, corner, normal.
void MeshBufferedXML::WriteNormalIndices(const Mesh& m)
{
    std::size_t corners = 0;
    for (POSITION pos = m.GetHeadPosition(); pos;) {
        const Simplex* s = m.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            corners += s->GetNormalIndex(i) != 0 ? 1 : 0;
        }
    }
    if (corners == 0) {
        DeleteBuffer(kNormalIndicesName);
        return;
    }
    // Here the leading index is a triangle number, so the triangle count decides the width.
    const bool bWide = static_cast<std::size_t>(m.GetCount()) > kNarrowRowLimit;
    CreateNormalIndexBuffer(static_cast<unsigned long>(corners), bWide);
    const std::size_t width = bWide ? kWideIndexSize : kNarrowIndexSize;
    std::size_t r = 0;
    std::size_t j = 0;
    for (POSITION pos = m.GetHeadPosition(); pos; ++j) {
        const Simplex* s = m.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            if (s->GetNormalIndex(i) != 0) {
                BYTE* row = m_pBufNormalIndices->GetRow(r++);
                PutIndex(row, width, static_cast<DWORD>(j));
                row[width] = static_cast<BYTE>(i);
                row[width + 1] = static_cast<BYTE>(s->GetNormalIndex(i));
            }
        }
    }
}

// An unknown vertex row size is refused before the mesh is touched, so on false the mesh keeps its
// contents. An empty vertex buffer is a success and leaves an empty mesh.
bool MeshBufferedXML::ToMesh(Mesh* m)
{
    const BYTE vertexRowSize = GetVertexBuffer().GetRowSize();
    const bool bKnownRows = vertexRowSize == kVertexRowSize || vertexRowSize == kPlainVertexRowSize;
    if (!m || (!bKnownRows && GetVertexCount() != 0)) {
        return false;
    }
    m->ClearLists();
    m->ClearTexMesh();
    m->ResetBoundingBox();
    m->SetModified();
    if (GetVertexCount() == 0) {
        return true;
    }
    // The order matters: ReadVertices sets the ranks, ReadExtraNormals fills the normals those
    // ranks make room for, and normal indices are checked against the ranks of the corners of
    // triangles already made.
    const std::vector<Vertex*> table = ReadVertices(*m);
    ReadExtraNormals(table);
    ReadNormalIndices(ReadSimplexes(*m, table));
    return true;
}

// Finds each vertex's rank before any vertex is made. With normals in the vertex rows the count
// starts at 1, so a vertex named by two extra rows gets 3, capped at Vertex::kMaxRank; plain rows
// give 0. Extra rows with an index out of range are not counted.
std::vector<int> MeshBufferedXML::CountNormals() const
{
    const bool bNormals = GetVertexBuffer().GetRowSize() == kVertexRowSize;
    std::vector<int> rank(GetVertexCount(), bNormals ? 1 : 0);
    const std::size_t width = bNormals ? IndexWidth(m_pBufNormals.get(), kExtraNormalRowSize) : 0;
    // Width is 0 when the buffer is missing, so testing it first also guards the pointer.
    for (std::size_t r = 0; width && r < m_pBufNormals->GetCount(); ++r) {
        const DWORD k = GetIndex(m_pBufNormals->GetRow(r), width);
        if (k < rank.size() && rank[k] < Vertex::kMaxRank) {
            ++rank[k];
        }
    }
    return rank;
}

std::vector<Vertex*> MeshBufferedXML::ReadVertices(Mesh& m) const
{
    const bool bNormals = GetVertexBuffer().GetRowSize() == kVertexRowSize;
    const std::vector<int> rank = CountNormals();
    std::vector<Vertex*> table(GetVertexCount());
    for (std::size_t k = 0; k < table.size(); ++k) {
        const BYTE* row = GetVertexBuffer().GetRow(k);
        // The table keeps row order, so a stored vertex index can be used on it directly. The
        // mesh's list holds the same pointers.
        Vertex* v = table[k] = VertexAdaptor::Create(&m.m_format);
        m.m_listVtx.AddTail(v);
        v->SetPoint(GetVector(row));
        if (bNormals) {
            // The rank comes first, since it makes the room that SetNormal writes into, here and
            // in ReadExtraNormals.
            v->SetRank(rank[k], false);
            v->SetNormal(0, GetVector(row + kNormalOffset));
        }
        v->SetFlags(row[bNormals ? kFlagOffset : kPlainFlagOffset]);
    }
    return table;
}

// Numbers the normals by counting consecutive rows of the same vertex: rows for vertices 2, 2, 5
// go to normal 1 and 2 of vertex 2, then normal 1 of vertex 5.
void MeshBufferedXML::ReadExtraNormals(const std::vector<Vertex*>& table) const
{
    const bool bNormals = GetVertexBuffer().GetRowSize() == kVertexRowSize;
    const std::size_t width = bNormals ? IndexWidth(m_pBufNormals.get(), kExtraNormalRowSize) : 0;
    DWORD previous = kNoIndex;
    int slot = 1;
    for (std::size_t r = 0; width && r < m_pBufNormals->GetCount(); ++r) {
        const BYTE* row = m_pBufNormals->GetRow(r);
        const DWORD k = GetIndex(row, width);
        if (k >= table.size()) {
            continue;
        }
        // The rows of one vertex follow each other; a vertex named again starts at normal 1.
        slot = k == previous ? slot + 1 : 1;
        previous = k;
        // Rows beyond the rank, such as those cut off by the cap in CountNormals, are dropped.
        if (slot < table[k]->GetRank()) {
            table[k]->SetNormal(slot, GetVector(row + width));
        }
    }
}

// The result has one entry per stored row, null where the triangle was refused, so the triangle
// numbers in the normal index rows still match.
std::vector<Simplex*> MeshBufferedXML::ReadSimplexes(Mesh& m, const std::vector<Vertex*>& table) const
{
    std::vector<Simplex*> made(GetSimplexCount(), nullptr);
    for (std::size_t j = 0; j < made.size(); ++j) {
        DWORD index[3];
        GetSimplexIndecies(j, index);
        // A triangle needs three different corners, each within the table and valid. This also
        // refuses rows with kNoIndex corners. The range test stands before table[i] so that a bad
        // index is never used.
        bool bSound = index[0] != index[1] && index[1] != index[2] && index[0] != index[2];
        for (const DWORD i : index) {
            bSound = bSound && i < table.size() && table[i]->IsValid();
        }
        if (bSound) {
            made[j] = m.AddTriangle(table[index[0]], table[index[1]], table[index[2]]);
        }
    }
    return made;
}

void MeshBufferedXML::ReadNormalIndices(const std::vector<Simplex*>& made) const
{
    const std::size_t width = IndexWidth(m_pBufNormalIndices.get(), kNormalIndexRowSize);
    for (std::size_t r = 0; width && r < m_pBufNormalIndices->GetCount(); ++r) {
        const BYTE* row = m_pBufNormalIndices->GetRow(r);
        const DWORD j = GetIndex(row, width);
        const int corner = row[width];
        const int index = row[width + 1];
        // The tests run from left to right, each guarding the next: the triangle must exist before
        // its corner is asked for, and the corner must be below 3 before GetVtx. A row that fails
        // leaves the triangle's index as it was.
        if (j < made.size() && made[j] && corner < 3 && index < made[j]->GetVtx(corner)->GetRank()) {
            made[j]->SetNormalIndex(corner, index);
        }
    }
}

} // namespace svgeom
