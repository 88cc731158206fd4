/*
 * Copies sections at several depths: attributes with the material, the list of children, debug
 * data, or a replica of the whole subtree. Copy only packs its flag into options for
 * CopyAttributes, which leaves the children alone. CopyChildren hands over the child objects
 * themselves, whereas ReplicateEx makes new ones. Materials and children are reference-counted, so
 * a new holder takes its reference before the former one is dropped.
 */
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/export/section_copy_options.h"
#include "svgeom/sections/section.h"

#include <vector>

namespace svgeom {

void Section::Copy(Section* src, bool deep)
{
    DictionarySV options;
    options.SetBool(kCopyOptionDeep, deep);
    CopyAttributes(src, &options);
}

void Section::CopyAttributes(SceneItem* src, DictionarySV* options)
{
    SceneItemOriented::CopyAttributes(src, options);
    // Only an explicit false makes the copy shallow; without options it is deep.
    const bool deep = !(options && options->GetBool3(kCopyOptionDeep) == DictionarySV::eBool3False);
    auto* source = dynamic_cast<Section*>(src);
    // From a source that is not a section, only the base class part above is copied.
    if (!source) {
        return;
    }
    for (int i = 0; i < kClipPlaneCount; ++i) {
        m_clipPlanes[i].Copy(source->m_clipPlanes[i]);
    }
    m_boxStored = source->m_boxStored;
    m_bTransparent = source->m_bTransparent;
    m_colors = source->m_colors;
    m_chRegularity = source->m_chRegularity;
    m_dMaxSimplexSize = source->m_dMaxSimplexSize;
    m_dDetailSize = source->m_dDetailSize;
    CopyMaterial(*source, deep);
    m_nResolution = source->m_nResolution;
    m_symmetries.Copy(source->m_symmetries);
    bool modelRef = false;
    // The section keeps its own model only if the option is present and true. In all other cases
    // it takes the model of the source.
    if (!(options && options->GetBool(kCopyOptionModelRef, modelRef) && modelRef)) {
        m_pModel = source->m_pModel;
    }
}

void Section::CopyMaterial(Section& source, bool deep)
{
    // A source without a material leaves the present one in place, and a material already in
    // common needs neither copying nor counting.
    if (!source.m_pMaterial || source.m_pMaterial == m_pMaterial) {
        return;
    }
    if (deep) {
        // A section without a material of its own gets one, so that the copy keeps the colours.
        if (!m_pMaterial && (m_pMaterial = RequestMaterial())) {
            m_pMaterial->AttachOwner(this);
        }
        if (m_pMaterial) {
            // The values go into this section's own material object, so a later change to either
            // material does not reach the other.
            m_pMaterial->Copy(*source.m_pMaterial);
        }
        return;
    }
    // In a shallow copy both sections point to one material and each holds a reference, so a
    // change made through one shows in the other.
    source.m_pMaterial->AddRef();
    if (m_pMaterial) {
        m_pMaterial->Release();
    }
    m_pMaterial = source.m_pMaterial;
}

void Section::CopyChildren(Section* src, bool move)
{
    // With itself as source, the loop would add to the very list it walks.
    if (!src || src == this) {
        return;
    }
    // Accepted children are noted first and removed from `src` later, so that its indices do not
    // shift during the loop.
    std::vector<Section*> added;
    for (int i = 0; i < src->m_arrChildren.GetValidCount(); ++i) {
        Section* child = src->m_arrChildren.GetAt(i);
        if (child && AddChild(child, -1)) {
            child->AddRef();
            added.push_back(child);
        }
    }
    if (!move) {
        return;
    }
    // The moved children leave `src` with its reference; one that this section refused stays there.
    for (Section* child : added) {
        src->RemoveChild(child);
        child->RemoveQueryClient(&src->m_xQueryClient);
        // This drops the reference that `src` held; the one taken in the first loop keeps the
        // child alive.
        child->Release();
    }
}

void Section::CopyDebugInfo(SceneItem* src)
{
    if (!src) {
        return;
    }
    SceneItem::CopyDebugInfo(src);
    auto* source = dynamic_cast<Section*>(src);
    if (!source) {
        return;
    }
    for (int i = 0; i < kClipPlaneCount; ++i) {
        m_clipPlanes[i].Copy(source->m_clipPlanes[i]);
    }
    for (int i = 0; i < m_arrChildren.GetValidCount(); ++i) {
        Section* child = m_arrChildren.GetAt(i);
        // The walk follows this section's children, and one without a counterpart in the source
        // keeps its own debug data.
        if (Section* counterpart = child ? source->FindChildInstance(child) : nullptr) {
            child->CopyDebugInfo(counterpart);
        }
    }
}

Section* Section::ReplicateEx(bool deep)
{
    Section* copy = Replicate(nullptr);
    if (!deep || !copy) {
        return copy;
    }
    ForEachChild([copy](Section* child) {
        // Each child is replicated with its own subtree before it is added. A replica that the
        // copy refuses has no other holder and is released at once.
        if (Section* replica = child->ReplicateEx(true); replica && !copy->AddChild(replica, -1)) {
            replica->Release();
        }
    });
    return copy;
}

} // namespace svgeom
