#pragma once
/// `CEdgeVertexInfo`: the connector record of a section edge, a vertex with two integers. An edge
/// owns its connectors and gives back their vertices' references when it goes; connectors are not
/// stored in files.

#include "svgeom/foundation/platform/object.h"

#include <cstdint>

namespace svgeom {

class Vertex;

class CEdgeVertexInfo : public CObject
{
    SVGEOM_DECLARE_SERIAL(CEdgeVertexInfo)

public:
    /// Both integers 0, no vertex.
    CEdgeVertexInfo() = default;
    /// Stores `vertex` without adding a reference.
    explicit CEdgeVertexInfo(Vertex* vertex) : m_pVertex(vertex) {}
    CEdgeVertexInfo(const CEdgeVertexInfo& src) = default;
    /// Takes src's vertex with one more reference, and both integers.
    CEdgeVertexInfo& operator=(const CEdgeVertexInfo& src);
    /// Releases nothing: the owning edge does.
    ~CEdgeVertexInfo() override = default;

    /// As the assignment.
    void Copy(const CEdgeVertexInfo& src);
    /// Connectors are not stored.
    void Serialize(CArchive& ar) override;
    /// A connector never reports a change.
    bool IsModified() const { return false; }

    std::int32_t m_nFirst = 0;
    /// One reference, given back by the owning edge.
    Vertex* m_pVertex = nullptr;
    std::int32_t m_nSecond = 0;
};

} // namespace svgeom
