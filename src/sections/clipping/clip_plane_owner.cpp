// What a clip plane asks of and tells the section that owns it: frame, references, changes,
// the child sections that a subtree plane reaches, and the model's list of shared planes.

#include "svgeom/model/model.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/section.h"

namespace svgeom {

Section* ClipPlane::GetOwnerSection() const
{
    return static_cast<Section*>(m_pOwner);
}

const MFrame* ClipPlane::GetOwnerFrame() const
{
    return m_pOwner ? &GetOwnerSection()->GetFrame() : nullptr;
}

void ClipPlane::SetModified(unsigned char level)
{
    if (m_pOwner) {
        GetOwnerSection()->SetModifiedForPresentation(static_cast<SceneItem::EModsLevel>(level), false);
    }
    ModifiableBasic::SetModified();
}

ULONG ClipPlane::AddRef()
{
    if (m_bGlobal) {
        return RefObj::AddRef();
    }
    if (m_pOwner) {
        return GetOwnerSection()->AddRef();
    }
    return 2;
}

ULONG ClipPlane::Release()
{
    if (m_bGlobal) {
        return RefObj::Release();
    }
    if (m_pOwner) {
        return GetOwnerSection()->Release();
    }
    return 1;
}

std::vector<ClipPlane*> ClipPlane::GetChildPlanes() const
{
    std::vector<ClipPlane*> planes;
    if (!m_pOwner || GetSlot() < 0) {
        return planes;
    }
    GetOwnerSection()->ForEachChild(
        [&planes, slot = GetSlot()](Section* child) { planes.push_back(&child->GetClipArray()[slot]); });
    return planes;
}

namespace {

/// The model that the owner belongs to, when it is a full model.
Model* GetModelOf(const Section* owner)
{
    BaseModel* model = owner ? owner->GetModel() : nullptr;
    return model && model->IsKindOf(RUNTIME_CLASS(Model)) ? static_cast<Model*>(model) : nullptr;
}

} // namespace

void ClipPlane::ListInModel(ClipPlane* shared)
{
    if (Model* model = GetModelOf(GetOwnerSection())) {
        model->ListClipPlane(shared);
    }
}

// The model lists a shared plane without a reference: the last sharer takes it off the list
// before the plane goes.
void ClipPlane::ReleaseShared(ClipPlane* shared)
{
    if (shared->GetRefCount() == 1) {
        if (Model* model = GetModelOf(GetOwnerSection())) {
            model->DetachClipPlane(shared);
        }
    }
    shared->Release();
}

void ClipPlane::UpdateID()
{
    if (m_pOwner) {
        const int slot = GetOwnerSection()->FindClipPlane(this);
        m_nID = slot >= 0 ? static_cast<UINT>(slot) : kNoID;
    }
}

} // namespace svgeom
