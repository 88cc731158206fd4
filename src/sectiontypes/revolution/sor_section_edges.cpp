// The two boundary edges of a surface of revolution (the circles at the profile's start and end),
// their covers, and the blend of one of them onto another section's edge.

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/math/circle.h"
#include "svgeom/foundation/shapes/sor_object.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/edged/edge.h"
#include "svgeom/sectiontypes/edged/edge_cell.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"
#include "svgeom/surface/cells/cell1d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace svgeom {

namespace {

/// The profile's coordinates: z along the axis, r away from it.
constexpr int kAxialCoord = 0;
constexpr int kRadialCoord = 1;
/// The frame axis that the profile turns about.
constexpr int kAxisOfRevolution = 2;
/// A straight band shorter than this along the axis describes nothing.
constexpr double kMinBandHeight = 1e-10;

} // namespace

int CSectSOR::GetEdgeCount()
{
    return m_strip.IsClosed() ? 0 : kEndEdgeCount;
}

// Gives the smallest z of the line ends for the start edge and the largest for the other. The
// search starts from the opposite extreme, which is also the answer for a profile without lines.
// Both ends are compared because a line may run either way along the axis.
double CSectSOR::GetEdgePosition(int end)
{
    const bool high = end != kStartCap;
    double position = high ? kEdgePositionLow : kEdgePositionHigh;
    const MLineStrip& profile = GetMLineStrip();
    for (POSITION pos = profile.GetHeadPosition(); pos;) {
        const CMLine* line = profile.GetNext(pos);
        for (const bool atEnd : {false, true}) {
            const double z = line->GetEndCoord(atEnd, 0);
            position = high ? std::max(position, z) : std::min(position, z);
        }
    }
    return position;
}

bool CSectSOR::IsFreeEdge(int end) const
{
    const MLineStrip& profile = m_strip.GetMLineStrip();
    if (!IsEndEdge(end) || m_strip.IsClosed() || profile.GetConnectorCount() == 0) {
        return false;
    }
    // A profile with a single connector has one circle, which counts as the start edge.
    return end == kStartCap || profile.GetConnectorCount() > 1;
}

bool CSectSOR::IsVisibleEdge(int end) const
{
    return IsEndEdge(end) && m_bVisibleEdge[end];
}

bool CSectSOR::IsClosedSurface()
{
    return m_strip.IsClosed() ||
           (m_bCoverEdge[kStartCap] && m_bCoverEdge[kEndCap] && m_bVisibleEdge[kStartCap] && m_bVisibleEdge[kEndCap]);
}

void CSectSOR::CreateEdge()
{
    m_edges.SetSize(kEndEdgeCount);
    CreateEdge(kStartCap);
    CreateEdge(kEndCap);
}

// Rebuilds the edge from the strip's present slices. With no slices it stays empty but still gets
// the section's frame.
void CSectSOR::CreateEdge(int end)
{
    CEdge* edge = IsEndEdge(end) ? m_edges.GetAt(end) : nullptr;
    if (!edge) {
        return;
    }
    edge->Clear();
    const int slices = m_strip.GetSliceCount();
    if (slices > 0) {
        // A closed ring of S vertices: S − 1 inner ones, and one vertex for both ends.
        auto* ring = new Cell1D(slices - 1, eLineCreateStart);
        ring->SetStandAlone(true);
        ring->CloseLoop();
        // With 24 slices the ring has 23 inner vertices and the shared one, filled as indices 0 to
        // 23.
        for (int i = 0; i < slices; ++i) {
            m_strip.GetEdgeVertex(end, i, ring->GetVertexAll(i));
        }
        edge->AddCellOnCell1D(ring);
        ring->Release();
        edge->SetBuilt(true);
    }
    edge->GetFrame() = GetFrame();
}

void CSectSOR::UpdateEdges()
{
    if (m_edges.GetSize() == 0) {
        return;
    }
    // The frames are set in a loop of their own because the next loop returns at the first edge
    // with a partner, which would leave later edges with an old frame.
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        m_edges.GetAt(i)->GetFrame() = GetFrame();
    }
    for (int i = 0; i < m_edges.GetSize(); ++i) {
        CEdge& edge = *m_edges.GetAt(i);
        EdgeCell* first = edge.IsEmpty() ? nullptr : edge.GetHead();
        if (CEdge* partner = first ? first->GetPartnerEdge() : nullptr) {
            BlendTo(partner, i);
            return;
        }
    }
}

