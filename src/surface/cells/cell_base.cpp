/*
 * Keeps the ring of side records that bounds a cell, where record i holds corner vertex i and the
 * edge that runs from it to corner i + 1. Vertices and edges are shared between cells by reference
 * counts, so the methods differ mainly in whether they add, release or merely pass on a reference.
 * An edge has a direction of its own, and the reverse flag of the record translates between it and
 * the cell's order. CloseLoop sets the last side and checks the finished outline.
 */
#include "svgeom/surface/cells/cell_base.h"

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/cell1d.h"

namespace svgeom {

namespace {

/// What a host reads when a cell's sides make no loop.
constexpr const char* kReasonOpenLoop =
    "A piece of the section's surface has no outline to mesh: its sides are too short or turn back on themselves";

} // namespace

CellBase::CellBase(int n) : m_nCorners(n), m_nSides(n), m_pSides(std::make_unique<CSide[]>(n)) {}

CellBase::~CellBase() = default;

int CellBase::Wrap(int i) const
{
    if (m_nCorners <= 0) {
        return 0;
    }
    // The remainder of a negative number is negative in C++, so it is shifted up: with three
    // corners, -1 gives 2 and 3 gives 0.
    const int r = i % m_nCorners;
    return r < 0 ? r + m_nCorners : r;
}

void CellBase::Construct(int)
{
    if (!m_pSides) {
        m_pSides = std::make_unique<CSide[]>(m_nCorners);
    }
    m_bModified = false;
    m_pMesh = nullptr;
    m_nReserved = 0;
}

void CellBase::Create(int n)
{
    // The records replaced let go of their links, so nothing they held leaks.
    m_nCorners = n;
    m_pSides = std::make_unique<CSide[]>(n);
}

// Fills only the gaps, so vertices and edges shared with other cells stay. New edges get no end
// vertices here; UpdateSideEnds can set them.
void CellBase::Create()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (!m_pSides[i].m_pVertex) {
            m_pSides[i].m_pVertex = new Vertex;
        }
        if (!m_pSides[i].m_pCell) {
            m_pSides[i].m_pCell = new Cell1D;
        }
    }
}

// Replaces the records, so corners and edges have to be set again afterwards.
void CellBase::SetCornerCount(int n)
{
    m_pSides = std::make_unique<CSide[]>(n);
    m_nCorners = n;
    m_nSides = n;
}

void CellBase::RemoveCorner(int i)
{
    if (i < 0 || i >= m_nCorners) {
        return;
    }
    // Record i gives up its own links before it takes over those of the next record, and the
    // last record, whose links have moved down, lets go of its copies.
    for (int k = i; k < m_nCorners - 1; ++k) {
        m_pSides[k].Clear();
        m_pSides[k].Copy(m_pSides[k + 1], false);
    }
    m_pSides[m_nCorners - 1].Clear();
    // The state is read before the count changes. A closed cell keeps as many sides as corners, so
    // 4 and 4 become 3 and 3; an open one with 4 corners and 3 sides ends with 3 and 2.
    const bool closed = IsClosed();
    --m_nCorners;
    m_nSides = closed ? m_nCorners : m_nSides - 1;
}

// Returns side i and builds its edge if there is none. Missing corner vertices are made first,
// because the edge needs them as its ends, and both corners are then computed. A side that already
// has an edge is returned untouched.
CSide& CellBase::GetSideCreate(int i)
{
    const int j = Wrap(i + 1);
    CSide& side = m_pSides[i];
    if (!side.m_pCell) {
        side.m_pCell = new Cell1D;
        for (const int corner : {i, j}) {
            if (!m_pSides[corner].m_pVertex) {
                m_pSides[corner].m_pVertex = new Vertex;
                m_pSides[corner].m_nNormInd = 0;
            }
        }
        side.m_pCell->SetEndVertex(0, m_pSides[i].m_pVertex);
        side.m_pCell->SetEndVertex(1, m_pSides[j].m_pVertex);
        CalcCornerVertex(i);
        CalcCornerVertex(j);
    }
    return side;
}

// Leaves the reference count of e alone, unlike Join and CloseLoop, so the caller passes on a
// reference it holds.
void CellBase::SetSide(int i, Cell1D* e, bool bReverse)
{
    m_pSides[i].m_pCell = e;
    m_pSides[i].m_bReverse = bReverse;
}

void CellBase::SetSideInfo(int i, CSide& s)
{
    m_pSides[i].Copy(s, false);
}

void CellBase::SetVertex(int i, Vertex* v, bool bRelease)
{
    CSide& side = m_pSides[i];
    if (bRelease && side.m_pVertex) {
        side.m_pVertex->Release();
    }
    side.m_pVertex = v;
    if (v) {
        v->AddRef();
    }
}

// Fills an empty corner only, so the first vertex set there wins. A reference is added just when
// the vertex is stored.
void CellBase::SetVertex(int i, Vertex* v)
{
    if (!m_pSides[i].m_pVertex) {
        SetVertex(i, v, false);
    }
}

void CellBase::SetVertexNoRef(int i, Vertex* v)
{
    if (!m_pSides[i].m_pVertex) {
        m_pSides[i].m_pVertex = v;
    }
}

