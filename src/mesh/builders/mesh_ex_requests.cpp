// IMeshEx: the requests that the extension layer and the other modules of the suite carry out on
// a mesh.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/base/map_oi.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/box_oriented.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"

#include <memory>

namespace svgeom {

namespace {

/// The kind that the split hands to its interface array.
constexpr int kSplitArrayKind = 42;

/// A module operation of the geometry-extension module about a mesh.
QC GeomExOperation(void* mesh, EQcOperationSub sub, DWORD guard)
{
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = sub;
    request.m_eObjectType = QC::eQcObjMesh;
    request.m_pObject = mesh;
    request.m_uGuard = guard;
    return request;
}

/// The region's box interface of the shapes library, or null when it is no box.
ComPtr<IUnknown> QueryBox(IUnknown* region)
{
    ComPtr<IUnknown> box;
    region->QueryInterface(IBox_SV::kIid, box.PutVoid());
    return box;
}

/// Each part's triangles as a new mesh in `array` (when given), with the positions of their sources
/// in `positions` (when given). The parts are emptied and destroyed.
void CollectParts(Mesh& whole, CPtrArray& parts, CPtrArray* array, CMapPtrToPtr* positions)
{
    CMapPtrToPtr wholePositions;
    if (positions) {
        whole.CompileMap(wholePositions);
    }
    for (int i = 0; i < parts.GetSize(); ++i) {
        auto* part = static_cast<Mesh*>(parts.GetAt(i));
        if (array) {
            auto* copy = new Mesh();
            CMapPtrToPtr replicaToPart;
            copy->MergeReplica(part, false, true, false, &replicaToPart, nullptr, nullptr, false);
            if (positions) {
                SimplexList::MapSublistPositions(part, copy, replicaToPart, wholePositions, *positions);
            }
            array->SetAt(i, copy);
        }
        part->RemoveAll(true, true);
        part->Release();
    }
}

/// Hands the array of new parts out. Only the array holds the parts: they go with it, and a host
/// keeps a part by taking a reference of its own. An array that refuses goes at once.
HRESULT HandOutParts(ArrayOIGeom* array, IArray2** ppParts)
{
    array->AdoptElements();
    const HRESULT answer = array->QueryInterface(IArray2::kIid, reinterpret_cast<void**>(ppParts));
    if (answer != status::kOk) {
        array->Release();
    }
    return answer;
}

} // namespace

HRESULT Mesh::XMeshEx::Downgrade()
{
    if (MeshEx* layer = GetOwner()->GetEx()) {
        layer->ClearExLayer(false);
    }
    return status::kOk;
}

HRESULT Mesh::XMeshEx::IsConnected(VARIANT_BOOL* p)
{
    if (!p) {
        return status::kOk;
    }
    Mesh* mesh = GetOwner();
    if (!mesh->GetEx() && !mesh->UpgradeEx()) {
        return status::kUnexpected;
    }
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcQuery;
    request.m_nSubCode = eQcQueryConnectivity;
    mesh->GetEx()->Execute(request);
    *p = request.m_bFlag[0] ? kVariantTrue : kVariantFalse;
    return status::kOk;
}

HRESULT Mesh::XMeshEx::ExtractEx(IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2, IUnknown* target,
                                 DWORD reserved)
{
    return Extract(nullptr, region, n, b1, b2, target, reserved);
}

HRESULT Mesh::XMeshEx::Extract(IUnknown* source, IUnknown* region, DWORD n, VARIANT_BOOL b1, VARIANT_BOOL b2,
                               IUnknown* target, DWORD)
{
    Mesh* mesh = GetOwner();
    if (!mesh->GetEx() && !mesh->UpgradeEx()) {
        return status::kOk;
    }
    if (!target || !region) {
        return status::kBadArgument;
    }
    std::unique_ptr<BoxOriented> box;
    void* area = nullptr;
    if (ComPtr<IUnknown> boxRegion = QueryBox(region)) {
        auto* boxEx = ObjectFromInterfaceAs<BoxEx>(boxRegion.Get());
        if (!boxEx) {
            return status::kUnexpected;
        }
        box = std::make_unique<BoxOriented>(*boxEx);
        area = box.get();
    } else {
        area = ObjectFromInterface(region);
    }
    QC request = GeomExOperation(ObjectFromInterface(target), eQcOpExtractMesh, qc_guard::kExtractMesh);
    request.m_nArg[0] = static_cast<std::int32_t>(n);
    request.m_bFlag[0] = b1 != 0;
    request.m_bFlag[1] = b2 != 0;
    request.m_bFlag[2] = true;
    request.m_pArg[0] = area;
    request.m_pArg[1] = source ? ObjectFromInterface(source) : nullptr;
    mesh->GetEx()->Execute(request);
    return status::kOk;
}

HRESULT Mesh::XMeshEx::Split(IArray2** ppParts, IUnknown** ppPositionMap, VARIANT_BOOL* pMultiple)
{
    Mesh* mesh = GetOwner();
    const bool bMapped = ppParts && ppPositionMap;
    CPtrArray parts;
    QC request = GeomExOperation(mesh, eQcOpSplitMesh, qc_guard::kSplitMesh);
    request.m_bFlag[0] = bMapped;
    request.m_pArg[0] = &parts;
    if (!dynaModuleGeom.Execute(request)) {
        return status::kUnexpected;
    }
    if (pMultiple) {
        *pMultiple = parts.GetSize() > 1 ? kVariantTrue : kVariantFalse;
    }
    MapOI* positions = bMapped ? new MapOI(true) : nullptr;
    ArrayOIGeom* array = ppParts ? new ArrayOIGeom(true, kSplitArrayKind) : nullptr;
    if (array) {
        array->GetArray()->SetSize(parts.GetSize());
    }
    CollectParts(*mesh, parts, array ? array->GetArray() : nullptr, positions ? positions->GetMap() : nullptr);
    if (positions) {
        HandOutNew(positions, IPositionMap::kIid, ppPositionMap);
    }
    return array ? HandOutParts(array, ppParts) : status::kOk;
}

HRESULT Mesh::XMeshEx::Refine(DWORD n)
{
    QC request(&DMID_MESHLIB);
    request.m_eKind = eQcModuleOperation;
    request.m_nSubCode = eQcOpRefineMesh;
    request.m_eObjectType = QC::eQcObjMesh;
    request.m_pObject = GetOwner();
    request.m_nArg[0] = static_cast<std::int32_t>(n);
    request.m_uGuard = qc_guard::kRefineMesh;
    dynaModuleGeom.Execute(request);
    return status::kOk;
}

} // namespace svgeom
