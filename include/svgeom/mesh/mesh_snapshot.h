#pragma once
/// `MeshState`: saves one attribute of every element of a mesh into a flat buffer, optionally
/// clearing it, so that an algorithm can borrow the attribute as scratch space; `Pop` writes the
/// buffers back. Each buffer holds one entry per element, in the order of the mesh's vertex list,
/// edge list or triangle list.

#include "svgeom/foundation/platform/plist.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <vector>

namespace svgeom {

class Mesh;

class MeshState
{
public:
    /// The element kinds.
    static constexpr BYTE kKindVertices = 0;
    static constexpr BYTE kKindSegments = 1;
    static constexpr BYTE kKindSimplexes = 2;

    /// The attributes; which apply depends on the kind.
    enum EAttribute : BYTE
    {
        eAttrData = 0,         ///< vertices: the data word; triangles: the extension's data word
        eAttrPosition = 2,     ///< edges and triangles: the list position their extension stores
        eAttrTwin = 3,         ///< edges: the link to the paired topological edge
        eAttrFlags = 4,        ///< vertices, edges, triangle extensions: the flag byte
        eAttrSimplexFlags = 5, ///< triangles: the triangle's own flag byte
        eAttrGeometry = 6,     ///< vertices: the position and every normal (never cleared)
        eAttrExtension = 7,    ///< vertices: the extension word (see `Push`)
        eAttrColor = 8,        ///< vertices of a coloured format: the colour
    };

    MeshState() { Construct(); }
    explicit MeshState(Mesh* m) : MeshState(m, false) {}
    MeshState(Mesh* m, bool bPopOnDestroy);
    MeshState(const MeshState&) = delete;
    MeshState& operator=(const MeshState&) = delete;
    /// `Pop` when made to restore on destruction.
    ~MeshState();

    /// No mesh, nothing saved, no restore on destruction.
    void Construct();
    /// Saves attribute a of every element of the kind, clearing it after the copy with `bClear`.
    /// An attribute that does not apply to the kind saves nothing. A vertex carries no borrowable
    /// extension word (its layer is an owned object, and index tables are kept beside the mesh),
    /// so `eAttrExtension` saves nothing.
    void Push(BYTE kind, EAttribute a, bool bClear);
    /// `Push(kind, n, bClear)` for each of the attributes 0, 2, 3, 4, 5, 6 and 8 whose bit n is set.
    void Push(BYTE kind, DWORD mask, bool bClear);
    /// Takes m, then saves the data words of its listed vertices; nothing for a null m.
    void Push(Mesh* m, bool bClear);
    /// Vertices: `Push(m, false)`; triangles: takes m and saves the extensions' data words.
    void Push(BYTE kind, Mesh* m);
    /// Writes every saved attribute back and releases its buffer. When the list an attribute
    /// belongs to has become empty, the attributes after it stay unwritten.
    void Pop();

    Mesh* GetMesh() const { return m_pMesh; }

private:
    void PushVertices(EAttribute a, bool bClear);
    void PushVertexGeometry();
    void PushSegments(EAttribute a, bool bClear);
    void PushSimplexes(EAttribute a, bool bClear);
    /// Each restores one buffer and releases it; false when its list is empty.
    bool PopVertexData();
    bool PopSimplexExData();
    bool PopSimplexExFlags();
    bool PopSimplexFlags();
    bool PopSegmentPositions();
    bool PopSegmentTwins();
    bool PopVertexGeometry();
    bool PopVertexFlags();
    bool PopSegmentFlags();
    bool PopSimplexPositions();
    bool PopVertexColors();

    std::vector<DWORD_PTR> m_pVtxData;
    std::vector<std::uint32_t> m_pVtxColor;
    std::vector<DWORD_PTR> m_pSimplexExData;
    std::vector<BYTE> m_pSimplexExFlags;
    std::vector<BYTE> m_pSimplexFlags;
    Mesh* m_pMesh = nullptr;
    std::vector<POSITION> m_pSegmPos;
    std::vector<DWORD_PTR> m_pSegmTwin;
    std::vector<POSITION> m_pSimplexPos;
    std::vector<double> m_pVtxState;
    /// The doubles of each vertex's block in `m_pVtxState`.
    std::vector<unsigned long> m_vtxStateSizes;
    std::vector<BYTE> m_pVtxFlags;
    std::vector<BYTE> m_pSegmFlags;
    bool m_bPopOnDestroy = false;
    /// The buffers that hold a saved attribute, one bit each (a buffer of an empty list is saved
    /// too, and stops `Pop` there).
    std::uint32_t m_saved = 0;
};

} // namespace svgeom