// Makes this surface meet the partner edge vertex by vertex: the partner's angles become the
// strip's sampling angles, the mesh is rebuilt with them, and then the cells of both edges are
// shared.
void CSectSOR::BlendTo(CEdge* other, int end)
{
    if (!other) {
        return;
    }
    CObList vertices;
    other->GetVertices(vertices, /*copyAll=*/false);
    std::vector<double> angles;
    angles.reserve(static_cast<std::size_t>(vertices.GetCount()));
    while (!vertices.IsEmpty()) {
        auto* vertex = static_cast<Vertex*>(vertices.RemoveHead());
        const SMat& p = vertex->GetPoint();
        // Only the direction about the z axis counts, not radius or height: a vertex at (0, 2, 5)
        // gives a quarter turn. The angle is taken before the delete because p refers into the
        // vertex.
        angles.push_back(std::atan2(p[1], p[0]));
        delete vertex;
    }
    m_strip.SetAdaptiveAngles(std::move(angles));
    m_strip.SetAdaptive(true);
    // The rebuild has to come before the sharing, so that the edge is linked with the new sampling
    // in place.
    UpdateMesh(eAspectMesh);
    CEdge* own = GetEdge(end);
    if (!own) {
        return;
    }
    own->ShareCells();
    if (EdgeCell* first = own->IsEmpty() ? nullptr : own->GetHead()) {
        first->SetPartner(other, EdgeCell::kNoPartnerIndex, EdgeCell::kNoPartnerIndex);
    }
    other->ShareCells();
}

// Fills in the circle that a profile point sweeps: a point (5, 2) gives radius 2, centred 5 along
// the axis. Without a position or a point the circle is left as it was.
void CSectSOR::GetCircle(POSITION pos, Circle& circle) const
{
    if (!pos) {
        return;
    }
    const MLineStrip& profile = m_strip.GetMLineStrip();
    const C2DPoint* point = profile.GetConnectorSafe(pos);
    if (!point) {
        return;
    }
    Lineal axis;
    GetFrame().GetAxis(2, axis);
    axis.Slide(point->X());
    circle.SetAxis(axis);
    circle.SetRadius(point->Y());
    // The ends are recognised by address. A connector between them does not touch the circle's
    // filled state.
    if (point == profile.GetFirstPoint()) {
        circle.SetFilled(m_bCoverEdge[kStartCap]);
    } else if (point == profile.GetLastPoint()) {
        circle.SetFilled(m_bCoverEdge[kEndCap]);
    }
}

// Describes the band swept by one profile line: a torus for an arc, otherwise a cylinder or cone
// with a radius at either end.
bool CSectSOR::GetSORObject(POSITION pos, SORObject& band) const
{
    const MLineStrip& profile = m_strip.GetMLineStrip();
    const CMLine* line = pos ? profile.GetAt(pos) : nullptr;
    if (!line) {
        return false;
    }
    if (const auto* arc = dynamic_cast<const CMArc*>(line)) {
        C2DPoint centre;
        double radius = 0;
        double a0 = 0;
        double a1 = 0;
        band.SetType(SORObject::Tor);
        // The tube radius is the reciprocal of the curvature, so a curvature of 0.5 gives 2.
        band.m_dTubeRadius = 1.0 / arc->GetCurv();
        if (arc->GetPolarForm(centre, radius, a0, a1)) {
            // The profile stores (z, r) but the band's centre is (r, z), hence the swap.
            band.m_centre.Set(centre.Y(), centre.X());
            band.m_dStartAngle = a0;
        }
    } else {
        const double zStart = line->GetEndCoord(/*atEnd=*/false, kAxialCoord);
        const double height = line->GetEndCoord(/*atEnd=*/true, kAxialCoord) - zStart;
        // The height is signed, so this turns away flat discs and also lines that run towards
        // smaller z. The band has not been written to at this point.
        if (height < kMinBandHeight) {
            return false;
        }
        band.SetType(SORObject::Cyl);
        band.m_dHeight = height;
        band.m_dRadius1 = line->GetEndCoord(/*atEnd=*/false, kRadialCoord);
        band.m_dRadius2 = line->GetEndCoord(/*atEnd=*/true, kRadialCoord);
        band.m_frame = GetFrame();
        // The frame's origin moves along the axis to the start of the line, from where the height
        // is measured.
        band.m_frame.Translate(zStart, kAxisOfRevolution);
    }
    // Two separate tests, since a profile of one line is head and tail at once and takes both
    // caps. Lines in between leave the cap flags as the caller passed them.
    if (line == profile.GetHead()) {
        band.m_bCap[kStartCap] = m_bCoverEdge[kStartCap];
    }
    if (line == profile.GetTail()) {
        band.m_bCap[kEndCap] = m_bCoverEdge[kEndCap];
    }
    return true;
}

} // namespace svgeom