// Writes records 0 to 2, so the cell needs at least three corners.
void CellBase::SetCornerNormalIndexes(int a, int b, int c)
{
    m_pSides[0].m_nNormInd = a;
    m_pSides[1].m_nNormInd = b;
    m_pSides[2].m_nNormInd = c;
}

void CellBase::SetSideNormalIndexes(int a, int b, int c)
{
    SetSideNormInd(0, a);
    SetSideNormInd(1, b);
    SetSideNormInd(2, c);
}

void CellBase::SetSideEnd(int i, int end, Vertex* v)
{
    // On a reversed side the cell's start is end 1 of the edge, so the end number is flipped.
    const int k = IsReverseSide(i) ? 1 - end : end;
    m_pSides[i].m_pCell->SetEndVertex(k, v);
}

void CellBase::SetSideEnds(int i, Vertex* a, Vertex* b)
{
    const bool reverse = IsReverseSide(i);
    m_pSides[i].m_pCell->SetEndVertex(0, reverse ? b : a);
    m_pSides[i].m_pCell->SetEndVertex(1, reverse ? a : b);
}

// Corner i is the start of side i and the end of side i - 1, so both edges must exist. For corner
// 0 of a quad these are sides 0 and 3.
void CellBase::UpdateEndsCorn(int i)
{
    SetSideEnd(i, 0, GetVertex(i));
    SetSideEnd(Wrap(i - 1), 1, GetVertex(i));
}

void CellBase::UpdateSideEnds()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (m_pSides[i].m_pCell) {
            SetSideEnds(i, GetVertex(i), GetVertex(Wrap(i + 1)));
        }
    }
}

// Takes an edge that another cell already uses. An occupied side or a null edge is left alone. The
// side is marked as reversed because two cells on either side of an edge run along it in opposite
// directions.
void CellBase::Join(int i, Cell1D* e)
{
    CSide& side = m_pSides[i];
    if (side.m_pCell || !e) {
        return;
    }
    side.m_pCell = e;
    e->AddRef();
    e->JoinSecondCell(this);
    side.m_bReverse = true;
}

void CellBase::Detach(int i)
{
    CSide& side = m_pSides[i];
    if (side.m_pCell) {
        // The edge has to forget this cell before the release, which may delete the edge.
        side.m_pCell->Detach(this);
        side.m_pCell->Release();
        side.m_pCell = nullptr;
    }
}

void CellBase::DetachSide(Cell1D* e)
{
    const int i = FindSide(e);
    if (i >= 0) {
        Detach(i);
    }
}

void CellBase::DetachCorner(int i)
{
    CSide& side = m_pSides[i];
    if (side.m_pVertex) {
        side.m_pVertex->Release();
        side.m_pVertex = nullptr;
    }
}

// Adds one reference for each link held; ReleaseAll drops them again and clears the links.
void CellBase::AddRefAll()
{
    AddRefAllSides();
    for (int i = 0; i < m_nCorners; ++i) {
        if (m_pSides[i].m_pVertex) {
            m_pSides[i].m_pVertex->AddRef();
        }
    }
}

void CellBase::AddRefAllSides()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (m_pSides[i].m_pCell) {
            m_pSides[i].m_pCell->AddRef();
        }
    }
}

void CellBase::ReleaseAll()
{
    // Every hold is dropped once; the links go too, so the records do not drop them again.
    ReleaseSides();
    for (int i = 0; i < m_nCorners; ++i) {
        DetachCorner(i);
    }
}

void CellBase::ReleaseSides()
{
    for (int i = 0; i < m_nCorners; ++i) {
        if (m_pSides[i].m_pCell) {
            m_pSides[i].m_pCell->Release();
            m_pSides[i].m_pCell = nullptr;
        }
    }
}

void CellBase::Copy(CellBase& src)
{
    for (int i = 0; i < m_nCorners; ++i) {
        m_pSides[i].Copy(src.m_pSides[i], false);
    }
}

void CellBase::CopyNoSides(CellBase& src)
{
    // Both records let go of the vertex when they go, so each holds a reference to it.
    for (int i = 0; i < m_nCorners; ++i) {
        Vertex* v = src.m_pSides[i].m_pVertex;
        // SetVertex releases the old vertex before it adds a reference to the new one. Skipping an
        // unchanged vertex avoids dropping what may be its last reference.
        if (v != m_pSides[i].m_pVertex) {
            SetVertex(i, v, /*bRelease=*/true);
        }
        m_pSides[i].m_nNormInd = src.m_pSides[i].m_nNormInd;
    }
}

void CellBase::CloseLoop(Cell1D* e, bool bReverse)
{
    CSide& last = m_pSides[m_nCorners - 1];
    // The reference is added before the old edge is released, so that passing the edge already in
    // place cannot bring its count to zero.
    if (e) {
        e->AddRef();
    }
    if (last.m_pCell) {
        last.m_pCell->Release();
    }
    last.m_pCell = e;
    last.m_bReverse = bReverse;
    last.m_bConvex = true;
    // The check runs on the cell with the new edge in place, so the edge remains linked when the
    // exception is thrown.
    if (!IsValid(eValidLevelReinit)) {
        GeometryException failure("Invalid Geometry", "CellBase", "CloseLoop");
        failure.SetReason(kReasonOpenLoop);
        throw failure;
    }
}

} // namespace svgeom
