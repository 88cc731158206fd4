#include "svgeom/axial/pr_line.h"

#include "svgeom/axial/axial_schema.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CPrLine, CPrElem, kAxialSchema)

CPrLine::CPrLine() = default;

CPrLine::CPrLine(ELineCreate create)
{
    CreateEnds(create);
}

CPrLine::CPrLine(OG::PrLine& og)
{
    // TODO(OG::PrLine): the element base is built from the legacy line.
    static_cast<void>(og);
}

CPrLine::~CPrLine()
{
    ReleaseTexture();
}

void CPrLine::CreateEnds(ELineCreate create)
{
    // TODO(CPrPoint): P = new CPrPoint() when HasStart(create), Q = new CPrPoint() when
    // HasEnd(create).
    static_cast<void>(HasStart(create)), static_cast<void>(HasEnd(create));
}

CPrLine* CPrLine::Create(ELineCreate create)
{
    return new CPrLine(create);
}

CPrLine* CPrLine::Create() const
{
    return new CPrLine;
}

CPrLine* CPrLine::Replicate() const
{
    CPrLine* copy = Create();
    copy->Copy(this, eLineCreateNoEnds);
    return copy;
}

void CPrLine::Construct(ECoordType ct, ELineCreate create)
{
    // TODO(CPrPoint): new CPrPoint(ct) for each end that `create` names, attached to the bundle
    // when there is one.
    static_cast<void>(ct), static_cast<void>(create);
}

void CPrLine::Construct(ECoordType ct, ELineCreate create, bool arcAxial)
{
    // TODO(CPrPoint): new CPrPoint(ct, arcAxial ? eLineElemArc : eLineElemLine, bundle) for each
    // end that `create` names.
    static_cast<void>(ct), static_cast<void>(create), static_cast<void>(arcAxial);
}

void CPrLine::SwapEnds()
{
    std::swap(m_pP, m_pQ);
    UpdateState();
}

EModsResult CPrLine::Modify(const CPrPoint& /*p*/, const CPrPoint& /*q*/)
{
    return eModsRejected;
}

EModsResult CPrLine::CopyState(const CPrLine& /*other*/)
{
    return eModsRejected;
}

bool CPrLine::IsValidChange(double /*s*/, C2DPoint& /*pt*/, bool /*first*/) const
{
    return true;
}

void CPrLine::Split(double /*s*/, int /*k*/, CPrLine* other)
{
    if (other) {
        other->Copy(this, eLineCreateNoEnds);
    }
}

bool CPrLine::IsValidGeometry(int /*first*/, int /*last*/) const
{
    return true;
}

bool CPrLine::Copy(const Elemt* src)
{
    CPrElem::Copy(src);
    if (src && src->IsKindOf(RUNTIME_CLASS(CPrLine))) {
        const auto* line = static_cast<const CPrLine*>(src);
        m_pP = line->m_pP;
        m_pQ = line->m_pQ;
        AttachTexture(line->m_pTexture);
        UpdateState();
    }
    return false;
}

bool CPrLine::Copy(const CPrLine* src, ELineCreate create)
{
    if (!src) {
        return false;
    }
    m_pBundle = src->m_pBundle;
    if (HasStart(create)) {
        m_pP = src->m_pP;
    }
    if (HasEnd(create)) {
        m_pQ = src->m_pQ;
    }
    AttachTexture(src->m_pTexture);
    if (create != eLineCreateNoEnds) {
        UpdateState();
    }
    return false;
}

void CPrLine::CopyTo(Elemt* dst) const
{
    Elemt::CopyTo(dst);
    if (dst && dst->IsKindOf(RUNTIME_CLASS(CPrLine))) {
        auto* line = static_cast<CPrLine*>(dst);
        line->m_pBundle = m_pBundle;
        line->m_pP = m_pP;
        line->m_pQ = m_pQ;
        line->AttachTexture(m_pTexture);
        line->UpdateState();
    }
}

void CPrLine::CopyToOg(OG::PrLine* og, OG::AxiBase* axi, OG::PrPoint* p, OG::PrPoint* q)
{
    // TODO(OG::PrLine): attach the legacy axial base, set the legacy ends to p and q, attach the
    // base again and update the legacy line's state.
    static_cast<void>(og), static_cast<void>(axi), static_cast<void>(p), static_cast<void>(q);
}

void CPrLine::PopModified(bool clear)
{
    if (clear) {
        SetModifiedFlag(false);
    }
}

void CPrLine::Reset(EValidLevel /*level*/)
{
    SetInit(false);
}

void CPrLine::AttachBundle(CBundle* bundle)
{
    CPrElem::AttachBundle(bundle);
    // TODO(CPrPoint): P's and Q's AttachBundle(bundle), each when present.
}

} // namespace svgeom
