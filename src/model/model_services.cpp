#include "svgeom/foundation/shapes/box.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

namespace svgeom {

namespace {

constexpr int kAxisCount = 3;
/// `IDataSource`: no record set to drop, and one already present.
constexpr HRESULT kNoRecordSet = static_cast<HRESULT>(0x8002802B);
constexpr HRESULT kRecordSetExists = static_cast<HRESULT>(0x8002802D);

} // namespace

// IMetrics: the model serves only its dimensions.

HRESULT Model::XMetrics::Distance(IUnknown* /*other*/, LONG /*param*/, LONG* /*result*/, double* /*distance*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMetrics::GetDimensions(double* lower, double* upper)
{
    if (!lower || !upper) {
        return status::kBadArgument;
    }
    Box box;
    m_pOwner->GetDimensions(box, false);
    for (int axis = 0; axis < kAxisCount; ++axis) {
        lower[axis] = box.GetLimit(axis, true);
        upper[axis] = box.GetLimit(axis, false);
    }
    return status::kOk;
}

HRESULT Model::XMetrics::GetPointLocation(double* /*point*/, LONG* /*location*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMetrics::IsClose(IUnknown* /*other*/, double /*tolerance*/, LONG /*param*/, VARIANT_BOOL* /*close*/)
{
    return status::kNotImplemented;
}

// IModelEx: the modified flag; the files and buffers are served by the model-file layer.

HRESULT Model::XModelEx::SetPersistModified(VARIANT_BOOL modified)
{
    m_pOwner->SetPersistModifiedFlag(modified != 0);
    return status::kOk;
}

HRESULT Model::XModelEx::IsModified(VARIANT_BOOL* modified)
{
    if (!modified) {
        return status::kBadArgument;
    }
    *modified = ToVariantBool(m_pOwner->m_bModifiedPersist);
    return status::kOk;
}

// IMeshMods: only the repair of normals, passed to every section.

HRESULT Model::XMeshMods::SetVertexCoords(POSITION /*pos*/, double /*x*/, double /*y*/, double /*z*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::SetNormal(POSITION /*pos*/, double /*x*/, double /*y*/, double /*z*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::FixupNormals(double a, double b)
{
    CPtrArray flat;
    m_pOwner->ListSectionsFlat(&flat);
    if (flat.GetSize() == 0) {
        return status::kBadArgument;
    }
    for (int i = 0; i < flat.GetSize(); ++i) {
        // A section without mesh edits has no normals to repair and is passed by.
        if (ComPtr<IMeshMods> mods = Query<IMeshMods>(static_cast<Section*>(flat.GetAt(i)))) {
            mods->FixupNormals(a, b);
        }
    }
    return status::kOk;
}

HRESULT Model::XMeshMods::Offset(double /*d*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::Clear()
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::ClearLayer(LONG /*n*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::Begin()
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::End(LONG /*mode*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::SwapOrientation()
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::ToLocal(IUnknown* /*frame*/)
{
    return status::kNotImplemented;
}

HRESULT Model::XMeshMods::ToGlobal(IUnknown* /*frame*/)
{
    return status::kNotImplemented;
}

// IDataSource: the record set attached to the model. Record sets are tables of the host's data
// layer, which this library does not carry: it never makes one, so a model has none to hand out or
// drop, and a request to create one answers that it is not implemented.

HRESULT Model::XDataSource::GetTable(LONG /*unused*/, IUnknown** table, VARIANT_BOOL* exists)
{
    if (!table || !exists) {
        return status::kBadArgument;
    }
    *exists = 1;
    *table = nullptr;
    *exists = 0;
    return status::kOk;
}

HRESULT Model::XDataSource::CreateTable(LONG /*unused*/)
{
    if (m_pOwner->m_pRecordSet) {
        return kRecordSetExists;
    }
    return status::kNotImplemented;
}

HRESULT Model::XDataSource::DropTable(LONG /*unused*/)
{
    if (!m_pOwner->m_pRecordSet) {
        return kNoRecordSet;
    }
    return status::kNotImplemented;
}

// ISVStack: the frames of the top-level sections.

HRESULT Model::XSVStack::Push(LONG what)
{
    if (what == Section::kStackFrame) {
        m_pOwner->StackTopLevelFrames(true);
    }
    return status::kOk;
}

HRESULT Model::XSVStack::Pop(LONG what)
{
    if (what == Section::kStackFrame) {
        m_pOwner->StackTopLevelFrames(false);
    }
    return status::kOk;
}

void Model::StackTopLevelFrames(bool push)
{
    for (int i = 0; i < GetSectCount(false); ++i) {
        if (ComPtr<ISVStack> stack = Query<ISVStack>(m_arrSections.GetAt(i))) {
            push ? stack->Push(Section::kStackFrame) : stack->Pop(Section::kStackFrame);
        }
    }
}

// IModelPrivate_SV.

HRESULT Model::XModelPrivate_SV::RegisterClient(INotify* client, DWORD mask)
{
    m_pOwner->RegisterClient(client, mask);
    return status::kOk;
}

} // namespace svgeom
