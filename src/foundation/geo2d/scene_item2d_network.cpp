/*
 * Holds child items in order; AddChild takes over the caller's reference without adding one, and
 * the destructor releases each child.
 */
#include "svgeom/foundation/geo2d/scene_item2d_network.h"

namespace svgeom {

SceneItem2DNetwork::~SceneItem2DNetwork()
{
    for (SceneItem2DNetwork* child : m_children) {
        child->Release();
    }
}

void SceneItem2DNetwork::AddChild(SceneItem2DNetwork* child)
{
    if (child) {
        m_children.push_back(child);
    }
}

SceneItem2DNetwork* SceneItem2DNetwork::GetChild(int i) const
{
    return i >= 0 && i < GetChildCount() ? m_children[static_cast<std::size_t>(i)] : nullptr;
}

} // namespace svgeom
