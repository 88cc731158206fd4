// The vertex wrapper: construction, interface lookup and the mesh it reports to.
#include "svgeom/meshelem/vertex/vertex_oi.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/mesh/builders/mesh_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/segment/edge_interface.h"
#include "svgeom/meshelem/simplex/simplex_interface.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

namespace {

/// GetDimension's answers for a vertex, an edge and a triangle.
constexpr unsigned char kVertexDimension = 0;
constexpr unsigned char kEdgeDimension = 1;
constexpr unsigned char kSimplexDimension = 2;

/// Whether obj answers iid; the interface obtained is released at once.
bool Answers(IObject_SV* obj, REFIID iid)
{
    void* answer = nullptr;
    if (obj->QueryInterface(iid, &answer) != status::kOk || !answer) {
        return false;
    }
    static_cast<IUnknown*>(answer)->Release();
    return true;
}

} // namespace

SVGEOM_IMPLEMENT_DYNAMIC(VertexOI, RefObj)

VertexOI::VertexOI() = default;

VertexOI::VertexOI(Vertex* v, Mesh* m, bool own, bool holdMesh) : m_pVertex(v), m_pMesh(m, holdMesh), m_bOwnVertex(own)
{}

VertexOI::VertexOI(Vertex* v, int) : m_pVertex(v ? v->Clone(nullptr) : nullptr), m_bOwnVertex(m_pVertex != nullptr) {}

VertexOI::~VertexOI()
{
    Construct();
}

void VertexOI::Construct()
{
    // A vertex destroyed meanwhile reads as null here: its reference went with it.
    Vertex* vertex = m_pVertex;
    m_pVertex.Reset(nullptr);
    if (m_bOwnVertex && vertex) {
        vertex->Release();
    }
    m_pMesh.Reset();
    m_bOwnVertex = false;
}

IVertex* VertexOI::GetInterface(bool addRef)
{
    if (addRef) {
        AddRef();
    }
    return &m_xVertex;
}

unsigned char VertexOI::GetDimension(IObject_SV* obj)
{
    if (!obj) {
        return kNoDimension;
    }
    if (Answers(obj, IVertex::kIid)) {
        return kVertexDimension;
    }
    if (Answers(obj, IEdge_SV::kIid)) {
        return kEdgeDimension;
    }
    if (Answers(obj, ISimplex::kIid)) {
        return kSimplexDimension;
    }
    return kNoDimension;
}

HRESULT VertexOI::HandOut(IUnknown* part, void** out)
{
    *out = part;
    AddRef();
    return status::kOk;
}

HRESULT VertexOI::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IVertex::kIid || iid == IUnknown::kIid) {
        return HandOut(static_cast<IVertex*>(&m_xVertex), out);
    }
    if (iid == kIidObjectPointer) {
        *out = static_cast<CObject*>(m_pVertex.Get());
        return m_pVertex ? status::kOk : status::kUnexpected;
    }
    if (iid == kIidElement) {
        if (StateBaseLib::IsNet()) {
            return HandOut(static_cast<IElementNet*>(&m_xElementNet), out);
        }
        return HandOut(static_cast<IElementStd*>(&m_xElement), out);
    }
    if (iid == IUserData::kIid) {
        return HandOut(static_cast<IUserData*>(&m_xUserData), out);
    }
    if (iid == kIidVertexExtensionData && QueryExtensionData(out)) {
        return status::kOk;
    }
    if (iid == IObject_SV::kIid) {
        return HandOut(static_cast<IObject_SV*>(&m_xObject_SV), out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

bool VertexOI::QueryExtensionData(void** out)
{
    MeshEx* layer = m_pMesh ? m_pMesh->GetEx() : nullptr;
    if (!m_pVertex || !m_pVertex->GetExLayer() || !layer) {
        return false;
    }
    // The in-word is the argument, the vertex the object asked about, and its own layer the
    // result that the extension may replace; the answer is handed out without a reference.
    ObjectContext query(ObjectContext::eParamVertexExInterface);
    query.m_nParam = 0;
    query.m_nResult2 = reinterpret_cast<LONG_PTR>(m_pVertex.Get());
    query.m_nResult = reinterpret_cast<LONG_PTR>(m_pVertex->GetExLayer());
    layer->GetContext(query);
    if (!query.m_bAnswered) {
        return false;
    }
    *out = reinterpret_cast<void*>(query.m_nResult);
    return true;
}

void VertexOI::NotifyMoved()
{
    if (m_pMesh) {
        m_pMesh->NotifyEdit(eAspectVertices, m_pVertex);
    }
}

} // namespace svgeom
