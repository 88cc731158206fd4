/*
 * Connects the sticky rectangle to interface callers and to the XML archive. The nested ISticky_SV
 * object answers for its own interface and for IUnknown and sends other identifiers to the owning
 * section, which asks the mesh section first. Calls to Attach and Detach end in the section's
 * Project and PeelOff. The same persisting code serves reading and writing, so the order of the
 * elements is the same both ways.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sectiontypes/meshsect/sticky_rectangle_section.h"

namespace svgeom {

namespace {

// The caller gets a reference of its own and must release it. The pointer out must not be null,
// which both callers check first.
HRESULT HandOutPart(IUnknown* part, void** out)
{
    *out = part;
    part->AddRef();
    return status::kOk;
}

} // namespace

HRESULT StickyRectangleSection::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (MeshSection::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    if (iid == ISticky_SV::kIid || iid == IUnknown::kIid) {
        return HandOutPart(static_cast<ISticky_SV*>(&m_xSticky_SV), out);
    }
    // Hands out a plain pointer without AddRef, so the receiver must not release it. It is cast to
    // CObject because Attach casts the untyped pointer back to exactly that type; another base
    // could give a different address.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

void StickyRectangleSection::GetContext(ObjectContext& context)
{
    if (context.m_eParam == ObjectContext::eParamIsSticky) {
        context.m_nResult = 1;
        context.m_bAnswered = true;
        return;
    }
    MeshSection::GetContext(context);
}

void StickyRectangleSection::PersistXML(PCEx& pc)
{
    // The model's reader makes no object of "SRS": only a full element, read back by an existing
    // sticky rectangle, carries it, and every other writer gets the mesh section's form.
    if (!pc.IsFullElements()) {
        MeshSection::PersistXML(pc);
        return;
    }
    pc.PushFlag(/*full=*/true);
    if (pc.PersistElement(kXmlElement, /*enter=*/true)) {
        PersistMeshXML(pc);
        // Reading restores the flag alone and does not project the rectangle again.
        pc.PersistBool(kXmlProjected, m_bProjected);
        m_rectangle.PersistXML(pc);
        pc.PopElement(/*onlyWhenStoring=*/false);
    }
    // Popped whether or not the element was found, which keeps the flag stack balanced.
    pc.PopFlag();
}

void StickyRectangleSection::PersistMeshXML(PCEx& pc)
{
    // The mesh section's form makes its own element when storing, but reads from one entered.
    if (pc.IsStoring()) {
        MeshSection::PersistXML(pc);
        return;
    }
    if (pc.PersistElement(MeshSection::kXmlElement, /*enter=*/true)) {
        MeshSection::PersistXML(pc);
        pc.PopElement(/*onlyWhenStoring=*/false);
    }
}

// ---- ISticky_SV -------------------------------------------------------------------------------------

HRESULT StickyRectangleSection::XSticky_SV::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ISticky_SV::kIid || iid == IUnknown::kIid) {
        return HandOutPart(this, out);
    }
    return GetOwner()->QueryInterface(iid, out);
}

// Null, or an object that is no Section, leaves the target null, and Project then works with the
// present parent. The status is kOk whatever comes of the projection.
HRESULT StickyRectangleSection::XSticky_SV::Attach(IUnknown* section)
{
    Section* target = nullptr;
    void* object = nullptr;
    if (section && section->QueryInterface(kIidObjectPointer, &object) == status::kOk && object) {
        target = dynamic_cast<Section*>(static_cast<CObject*>(object));
    }
    GetOwner()->Project(target);
    return status::kOk;
}

HRESULT StickyRectangleSection::XSticky_SV::Detach()
{
    GetOwner()->PeelOff();
    return status::kOk;
}

HRESULT StickyRectangleSection::XSticky_SV::IsAttached(VARIANT_BOOL* attached)
{
    if (attached) {
        *attached = GetOwner()->IsProjected() ? kVariantTrue : kVariantFalse;
    }
    return status::kOk;
}

} // namespace svgeom
