// The mesh of a surface of revolution: the bands of the profile's elements in profile order, then a
// fan over each covered end.
//
// A cap faces the same side as the bands: for a profile that runs towards larger z, cap 0 faces +z
// and cap 1 faces −z, into the body, as the bands face the axis. A mesh that bounds a solid and
// so would face into it is turned round once merged (`FindInwardParts`).

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <cmath>
#include <vector>

namespace svgeom {

namespace {

/// The normal slots of a cap's vertices: the centre keeps the cap normal in slot 0, a ring vertex
/// in slot 1 (its slot 0 is the band's).
constexpr unsigned char kCentreNormal = 0;
constexpr unsigned char kRingNormal = 1;

} // namespace

bool CSectSOR::HasFirstRing()
{
    return (GetEdgeCount() > 0 && m_bCoverEdge[kStartCap]) || m_strip.IsClosed();
}

void CSectSOR::MergeMeshPrimary(Mesh& mesh, RM& /*render*/)
{
    const int slices = m_strip.GetSliceCount();
    if (m_strip.IsEmpty() || slices < kMinMeshSlices) {
        return;
    }
    const auto ringSize = static_cast<std::size_t>(slices) + 1;
    std::vector<Vertex*> first(HasFirstRing() ? ringSize : 0, nullptr);
    std::vector<Vertex*> prev(ringSize, nullptr);
    std::vector<Vertex*> cur(ringSize, nullptr);
    Vertex** firstRing = first.empty() ? nullptr : first.data();
    const bool closed = m_strip.IsClosed();
    const POSITION lastTriangle = mesh.GetTailPosition();
    const POSITION lastVertex = mesh.m_listVtxCreated.GetTailPosition();
    for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
        const bool isFirst = pos == m_strip.GetHeadPosition();
        StackSOR* element = m_strip.GetNext(pos);
        const ETri kind =
            isFirst ? StackSOR::kMergeFirst : (closed && !pos ? StackSOR::kMergeClosing : StackSOR::kMergeInner);
        element->MergeMesh(mesh, firstRing, prev.data(), cur.data(), kind);
        if (IsOwnMeshOf(mesh)) {
            element->SetLastMeshPosition(mesh.GetTailPosition());
        }
    }
    for (int end = 0; end < GetEdgeCount() && end < kCapCount; ++end) {
        if (m_bCoverEdge[end]) {
            MergeCap(mesh, end, end == kStartCap ? firstRing : cur.data());
        }
    }
    TurnAppendedOutward(mesh, FindInwardParts(), lastTriangle, lastVertex);
}

void CSectSOR::MergeCap(Mesh& mesh, int end, Vertex** ring)
{
    const C2DPoint* point = GetMLineStrip().GetEndConnector(end == kStartCap);
    if (!ring || !ring[0] || !point || point->Y() < m_strip.GetAxisTolerance()) {
        return;
    }
    const int slices = m_strip.GetSliceCount();
    // Ring index S stands for ring[0] on a full circle; a partial range ends at its own vertex.
    RangeS1 range;
    m_strip.GetRange(range);
    const bool full = range.IsFull();
    auto at = [&](int j) { return j == slices && full ? ring[0] : ring[j]; };
    const SMat normal(0.0, 0.0, end == kStartCap ? 1.0 : -1.0);
    Vertex* centre = mesh.CreateTempVertex();
    mesh.m_listVtxCreated.AddTail(centre);
    centre->SetPoint(SMat(0.0, 0.0, ring[0]->GetPoint()[2]));
    centre->SetNormal(kCentreNormal, normal);
    Vertex* prev = end == kStartCap ? at(slices) : at(0);
    prev->SetNormal(kRingNormal, normal);
    const int step = end == kStartCap ? -1 : 1;
    for (int j = end == kStartCap ? slices - 1 : 1; j >= 0 && j <= slices; j += step) {
        Vertex* v = at(j);
        v->SetNormal(kRingNormal, normal);
        auto* triangle = new Simplex(prev, centre, v, kRingNormal, kCentreNormal, kRingNormal);
        mesh.m_listSimplexCreated.AddTail(triangle);
        mesh.AddTail(triangle);
        prev = v;
    }
    if (IsOwnMeshOf(mesh)) {
        m_posCapEnd[end] = mesh.GetTailPosition();
    }
}

} // namespace svgeom
