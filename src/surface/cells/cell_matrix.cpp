// The cell matrix: building it from a profile, linking its cells, access, operations passed on to
// every strip, validity and queries.

#include "svgeom/surface/cells/cell_matrix.h"

#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/ln_line.h"

namespace svgeom {

namespace {

/// Sides across which the cells of a matrix meet: the cross-sections at the start and the end of
/// the interval, and the lines swept by Q and by P.
constexpr ESide kSideStart = eSideStart;
constexpr ESide kSideQ = eSideSecond;
constexpr ESide kSideEnd = eSideEnd;
constexpr ESide kSideP = eSideFirst;
/// The corners of a cell that `ListSurfaceVertices` takes: (u, v) = (0, 0), (0, 1), (1, 1), (1, 0).
constexpr int kCornerStartP = 0;
// UpdateDiff and the links between cells use sides, while the vertex listing uses these corners;
// the order runs along the start section, then along Q to the end, and back to P.
constexpr int kCornerStartQ = 1;
constexpr int kCornerEndQ = 2;
constexpr int kCornerEndP = 3;

} // namespace

CellMatrix::CellMatrix() : CTypedPtrMap(kHashSize) {}

CellMatrix::~CellMatrix()
{
    ClearAll();
}

// GetCellCount reads the bundle, so it has to be attached before Create, or the strips get no
// slots.
void CellMatrix::AttachBundle(CBundle* bundle)
{
    m_pAxiBase = bundle;
}

int CellMatrix::GetCellCount() const
{
    // Cells lie between neighbouring knots: five valid knots make four cells, and none or one
    // makes none.
    return m_pAxiBase ? std::max(m_pAxiBase->GetValidCount() - 1, 0) : 0;
}

// Builds one strip for each profile line and files it twice: in the map under its line, which owns
// the lookup, and in m_arrNatural, which keeps the profile order that the map loses. The slots are
// sized here and filled later by SetCell. Start from an emptied matrix, because SetAt does not
// delete a strip that it replaces.
void CellMatrix::Create(PrLineStrip& strip)
{
    const int n = strip.GetCount();
    m_arrNatural.SetSize(n);
    m_bClosed = strip.IsClosed();
    int i = 0;
    for (POSITION pos = strip.GetHeadPosition(); pos && i < n; ++i) {
        CPrLine* edge = strip.GetNext(pos);
        auto* cells = new CCellStrip;
        cells->SetSize(GetCellCount());
        cells->SetLine(edge);
        SetAt(edge, cells);
        m_arrNatural.SetAt(i, edge);
    }
    if (n >= 1) {
        m_range.SetRank(n);
    }
}

// Fills a slot that Create has already sized, so k has to be inside the strip. The cell is also
// given the matrix's shared list of edges. A line without a strip is ignored.
void CellMatrix::SetCell(int k, CPrLine* e, CellQuad* c)
{
    if (!e || !c) {
        return;
    }
    if (CCellStrip* cells = GetStrip(e)) {
        cells->SetAt(k, c);
        c->AttachGeom1D(&m_listGeom1D);
    }
}

// Appends behind the sized slots instead of filling one, and does not attach m_listGeom1D.
void CellMatrix::AddCell(CPrLine* e, CellQuad* c)
{
    if (!e || !c) {
        return;
    }
    if (CCellStrip* cells = GetStrip(e)) {
        cells->Add(c);
    }
}

// Links each cell with its neighbours across the profile and along the interval, setting both
// directions at once. The slots must be filled first, since the cells are used without a null
// test.
void CellMatrix::LinkNeighbourCells()
{
    const int n = GetStripCount();
    if (n == 0) {
        return;
    }
    // Starting from the last strip closes the ring: with three strips the pairs are 2-0, 0-1 and
    // 1-2. A single closed strip is not linked to itself.
    CCellStrip* prev = m_bClosed && n > 1 ? GetNatural(n - 1) : nullptr;
    for (int i = 0; i < n; ++i) {
        CCellStrip* cells = GetNatural(i);
        for (int k = 0; k < cells->GetSize(); ++k) {
            CellQuad* c = cells->GetAt(k);
            // Strips may differ in length, so cells beyond the end of the previous strip get no
            // neighbour on that side.
            if (prev && k < prev->GetSize()) {
                prev->GetAt(k)->SetNeighbourCell(kSideQ, c);
                c->SetNeighbourCell(kSideP, prev->GetAt(k));
            }
            if (k > 0) {
                cells->GetAt(k - 1)->SetNeighbourCell(kSideEnd, c);
                c->SetNeighbourCell(kSideStart, cells->GetAt(k - 1));
            }
        }
        prev = cells;
    }
}

void CellMatrix::CreateTopologicalAttrib()
{
    const int n = GetStripCount();
    for (int i = 0; i < n; ++i) {
        GetNatural(i)->CreateTopologicalAttrib(i == n - 1);
    }
    // The last strip has no successor to finish its far side, so it is completed against strip 0
    // once all strips have their attributes.
    if (n > 0) {
        GetNatural(n - 1)->CloseCrossLineAttrib(GetNatural(0), m_bClosed);
    }
}

void CellMatrix::DeleteAttributes()
{
    const int n = GetStripCount();
    for (int i = 0; i < n; ++i) {
        GetNatural(i)->DeleteAttribEnd(true);
    }
    // Each strip removes only its first end, because its second end is the first end of the next.
    // Just the last strip of an open matrix has a second end that nobody else removes.
    if (n > 0 && !m_bClosed) {
        GetNatural(n - 1)->DeleteAttribEnd(false);
    }
}

void CellMatrix::ClearSideMappings()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->ClearSideMappings();
    }
}

