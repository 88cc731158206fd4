// IMeshAlgor: a vertex added by a host, and the requests to the mesh-library module.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943278;
constexpr double kRadiansToDegrees = 57.29577951308238;

/// A mesh-algorithm request about the mesh.
QC AlgorithmRequest(Mesh* mesh)
{
    QC request(&DMID_MESHLIB);
    request.m_eKind = eQcMeshAlgorithm;
    request.m_pObject = mesh;
    return request;
}

} // namespace

HRESULT Mesh::XMeshAlgor::QueryInterface(REFIID iid, void** ppv)
{
    if (!ppv) {
        return status::kBadArgument;
    }
    if (iid == IMeshAlgor::kIid) {
        *ppv = static_cast<IMeshAlgor*>(this);
        AddRef();
        return status::kOk;
    }
    return GetOwner()->QueryInterface(iid, ppv);
}

HRESULT Mesh::XMeshAlgor::AddVertex(double x, double y, double z, POSITION* pPos)
{
    Mesh* mesh = GetOwner();
    // The list is built before the vertex joins it, so that it stays complete.
    const POSITION pos = mesh->AddVertexBasic(VertexAdaptor::Create(&mesh->GetFormat(), x, y, z));
    if (pPos) {
        *pPos = pos;
    }
    return status::kOk;
}

HRESULT Mesh::XMeshAlgor::Build(float a, float b, float angle)
{
    QC request = AlgorithmRequest(GetOwner());
    request.m_dValue[0] = a;
    request.m_dValue[1] = b;
    request.m_dValue[2] = angle * kDegreesToRadians;
    dynaModuleGeom.Execute(request);
    return status::kOk;
}

HRESULT Mesh::XMeshAlgor::GetCreaseAngle(void* p1, void* p2, float* pAngle)
{
    constexpr float kToRadians = static_cast<float>(kDegreesToRadians);
    constexpr float kToDegrees = static_cast<float>(kRadiansToDegrees);
    QC request = AlgorithmRequest(GetOwner());
    request.m_bFlag[0] = true; // a query, not a build
    request.m_pArg[0] = p1;
    request.m_pArg[1] = p2;
    float radians = pAngle ? *pAngle * kToRadians : 0.0F;
    if (pAngle) {
        request.m_pArg[2] = &radians;
    }
    dynaModuleGeom.Execute(request);
    if (pAngle) {
        *pAngle = radians * kToDegrees;
    }
    return status::kOk;
}

} // namespace svgeom
