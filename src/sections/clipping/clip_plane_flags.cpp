// Enabling a clip plane and choosing whether it clips the subtree. A subtree plane that holds its
// slot hands either change to the plane of the same slot in every child section, so that the
// change reaches down the whole subtree.

#include "svgeom/sections/clipping/clip_plane.h"

namespace svgeom {

void ClipPlane::SetEnabledFlag(bool enable)
{
    if (enable == IsEnabled()) {
        return;
    }
    if (m_bClipChildren && !enable) {
        for (ClipPlane* child : GetChildPlanes()) {
            child->CopyEx(*this);
            child->SetEnabledFlag(false);
            child->SetClipChildren(false);
        }
    }
    m_bEnabled = enable;
    if (m_pShared) {
        m_pShared->m_bEnabled = enable;
    }
    SetModified(m_bShown ? kLevelStructure : kLevelContent);
}

void ClipPlane::SetClipChildren(bool clipChildren)
{
    if (clipChildren == m_bClipChildren) {
        return;
    }
    SetModified(kLevelContent);
    m_bClipChildren = clipChildren;
    if (m_pShared) {
        m_pShared->m_bClipChildren = clipChildren;
    }
    for (ClipPlane* child : GetChildPlanes()) {
        child->CopyEx(*this);
        if (!clipChildren) {
            child->SetEnabledFlag(false);
        }
        child->SetClipChildren(clipChildren);
    }
}

} // namespace svgeom
