// The boundary of a lofted section: which ends are closed loops, its edges built from the cells,
// the caps' cover and visibility, blending, and the cross-sections at an axial position.

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/shapes/polygon3d.h"
#include "svgeom/model/model_state.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sectiontypes/edged/cell_boundary_walker.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/edged/edge_cell.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/cells/cell1d.h"
#include "svgeom/surface/cells/cell_free.h"
#include "svgeom/surface/cells/cell_quad.h"
#include "svgeom/surface/lines/ln_line.h"

#include <numbers>

namespace svgeom {

namespace {

// Being negative, this value fails every minimum test on a side count, so callers need no separate
// check for it.
constexpr int kNoLoop = -1;
constexpr int kClosedEdgeCount = 2;
constexpr int kOpenEdgeCount = 1;
constexpr int kMinAxialInstances = 2;
constexpr int kMirrorInstances = 2;
/// The frame axis along which the bundle runs.
constexpr int kAxisZ = 2;
/// Only an end loop of more sides than this is free.
constexpr int kMinFreeSides = 2;
/// The cells on the two sides of a side line.
constexpr int kCell1DSides = 2;

/// The length of the patch's middle layer over its whole parameter range.
double PatchLength(CLnLine& patch)
{
    constexpr double kMiddleLayer = 0.5;
    return patch.GetLayerLength(kMiddleLayer, 0.0, 1.0);
}

} // namespace

// Counts the end loops of a closed profile. An open profile reports none, although CreateEdge
// still builds one contour for it.
int C3DSection::GetEdgeCount()
{
    return m_strip.IsClosed() ? kClosedEdgeCount : 0;
}

double C3DSection::GetEdgePosition(int end)
{
    return end != kStartEnd ? m_bundle.GetMax() : m_bundle.GetMin();
}

// Gives the number of sides in the loop at an end, or kNoLoop when the profile does not close. An
// open strip can still close through the main symmetry, and its copies then count as sides too.
int C3DSection::GetEdgeSideCount(int end) const
{
    if (end >= kCapCount || m_strip.IsEmpty()) {
        return kNoLoop;
    }
    const int c = m_strip.GetCount();
    if (m_strip.IsClosed()) {
        return c;
    }
    Symmetry* symmetry = nullptr;
    // The main symmetry is looked up, not changed.
    switch (const_cast<C3DSection*>(this)->GetMainSymm(&symmetry)) {
    case eSymmAxial: {
        const int n = symmetry->GetRepeat() + 1;
        // The strip must repeat at exactly the angle of the symmetry for its copies to meet. With
        // 3 elements and a repeat of 3 there are 4 instances, the strip has to be periodic at a
        // quarter turn, and the loop has 3 * 4 = 12 sides.
        if (n < kMinAxialInstances || !m_strip.IsAxiPeriodic(2.0 * std::numbers::pi / n)) {
            return kNoLoop;
        }
        return c * n;
    }
    case eSymmMirror:
        if (!symmetry) {
            return c;
        }
        // A strip that is symmetric to the mirror plane closes with its reflection, so 5 elements
        // make a loop of 10 sides.
        return m_strip.IsMirrorSymmetric(static_cast<MirrorSymmetry*>(symmetry)->GetPlane()) ? kMirrorInstances * c
                                                                                             : kNoLoop;
    default:
        return kNoLoop;
    }
}

bool C3DSection::IsFreeEdge(int end) const
{
    return GetEdgeSideCount(end) > kMinFreeSides;
}

bool C3DSection::CoverEdge(int end, bool cover)
{
    // The base class goes first, because JoinFreeCell acts only when the stored cover flag already
    // equals its join argument.
    const bool changed = Section2D::CoverEdge(end, cover);
    if (changed && cover && IsCovered(end)) {
        m_pFreeCell[end]->SetModified();
    } else if (changed && !cover) {
        // The cap lets go of the end sides at once: an update that follows meshes them as open.
        JoinFreeCell(end, /*join=*/false);
    }
    return changed;
}

bool C3DSection::IsVisibleEdge(int end) const
{
    // The cover flags and caps exist for kCapCount ends only, so the index is checked against that
    // limit as well as the edge count before either is read.
    if (end < 0 || end >= m_nEdgeCount || end >= kCapCount || !m_bCoverEdge[end]) {
        return false;
    }
    return m_pFreeCell[end] && m_pFreeCell[end]->IsVisible();
}

void C3DSection::SetVisibleEdge(int end, bool visible)
{
    if (end < 0 || end >= m_nEdgeCount || end >= kCapCount || !m_bCoverEdge[end]) {
        return;
    }
    // A covered end may not have its cap yet. The base class receives the flag in either case, and
    // UpdateFreeCells hands the stored flags to the caps after meshing.
    if (m_pFreeCell[end]) {
        m_pFreeCell[end]->SetVisible(visible);
    }
    Section2D::SetVisibleEdge(end, visible);
}

// Asks for a strip that is closed by itself and for both caps covered and visible. A loop that
// closes only through symmetry does not qualify, even with both caps in place.
bool C3DSection::IsClosedSurface()
{
    return m_bCoverEdge[kStartEnd] && IsVisibleEdge(kStartEnd) && m_bCoverEdge[kEndEnd] && IsVisibleEdge(kEndEnd) &&
           m_strip.IsClosed();
}

// Lists the boundary sides in walking order. A closed profile gets two loops, one per end. An open
// one gets a single contour: along the start, up the last element, back along the end and down the
// first element. With 3 elements and 2 intervals that makes 3 + 2 + 3 + 2 = 10 sides. UpdateEdges
// repeats this order step by step, so the two must change together.
void C3DSection::CreateEdge()
{
    if (!m_bInitDone) {
        return;
    }
    const bool closed = m_strip.IsClosed();
    m_edges.SetSize(closed ? kClosedEdgeCount : kOpenEdgeCount);
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        m_edges.GetAt(i)->Clear();
        m_edges.GetAt(i)->GetFrame() = GetFrame();
    }
    CEdge& first = *m_edges.GetAt(0);
    // For an open profile both names refer to the same edge, so the end sides added below continue
    // the contour begun at the start.
    CEdge& last = closed ? *m_edges.GetAt(1) : first;
    const int elements = m_cells.GetStripCount();
    const int intervals = m_bundle.GetValidCount() - 1;
    for (int e = 0; e < elements; ++e) {
        first.AddSideCell(&m_cells.GetCell(e, 0)->GetSideCreate(kSideStart, false));
        first.SetBuilt(true);
    }
    if (!closed && elements > 0) {
        for (int i = 0; i < intervals; ++i) {
            first.AddSideCell(&m_cells.GetCell(elements - 1, i)->GetSideCreate(kSideNext, true));
        }
        first.SetBuilt(intervals > 0);
    }
    for (int e = elements - 1; e >= 0; --e) {
        last.AddSideCell(&m_cells.GetCell(e, intervals - 1)->GetSideCreate(kSideEnd, e == elements - 1));
    }
    if (closed) {
        last.SetBuilt(elements > 0);
        last.SetReversed(true);
        return;
    }
    for (int i = intervals - 1; i >= 0; --i) {
        first.AddSideCell(&m_cells.GetCell(0, i)->GetSideCreate(kSidePrevious, false));
    }
}

