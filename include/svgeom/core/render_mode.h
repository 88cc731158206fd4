#pragma once
/// `RM`, the render-mode record that drawing and mesh merging pass down a scene tree. A default
/// record asks for the plain geometry.

namespace svgeom {

class RM
{
public:
    RM() = default;
    // TODO(RM): the drawing modes and their state stack (`Copy`, `Push`, `Pop`, `Reset`).
};

} // namespace svgeom
