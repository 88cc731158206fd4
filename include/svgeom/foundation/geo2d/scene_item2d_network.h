#pragma once
/// A flat scene item drawn as a net of lines, with the nets of its children.

#include "scene_item2d.h"
#include "svgeom/foundation/geo2d/lines/network_mline.h"

#include <vector>

namespace svgeom {

class SceneItem2DNetwork : public SceneItem2D
{
public:
    SceneItem2DNetwork() = default;
    /// Releases the children.
    ~SceneItem2DNetwork() override;

    NetworkMLine& GetNetwork() { return m_network; }
    const NetworkMLine& GetNetwork() const { return m_network; }

    /// Appends a child net, adopting the caller's reference; null is ignored.
    void AddChild(SceneItem2DNetwork* child);
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    /// Child i in the order of addition; null outside the list.
    SceneItem2DNetwork* GetChild(int i) const;

private:
    NetworkMLine m_network;
    std::vector<SceneItem2DNetwork*> m_children;
};

} // namespace svgeom
