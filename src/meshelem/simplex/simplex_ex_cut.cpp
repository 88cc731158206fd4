// The part of a topological triangle on one side of a line between two boundary points.
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/mesh_buffered_base.h"
#include "svgeom/mesh/buffers/mesh_to_buffer_map.h"
#include "svgeom/mesh/mesh_op_context.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"

namespace svgeom {

namespace {

/// A side shorter than this has no ratio along it.
constexpr double kMinSideLength = 1e-10;

/// Tells the geometry-extension module that a part of a cut takes v over from corner `corner` of
/// the texture row `row`; only with a map that has a texture buffer.
void AnnounceCornerVertex(const MeshToBufferMap* map, DWORD row, int corner, Vertex* v)
{
    if (!map || !map->m_pTexBuffer) {
        return;
    }
    QC request(&DMID_GEOMEX);
    request.m_eKind = eQcCutSimplex;
    request.m_pObject = v;
    request.m_nArg[0] = static_cast<std::int32_t>(map->m_pTexBuffer->GetVertexIndex(row, corner));
    dynaModuleGeom.Execute(request);
}

} // namespace

Vertex* SimplexEx::CutCornerVertex(int corner, bool bClone, VertexFormat* fmt) const
{
    Vertex* v = m_pSimplex->GetVtx(corner);
    return bClone ? v->Clone(fmt) : v;
}

BYTE SimplexEx::Cut(SimplPoint& a, SimplPoint& b, bool bClone, Simplex** const out, Vertex* pVtxA, Vertex** ppVtxB,
                    MeshToBufferMap* pBufMap, Vertex** ppNewA, MeshOpContext* pCtx)
{
    if (pBufMap) {
        pCtx = nullptr;
    }
    VertexFormat* fmt = pCtx ? pCtx->GetFormat() : nullptr;
    // A cloned corner is made in the context's format and takes its source's vertex data.
    const auto cornerVertex = [&](int c) {
        Vertex* v = CutCornerVertex(c, bClone, fmt);
        if (bClone && pCtx) {
            pCtx->CopyVertexData(v, m_pSimplex->GetVtx(c));
        }
        return v;
    };
    DWORD row = 0;
    if (pBufMap) {
        pBufMap->FindRow(m_pSimplex, row);
    }
    if (ppVtxB) {
        *ppVtxB = nullptr;
    }
    if (ppNewA) {
        *ppNewA = nullptr;
    }
    const bool bAAtCorner = a.m_eLocn == SimplPointBase::locnCorner;
    const bool bBAtCorner = b.m_eLocn == SimplPointBase::locnCorner;
    const int ia = Z(a.m_nIndex);
    const int ib = Z(b.m_nIndex);
    const int k = Z(ib + 1);
    const BYTE count = k == Z(bAAtCorner ? ia - 1 : ia) ? 1 : 2;

    Simplex* first = new Simplex(m_pSimplex);
    out[0] = first;
    if (bAAtCorner) {
        first->Vtx(0) = cornerVertex(ia);
        first->SetNormalIndex(0, m_pSimplex->GetNormalIndex(ia));
        AnnounceCornerVertex(pBufMap, row, ia, first->GetVtx(0));
    } else if (pVtxA) {
        const VertexSegment* side = m_pSide[ia];
        first->Vtx(0) = pVtxA;
        first->SetNormalIndex(0, side && side->IsSingular() ? 1 : 0);
    } else {
        Cut_DefineSideVertex(a, first, 0, static_cast<BYTE>(ia), 0, pBufMap, row, pCtx);
        if (ppNewA) {
            *ppNewA = first->GetVtx(0);
        }
    }
    if (bBAtCorner) {
        first->Vtx(1) = cornerVertex(ib);
        first->SetNormalIndex(1, m_pSimplex->GetNormalIndex(ib));
        AnnounceCornerVertex(pBufMap, row, ib, first->GetVtx(1));
    } else {
        Cut_DefineSideVertex(b, first, 1, static_cast<BYTE>(ib), 0, pBufMap, row, pCtx);
    }
    first->Vtx(2) = cornerVertex(k);
    first->SetNormalIndex(2, m_pSimplex->GetNormalIndex(k));
    AnnounceCornerVertex(pBufMap, row, k, m_pSimplex->GetVtx(k));
    if (count == 2) {
        Simplex* second = new Simplex(m_pSimplex);
        out[1] = second;
        second->SetVert(first->GetVtx(0), first->GetVtx(2), cornerVertex(ia));
        second->SetNormalIndecies(first->GetNormalIndex(0), first->GetNormalIndex(2), m_pSimplex->GetNormalIndex(ia));
        AnnounceCornerVertex(pBufMap, row, ia, second->GetVtx(2));
    }
    if (ppVtxB) {
        *ppVtxB = first->GetVtx(1);
    }
    return count;
}

void SimplexEx::Cut_DefineSideVertex(SimplPoint& pt, Simplex* dst, BYTE corner, BYTE side, BYTE normalIdx,
                                     MeshToBufferMap* pBufMap, DWORD row, MeshOpContext* pCtx)
{
    const VertexSegment* seg = m_pSide[side];
    const bool bSingular = seg && seg->IsSingular();
    Vertex* v = VertexAdaptor::Create(pCtx ? pCtx->GetFormat() : nullptr, bSingular ? 2 : 1);
    v->SetFlag(Vertex::eFlagCutSide, true);
    v->SetPoint(pt.m_pt);
    dst->Vtx(corner) = v;
    dst->SetNormalIndex(corner, normalIdx);
    if (pt.m_dSideLength < 0.0) {
        pt.m_dSideLength = GetSideLength(side);
    }
    // On a side without length the point is taken at the side's start.
    const float t = pt.m_dSideLength > kMinSideLength ? static_cast<float>(pt.m_dSideParam / pt.m_dSideLength) : 0.0F;
    if (pBufMap && pt.m_dSideLength > kMinSideLength) {
        MeshToBufferMap::TexelRecord& record = pBufMap->m_texels[v];
        pBufMap->GetSideTexCoords(row, side, t, record.uv);
        record.index = -1;
    }
    if (pCtx) {
        pCtx->InterpolateVertexExtensionData(v, m_pSimplex->GetVtx(side), m_pSimplex->GetVtx((side + 1) % 3), t);
    }
    SMat n;
    // A side without an edge has no normals of its own: the point is seen with the face normal.
    if (!GetNormal(side, t, n)) {
        GetFaceNormal(n);
    }
    v->SetNormal(normalIdx, n);
    if (bSingular) {
        const int across = 1 - GetSideIndex(side);
        const double alongEdge = IsReverse(side) == eTriTrue ? 1.0 - t : t;
        seg->GetNormal(across, alongEdge, n);
        v->SetNormal(1 - normalIdx, n);
    }
}

} // namespace svgeom