void C3DSection::UpdateEdges()
{
    if (m_edges.GetSize() == 0) {
        return;
    }
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        // The frame is refreshed even for edges without cells, which the next test leaves
        // otherwise alone.
        m_edges.GetAt(i)->GetFrame() = GetFrame();
    }
    if (m_edges.GetAt(0)->IsEmpty()) {
        return;
    }
    // The edge cells in the order in which CreateEdge added them, each with its quad cell's side.
    const bool closed = m_strip.IsClosed();
    const int elements = m_cells.GetStripCount();
    const int intervals = m_bundle.GetValidCount() - 1;
    CEdge& first = *m_edges.GetAt(0);
    CEdge* last = closed && m_edges.GetSize() > 1 ? m_edges.GetAt(1) : &first;
    POSITION firstPos = first.GetHeadPosition();
    POSITION lastPos = last == &first ? nullptr : last->GetHeadPosition();
    // Gives the next edge cell its current side and moves the cursor on. The cursor is taken by
    // reference so that successive loops continue where the last one stopped, and an exhausted
    // list is simply left. A cell with a partner edge is also refitted, since its side may have
    // changed.
    auto rebind = [](CEdge& edge, POSITION& pos, CSide& side) {
        if (!pos) {
            return;
        }
        EdgeCell* cell = edge.GetNext(pos);
        cell->SetSide(&side);
        if (cell->GetPartnerEdge()) {
            cell->Refit();
        }
    };
    for (int e = 0; e < elements; ++e) {
        rebind(first, firstPos, m_cells.GetCell(e, 0)->GetSideCreate(kSideStart, e == elements - 1));
    }
    if (!closed) {
        for (int i = 0; i < intervals; ++i) {
            rebind(first, firstPos, m_cells.GetCell(elements - 1, i)->GetSideCreate(kSideNext, true));
        }
    }
    // This has to be a reference: for an open profile the end loop advances firstPos itself, and
    // the closing loop below starts from there.
    POSITION& endPos = closed ? lastPos : firstPos;
    for (int e = elements - 1; e >= 0; --e) {
        rebind(*last, endPos, m_cells.GetCell(e, intervals - 1)->GetSideCreate(kSideEnd, e == elements - 1));
    }
    if (!closed) {
        for (int i = intervals - 1; i >= 0; --i) {
            rebind(first, firstPos, m_cells.GetCell(0, i)->GetSideCreate(kSidePrevious, false));
        }
    }
}

