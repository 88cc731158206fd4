/*
 * Implements the IObject_SV part of a section: identity, copying, replication, change of type and
 * one named command. The methods check their arguments and hand the work to m_pOwner, and objects
 * they return go out as IObject_SV. Execute answers kOk even when the command is unknown or cannot
 * run, so the outcome has to be read from `done` and from the warnings pushed to theState.
 */
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/section.h"

#include <algorithm>

namespace svgeom {

namespace {

constexpr const char* kTextureFromColors = "UpdateTextureFromPerVertexColor";
constexpr const char* kTextureInterface = "Texture";
constexpr const char* kImageSizeX = "ImageSizeX";
constexpr const char* kImageSizeY = "ImageSizeY";
constexpr std::int32_t kDefaultImageWidth = 600;
constexpr std::int32_t kDefaultImageHeight = 400;
constexpr const char* kWarningNoMesh = "The surface does not have mesh";
constexpr const char* kWarningNoColor = "The surface does not have per vertex color";

/// The image size words of the texture request from the caller's named values.
void ReadImageSize(const DictionarySV& params, OpC& command)
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    const bool hasX = params.GetInt(kImageSizeX, x);
    const bool hasY = params.GetInt(kImageSizeY, y);
    // A full, positive pair is ordered with the larger value first: 300 by 800 gives 800 and 300.
    // Otherwise a given value goes unchanged into its own word, so a lone ImageSizeY of 500 lands
    // in word 1 and the default size in Execute is not applied.
    if (hasX && hasY && x >= 1 && y >= 1) {
        command.m_nArg[0] = std::max(x, y);
        command.m_nArg[1] = std::min(x, y);
        return;
    }
    if (hasX) {
        command.m_nArg[0] = x;
    }
    if (hasY) {
        command.m_nArg[1] = y;
    }
}

} // namespace

template <>
HRESULT ObjectSvPart<Section>::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IObject_SV::kIid) {
        *out = static_cast<IObject_SV*>(this);
        AddRef();
        return status::kOk;
    }
    // IUnknown is passed on as well, so the section decides which address stands for it.
    return m_pOwner->QueryInterface(iid, out);
}

// Compares addresses without calling `other`, so a null pointer simply gives kVariantFalse.
template <>
HRESULT ObjectSvPart<Section>::IsEqual(IUnknown* other, VARIANT_BOOL* equal)
{
    if (!equal) {
        return status::kBadArgument;
    }
    *equal = other == static_cast<IUnknown*>(this) ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<Section>::GetHandle(DWORD_PTR* handle)
{
    if (handle) {
        *handle = reinterpret_cast<DWORD_PTR>(this);
    }
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<Section>::Copy(IUnknown* src)
{
    // A source that does not resolve to a section is refused before the owner is changed.
    auto* source = ObjectFromInterfaceAs<Section>(src);
    if (!source) {
        return status::kBadArgument;
    }
    m_pOwner->Copy(source, /*deep=*/true);
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<Section>::Replicate(IUnknown** copy)
{
    if (!copy) {
        // A null result pointer counts as success, and no replica is made.
        return status::kOk;
    }
    *copy = nullptr;
    if (Section* replica = m_pOwner->ReplicateEx(false)) {
        // The query adds the caller's reference before Release gives up the replica's first one.
        // In the opposite order the replica could be destroyed before it is handed out. If no
        // replica is made, the caller gets kOk with a null pointer.
        replica->QueryInterface(IObject_SV::kIid, reinterpret_cast<void**>(copy));
        replica->Release();
    }
    return status::kOk;
}

template <>
HRESULT ObjectSvPart<Section>::Construct(EObjectType type, IUnknown** result)
{
    if (!result) {
        return status::kOk;
    }
    const ESectType kind = Section::ObjectTypeToSectType(type);
    if (kind == eSectTypeNone) {
        return status::kBadArgument;
    }
    // SetType may answer the owner itself or another section, and the reference handling below
    // depends on which it was.
    Section* made = m_pOwner->SetType(kind, /*flag=*/true, nullptr);
    if (!made) {
        return status::kBadArgument;
    }
    const HRESULT hr = made->QueryInterface(IObject_SV::kIid, reinterpret_cast<void**>(result));
    // A new section comes with its creation reference; `result` holds the only one.
    if (made != m_pOwner) {
        made->Release();
    }
    return hr;
}

template <>
HRESULT ObjectSvPart<Section>::Execute(const char* command, IUnknown* properties, VARIANT_BOOL* done)
{
    // Cleared before any check, so each early return reports the command as not done.
    if (done) {
        *done = kVariantFalse;
    }
    if (!command) {
        return status::kBadArgument;
    }
    if (CString(command) != kTextureFromColors) {
        return status::kOk;
    }
    // Old errors are dropped first, so that a warning pushed below belongs to this call.
    theState.ClearErrors();
    Mesh* mesh = m_pOwner->GetMesh();
    if (!mesh) {
        theState.PushError(kWarningNoMesh, /*warning=*/true, /*clear=*/false);
        return status::kOk;
    }
    if (!mesh->GetFormat().IsColor()) {
        theState.PushError(kWarningNoColor, /*warning=*/true, /*clear=*/false);
        return status::kOk;
    }
    OpC request(kTextureInterface, kTextureFromColors);
    if (auto* params = ObjectFromInterfaceAs<DictionarySV>(properties)) {
        ReadImageSize(*params, request);
        request.m_pArg[0] = params;
    }
    // The default size applies only when both words are zero; one given nonzero side is enough to
    // keep the request as it is.
    if (request.m_nArg[0] == 0 && request.m_nArg[1] == 0) {
        request.m_nArg[0] = kDefaultImageWidth;
        request.m_nArg[1] = kDefaultImageHeight;
    }
    if (m_pOwner->Execute(request) && done) {
        *done = kVariantTrue;
    }
    return status::kOk;
}

} // namespace svgeom