// Empties the strips but keeps them and their lines in place; ClearAll is the one that deletes
// them.
void CellMatrix::Clear()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->Clear();
    }
    m_bClosed = false;
    m_range.Reset();
}

void CellMatrix::ClearAll()
{
    // This has to come first: it finds the strips through the natural order and needs m_bClosed,
    // and both must still describe living strips.
    DeleteAttributes();
    m_listGeom1D.RemoveAll();
    for (POSITION pos = GetStartPosition(); pos;) {
        CPrLine* edge = nullptr;
        CCellStrip* cells = nullptr;
        // GetNextAssoc moves pos on before the strip is deleted. The map holds stale pointers
        // until RemoveAll, so nothing may look up a strip in between.
        GetNextAssoc(pos, edge, cells);
        cells->DeleteCells();
        delete cells;
    }
    RemoveAll();
    m_arrNatural.RemoveAll();
    m_range.SetRank(0);
}

SVPair<int> CellMatrix::GetSize() const
{
    return m_pAxiBase ? SVPair<int>(GetStripCount(), GetCellCount()) : SVPair<int>();
}

int CellMatrix::GetPatchCount() const
{
    return GetStripCount() * GetCellCount();
}

CCellStrip* CellMatrix::GetNatural(int i) const
{
    return GetStrip(m_arrNatural.GetAt(i));
}

CellQuad* CellMatrix::GetCell(int i, int k) const
{
    return GetNatural(i)->GetAt(k);
}

CellQuad* CellMatrix::GetCell(CPrLine* e, int k) const
{
    CCellStrip* cells = GetStrip(e);
    // Unlike GetStrip, which answers null for an unknown line, this overload throws.
    if (!cells) {
        throw CInvalidArgException();
    }
    return cells->GetAt(k);
}

CCellStrip* CellMatrix::GetStrip(const CPrLine* e) const
{
    CCellStrip* cells = nullptr;
    // The cast only matches the map's key type; the lookup compares pointers and leaves the line
    // alone.
    return e && Lookup(const_cast<CPrLine*>(e), cells) ? cells : nullptr;
}

int CellMatrix::GetNaturalInd(const CPrLine* e) const
{
    for (int i = 0; i < GetStripCount(); ++i) {
        if (m_arrNatural.GetAt(i) == e) {
            return i;
        }
    }
    return -1;
}

// Finds the strip whose line starts at p, and reports the index of the point rather than of the
// strip. On an open profile of three lines the points are 0 to 3: point 3 is the Q of the last
// line, so it gives index 3 with strip 2.
CCellStrip* CellMatrix::FindStrip(CPrPoint* p, int* index) const
{
    const int n = GetStripCount();
    for (int i = 0; i < n; ++i) {
        if (m_arrNatural.GetAt(i)->GetP() == p) {
            if (index) {
                *index = i;
            }
            return GetNatural(i);
        }
    }
    if (n > 0 && m_arrNatural.GetAt(n - 1)->GetQ() == p) {
        if (index) {
            *index = n;
        }
        return GetNatural(n - 1);
    }
    return nullptr;
}

