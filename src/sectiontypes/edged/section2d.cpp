/*
 * Keeps the boundary state of a surface section: its edges and the cover and visibility flags of
 * its end edges. Edges are built on demand, so Init merely clears them and GetEdge or EnsureEdges
 * calls CreateEdge later. The flags are set from the section info, by copying, or one at a time,
 * with indices checked by IsEndEdge.
 */
#include "svgeom/sectiontypes/edged/section2d.h"

#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/scene_schema.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(Section2D, MeshSectBase, kSceneSchema)

Section2D::Section2D() = default;

Section2D::~Section2D()
{
    ClearEdges();
}

void Section2D::ClearEdges()
{
    // Goes over the capacity rather than the size, so that slots beyond the edges in use are
    // emptied too.
    for (int i = 0; i < m_edges.GetCapacity(); ++i) {
        m_edges.GetSlot(i)->Clear();
    }
}

void Section2D::EnsureEdges() const
{
    if (!m_edges.HasCells()) {
        const_cast<Section2D*>(this)->CreateEdge();
    }
}

CEdge* Section2D::GetEdge(int i) const
{
    CEdge* edge = m_edges.GetAt(i);
    if (edge && !edge->IsEmpty()) {
        return edge;
    }
    // An index past the built edges names nothing; only a missing or empty edge is rebuilt.
    const bool missing = edge || (i >= 0 && !m_edges.HasCells());
    // Nothing is built before initialization is done. A non-null `edge` here is an empty one,
    // which counts as missing.
    if (!IsInitDone() || !missing) {
        return nullptr;
    }
    const_cast<Section2D*>(this)->CreateEdge();
    return m_edges.GetAt(i);
}

void Section2D::SetVisibleEdge(int i, bool visible)
{
    if (IsEndEdge(i)) {
        m_bVisibleEdge[i] = visible;
    }
}

bool Section2D::IsFreeEdge(int i) const
{
    return IsEndEdge(i) && m_bCoverEdge[i];
}

// Returns whether the flag changed; setting the value it already has leaves the section
// unmodified.
bool Section2D::CoverEdge(int i, bool cover)
{
    if (!IsEndEdge(i) || m_bCoverEdge[i] == cover) {
        return false;
    }
    m_bCoverEdge[i] = cover;
    SetModifiedEx();
    return true;
}

bool Section2D::GetCoverEdgeFlag(int i) const
{
    return IsFreeEdge(i) && m_bCoverEdge[i];
}

bool Section2D::UncoverUnfreeEnds()
{
    if (IsFreeEdge(0)) {
        return false;
    }
    bool changed = false;
    for (int i = 0; i < kEndEdgeCount; ++i) {
        if (m_bCoverEdge[i]) {
            changed = CoverEdge(i, false) || changed;
        }
    }
    return changed;
}

bool Section2D::InitGeometry(SectInfoEx* info)
{
    // The two caps decide both covering and visibility. Without info the flags keep their values.
    if (info) {
        m_bCoverEdge[0] = info->m_bStartCap;
        m_bCoverEdge[1] = info->m_bEndCap;
        m_bVisibleEdge[0] = info->m_bStartCap;
        m_bVisibleEdge[1] = info->m_bEndCap;
        SetName(info->m_strName);
    }
    return true;
}

bool Section2D::Init(bool force)
{
    ClearEdges();
    return Section::Init(force);
}

void Section2D::Copy(Section* src, bool clone)
{
    MeshSectBase::Copy(src, clone);
    // A source of another kind gives only what the base class copies. The edges themselves are not
    // copied here, just their flags and count.
    const auto* source = dynamic_cast<const Section2D*>(src);
    if (!source) {
        return;
    }
    for (int i = 0; i < kEndEdgeCount; ++i) {
        m_bCoverEdge[i] = source->m_bCoverEdge[i];
        m_bVisibleEdge[i] = source->m_bVisibleEdge[i];
    }
    m_bEdgeFlag = source->m_bEdgeFlag;
    m_nEdgeCount = source->m_nEdgeCount;
}

std::size_t Section2D::GetStorageSizeUpperEstim()
{
    return Section::GetStorageSizeUpperEstim() + kStorageExtra;
}

CArchive& operator>>(CArchive& ar, Section2D*& section)
{
    section = ar.ReadObjectOf<Section2D>();
    return ar;
}

} // namespace svgeom
