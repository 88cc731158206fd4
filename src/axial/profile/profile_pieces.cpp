// The pieces of a profile: their kinds and curvatures, the value type, breaking and splitting.

#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point_s1.h"

#include <cmath>

namespace svgeom {

// Sets the values at both ends of piece k. Neighbouring pieces share these points, so the pieces
// before and after it move along.
void CProfile::SetLine(double p, double q, int k)
{
    if (!m_bInitOK) {
        Init();
    }
    GetPoint(k)->SetVal(p, false);
    GetPoint(k + 1)->SetVal(q, false);
}

// Makes piece k an arc if it is not one yet, because a curvature can be stored only in an arc.
void CProfile::SetLine(double p, double q, double c, int k)
{
    SetLine(p, q, k);
    CAxiLine* piece = GetPiece(k);
    if (piece->GetLineType() != eLineElemArc) {
        auto* arc = new CAxiArc(k);
        // The arc takes over the very same point objects, which keeps it joined to its neighbours
        // and to the point array.
        arc->SetStartPoint(piece->GetStartPoint());
        arc->SetEndPoint(piece->GetEndPoint());
        delete SetLine(arc);
    }
    SetCurvAt(k, c);
}

// Puts the piece into the slot named by its own link and returns the piece it displaced, which the
// caller must delete. Null means the piece was already there, so deleting the result cannot
// destroy the piece in use.
CAxiLine* CProfile::SetLine(CAxiLine* piece)
{
    const int link = piece->GetLink();
    CAxiLine* replaced = GetPiece(link);
    if (replaced == piece) {
        return nullptr;
    }
    SetAt(link, piece);
    m_bModified = true;
    return replaced;
}

EModsResult CProfile::SetCurvature(int i, double c, bool push)
{
    CAxiArc* arc = GetArc(i);
    if (!arc) {
        return eModsNone;
    }
    EModsResult result = eModsNone;
    if (push) {
        AxiBaseScope scope(m_pBase);
        result = arc->SetCurv(c, false);
    } else if (std::abs(arc->GetCurvature() - c) > kValueTolerance) {
        SetCurvAt(i, c);
        result = eModsChanged;
    } else {
        // A difference within the tolerance is still stored, but it is reported as no change and
        // does not mark the profile modified.
        SetCurvAt(i, c);
    }
    if (result > eModsNone) {
        m_bModified = true;
    }
    return result;
}

// Writes straight through the arc's parameter pointer, without going through SetCurv and without
// raising m_bModified. A piece that is not an arc is skipped silently.
void CProfile::SetCurvAt(int i, double c)
{
    if (CAxiArc* arc = GetArc(i)) {
        *const_cast<double*>(arc->GetCurvParam()) = c;
    }
}

// Installs a converted copy of the piece and returns it. The old piece is not freed: the caller
// deletes it after success and keeps using it after a null result.
CAxiLine* CProfile::ChangeClass(CAxiLine* piece, const CRuntimeClass* record)
{
    std::unique_ptr<Elemt> converted = Elemt::ChangeClass(piece, record);
    auto* line = dynamic_cast<CAxiLine*>(converted.get());
    if (!line) {
        return nullptr;
    }
    converted.release();
    SetLine(line);
    return line;
}

bool CProfile::ChangeClass(const CRuntimeClass* record, int i)
{
    if (!record) {
        return false;
    }
    // A negative index converts all pieces. The loop stops at the first failure, and pieces
    // converted before it keep their new class.
    if (i < 0) {
        for (int j = 0; j < GetSize(); ++j) {
            if (!ChangeClass(record, j)) {
                return false;
            }
        }
        return true;
    }
    CAxiLine* piece = GetPiece(i);
    if (std::string_view(piece->GetRuntimeClass()->m_lpszClassName) == record->m_lpszClassName) {
        return true;
    }
    if (!ChangeClass(piece, record)) {
        return false;
    }
    delete piece;
    return true;
}

// Returns true only when there were pieces whose points had to be converted. A profile without
// pieces just stores the type and returns false.
bool CProfile::SetValueType(EScalarType type)
{
    if (type == m_eValueType) {
        return false;
    }
    m_eValueType = type;
    if (GetSize() == 0) {
        return false;
    }
    const CRuntimeClass* record = type == eScalarR1 ? RUNTIME_CLASS(CAxiPoint) : RUNTIME_CLASS(CAxiPointS1);
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        CAxiPointBase* old = GetPoint(k);
        std::unique_ptr<Elemt> converted = Elemt::ChangeClass(old, record);
        auto* point = dynamic_cast<CAxiPointBase*>(converted.get());
        if (!point) {
            continue;
        }
        converted.release();
        m_arrPoints.SetAt(k, point);
        // Point k starts piece k and ends piece k - 1, so both are relinked before the old point
        // is deleted. With 3 pieces, point 0 touches only piece 0 and point 3 only piece 2.
        if (k < GetSize()) {
            GetPiece(k)->SetStartPoint(point);
        }
        if (k >= 1) {
            GetPiece(k - 1)->SetEndPoint(point);
        }
        delete old;
    }
    for (int i = 0; i < GetSize(); ++i) {
        GetPiece(i)->UpdateStack();
    }
    m_bModified = true;
    return true;
}