// Looks only at position k of each strip and returns the strip's index; a k outside the strips
// gives -1.
int CellMatrix::FindCell(const Cell* c, int k) const
{
    for (int i = 0; i < GetStripCount(); ++i) {
        const CCellStrip* cells = GetNatural(i);
        if (k >= 0 && k < cells->GetSize() && cells->GetAt(k) == c) {
            return i;
        }
    }
    return -1;
}

CellQuad* CellMatrix::GetEdgeCell(int i, bool bFirst) const
{
    const CCellStrip* cells = GetNatural(i);
    if (cells->IsEmpty()) {
        return nullptr;
    }
    return cells->GetAt(bFirst ? 0 : cells->GetUpperBound());
}

// Visits strips in map order, not profile order. An empty strip gives null although pos has moved
// on, so the caller's loop has to end on pos and not on the result.
CellQuad* CellMatrix::GetNextEdgeCell(POSITION& pos, bool bFirst) const
{
    CPrLine* edge = nullptr;
    CCellStrip* cells = nullptr;
    GetNextAssoc(pos, edge, cells);
    if (cells->IsEmpty()) {
        return nullptr;
    }
    return cells->GetAt(bFirst ? 0 : cells->GetUpperBound());
}

Mesh& CellMatrix::GetMesh(int i, int k) const
{
    return GetCell(i, k)->GetMeshRef();
}

// Lists each surface vertex once by letting a cell give only its start corner on P; the neighbours
// supply the rest. Two open strips of three cells give 4 + 8 = 12 vertices, a grid of 3 by 4, and
// the same strips closed give 8.
void CellMatrix::ListSurfaceVertices(VertexListBase& list) const
{
    const int n = GetStripCount();
    auto take = [&list](Vertex* v) {
        // A reference is taken only when the list accepts the vertex, so a repeated one does not
        // gain a hold that nobody releases.
        if (v && list.AddVertex(v)) {
            v->AddRef();
        }
    };
    for (int i = 0; i < n; ++i) {
        const CCellStrip* cells = GetNatural(i);
        const bool openEnd = !m_bClosed && i == n - 1;
        for (int k = 0; k < cells->GetSize(); ++k) {
            const CellQuad* c = cells->GetAt(k);
            take(c->GetVertex(kCornerStartP));
            if (openEnd) {
                take(c->GetVertex(kCornerStartQ));
            }
        }
        // The last cell has no successor along the interval, so it also gives its end corners.
        if (!cells->IsEmpty()) {
            const CellQuad* last = cells->GetAt(cells->GetUpperBound());
            take(last->GetVertex(kCornerEndP));
            if (openEnd) {
                take(last->GetVertex(kCornerEndQ));
            }
        }
    }
}

void CellMatrix::ReplicateMeshTo(Mesh* m)
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->ReplicateMeshTo(m);
    }
}

void CellMatrix::SetSectionSize(double size)
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->SetSectionSize(size);
    }
}

void CellMatrix::UpdateMappings()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->UpdateMappings();
    }
}

void CellMatrix::UpdateDiffAttributes()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->UpdateDiffAttributes();
    }
}

void CellMatrix::UpdateSingularity()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->UpdateSingularity();
    }
}

void CellMatrix::UpdateStackIds()
{
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->UpdateStackIds();
    }
}

// End 0 marks the start side of each strip's first cell; another value marks the end side of its
// last cell.
void CellMatrix::SetEdgeModified(bool b, int end)
{
    for (int i = 0; i < GetStripCount(); ++i) {
        if (CellQuad* c = GetEdgeCell(i, end == 0)) {
            c->SetSideModified(end == 0 ? kSideStart : kSideEnd, b);
        }
    }
}

