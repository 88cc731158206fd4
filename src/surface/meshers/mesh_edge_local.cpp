/*
 * Holds what one grid cell knows of the front: a single anchor, or an overflow box with several
 * runs, which the element owns while its m_pOwner is null. Boxes copy an element with Fill and
 * return the changes with WriteBack.
 */
#include "svgeom/surface/meshers/mesh_edge_local.h"

namespace svgeom {

MeshEdgeLocal::~MeshEdgeLocal()
{
    if (m_pOwner == nullptr) {
        delete m_pBox;
    }
}

void MeshEdgeLocal::Clear()
{
    // The owner is fetched from the box before the box is deleted, since the element's own is
    // null.
    if (IsOverflow()) {
        m_pOwner = m_pBox->m_pOwner;
        delete m_pBox;
    }
    m_pBox = nullptr;
    m_posAnchor = nullptr;
}

MeshEdgeLocalBox::MeshEdgeLocalBox(MeshEdge* owner, bool mayOverflow) : m_btMayOverflow(mayOverflow ? 1 : 0)
{
    m_pOwner = owner;
}

MeshEdgeLocalBox::~MeshEdgeLocalBox()
{
    // The overflow box belongs to the element the box was filled from.
    m_pBox = nullptr;
    m_pOwner = nullptr;
}

void MeshEdgeLocalBox::Fill(const MeshEdgeLocal& element, const NPair& cell)
{
    m_posAnchor = element.m_posAnchor;
    m_pBox = element.m_pBox;
    // An overflow element has no owner to give, so the box keeps the one it has.
    if (element.m_pOwner != nullptr) {
        m_pOwner = element.m_pOwner;
    }
    m_cell = cell;
}

void MeshEdgeLocalBox::WriteBack(MeshEdgeLocal& element) const
{
    element.m_posAnchor = m_posAnchor;
    element.m_pBox = m_pBox;
    element.m_pOwner = m_pBox != nullptr ? nullptr : m_pOwner;
}

MeshEdgeLocalEx::MeshEdgeLocalEx(MeshEdge* owner, const NPair& cell, POSITION anchor) : MeshEdgeLocalBox(owner, false)
{
    m_cell = cell;
    m_posAnchor = anchor;
}

MeshEdgeLocalBoxEx::MeshEdgeLocalBoxEx(const MeshEdgeLocalBox& box) : MeshEdgeLocalBox(box.m_pOwner, true)
{
    m_cell = box.m_cell;
    m_runs.push_back(std::make_unique<MeshEdgeLocalEx>(box.m_pOwner, box.m_cell, box.m_posAnchor));
}

} // namespace svgeom