void CProfile::SetValueType(EScalarType type, bool justStore)
{
    if (justStore) {
        m_eValueType = type;
    } else {
        SetValueType(type);
    }
}

// Cuts piece k - 1 at x. The part after the cut becomes piece k, and its start point becomes point
// k.
void CProfile::BreakAtPoint(int k, double x)
{
    AxiBaseScope scope(m_pBase);
    CAxiLine* first = GetPiece(k - 1);
    // Both arrays take their new slot before the piece is cut, so that running out of memory
    // leaves the profile as it was: the cut rewires the piece's end, which nothing may undo.
    InsertAt(k, nullptr);
    try {
        m_arrPoints.InsertAt(k, nullptr);
    } catch (...) {
        CObArray::RemoveAt(k);
        throw;
    }
    std::unique_ptr<CAxiLine> second;
    try {
        second = first->BreakAtPoint(x);
    } catch (...) {
        CObArray::RemoveAt(k);
        m_arrPoints.RemoveAt(k);
        throw;
    }
    // No second part means that nothing was cut, so the two empty slots are taken out again.
    if (!second) {
        CObArray::RemoveAt(k);
        m_arrPoints.RemoveAt(k);
        return;
    }
    CAxiPointBase* point = second->GetStartPoint();
    SetAt(k, second.release());
    m_arrPoints.SetAt(k, point);
    // Pieces behind the cut have moved up by one and need new links. Cutting piece 1 of 4 puts the
    // new piece at 2, and the former 2 and 3 become 3 and 4.
    for (int i = k; i < GetSize(); ++i) {
        GetPiece(i)->SetBaseLink(i);
    }
    point->SetModifiedFlag(false);
    ResetStacks();
}

// Moves pieces k and later into other, whose former content is cleared. With 5 pieces and k = 2,
// this profile keeps 2 pieces and 3 points, and other receives 3 pieces and 4 points.
void CProfile::Split(double /*x*/, int k, CProfile& other)
{
    const int pieceCount = GetSize();
    if (k < 0 || k >= pieceCount) {
        throw CInvalidArgException("split knot outside the profile");
    }
    other.ClearAll();
    other.SetSize(pieceCount - k);
    CAxiLine* first = GetPiece(k);
    // Both profiles need a point at the split knot. This one keeps the original, and other starts
    // with a copy.
    std::unique_ptr<CAxiPointBase> start = first->GetStartPoint()->CreateCopy();
    start->SetKnot(0);
    first->SetStartPoint(start.get());
    other.m_arrPoints.SetAt(0, start.release());
    for (int j = 0; j < pieceCount - k; ++j) {
        CAxiLine* piece = GetPiece(k + j);
        piece->SetBaseLink(j);
        other.SetAt(j, piece);
        other.m_arrPoints.SetAt(j + 1, piece->GetEndPoint());
    }
    // Only the slots go: the pieces and their end points now belong to other. Point k stays behind
    // as the last point here.
    CObArray::RemoveAt(k, pieceCount - k);
    m_arrPoints.RemoveAt(k + 1, pieceCount - k);
    other.m_rangeEditor = m_rangeEditor;
    other.m_eValueType = m_eValueType;
    other.m_strName = m_strName;
    // Without this flag, a later SetLine on other would call Init first.
    other.m_bInitOK = true;
    other.ResetStacks();
    ResetStacks();
    m_bModified = true;
}

} // namespace svgeom
