// A revolved profile element: construction, connectors, line, sampling and texture.

#include "svgeom/sectiontypes/revolution/stack_sor.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/edged/apex2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace svgeom {

// Holds one revolved profile element: its line, its two end connectors, the samples along the line
// and an optional texture. The slice count must be set before UpdateMetricAttrib, which limits the
// sampling by it, and the vertex and mesh code turns the resulting samples into rings. The element
// is reference counted and deletes itself on the last Release, giving back its texture reference
// on the way.
SVGEOM_IMPLEMENT_DYNAMIC(StackSOR, CLineElem)

StackSOR::StackSOR() = default;

StackSOR::StackSOR(ELineCreate kind)
{
    CreateConnectors(kind);
}

StackSOR::StackSOR(ELineCreate kind, CMLine* line)
{
    CreateConnectors(kind);
    if (line) {
        SetLine(line);
    }
}

StackSOR::~StackSOR()
{
    ReleaseTexture();
}

void StackSOR::CreateConnectors(ELineCreate kind)
{
    if (kind == eLineCreateStart || kind >= eLineCreateBothEnds) {
        m_pP = new CApex2D;
    }
    if (kind == eLineCreateEnd || kind >= eLineCreateBothEnds) {
        m_pQ = new CApex2D;
    }
    if (kind == eLineCreateOwnedEnds) {
        Elemt::SetModifiedFlag(true);
    }
}

ULONG StackSOR::Release()
{
    // The count is copied first because the member is gone once the object has deleted itself.
    const ULONG left = --m_nRef;
    if (left == 0) {
        delete this;
    }
    return left;
}

void StackSOR::GetEndNormal(unsigned char a, unsigned char end, C2DPoint& out) const
{
    if (a > 1) {
        return;
    }
    const CApex2D* connector = GetEnd(end != 0);
    if (!connector) {
        return;
    }
    const auto& normal = connector->GetNormal(end != 0 ? CApex2D::kSideStart : CApex2D::kSideEnd);
    out.Set(normal[0], normal[1]);
}

void StackSOR::SetLine(Elemt* line)
{
    // An element of another type clears the line and leaves the connectors with their earlier
    // points.
    m_pLine = dynamic_cast<CMLine*>(line);
    if (!m_pLine) {
        return;
    }
    if (m_pP) {
        m_pP->SetPoint(m_pLine->GetP());
    }
    if (m_pQ) {
        m_pQ->SetPoint(m_pLine->GetQ());
    }
}

Elemt* StackSOR::GetStack(const Elemt* element)
{
    return element ? reinterpret_cast<Elemt*>(element->GetData()) : nullptr;
}

void StackSOR::Reverse()
{
    std::swap(m_pP, m_pQ);
}

void StackSOR::SetSlices(int slices, int wires)
{
    m_nSlices = slices;
    m_nWires = wires;
}

CMArc* StackSOR::GetArc() const
{
    return dynamic_cast<CMArc*>(m_pLine);
}

void StackSOR::UpdateMetricAttrib(MMC* rec)
{
    if (!m_pLine) {
        return;
    }
    double step = rec ? rec->m_dScale : 0.0;
    if (step > 0) {
        // Bounds the quads of one band: with 200 slices the line may be cut into about
        // kMaxBandQuads / 200 pieces, and the step grows to the length divided by that number. At
        // least one piece remains however many slices there are.
        const double mostPieces = std::max(1.0, std::floor(kMaxBandQuads / std::max(m_nSlices, 1)));
        step = std::max(step, m_pLine->GetLength() / mostPieces);
    }
    m_nInterior = m_pLine->Sample(m_samples, step);
}

void StackSOR::Reset(MMC* /*rec*/)
{
    if (m_pTexture) {
        m_pTexture->Reset();
    }
    m_posLastMesh = nullptr;
}

void StackSOR::AttachTexture(TextureBase* texture)
{
    // The new reference comes first, so that attaching the present texture keeps it alive.
    if (texture) {
        texture->AddRef();
    }
    ReleaseTexture();
    m_pTexture = texture;
}

// The pointer comes without an extra reference for the caller, and it can be null even with create
// set.
TextureBase* StackSOR::GetTexture(bool create)
{
    if (create && !m_pTexture) {
        m_pTexture = dynaModuleGeom.CreateTexture();
    }
    return m_pTexture;
}

void StackSOR::ReleaseTexture()
{
    // The member is cleared before the release, so a second call finds nothing to give back.
    if (TextureBase* texture = std::exchange(m_pTexture, nullptr)) {
        texture->Release();
    }
}

void StackSOR::AttachView(SVObject* view)
{
    if (m_pTexture) {
        m_pTexture->AttachView(view);
    }
}

} // namespace svgeom
