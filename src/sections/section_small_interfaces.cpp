/*
 * These small interface parts sit inside a section, and each keeps a pointer to the owner and
 * passes the real work to it. References handed out here are counted on the section, because a
 * part has no life of its own. Frame pushes and pops always start at the family head and recurse
 * down through the children.
 */
#include "svgeom/core/mmc.h"
#include "svgeom/sections/section.h"

namespace svgeom {

// Takes the reference on the section rather than on the part. There is no null check on `out`, so
// callers test it first, as both callers in the parts below do.
HRESULT Section::HandOut(IUnknown* part, void** out)
{
    *out = part;
    AddRef();
    return status::kOk;
}

// ---- ISectInverse -------------------------------------------------------------------------------

HRESULT Section::XSectInverse::GetSection(void** section)
{
    // Unlike HandOut, this method adds no reference to the section it returns, so the caller gets
    // none to release.
    if (!section) {
        return status::kBadArgument;
    }
    *section = m_pOwner;
    return status::kOk;
}

// ---- ISVStack -------------------------------------------------------------------------------------

HRESULT Section::XSVStack::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ISVStack::kIid) {
        return m_pOwner->HandOut(static_cast<ISVStack*>(this), out);
    }
    return m_pOwner->QueryInterface(iid, out);
}

// A family moves rigidly, so a pushed frame is the whole family's: every frame of it is saved and
// restored together.

HRESULT Section::XSVStack::Push(LONG what)
{
    // Any other value of `what` saves nothing and still returns kOk.
    if (what == kStackFrame) {
        m_pOwner->GetFamilyHead()->PushFamilyFrames();
    }
    return status::kOk;
}

HRESULT Section::XSVStack::Pop(LONG /*what*/)
{
    Section* head = m_pOwner->GetFamilyHead();
    // The head is told of a frame change only if at least one frame in the family was really
    // restored.
    if (head->PopFamilyFrames()) {
        MMC record(eAttrSetFrame, eValidLevelEdit, eModelElemSelf);
        head->OnModified(&record);
    }
    return status::kOk;
}

void Section::PushFamilyFrames()
{
    m_frame.Push();
    ForEachChild([](Section* child) { child->PushFamilyFrames(); });
}

bool Section::PopFamilyFrames()
{
    bool popped = m_frame.Pop();
    // The child's pop stands left of `||` so that it runs even when `popped` is already true. The
    // other way round, short-circuiting would leave later children on their pushed frames.
    ForEachChild([&popped](Section* child) { popped = child->PopFamilyFrames() || popped; });
    return popped;
}

// ---- IQueryClient ---------------------------------------------------------------------------------

HRESULT Section::XQueryClient::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IQueryClient::kIid) {
        return m_pOwner->HandOut(static_cast<IQueryClient*>(this), out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT Section::XQueryClient::OnAfterQuery(REFIID /*iid*/, void** /*out*/, HRESULT /*status*/)
{
    return status::kNoInterface;
}

HRESULT Section::XQueryClient::OnDelete(SceneItem* object, IQueryClient* sender)
{
    // A notice that this client sent itself is ignored, so the section doesn't act on its own
    // message.
    if (sender == this) {
        return status::kOk;
    }
    // A section that is not a child of this one goes to RemoveItem, like any other object.
    if (auto* section = dynamic_cast<Section*>(object); section && m_pOwner->IsChild(section)) {
        m_pOwner->RemoveChild(section);
        return status::kOk;
    }
    m_pOwner->RemoveItem(object);
    return status::kOk;
}

// ---- INotify --------------------------------------------------------------------------------------

HRESULT Section::XNotify::QueryInterface(REFIID /*iid*/, void** /*out*/)
{
    return status::kNoInterface;
}

HRESULT Section::XNotify::Notify(MMC* info)
{
    if (!info) {
        return status::kBadArgument;
    }
    // A record that clears the modified state must not set the persistent flag, hence the last
    // condition.
    if (info->m_eAttrSet == eAttrSetAppearance && info->m_eAspect == eAspectMesh && !info->m_bClearModified) {
        m_pOwner->SetModifiedPersist(true);
    }
    return status::kOk;
}

} // namespace svgeom
