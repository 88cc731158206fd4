/*
 * Stores what a cell knows about one of its sides: counted links to an edge and a vertex, normal
 * indices and direction flags. Copy takes a reference for each link it copies, and ReleaseLinks
 * gives them back on Clear and on destruction. Geometric questions are passed to the edge, with
 * m_bReverse telling it which way this side runs.
 */
#include "svgeom/surface/cells/cell_side.h"

#include "svgeom/core/geom_schema.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"

namespace svgeom {

namespace {

constexpr UINT kSideSchema = CRuntimeClass::kVersionableSchema | 19;

} // namespace

SVGEOM_IMPLEMENT_SERIAL(CSide, CObject, kSideSchema)

CSide::~CSide()
{
    ReleaseLinks();
}

void CSide::ReleaseLinks()
{
    if (m_pCell) {
        m_pCell->Release();
        m_pCell = nullptr;
    }
    if (m_pVertex) {
        m_pVertex->Release();
        m_pVertex = nullptr;
    }
}

void CSide::Clear(int)
{
    ReleaseLinks();
    m_nNormInd = kNoNormal;
    m_btSideNormInd = 0;
    m_bReverse = false;
    m_wTag = kNoTag;
    m_bConvex = true;
    m_bModified = false;
}

// With bNoCell the target keeps its own edge link. The tag and the modified flag are not copied in
// either case.
void CSide::Copy(const CSide& src, bool bNoCell)
{
    if (!bNoCell) {
        m_pCell = src.m_pCell;
        if (m_pCell) {
            m_pCell->AddRef();
        }
    }
    m_pVertex = src.m_pVertex;
    if (m_pVertex) {
        m_pVertex->AddRef();
    }
    m_nNormInd = src.m_nNormInd;
    m_btSideNormInd = src.m_btSideNormInd;
    m_bReverse = src.m_bReverse;
    m_bConvex = src.m_bConvex;
}

// Forgets both links without calling Release, so the reference counts stay as they were, unlike in
// ReleaseLinks.
void CSide::Detach()
{
    m_pCell = nullptr;
    m_pVertex = nullptr;
}

bool CSide::GetTangent(bool bAtStart, SMat& t) const
{
    // Without an edge the result is false and t is left untouched.
    return m_pCell && m_pCell->GetTangent(bAtStart, m_bReverse, t);
}

double CSide::GetAngleChange(const SMat& normal) const
{
    return m_pCell ? m_pCell->GetAngleChange(m_bReverse, normal) : 0.0;
}

Vertex* CSide::GetVertexAll(int i) const
{
    return m_pCell ? m_pCell->GetVertexAll(i, m_bReverse) : nullptr;
}

Vertex* CSide::GetEndVertex() const
{
    // This is end 1 in the edge's own order; m_bReverse is not applied here, as it is in
    // GetVertexAll.
    return m_pCell ? m_pCell->GetEnd(1) : nullptr;
}

void CSide::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::uint16_t>(m_bConvex ? 1 : 0);
        ar << static_cast<std::uint16_t>(m_bReverse ? 1 : 0);
        // The edge goes by an identity number only; it is rebuilt by whoever owns the edges.
        ar << static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(m_pCell));
        ar << m_nNormInd;
        ar << m_btSideNormInd;
        return;
    }
    geomUpdateCurSchema(ar);
    std::uint16_t convex = 0;
    std::uint16_t reverse = 0;
    std::uint32_t edgeId = 0;
    std::int32_t normInd = 0;
    std::uint8_t sideNormInd = 0;
    // All five values must be read, in the order they were stored, or the archive would be
    // misplaced for the next object. Only the convex flag is kept.
    ar >> convex >> reverse >> edgeId >> normInd >> sideNormInd;
    m_bConvex = convex != 0;
    // A number read from a file is no edge: the loaded record starts without one.
    m_pCell = nullptr;
    m_pVertex = nullptr;
    m_nNormInd = kNoNormal;
    m_btSideNormInd = 0;
    m_bReverse = false;
    m_wTag = kNoTag;
}

} // namespace svgeom