// Compares the edge's sides with the section's boundary cells, walking both in step. The first
// cell without a patch, or the first side that does not lie on its cell, gives false. An edge with
// nothing but sides too short to test gives true.
bool C3DSection::Insident(const CEdge& edge)
{
    POSITION cursor = nullptr;
    for (POSITION pos = edge.GetHeadPosition(); pos;) {
        const EdgeCell* edgeCell = edge.GetNext(pos);
        Cell1D* side = edgeCell->GetCell1D();
        // A missing or practically zero-length side is passed over before the cell cursor moves,
        // so the next real side is tested against the cell that is still due.
        if (!side || side->GetLengthLinear(false) < kIncidenceTolerance) {
            continue;
        }
        CellQuad* cell = m_cells.GetNextEdgeCell(cursor, /*bFirst=*/true);
        if (!cell) {
            continue;
        }
        CLnLine* patch = cell->GetPatch();
        if (!patch) {
            return false;
        }
        if (PatchLength(*patch) < kIncidenceTolerance) {
            continue;
        }
        if (!cell->Insident(side)) {
            return false;
        }
    }
    return true;
}

// Fits each side of the section's own edge to the given one, then meshes that end anew. Meshes are
// released first because fitting may replace the vertices they refer to. A missing edge or an end
// out of range changes nothing.
void C3DSection::BlendTo(CEdge* edge, int end)
{
    if (!edge || end < kStartEnd || end > kEndEnd) {
        return;
    }
    CEdge* own = GetEdge(end);
    if (!own) {
        return;
    }
    ReleaseMeshesOf(*own);
    {
        ModelState shared;
        EdgePosn from;
        for (POSITION pos = own->GetHeadPosition(); pos;) {
            edge->FitCell(own->GetNext(pos), from);
        }
    }
    own->SetShared(true);
    try {
        UpdateMesh(end, eAspectMesh);
    } catch (GeometryException& failure) {
        // The fit stands; an end that could not be meshed is the section's kept failure.
        KeepFailure(failure);
    }
}

void C3DSection::ReleaseMeshesOf(CEdge& edge)
{
    // Fitting may give a side more points, and so a new vertex array: nothing may keep the old
    // vertices. The merged mesh borrows the cells' triangles, so it goes first.
    EmptyOwnMesh();
    for (POSITION pos = edge.GetHeadPosition(); pos;) {
        Cell1D* line = edge.GetNext(pos)->GetCell1D();
        // A side line can border a quad on one side and a cap or nothing on the other; the cast
        // lets only quads through.
        for (int i = 0; line && i < kCell1DSides; ++i) {
            if (auto* cell = dynamic_cast<CellQuad*>(line->GetAdjointCell(i))) {
                cell->GetMeshRef().ClearLists();
            }
        }
    }
}

void C3DSection::DetachEdge(CPrLine* /*element*/)
{
    // The walk along each edge's boundary sides ends at the first side that is not blended.
    CellBoundaryWalker walker(m_cells, m_strip);
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        CEdge& edge = *m_edges.GetAt(i);
        walker.Start(i);
        while (CSide* side = walker.Next()) {
            EdgeCell* cell = nullptr;
            if (!edge.FindCellOfSide(side, &cell) || !cell || !cell->GetPartnerEdge()) {
                return;
            }
            cell->ClearPartner();
        }
    }
}

void C3DSection::GetEdgePolygon(unsigned char end, Polygon3D& polygon)
{
    const double z = end != kStartEnd ? m_bundle.GetMax() : m_bundle.GetMin();
    polygon.GetFrame() = GetFrame();
    // The copied frame is shifted along its axis to the end's position, so the translation has to
    // follow the assignment above, which would overwrite it.
    polygon.GetFrame().Translate(z, kAxisZ);
    m_strip.CreateCrossection(z, polygon.GetOutline());
}

SegmentStripSection* C3DSection::CreateParaMetricWires()
{
    SegmentStripSection* wires = m_cells.CreateParaMetricWires();
    if (wires) {
        wires->SetFrame(GetFrame());
    }
    return wires;
}

double C3DSection::GetCrossPosn() const
{
    return m_bundle.GetCurPosn();
}

void C3DSection::SetCrossPosn(double position)
{
    m_bundle.SetCurPosn(position);
}

void C3DSection::CreateCrossection(MLineStrip& strip) const
{
    m_strip.CreateCrossection(GetCrossPosn(), strip);
}

bool C3DSection::GetCrossection(double position, MLineStrip& strip) const
{
    return m_strip.GetCrossection(position, strip, false);
}

bool C3DSection::GetCrossection(MLineStrip& strip, bool previous) const
{
    return m_strip.GetCrossection(GetCrossPosn(), strip, previous);
}

void C3DSection::SetCurPrPoint(CPrPoint* point)
{
    // A section that is a line keeps its last attached point when null comes in. Null still takes
    // effect below, where the section's own line is deselected because it differs from the point
    // passed.
    if (point || !m_bIsLine) {
        m_modPoint.AttachPrPoint(point);
    }
    if (m_bIsLine) {
        if (point) {
            m_modPoint.SetSelected(true);
        }
        if (CPrPoint* own = GetLine()) {
            own->SetSelected(own == point);
        }
    }
}

} // namespace svgeom