void CellMatrix::SetForceUpdate(int knot)
{
    if (!m_pAxiBase || knot < 0 || knot >= m_pAxiBase->GetValidCount()) {
        return;
    }
    for (int i = 0; i < GetStripCount(); ++i) {
        CCellStrip* cells = GetNatural(i);
        // A knot touches the cell before it and the one after it. With five knots and four cells,
        // knot 2 reaches cells 1 and 2, knot 0 only cell 0, and knot 4 only cell 3.
        for (const int k : {knot - 1, knot}) {
            if (k >= 0 && k < cells->GetSize() && cells->GetAt(k)->GetPatch()) {
                cells->GetAt(k)->GetPatch()->SetForceUpdate(true);
            }
        }
    }
}

void CellMatrix::UpdateLnLineAttrib(CPrElem* e)
{
    // An element that is not a line becomes null here, GetStrip answers null for it, and nothing
    // happens.
    auto* edge = dynamic_cast<CPrLine*>(e);
    if (CCellStrip* cells = GetStrip(edge)) {
        cells->UpdateLnLineAttrib(edge);
    }
}

void CellMatrix::UpdateLnPointAttrib(CPrPoint* p)
{
    int index = -1;
    CCellStrip* cells = FindStrip(p, &index);
    // The comparison tells the strip which end of its line p is. It is false only for the last
    // point of the profile, which FindStrip matches by Q. The matrix becomes modified only if the
    // strip reports a change.
    if (cells && cells->UpdateLnPointAttrib(p, cells->GetLine()->GetP() == p)) {
        m_bModified = true;
    }
}

bool CellMatrix::IsValid() const
{
    // The map keeps one entry per line, so a line listed twice in the natural order makes the
    // counts differ.
    return m_arrNatural.GetSize() == GetCount();
}

bool CellMatrix::IsValid2() const
{
    if (!IsValid()) {
        return false;
    }
    for (int i = 0; i < GetStripCount(); ++i) {
        if (!GetNatural(i)->IsValid(eValidLevelEdit)) {
            return false;
        }
    }
    return true;
}

// With bAll the whole matrix is checked; otherwise only the strips listed in m_range are, and an
// empty range passes.
bool CellMatrix::IsValidGeometry(bool bAll) const
{
    if (bAll) {
        for (int i = 0; i < GetStripCount(); ++i) {
            if (!GetNatural(i)->IsValidGeometry(true)) {
                return false;
            }
        }
        return true;
    }
    for (int step = 0; step < m_range.GetCount(); ++step) {
        if (!GetNatural(m_range.GetAt(step))->IsValidGeometry(false)) {
            return false;
        }
    }
    return true;
}

void CellMatrix::ResetState()
{
    SetModifyState(false);
    SetRangeOK(false);
}

void CellMatrix::GetContext(ObjectContext& ctx)
{
    switch (ctx.m_eParam) {
    case ObjectContext::eParamCountStrips:
        // Adds 1 for a matrix that has strips, not the number of its strips.
        ctx.m_nResult += GetStripCount() > 0 ? 1 : 0;
        return;
    case ObjectContext::eParamCountPatches:
        ctx.m_nResult += GetPatchCount();
        return;
    default:
        break;
    }
    // Questions of the "any" kind are settled by the first strip that leaves a nonzero result, so
    // the others are not asked. Only the textured one also sets m_bAnswered.
    const bool stopsAtAnswer =
        ctx.m_eParam == ObjectContext::eParamAnyMeshedCell || ctx.m_eParam == ObjectContext::eParamAnyTexturedStrip;
    for (int i = 0; i < GetStripCount(); ++i) {
        GetNatural(i)->GetContext(ctx);
        if (stopsAtAnswer && ctx.m_nResult != 0) {
            ctx.m_bAnswered = ctx.m_bAnswered || ctx.m_eParam == ObjectContext::eParamAnyTexturedStrip;
            return;
        }
    }
}

bool CellMatrix::Execute(QC& qc)
{
    // False tells the caller that the command was not meant for a matrix. A clear command gives
    // true even if there are no cells, and what the single cells return is ignored.
    if (qc.m_eKind != eQcClearMeshes) {
        return false;
    }
    for (int i = 0; i < GetStripCount(); ++i) {
        CCellStrip* cells = GetNatural(i);
        for (int k = 0; k < cells->GetSize(); ++k) {
            cells->GetAt(k)->Execute(qc);
        }
    }
    return true;
}

} // namespace svgeom
