#pragma once
/// A drawable item of a flat scene, such as the projection of a 3D object onto a plane. Items are
/// reference counted and start with their creator's reference.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

class SceneItem2D
{
public:
    SceneItem2D() = default;
    SceneItem2D(const SceneItem2D&) = delete;
    SceneItem2D& operator=(const SceneItem2D&) = delete;
    virtual ~SceneItem2D() = default;

    ULONG AddRef() { return ++m_nRef; }
    /// Drops a reference; the last one destroys the item.
    ULONG Release();

    /// Whether the item's holder keeps it when the scene is projected again; a new projection is
    /// not kept.
    bool IsKept() const { return m_bKept; }
    void SetKept(bool kept) { m_bKept = kept; }

private:
    ULONG m_nRef = 1;
    bool m_bKept = false;
};

} // namespace svgeom
