#pragma once
/// An indexed mesh in two row buffers: vertex rows of a size the user chooses, and simplex rows
/// of three vertex indices. Indices are 16 or 32 bits wide; the buffer widens itself to 32 bits
/// when an index does not fit. Beside the buffers it may keep a map from the vertices of a 3D
/// mesh to the vertex rows here (their texel indices).

#include "svgeom/foundation/base/buffer_base.h"
#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace svgeom {

class PCExBase;

class MeshBufferedBase
{
public:
    /// Vertex of a 3D mesh to the index of its vertex row here; looked up, never iterated.
    using VtxToTexelMap = std::unordered_map<const void*, DWORD>;
    /// No vertex: an index outside the buffers, or a vertex row dropped by a renumbering.
    static constexpr DWORD kNoIndex = 0xFFFFFFFFu;
    static constexpr int kCornerCount = 3;

    /// Empty buffers; the vertex rows are vertexRowSize bytes wide.
    explicit MeshBufferedBase(BYTE vertexRowSize = 0);
    virtual ~MeshBufferedBase() = default;
    /// Copies are deep, the map included.
    MeshBufferedBase(const MeshBufferedBase& other);
    MeshBufferedBase& operator=(const MeshBufferedBase& other);

    BufferBase& GetVertexBuffer() { return m_vertices; }
    const BufferBase& GetVertexBuffer() const { return m_vertices; }
    const BufferBase& GetSimplexBuffer() const { return m_simplexes; }
    std::size_t GetVertexCount() const { return m_vertices.GetCount(); }
    std::size_t GetSimplexCount() const { return m_simplexes.GetCount(); }
    /// The width of one index in bytes, 2 or 4.
    BYTE GetIndexSize() const { return static_cast<BYTE>(m_simplexes.GetRowSize() / kCornerCount); }

    /// `rows` zeroed vertex rows of rowSize bytes in place of the old ones.
    void CreateVertexBuffer(BYTE rowSize, std::size_t rows);
    /// `rows` simplex rows of 32-bit indices, all 0, in place of the old ones.
    void CreateSimplexBuffer(std::size_t rows);
    /// The same with the narrowest indices that can name every present vertex row.
    void CreateSimplexBufferAuto(std::size_t rows);

    /// Row `row` becomes (a, b, c); false, nothing written, for a row outside the buffer.
    bool SetSimplex(std::size_t row, DWORD a, DWORD b, DWORD c);
    /// The three indices of a row; false, out untouched, for a row outside the buffer.
    bool GetSimplexIndecies(std::size_t row, DWORD out[kCornerCount]) const;
    /// The vertex index at a corner of a row; `kNoIndex` outside the buffer.
    DWORD GetVertexIndex(std::size_t row, int corner) const;
    /// The vertex row at a corner of a simplex row; null when either does not exist.
    BYTE* GetVertexData(std::size_t row, int corner);
    const BYTE* GetVertexData(std::size_t row, int corner) const;
    /// Removes a simplex row, moving the later ones up; false for a row outside the buffer.
    bool RemoveSimplex(std::size_t row);
    /// Drops the vertex rows no simplex uses and renumbers the simplexes and the map. Answers
    /// the old-to-new table, `kNoIndex` for a dropped row.
    std::vector<DWORD> RemoveUnusedVerticies();

    /// The vertex-to-texel map; created empty when missing and bCreate, else null when missing.
    VtxToTexelMap* GetMapVtxToTexelInd(bool bCreate);
    const VtxToTexelMap* GetMapVtxToTexelInd() const { return m_pMapVtxToTexel.get(); }

    /// Empties both buffers and drops the map.
    void Clear();
    void Copy(const MeshBufferedBase& source) { *this = source; }
    void CopyTo(MeshBufferedBase& target) const { target = *this; }
    /// Appends other's vertex rows and simplexes, its indices moved past this mesh's vertices,
    /// and its map entries for vertices this map does not hold. False, nothing changed, when the
    /// vertex rows differ in size and neither mesh is empty.
    bool Merge(const MeshBufferedBase& other);

    /// The buffers as the child elements "VB" and "SB" of the current element. A read keeps the
    /// mesh as it was and answers false when an element is missing or malformed, or a simplex
    /// names a vertex row that is not there.
    bool PersistXML(PCExBase& pc);

private:
    void WriteIndex(BYTE* row, int corner, DWORD index) const;
    DWORD ReadIndex(const BYTE* row, int corner) const;
    /// Re-encodes the simplexes with 32-bit indices.
    void WidenIndices();
    bool HasValidIndices() const;

    BufferBase m_vertices;
    BufferBase m_simplexes;
    std::unique_ptr<VtxToTexelMap> m_pMapVtxToTexel;
};

} // namespace svgeom
