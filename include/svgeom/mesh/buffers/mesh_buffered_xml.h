#pragma once
/// `MeshBufferedXML`: a mesh as fixed-size rows of bytes for the full XML form. Beside the vertex
/// rows and the triangle rows of its base it keeps two buffers: "BHN", the normals of vertices
/// beyond their first, and "BN0I", the corners whose normal index is not 0.
///
/// Vertex row, 25 bytes: position (three floats), normal 0 (three floats, zero for a vertex
/// without normals), flag byte. "BHN" row: the vertex's index, then a normal (three floats); the
/// rows of one vertex follow each other with its normals 1, 2, … "BN0I" row: the triangle's index,
/// the corner, the corner's normal index. Indices are 16 bits wide while every index fits, else 32
/// bits; the stored row size tells which.

#include "svgeom/foundation/geo2d/mesh_buffered_base.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace svgeom {

class BufferBase;
class Mesh;
class PCExBase;
class Simplex;
class Vertex;

class MeshBufferedXML : public MeshBufferedBase
{
public:
    static constexpr const char* kElementName = "MB";
    static constexpr const char* kExtraNormalsName = "BHN";
    static constexpr const char* kNormalIndicesName = "BN0I";
    /// Vertex rows with normal 0, and rows of a position and a flag byte only.
    static constexpr BYTE kVertexRowSize = 25;
    static constexpr BYTE kPlainVertexRowSize = 13;
    /// "BHN" rows with a 16-bit and a 32-bit vertex index.
    static constexpr BYTE kExtraNormalRowSize = 14;
    static constexpr BYTE kExtraNormalWideRowSize = 16;
    /// "BN0I" rows with a 16-bit and a 32-bit triangle index.
    static constexpr BYTE kNormalIndexRowSize = 4;
    static constexpr BYTE kNormalIndexWideRowSize = 6;
    /// The most rows that 16-bit indices can name.
    static constexpr std::size_t kNarrowRowLimit = 0x10000;

    MeshBufferedXML() : MeshBufferedBase(kVertexRowSize) {}
    ~MeshBufferedXML() override;
    MeshBufferedXML(const MeshBufferedXML&) = delete;
    MeshBufferedXML& operator=(const MeshBufferedXML&) = delete;

    /// Fills the buffers from the mesh's listed vertices and its triangles; nothing for null.
    void FromMesh(Mesh* m);
    /// Replaces the mesh's geometry by the buffers' (its format kept, its texture mesh gone).
    /// False, the mesh untouched, when the vertex or triangle rows cannot be read; rows of the
    /// other buffers that name nothing, and triangles that repeat or lack a valid vertex, are left
    /// out.
    bool ToMesh(Mesh* m);
    /// Writes or reads the element "MB"; false when nothing could be read.
    bool PersistXML(PCExBase& pc);
    /// Writes or reads one named buffer; a buffer that cannot be read is dropped.
    void PersistBuffer(PCExBase& pc, const char* name);

    /// n zeroed vertex rows of `kVertexRowSize` bytes.
    void CreateVertexBuffer(unsigned long n);
    /// Creates the "BHN" buffer when absent, with n rows, 32-bit indices when `bWide`.
    void CreateExtraNormalBuffer(unsigned long n, bool bWide = false);
    /// Creates the "BN0I" buffer when absent, with n rows, 32-bit indices when `bWide`.
    void CreateNormalIndexBuffer(unsigned long n, bool bWide = false);
    /// The slot of "BHN" for that name, of "BN0I" for any other.
    std::unique_ptr<BufferBase>& BufferSlot(const char* name);
    /// The named buffer; created with 0 rows when absent and `bCreate`.
    BufferBase* GetBuffer(const char* name, bool bCreate);
    void DeleteBuffer(const char* name);

    std::unique_ptr<BufferBase> m_pBufNormals;
    std::unique_ptr<BufferBase> m_pBufNormalIndices;

private:
    void WriteVertices(const std::vector<Vertex*>& vertices);
    void WriteExtraNormals(const std::vector<Vertex*>& vertices);
    void WriteSimplexes(const Mesh& m, const std::unordered_map<const Vertex*, DWORD>& indexOf);
    void WriteNormalIndices(const Mesh& m);
    /// Each vertex's rank: 1 and one more for each extra-normal row that names it, at most
    /// `Vertex::kMaxRank`; 0 for rows without normals.
    std::vector<int> CountNormals() const;
    /// New vertices of m's format, listed in m, from the vertex rows.
    std::vector<Vertex*> ReadVertices(Mesh& m) const;
    void ReadExtraNormals(const std::vector<Vertex*>& table) const;
    /// The triangles made from the rows, by row; none for a row that repeats or lacks a valid vertex.
    std::vector<Simplex*> ReadSimplexes(Mesh& m, const std::vector<Vertex*>& table) const;
    void ReadNormalIndices(const std::vector<Simplex*>& made) const;
};

} // namespace svgeom
