/*
 * Holds the mesh data of an edge beside its `VertexSegmentBase`, which has the two ends: the
 * simplexes on both sides, a data slot and the positions in a list and a strip. A bifurcated edge
 * has two such layers: the base leads to the first, the first owns the second, and the strip
 * position lives on the second.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"

#include "svgeom/meshelem/element_watch.h"

#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(VertexSegment, CObject)

VertexSegment::VertexSegment(Vertex* p, Vertex* q) : VertexSegment(new VertexSegmentBase(p, q)) {}

VertexSegment::VertexSegment(VertexSegmentBase* e)
{
    Construct();
    m_pBase = e;
    if (e) {
        e->AttachEx(this);
    }
}

VertexSegment::VertexSegment(ELineCreate c) : VertexSegment(new VertexSegmentBase(c)) {}

VertexSegment::~VertexSegment()
{
    ElementWatches::NoteDestroyed(this);
}

void VertexSegment::Construct()
{
    m_pBase = nullptr;
    m_pSimpl[0] = m_pSimpl[1] = nullptr;
    m_posList = m_posStrip = nullptr;
    m_data.SetType(kDataType);
}

void VertexSegment::Copy(const VertexSegment& src)
{
    // A layer without a base shares that of `src` but does not attach to it; one with a different
    // base keeps it and copies the ends into it.
    if (!m_pBase) {
        m_pBase = src.m_pBase;
    } else if (src.m_pBase && m_pBase != src.m_pBase) {
        m_pBase->Copy(*src.m_pBase);
    }
    m_pSimpl[0] = src.m_pSimpl[0];
    m_pSimpl[1] = src.m_pSimpl[1];
    m_data.Copy(src.m_data);
    m_posList = src.m_posList;
    m_posStrip = src.m_posStrip;
}

void VertexSegment::SetSide(BYTE i, Simplex* s)
{
    if (i < 2) {
        m_pSimpl[i] = s;
    }
}

void VertexSegment::SetSides(Simplex* a, Simplex* b)
{
    m_pSimpl[0] = a;
    m_pSimpl[1] = b;
}

void VertexSegment::SwapSides()
{
    std::swap(m_pSimpl[0], m_pSimpl[1]);
}

void VertexSegment::Reverse(bool bSides)
{
    if (bSides) {
        SwapSides();
    }
}

VertexSegment* VertexSegment::GetInstance(BYTE which)
{
    // An edge that is not bifurcated has one layer, returned whatever `which` says.
    if (!m_pBase || !m_pBase->IsBifurcated()) {
        return this;
    }
    VertexSegment* first = m_pBase->GetEx();
    if (which == 0 || !first) {
        return first;
    }
    return first->GetSecond();
}

VertexSegment* VertexSegment::GetInstance(const VertexSegmentBase* e, BYTE which)
{
    VertexSegment* layer = e->GetEx();
    return layer ? layer->GetInstance(which) : nullptr;
}

namespace {
/// The layer that holds the strip position: the second of a bifurcated edge, else the only one.
VertexSegment* GetLastLayer(const VertexSegmentBase* e)
{
    VertexSegment* layer = e->GetEx();
    return layer && e->IsBifurcated() && layer->GetSecond() ? layer->GetSecond() : layer;
}
} // namespace

POSITION VertexSegment::GetStripPosn(const VertexSegmentBase* e)
{
    const VertexSegment* last = GetLastLayer(e);
    return last ? last->m_posStrip : nullptr;
}

void VertexSegment::SetStripPosn(const VertexSegmentBase* e, POSITION pos)
{
    if (VertexSegment* last = GetLastLayer(e)) {
        last->m_posStrip = pos;
    }
}

void VertexSegment::SetStripPosn(POSITION pos)
{
    // Without a base the layers cannot be looked up, so the position stays here.
    if (m_pBase) {
        SetStripPosn(m_pBase, pos);
    } else {
        m_posStrip = pos;
    }
}

void VertexSegment::Bifurcate()
{
    if (!m_pBase || m_pBase->IsBifurcated()) {
        return;
    }
    m_pSecond.reset(new VertexSegment(m_pBase));
    // The second layer's constructor has just attached itself to the base; attaching again makes
    // this the first layer.
    m_pBase->AttachEx(this);
    m_pSecond->m_posStrip = m_posStrip;
    m_pSecond->m_posList = m_posList;
    // The strip position has moved to the second layer, where `GetStripPosn` looks once the flag
    // is set. The list position stays on both.
    m_posStrip = nullptr;
    m_pBase->SetBifurcated(true);
}

void VertexSegment::ClearExLayer()
{
    m_pSecond.reset();
}

void VertexSegment::Link(VertexSegment* other)
{
    if (!other) {
        return;
    }
    // Each edge holds the other's address without owning it.
    SetData(reinterpret_cast<DWORD_PTR>(other), eObjDataLinked);
    other->SetData(reinterpret_cast<DWORD_PTR>(this), eObjDataLinked);
}

} // namespace svgeom
