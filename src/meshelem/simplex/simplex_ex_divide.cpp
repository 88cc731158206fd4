// The star division of a topological triangle at an inner point.
#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_base.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_ex.h"
#include "svgeom/meshelem/vertex/vertex.h"

namespace svgeom {

namespace {

/// The slots of a segment: the triangle it runs with, and the one it runs against.
constexpr BYTE kSlotAlong = 0;
constexpr BYTE kSlotAgainst = 1;

/// The new centre vertex at p with the face normal n as its one normal.
Vertex* NewCentre(const SMat& p, const SMat& n, VirtConstructor* vc)
{
    Vertex* v = vc ? static_cast<Vertex*>(vc->Construct(eConstrucVertex)) : new Vertex(p);
    v->SetPoint(p);
    v->SetRank(1, false);
    v->SetNormal(0, n);
    return v;
}

/// A new segment from corner to centre.
VertexSegment* NewSpoke(Vertex* corner, Vertex* centre, VirtConstructor* vc)
{
    if (!vc) {
        return new VertexSegment(corner, centre);
    }
    auto* seg = static_cast<VertexSegment*>(vc->Construct(eConstrucSegment));
    seg->GetBase()->SetP(corner);
    seg->GetBase()->SetQ(centre);
    return seg;
}

} // namespace

void SimplexEx::Divide(const SMat& p, SimplexEx** const out, VirtConstructor* vc, double)
{
    SMat n;
    GetFaceNormal(n);
    SimplexEx* layers[3] = {this, new SimplexEx(), new SimplexEx()};
    out[0] = layers[1];
    out[1] = layers[2];
    for (SimplexEx* layer : {out[0], out[1]}) {
        layer->CopyNoSideUpdate(this);
    }
    Vertex* corners[3] = {m_pSimplex->GetVtx(0), m_pSimplex->GetVtx(1), m_pSimplex->GetVtx(2)};
    VertexSegment* former[3] = {m_pSide[0], m_pSide[1], m_pSide[2]};
    Vertex* centre = NewCentre(p, n, vc);
    VertexSegment* spokes[3] = {NewSpoke(corners[0], centre, vc), NewSpoke(corners[1], centre, vc),
                                NewSpoke(corners[2], centre, vc)};

    // Triangle k keeps corners k and k + 1 and puts the centre at corner k + 2.
    for (int k = 0; k < 3; ++k) {
        Simplex* s = layers[k]->m_pSimplex;
        s->SetVert(corners[0], corners[1], corners[2]);
        s->Vtx(Z(k + 2)) = centre;
        s->SetNormalIndex(Z(k + 2), 0);
    }
    for (int k = 0; k < 3; ++k) {
        SimplexEx* layer = layers[k];
        Simplex* s = layer->m_pSimplex;
        layer->m_pSide[k] = former[k];
        if (former[k]) {
            former[k]->ReplaceSimplex(m_pSimplex, s);
        }
        // Each spoke runs from an old corner to the centre: with the triangle in which it arrives
        // there, against the one in which it leaves.
        layer->m_pSide[Z(k + 2)] = spokes[k];
        spokes[k]->SetSide(kSlotAgainst, s);
        layer->m_pSide[Z(k + 1)] = spokes[Z(k + 1)];
        spokes[Z(k + 1)]->SetSide(kSlotAlong, s);
    }
}

} // namespace svgeom
