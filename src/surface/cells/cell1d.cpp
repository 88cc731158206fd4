/*
 * Manages the life of an edge: its array of interior points, its two end vertices, its links to at
 * most two adjoining cells and its mapping. Three flags steer this: m_bOwnsVtxArr says whether the
 * edge frees the array, m_bStandAlone whether it deletes the ends, and m_bSampled whether points
 * were made since the last modification. Edges are reference counted and start with a count of
 * one. Create is the usual way to get points, since it sizes the array and ranks the points to
 * match the singular flag.
 */
#include "svgeom/surface/cells/cell1d.h"

#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/mapping1d.h"

#include <utility>

namespace svgeom {

namespace {

/// Interior points carry two normals on a singular edge, one otherwise.
int RankFor(bool singular)
{
    return singular ? 2 : 1;
}

} // namespace

Cell1D::Cell1D()
{
    Construct();
}

// The argument type selects the meaning: an unsigned short sets the reference count, while a plain
// int, as in Cell1D(3), goes to the next constructor and makes three interior points.
Cell1D::Cell1D(unsigned short nRef)
{
    Construct();
    m_wRefCount = nRef;
}

Cell1D::Cell1D(int n)
{
    Construct();
    if (n >= 1) {
        AllocateArray(n);
    }
}

Cell1D::Cell1D(ELineCreate c)
{
    Construct();
    // The tests rely on the order of the enumeration: eLineCreateBothEnds and the values above it
    // create both ends. Only eLineCreateOwnedEnds makes the destructor delete them.
    if (c == eLineCreateStart || c >= eLineCreateBothEnds) {
        m_pEnd[0] = new Vertex;
    }
    if (c == eLineCreateEnd || c >= eLineCreateBothEnds) {
        m_pEnd[1] = new Vertex;
    }
    m_bStandAlone = c == eLineCreateOwnedEnds;
}

Cell1D::Cell1D(int n, ELineCreate c) : Cell1D(c)
{
    if (n > 0) {
        AllocateArray(n);
    }
}

Cell1D::Cell1D(Cell1D* src)
{
    Construct();
    if (!src) {
        return;
    }
    // The singular flag has to be set before Create, which reads it to give the points one or two
    // normals.
    m_bSingular = src->m_bSingular;
    Create(src->m_nSize);
    m_dLength = src->m_dLength;
    m_bModified = src->m_bModified;
    m_pCells[0] = src->m_pCells[0];
    m_pCells[1] = src->m_pCells[1];
    // The ends stay src's: this copy is not stand-alone, so it never deletes them.
    m_pEnd[0] = src->m_pEnd[0];
    m_pEnd[1] = src->m_pEnd[1];
    for (int i = 0; i < m_nSize; ++i) {
        m_pVtxArr[i].Copy(src->m_pVtxArr[i]);
    }
}

Cell1D::~Cell1D()
{
    DeleteOwnedArray();
    if (m_bStandAlone) {
        delete m_pEnd[0];
        // A closed edge has one vertex at both ends, which must be deleted only once.
        if (m_pEnd[1] != m_pEnd[0]) {
            delete m_pEnd[1];
        }
    }
    delete m_pMapping;
}

void Cell1D::Construct()
{
    // Reads m_bOwnsVtxArr before setting it, so the flag must already have a value when this is
    // called.
    DeleteOwnedArray();
    m_pVtxArr = nullptr;
    m_nSize = 0;
    m_dLength = -1.0;
    m_bSingular = false;
    m_pCells[0] = m_pCells[1] = nullptr;
    m_pEnd[0] = m_pEnd[1] = nullptr;
    m_bModified = true;
    m_wRefCount = 1;
    m_pMapping = nullptr;
    m_bStandAlone = false;
    m_bOwnsVtxArr = false;
    m_bSampled = false;
}

void Cell1D::DeleteOwnedArray()
{
    if (m_bOwnsVtxArr) {
        delete[] m_pVtxArr;
        m_bOwnsVtxArr = false;
    }
}

void Cell1D::AllocateArray(int n)
{
    DeleteOwnedArray();
    m_pVtxArr = new Vertex[n];
    m_bOwnsVtxArr = true;
    for (int i = 0; i < n; ++i) {
        m_pVtxArr[i].SetArrayMember();
    }
    m_nSize = n;
}

void Cell1D::Release()
{
    if (--m_wRefCount == 0) {
        delete this;
    }
}

// Hands the array to the caller, who has to free it. The edge can still read the points through
// its own pointer.
Vertex* Cell1D::DisconnectVertexes()
{
    m_bOwnsVtxArr = false;
    return m_pVtxArr;
}

void Cell1D::Clear()
{
    if (!IsJoined()) {
        DeleteOwnedArray();
    }
    m_pVtxArr = nullptr;
    m_nSize = 0;
    m_dLength = -1.0;
    m_bSingular = false;
    m_pCells[0] = m_pCells[1] = nullptr;
    m_pEnd[0] = m_pEnd[1] = nullptr;
}

// The end vertices and the mapping stay at every level. What else is forgotten depends on the
// level: the singular flag below eValidLevelMove, the cell links below eValidLevelEdit, and the
// sampled flag above eValidLevelEdit.
void Cell1D::Reset(EValidLevel level)
{
    DeleteOwnedArray();
    m_pVtxArr = nullptr;
    m_nSize = 0;
    m_dLength = -1.0;
    if (level < eValidLevelMove) {
        m_bSingular = false;
    }
    if (level > eValidLevelEdit) {
        m_bSampled = false;
    }
    if (level < eValidLevelEdit) {
        m_pCells[0] = m_pCells[1] = nullptr;
    }
}

void Cell1D::Copy(Cell1D* src)
{
    m_bSingular = src->m_bSingular;
    m_dLength = src->m_dLength;
    m_nSize = src->m_nSize;
    m_pVtxArr = src->m_pVtxArr;
    m_bModified = src->m_bModified;
    m_pCells[0] = src->m_pCells[0];
    m_pCells[1] = src->m_pCells[1];
    m_pEnd[0] = src->m_pEnd[0];
    m_pEnd[1] = src->m_pEnd[1];
}

bool Cell1D::JoinCell(CellBase* c)
{
    if (!m_pCells[0]) {
        m_pCells[0] = c;
        return true;
    }
    // A cell that already holds the first link is refused here, so it does not end up on both
    // sides of the edge.
    if (!m_pCells[1] && c != m_pCells[0]) {
        m_pCells[1] = c;
        return true;
    }
    return false;
}

void Cell1D::JoinCell(CellBase* c, bool bSecond)
{
    m_pCells[bSecond ? 1 : 0] = c;
}

void Cell1D::Detach(CellBase* c)
{
    // The cell must be linked: any cell that is not in the first link clears the second.
    m_pCells[m_pCells[0] == c ? 0 : 1] = nullptr;
}

void Cell1D::DetachCells()
{
    m_pCells[0] = m_pCells[1] = nullptr;
}

void Cell1D::DetachAll()
{
    m_pEnd[0] = m_pEnd[1] = nullptr;
    m_pVtxArr = nullptr;
    m_bOwnsVtxArr = false;
    DetachCells();
}

void Cell1D::DetachOpositeCell(CellBase* c)
{
    if (m_pCells[0] == c) {
        m_pCells[1] = nullptr;
        return;
    }
    // A cell on the second side keeps only itself: it moves to the first link and the second
    // is cleared, so no cell is named twice.
    m_pCells[0] = c;
    m_pCells[1] = nullptr;
}

void Cell1D::Replace2DCell(CellBase* old, CellBase* c)
{
    m_pCells[m_pCells[0] == old ? 0 : 1] = c;
}

int Cell1D::Get2DCellIndex(const CellBase* c) const
{
    // A null argument matches an empty link, so it returns the index of the first free one, or -1
    // if both are taken.
    if (m_pCells[0] == c) {
        return 0;
    }
    return m_pCells[1] == c ? 1 : -1;
}

CellBase* Cell1D::GetOppositeCell(const CellBase* c) const
{
    if (m_pCells[0] == c) {
        return m_pCells[1];
    }
    return m_pCells[1] == c ? m_pCells[0] : nullptr;
}

CellBase* Cell1D::GetAdjointCell(int i) const
{
    if (i >= 0) {
        return m_pCells[i];
    }
    return m_pCells[0] ? m_pCells[0] : m_pCells[1];
}

void Cell1D::SetMapping(CMapping1D* mapping)
{
    // The edge owns its mapping. The comparison keeps it from deleting the mapping that is being
    // set again.
    if (mapping != m_pMapping) {
        delete m_pMapping;
        m_pMapping = mapping;
    }
}

void Cell1D::SetModifiedFlag(bool b)
{
    m_bModified = b;
    m_bSampled = false;
}

// A negative length means that the edge was never measured, and marks it as modified. An
// unmodified edge is fine as it is; a modified one is fine only after Create has made new points.
bool Cell1D::IsSamplingOK()
{
    if (m_dLength < 0.0) {
        m_bModified = true;
        return false;
    }
    return m_bModified ? m_bSampled : true;
}

void Cell1D::SetSingular(bool b)
{
    for (int i = 0; i < m_nSize; ++i) {
        m_pVtxArr[i].SetRank(RankFor(b), false);
    }
    m_bSingular = b;
}

bool Cell1D::UpdateSingularity()
{
    // The points are ranked together, so the first one shows whether the array still has the
    // single normal of a smooth edge.
    if (m_nSize > 0 && m_bSingular && m_pVtxArr[0].GetRank() < 2) {
        SetSingular(true);
    }
    return m_bSingular;
}

void Cell1D::SetSize(int n)
{
    // A big enough array is reused. From 8 points down to 5 the array stays and m_nSize becomes 5;
    // going up to 7 then allocates again, because m_nSize is the only record of the room there is.
    if (n > 0 && !(m_pVtxArr && m_nSize >= n)) {
        AllocateArray(n);
        return;
    }
    m_nSize = n;
}

void Cell1D::Create(int n)
{
    SetSize(n);
    for (int i = 0; i < n; ++i) {
        m_pVtxArr[i].SetRank(RankFor(m_bSingular), false);
    }
    m_bSampled = true;
}

// Swaps contents, not pointers, so the addresses of the vertices stay but their data moves. Of
// five points, 0 and 4 change places, then 1 and 3, and the middle one stays. The ends are not
// touched.
void Cell1D::ReverseVtxArr()
{
    for (int i = 0; i < m_nSize / 2; ++i) {
        Vertex held;
        held.Copy(m_pVtxArr[i]);
        m_pVtxArr[i].Copy(m_pVtxArr[m_nSize - 1 - i]);
        m_pVtxArr[m_nSize - 1 - i].Copy(held);
    }
}

} // namespace svgeom
