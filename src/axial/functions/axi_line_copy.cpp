// Copying an axial piece, writing it into 2D elements, and its archive record.

#include "svgeom/axial/functions/axi_line.h"

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"

#include <cmath>

namespace svgeom {

namespace {

bool CopiesStart(ELineCreate mode)
{
    // As with creating points, every mode from eLineCreateBothEnds upwards takes in both ends.
    return mode == eLineCreateStart || mode >= eLineCreateBothEnds;
}

bool CopiesEnd(ELineCreate mode)
{
    return mode == eLineCreateEnd || mode >= eLineCreateBothEnds;
}

/// Writes (x, y) into a 2D point, each coordinate only when it moved; true when one did.
bool WriteEnd(C2DPoint* point, double x, double y)
{
    if (!point) {
        return false;
    }
    bool changed = false;
    if (std::abs(point->X() - x) > kAxialTolerance) {
        point->SetX(x);
        changed = true;
    }
    if (std::abs(point->Y() - y) > kAxialTolerance) {
        point->SetY(y);
        changed = true;
    }
    return changed;
}

} // namespace

bool CAxiLine::Copy(CMLine* /*line*/)
{
    return false;
}

// Copies values into the points this piece already has, unlike the copy from an Elemt, which
// shares the source's points. An end missing on either side is skipped, not created.
bool CAxiLine::Copy(const CAxiLine* src, ELineCreate mode, bool saved)
{
    if (!src) {
        return false;
    }
    bool changed = false;
    if (CopiesStart(mode) && m_pStart && src->m_pStart) {
        changed |= m_pStart->Copy(src->m_pStart, false, saved);
    }
    if (CopiesEnd(mode) && m_pEnd && src->m_pEnd) {
        changed |= m_pEnd->Copy(src->m_pEnd, false, saved);
    }
    if (m_nLink != src->m_nLink) {
        m_nLink = src->m_nLink;
        changed = true;
    }
    if (changed) {
        SetModifiedFlag(true);
    }
    // The result is the piece's own flag, so a change made before this call also gives true, even
    // when nothing was copied now.
    return IsOwnModified();
}

bool CAxiLine::TakeLinkAndPoints(const CAxiLine& src)
{
    // The comparison has to be made before the members are overwritten. When both pointers already
    // match, nothing is deleted and the ownership stays as it was.
    const bool changed = m_nLink != src.m_nLink || m_pStart != src.m_pStart || m_pEnd != src.m_pEnd;
    if (m_pStart != src.m_pStart || m_pEnd != src.m_pEnd) {
        // Points that this piece owned are let go for good; the shared ones stay src's.
        DeleteOwnedPoints();
    }
    m_nLink = src.m_nLink;
    m_pStart = src.m_pStart;
    m_pEnd = src.m_pEnd;
    return changed;
}

bool CAxiLine::Copy(const Elemt* src)
{
    if (!src || src == this) {
        return false;
    }
    const bool copied = Elemt::Copy(src);
    const auto* line = dynamic_cast<const CAxiLine*>(src);
    // A source that is not an axial piece supplies only its element data, and the modified flag
    // then follows the result of that copy.
    if (!line) {
        SetModifiedFlag(copied);
        return copied;
    }
    const bool changed = TakeLinkAndPoints(*line);
    if (changed) {
        SetModifiedFlag(true);
    }
    return changed;
}

void CAxiLine::CopyTo(Elemt* dst) const
{
    if (!dst) {
        return;
    }
    CLineElem::CopyTo(dst);
    if (auto* line = dynamic_cast<CAxiLine*>(dst)) {
        // Without the check for itself, a piece copied onto itself would delete its own points
        // before taking them. Afterwards the target shares the points without owning them.
        if (line != this && (m_pStart || m_pEnd)) {
            line->DeleteOwnedPoints();
        }
        // A missing end does not overwrite the target's pointer.
        if (m_pStart) {
            line->m_pStart = m_pStart;
        }
        if (m_pEnd) {
            line->m_pEnd = m_pEnd;
        }
        line->m_nLink = m_nLink;
    } else if (auto* line2d = dynamic_cast<CMLine*>(dst)) {
        ToMLine(line2d);
    }
}

bool CAxiLine::ToMLine(CMLine* line) const
{
    if (!line || !m_pStart || !m_pEnd || !theState.m_pBase) {
        return false;
    }
    double p = GetPY();
    double q = GetQY();
    // Angles -3 and 3 lie 6 apart, although the short way round is about 0.28. Raising p by a full
    // turn gives about 3.28, next to q = 3.
    if (GetValueType() == eScalarS1 && p * q < 0 && std::abs(p - q) > kRulePi) {
        // Unwrap one end so that the 2D segment does not cross the ±π cut.
        if (p < 0) {
            p += kRuleTwoPi;
        } else {
            q += kRuleTwoPi;
        }
    }
    // Both writes are done before the results are combined; calling them inside the || would skip
    // the second end whenever the first had changed.
    const bool changedP = WriteEnd(line->GetP(), m_pStart->GetKnotPosn(), p);
    const bool changedQ = WriteEnd(line->GetQ(), m_pEnd->GetKnotPosn(), q);
    return changedP || changedQ;
}

// The record is the element data, the link as 32 bits, then the start and end objects. Storing and
// loading must keep this order.
void CAxiLine::Serialize(CArchive& ar)
{
    CLineElem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_nLink);
        ar.WriteObject(m_pStart);
        ar.WriteObject(m_pEnd);
        return;
    }
    std::int32_t link = 0;
    ar >> link;
    // The link is read into a local, so a negative one is refused before the piece loses its
    // present points and link.
    if (link < 0) {
        throw CArchiveException(CArchiveException::genericException, "axial piece: negative link");
    }
    DeleteOwnedPoints();
    m_nLink = link;
    m_pStart = ar.ReadObjectOf<CAxiPointBase>();
    m_pEnd = ar.ReadObjectOf<CAxiPointBase>();
    if (!m_pStart || !m_pEnd || m_pStart->GetValueType() != m_pEnd->GetValueType()) {
        // The pointers are dropped without deletion because the piece does not own the points it
        // reads. Clearing them before the throw keeps a mismatched pair from being used later.
        m_pStart = nullptr;
        m_pEnd = nullptr;
        throw CArchiveException(CArchiveException::genericException, "axial piece: end points missing or mixed");
    }
}

} // namespace svgeom
