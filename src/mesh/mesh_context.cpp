// The object-context queries that a mesh answers: a vertex's position, the closed state, and the
// vertex normals.

#include "svgeom/core/object_context.h"
#include "svgeom/mesh/builders/mesh_geom_base.h"
#include "svgeom/mesh/mesh.h"

namespace svgeom {

namespace {

/// The object field of `eParamFindVertex` that asks for the vertex-list position.
constexpr LONG_PTR kFindVertexInList = 3;
/// The answer of `eParamFindSmoothVertex` for a mesh without triangles.
constexpr LONG_PTR kNoSimplexes = -1;
/// With the sampling marker, a mesh of more vertices than this is searched through its first third.
constexpr int kSampledSearchMin = 200;
constexpr int kSampledSearchShare = 3;
/// The fewest triangles of a mesh that `eParamIsFaceted` can call faceted.
constexpr int kFacetedMinSimplexes = 40;
/// What the normals of vertices that lack them are repaired with before they are counted.
constexpr double kRepairAngle = 40.0;
constexpr double kRepairFactor = 3.0;
/// Floats of a vertex record: the position, then one normal.
constexpr int kRecordFloats = 6;

LONG_PTR SumOfRanks(const VertexListBase& list)
{
    LONG_PTR sum = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        sum += list.GetNext(pos)->GetRank();
    }
    return sum;
}

} // namespace

void Mesh::GetContext(ObjectContext& ctx)
{
    switch (ctx.m_eParam) {
    case ObjectContext::eParamFindVertex:
        if (ctx.m_nParam == kFindVertexInList) {
            if (const POSITION pos = FindVertexEx(reinterpret_cast<Vertex*>(ctx.m_nResult), false, true)) {
                ctx.m_nResult2 = reinterpret_cast<LONG_PTR>(pos);
            }
        }
        break;
    case ObjectContext::eParamMeshClosed:
        ctx.m_nResult2 = m_eClosed;
        ctx.m_bAnswered = true;
        break;
    case ObjectContext::eParamCountNormals:
        CountNormals(ctx);
        break;
    case ObjectContext::eParamFindSmoothVertex:
        FindSmoothVertex(ctx);
        break;
    case ObjectContext::eParamIsFaceted:
        ctx.m_nResult2 = IsFaceted() ? 1 : 0;
        ctx.m_bAnswered = true;
        break;
    case ObjectContext::eParamCollectVertices:
        CollectVertexRecords(ctx);
        break;
    default:
        break;
    }
}

void Mesh::CountNormals(ObjectContext& ctx)
{
    UpdateState(false, true);
    const LONG_PTR sum = SumOfRanks(m_listVtx);
    ctx.m_nResult2 += sum;
    if (ctx.m_nResult != 0 && sum < m_listVtx.GetCount()) {
        MeshGeomBase(this).FixupNormals(kRepairAngle, kRepairFactor);
        ctx.m_nResult2 = SumOfRanks(m_listVtx);
    }
    ctx.m_bAnswered = true;
}

void Mesh::FindSmoothVertex(ObjectContext& ctx)
{
    UpdateState(false, true);
    ctx.m_bAnswered = true;
    ctx.m_nResult2 = 0;
    const int count = m_listVtx.GetCount();
    if (ctx.m_nParam == ObjectContext::kSmoothVertexMarker && count > kSampledSearchMin) {
        ctx.m_nResult = count / kSampledSearchShare;
    }
    if (IsEmpty()) {
        ctx.m_nResult2 = kNoSimplexes;
        return;
    }
    LONG_PTR visited = 0;
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        Vertex* v = m_listVtx.GetNext(pos);
        ++visited;
        if (v->GetRank() < 2) {
            ctx.m_nResult2 = reinterpret_cast<LONG_PTR>(v);
            return;
        }
        if (ctx.m_nResult != 0 && visited >= ctx.m_nResult) {
            return;
        }
    }
}

bool Mesh::IsFaceted()
{
    if (GetCount() < kFacetedMinSimplexes) {
        return false;
    }
    ObjectContext query(ObjectContext::eParamFindSmoothVertex);
    FindSmoothVertex(query);
    return query.m_nResult2 == 0;
}

void Mesh::CollectVertexRecords(ObjectContext& ctx)
{
    auto* list = reinterpret_cast<CPtrList*>(ctx.m_nResult2);
    if (!list) {
        return;
    }
    UpdateState(false, true);
    for (POSITION pos = m_listVtx.GetHeadPosition(); pos;) {
        const Vertex* v = m_listVtx.GetNext(pos);
        for (int k = 0; k < v->GetRank(); ++k) {
            auto* record = new float[kRecordFloats];
            v->GetPosition(record);
            v->GetNormal(k, record + 3);
            list->AddTail(record);
        }
        ctx.m_nParam += v->GetRank();
    }
}

} // namespace svgeom
