/*
 * Handles the making, copying and linking of a profile edge between two end points, P and Q.
 * Copies share the end points and the bundle by pointer and take their own reference to the
 * texture. After the ends change, UpdateState brings the dependent state into line, so it comes
 * last in the copying methods. The remaining methods are plain defaults that accept or reject an
 * edit without looking at it.
 */
#include "svgeom/axial/elements/pr_line.h"

#include "svgeom/axial/axial_schema.h"
#include "svgeom/axial/elements/pr_point.h"

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(CPrLine, CPrElem, kAxialSchema)

CPrLine::CPrLine() = default;

CPrLine::CPrLine(ELineCreate create)
{
    CreateEnds(create);
}

CPrLine::~CPrLine()
{
    // The texture is the one thing given back here. The end points are left alone, since
    // neighbouring lines can share them.
    ReleaseTexture();
}

void CPrLine::CreateEnds(ELineCreate create)
{
    if (HasStart(create)) {
        m_pP = new CPrPoint;
    }
    if (HasEnd(create)) {
        m_pQ = new CPrPoint;
    }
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
    // The copy receives the bundle and the texture but no end points; the caller has to link
    // those.
    copy->Copy(this, eLineCreateNoEnds);
    return copy;
}

void CPrLine::Construct(ECoordType ct, ELineCreate create)
{
    auto make = [&]() {
        auto* point = new CPrPoint(ct);
        // New points join the bundle the line has at this moment, so a bundle attached to the line
        // beforehand reaches them here.
        if (m_pBundle) {
            point->AttachBundle(m_pBundle);
        }
        return point;
    };
    if (HasStart(create)) {
        m_pP = make();
    }
    if (HasEnd(create)) {
        m_pQ = make();
    }
}

void CPrLine::Construct(ECoordType ct, ELineCreate create, bool arcAxial)
{
    const ELineElemType kind = arcAxial ? eLineElemArc : eLineElemLine;
    if (HasStart(create)) {
        m_pP = new CPrPoint(ct, kind, m_pBundle);
    }
    if (HasEnd(create)) {
        m_pQ = new CPrPoint(ct, kind, m_pBundle);
    }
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
    // The new part gets the bundle and texture; its ends are left for the caller to set, and the
    // position is not used.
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
    // The kind is tested before the static_cast, so an element of another class contributes at
    // most its bundle through the base copy.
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
    // With no ends taken over there is nothing new to derive from them, and a fresh copy may not
    // have any yet.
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
        // The bundle is set by hand because the call above goes to Elemt::CopyTo, past the CPrElem
        // level where the bundle lives.
        line->m_pBundle = m_pBundle;
        line->m_pP = m_pP;
        line->m_pQ = m_pQ;
        line->AttachTexture(m_pTexture);
        line->UpdateState();
    }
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
    // The ends follow the line into the bundle, so that all three evaluate against the same one.
    for (CPrPoint* end : {m_pP, m_pQ}) {
        if (end) {
            end->AttachBundle(bundle);
        }
    }
}

} // namespace svgeom
