/*
 * Computes the normal at each corner of a cell and stores it in the corner's vertex, in the slot
 * that the side record's m_nNormInd names. A corner normal starts as the cross product of the two
 * side tangents; CalcApexNormal then adds the normals of the cells around the same vertex, scales
 * the sum and marks the slot as averaged, so that a later visit skips it. SetCornerNormal drops a
 * write whose slot is negative, so the slots, found through an Apex, have to be known before
 * normals are calculated.
 */
#include "svgeom/foundation/math/smat.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/cells/apex.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_base.h"
#include "svgeom/surface/meshers/except_meshing.h"

namespace svgeom {

void CellBase::SetCornerNormal(int i, const Normal& n)
{
    if (Vertex* v = GetVertex(i); v && m_pSides[i].m_nNormInd >= 0) {
        v->SetNormal(m_pSides[i].m_nNormInd, n);
    }
}

void CellBase::SetCornerNormal(int i, const SMat& n)
{
    if (Vertex* v = GetVertex(i); v && m_pSides[i].m_nNormInd >= 0) {
        v->SetNormal(m_pSides[i].m_nNormInd, n);
    }
}

void CellBase::SetCornerNormalAveraged(int i, bool b)
{
    if (i >= 0 && i < m_nCorners && GetVertex(i)) {
        GetVertex(i)->SetNormalAveraged(m_pSides[i].m_nNormInd, b);
    }
}

bool CellBase::CalcCornerNormal(int i, SMat& n)
{
    SMat tOut;
    SMat tIn;
    const bool tangents = GetSideTangent(i, true, tOut) && GetSideTangent(Wrap(i - 1), false, tIn);
    // The end tangent points back along the previous side; negated it runs along the loop into
    // the corner, so a loop that turns counter-clockwise about n gives n.
    n.CrossProd(-tIn, tOut);
    const bool ok = tangents && n.Normalize(kTolerance);
    SetCornerNormal(i, n);
    return ok;
}

bool CellBase::CalcCornerNormal(int i, Normal& n)
{
    SMat v;
    const bool ok = CalcCornerNormal(i, v);
    n.Set(v);
    return ok;
}

void CellBase::CalcCornerNormals()
{
    for (int i = 0; i < m_nCorners; ++i) {
        CalcApexNormal(i);
    }
}

// Goes from cell to cell around the vertex of corner i and adds each neighbour's normal to sum.
// True means that the walk came back to this cell; false means that a border or the step limit
// ended it, with the normals met so far left in sum.
bool CellBase::AddWalkNormals(int i, bool bForward, Normal& sum)
{
    CellBase* cell = this;
    int c = i;
    for (int step = 0; step < kMaxWalkSteps; ++step) {
        CellBase* next = cell->GetCornerNeighbourCell(c, true, bForward);
        if (!next || c < 0) {
            return false;
        }
        if (next == this) {
            return true;
        }
        try {
            Normal n;
            next->CalcCornerNormal(c, n);
            sum += n;
        } catch (const GeometryException&) {
            // A neighbour that cannot form its normal adds nothing; the others still count.
        }
        cell = next;
    }
    return false;
}

void CellBase::CalcApexNormal(int i)
{
    if (IsCornerNormalAveraged(i)) {
        return;
    }
    Normal sum;
    CalcCornerNormal(i, sum);
    // A full circle has met the neighbours already, so the backward walk runs only after an open
    // one; otherwise they would count twice.
    if (!AddWalkNormals(i, true, sum)) {
        AddWalkNormals(i, false, sum);
    }
    // Opposite normals cancel: (0, 0, 1) + (0, 0, -1) has no direction left to store.
    if (!sum.Normalize()) {
        throw ExceptMeshing::Folded(i);
    }
    SetCornerNormal(i, sum);
    SetCornerNormalAveraged(i, true);
}

int CellBase::CalcCornerRank(int i)
{
    Apex apex;
    GetCorner(i, apex);
    return apex.CalcRank();
}

int CellBase::UpdateCornerRank(int i)
{
    const int rank = CalcCornerRank(i);
    GetVertex(i)->SetRank(rank, false);
    return rank;
}

int CellBase::FindNormalIndex(int i)
{
    Apex apex;
    GetCorner(i, apex);
    const int index = apex.FindNormalIndex();
    return index < 0 ? 0 : index;
}

void CellBase::FindNormalIndexes()
{
    for (int i = 0; i < m_nCorners; ++i) {
        m_pSides[i].m_nNormInd = FindNormalIndex(i);
    }
}

void CellBase::UpdateDiffAttributes()
{
    for (int i = 0; i < m_nCorners; ++i) {
        const Cell1D* e = GetSideCell(i);
        SetSideNormInd(i, e && e->IsSingular() && m_pSides[i].m_bReverse ? 1 : 0);
    }
    FindNormalIndexes();
}

} // namespace svgeom
