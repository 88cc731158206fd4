/*
 * Finds the object that answers an interface id for a section. QueryInterface tries its sources in
 * a fixed order: an array owner remembered from an earlier query, the scene item base, the
 * embedded parts, the sub-objects and finally other modules through dynaModuleGeom. In the middle
 * steps an empty optional means that the search goes on, while a status ends it, even if it is a
 * refusal. m_pArrayOwner ties separate calls together, so the answer for an array id depends on
 * the query made before it.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/math/frame_oi.h"
#include "svgeom/foundation/math/property_array2_oi.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_interface.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

// Interface ids that other modules of the suite answer for a section.
constexpr GUID kIidGeomExWithModel[] = {
    MakeGuid("88AA6EBD-3409-445D-8E0B-BCD895A30411"),
    MakeGuid("CCAD0E1B-B7D4-4A8C-8549-D2E736DFBDF8"),
    MakeGuid("6BE34BE0-E84A-4E08-8174-A252B1712EEF"),
    MakeGuid("32AB9803-326C-4ED9-A5A5-34DAEDFBAFBF"),
};
// Asked of DMID_VIEWSV, with the section's model in the record.
constexpr GUID kIidViewWithModel = MakeGuid("DE086363-95FB-415C-A64A-7E9859EDE460");
// Asked of DMID_GEOMEX like the group above, but without the model.
constexpr GUID kIidGeomEx = MakeGuid("089378C3-9324-45DB-9589-AB59C5A350C2");

bool IsGeomExWithModel(REFIID iid)
{
    for (const GUID& id : kIidGeomExWithModel) {
        if (id == iid) {
            return true;
        }
    }
    return false;
}

} // namespace

HRESULT Section::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // After a successful ISymmetries query the array ids belong to the symmetries. ISymmetries
    // followed by IArray reaches their array; with an IFrame query in between, the owner is
    // forgotten and IArray takes the ordinary steps below.
    if (m_pArrayOwner) {
        if (iid == IArray::kIid || iid == IArray2::kIid) {
            return m_pArrayOwner->QueryInterface(iid, out);
        }
        m_pArrayOwner = nullptr;
    }
    // Goes straight to SceneItem, so SceneItemOriented has no say in this id.
    if (iid == ITypeBasic_SV::kIid) {
        return SceneItem::QueryInterface(iid, out);
    }
    // The scene item's routine clears `out` when it refuses; the steps after it decide that anew.
    void* const given = *out;
    // The base comes first, so an id that it accepts does not reach the parts below.
    if (SceneItemOriented::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    *out = given;
    if (const std::optional<HRESULT> hr = QueryOwnPart(iid, out)) {
        return *hr;
    }
    if (const std::optional<HRESULT> hr = QuerySubObject(iid, out)) {
        return *hr;
    }
    return QueryModule(iid, out);
}

// Matches ids to parts embedded in the section. The static_cast before each HandOut matters
// because `out` is untyped: the address must be that of the very interface the caller asked for.
std::optional<HRESULT> Section::QueryOwnPart(REFIID iid, void** out)
{
    if (iid == I3DObject::kIid) {
        return HandOut(static_cast<I3DObject*>(&m_x3DObject), out);
    }
    if (iid == IFrame::kIid) {
        return HandOut(static_cast<IFrame*>(&m_xFrame), out);
    }
    if (iid == IFrame2::kIid) {
        return HandOut(static_cast<IFrame2*>(&m_xFrame2), out);
    }
    if (iid == IMaterial::kIid) {
        return HandOut(static_cast<IMaterial*>(&m_xMaterial), out);
    }
    if (iid == IClipArray::kIid) {
        return HandOut(static_cast<IClipArray*>(&m_xClipArray), out);
    }
    if (iid == ISectInverse::kIid) {
        return HandOut(static_cast<ISectInverse*>(&m_xSectInverse), out);
    }
    if (iid == IArray::kIid) {
        return HandOut(static_cast<IArray*>(&m_xArray), out);
    }
    if (iid == kIidPropertyArray || iid == kIidPropertyArrayAlt) {
        // One id stands for two interfaces whose GetName differs, a char buffer in one and a BSTR
        // in the other. The mode from StateBaseLib::IsNet must match the caller's, or the caller
        // would use the wrong method signatures.
        return StateBaseLib::IsNet() ? HandOut(static_cast<IPropertyArrayNet*>(&m_xPropertyArrayNet), out)
                                     : HandOut(static_cast<IPropertyArrayStd*>(&m_xPropertyArray), out);
    }
    // Chosen by the same mode. Children and parents handed out by the section interface are
    // queried with this id too, so they come in the matching form.
    if (iid == kIidISectionStd) {
        return StateBaseLib::IsNet() ? HandOut(static_cast<ISectionNet*>(&m_xSectionNet), out)
                                     : HandOut(static_cast<ISectionStd*>(&m_xSection), out);
    }
    if (iid == IEntity_OG::kIid) {
        return HandOut(static_cast<IEntity_OG*>(&m_xEntity_OG), out);
    }
    if (iid == ISection2::kIid) {
        return HandOut(static_cast<ISection2*>(&m_xSection2), out);
    }
    if (iid == IMetrics::kIid) {
        // A point cloud is refused with `out` left as it was.
        return RefusesMetrics() ? status::kNoInterface : HandOut(static_cast<IMetrics*>(&m_xMetrics), out);
    }
    if (iid == IMetrics2::kIid) {
        return HandOut(static_cast<IMetrics2*>(&m_xMetrics2), out);
    }
    if (iid == IObject_SV::kIid) {
        return HandOut(static_cast<IObject_SV*>(&m_xObject_SV), out);
    }
    if (iid == ISVStack::kIid) {
        return HandOut(static_cast<ISVStack*>(&m_xSVStack), out);
    }
    return std::nullopt;
}

// Answers ids served by objects other than the embedded parts: wrappers made on request, the
// symmetries, the constraint, the material and an extension object.
std::optional<HRESULT> Section::QuerySubObject(REFIID iid, void** out)
{
    if (iid == kIidFrameWrapper) {
        // A wrapper is made for each query, so two queries give two different objects.
        return HandOutNew(new FrameOI(m_frame, &m_x3DObject), iid, out);
    }
    if (iid == kIidPropertyArrayWrapper) {
        return PropertyArray2OI::Create(&m_xPropertyArray, out);
    }
    if (iid == ISymmetries::kIid) {
        const HRESULT hr = m_symmetries.QueryInterface(iid, out);
        if (hr == status::kOk) {
            // Remembered only on success; this is what sends the next IArray or IArray2 query to
            // the symmetries.
            m_pArrayOwner = static_cast<IUnknown*>(*out);
        }
        return hr;
    }
    if (iid == IConstraint::kIid) {
        // Created on the first request and kept, so later queries reach the same constraint.
        if (!m_pConstraint) {
            m_pConstraint = new Constraint();
        }
        return m_pConstraint->QueryInterface(iid, out);
    }
    // Hands out a plain object address without adding a reference. The receiver must cast it back
    // to CObject first, because a cast from void* to another class makes no address adjustment.
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(this);
        return status::kOk;
    }
    if (iid == ITexture::kIid) {
        if (!m_pMaterial) {
            *out = nullptr;
            return status::kNoInterface;
        }
        return m_pMaterial->QueryInterface(iid, out);
    }
    if (iid == kIidExtensionObject) {
        QC record(&DMID_GEOMEX);
        record.m_bFlag[0] = true;
        ObjectEx* extension = dynaModuleGeom.UpgradeObject(this, record);
        // Without an extension module `out` is left as it was.
        return extension ? extension->QueryInterface(iid, out) : status::kNoInterface;
    }
    return std::nullopt;
}

// The last step: an id that is not matched here is refused and `out` is cleared.
HRESULT Section::QueryModule(REFIID iid, void** out)
{
    if (IsGeomExWithModel(iid)) {
        return AskModule(DMID_GEOMEX, iid, /*withModel=*/true, out);
    }
    if (iid == kIidViewWithModel) {
        return AskModule(DMID_VIEWSV, iid, /*withModel=*/true, out);
    }
    if (iid == kIidGeomEx) {
        return AskModule(DMID_GEOMEX, iid, /*withModel=*/false, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT Section::AskModule(const GUID& module, REFIID iid, bool withModel, void** out)
{
    // The record holds the address of `iid`, not a copy, so it is good only for the duration of
    // this call.
    QC record(&module, &iid);
    record.m_pObject = this;
    if (withModel) {
        // The model pointer travels as an integer of pointer size, and the receiver has to cast it
        // back.
        record.m_nSubCode = reinterpret_cast<LONG_PTR>(m_pModel);
    }
    return dynaModuleGeom.HandOutInterface(record, out);
}

} // namespace svgeom
