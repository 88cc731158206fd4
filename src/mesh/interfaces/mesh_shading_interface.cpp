// IMeshShading_SV: the shading flag and the vertices' colours.

#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

namespace svgeom {

namespace {

constexpr LONG kShadingOn = 1;
constexpr LONG kShadingOff = 0;

/// The coloured vertex at pos, with the status that stands for its absence.
VertexDword* ColoredVertexAt(Mesh* mesh, POSITION pos, HRESULT& hr)
{
    // Failure is assumed until a coloured vertex is found, so a null position, one from another
    // list and a vertex without colour data share this status.
    hr = status::kBadArgument;
    if (!pos) {
        return nullptr;
    }
    // The format is tested before the position is looked up, so a mesh without colours answers
    // kLockNotTaken for any position but null.
    if (!mesh->GetFormat().IsColor()) {
        hr = status::kLockNotTaken;
        return nullptr;
    }
    Vertex* v = mesh->VertexAtHostPosition(pos);
    VertexDword* colored = v ? VertexDword::FromVertex(v) : nullptr;
    if (colored) {
        hr = status::kOk;
    }
    return colored;
}

} // namespace

HRESULT Mesh::XMeshShading_SV::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IMeshShading_SV::kIid) {
        *ppv = static_cast<IMeshShading_SV*>(this);
        AddRef();
        return status::kOk;
    }
    return GetOwner()->QueryInterface(iid, ppv);
}

HRESULT Mesh::XMeshShading_SV::SetShadingMode(LONG mode)
{
    // Only 1 turns shading on; any other number, such as 2, turns it off without an error.
    GetOwner()->SetShadingFlag(mode == kShadingOn);
    return status::kOk;
}

HRESULT Mesh::XMeshShading_SV::GetShadingMode(LONG* p)
{
    if (p) {
        *p = GetOwner()->m_bShading ? kShadingOn : kShadingOff;
    }
    return status::kOk;
}

HRESULT Mesh::XMeshShading_SV::SetVertexColor(POSITION pos, BYTE r, BYTE g, BYTE b, BYTE a)
{
    // The starting value never reaches the caller, because ColoredVertexAt sets hr on each path.
    HRESULT hr = status::kOk;
    if (VertexDword* v = ColoredVertexAt(GetOwner(), pos, hr)) {
        v->SetColor(r, g, b, a);
    }
    return hr;
}

HRESULT Mesh::XMeshShading_SV::GetVertexColor(POSITION pos, BYTE* r, BYTE* g, BYTE* b, BYTE* a)
{
    HRESULT hr = status::kOk;
    if (const VertexDword* v = ColoredVertexAt(GetOwner(), pos, hr)) {
        v->GetColor(r, g, b, a);
    }
    return hr;
}

HRESULT Mesh::XMeshShading_SV::IsShaded(VARIANT_BOOL* p)
{
    // This tells whether the vertex format carries colours, while GetShadingMode reads the
    // m_bShading flag. Ask here before setting or reading a vertex's colour.
    if (p) {
        *p = GetOwner()->GetFormat().IsColor() ? kVariantTrue : kVariantFalse;
    }
    return status::kOk;
}

HRESULT Mesh::XMeshShading_SV::DisableShading()
{
    Mesh* mesh = GetOwner();
    // A mesh whose format has no colour is left alone, so repeating the call does no harm.
    if (mesh->GetFormat().IsColor()) {
        mesh->DowngradeVertexFormat(VertexFormat::eDataColor);
    }
    return status::kOk;
}

} // namespace svgeom
