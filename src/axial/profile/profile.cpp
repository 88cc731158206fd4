/*
 * Holds a scalar function along an axis as one point per knot of its base and one straight or arc
 * piece per link between knots. BuildPieces creates both arrays so that neighbouring pieces share
 * the point between them, and the Init methods, CreateAttrib and Copy build through it. m_bInitOK
 * tells whether the values are usable: Copy refuses a source without it, and the plain Init does
 * its work only while it is unset. m_bOwner tells whether the arrays' objects are deleted with the
 * profile or merely borrowed through CopyAttrib. Lookups by position go through the base to a
 * link, which is also the piece's index.
 */
#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/platform/exceptions.h"

namespace svgeom {

namespace {

/// What a caller reads when a position finds no piece of the profile.
constexpr const char* kMsgOutsideKnots = "A position along the section's axis lies outside its knots";

} // namespace

SVGEOM_IMPLEMENT_SERIAL(CProfile, CObArray, kAxialSchema)

CProfile::CProfile()
{
    m_rangeEditor.Set(kRangeEmptyMin, kRangeEmptyMax);
}

CProfile::CProfile(EScalarType type) : m_eValueType(type) {}

// Builds the pieces but sets no values; m_bInitOK stays unset until one of the Init methods, Copy
// or a load fills the profile.
CProfile::CProfile(CAxiBase* base, EScalarType type, ELineElemType kind) : m_eValueType(type), m_pBase(base)
{
    CreateAttrib(kind);
}

// The copy gets points and pieces of its own. If the source has no base or is not initialised,
// Copy stops early and no pieces are built.
CProfile::CProfile(CProfile& source)
{
    Copy(&source, false);
}

// A view leaves the objects to the profile it borrowed them from, which has to outlive the view's
// use of them.
CProfile::~CProfile()
{
    if (m_bOwner) {
        DestroyAll();
    }
}

// Zero without a base, so loops over the knots do nothing and GetKnot refuses every index.
int CProfile::GetKnotCount() const
{
    return m_pBase ? m_pBase->GetValidCount() : 0;
}

double CProfile::GetKnot(int k) const
{
    if (!m_pBase || k < 0 || k >= GetKnotCount()) {
        throw CInvalidArgException("knot index outside the base");
    }
    return m_pBase->GetKnotValue(k);
}

CAxiLine* CProfile::GetPiece(int i) const
{
    if (i < 0 || i >= GetSize()) {
        throw CInvalidArgException("piece index outside the profile");
    }
    return GetAt(i);
}

// Null for a straight piece, which callers use as the test for an arc; an index outside the
// profile throws instead.
CAxiArc* CProfile::GetArc(int i) const
{
    CAxiLine* piece = GetPiece(i);
    return piece && piece->GetLineType() == eLineElemArc ? static_cast<CAxiArc*>(piece) : nullptr;
}

CAxiPointBase* CProfile::GetPoint(int i) const
{
    if (i < 0 || i >= m_arrPoints.GetSize()) {
        throw CInvalidArgException("point index outside the profile");
    }
    return m_arrPoints.GetAt(i);
}

// Inner points belong to two pieces but stand once in the point array, so deleting through that
// array frees each of them once.
void CProfile::DestroyAll()
{
    for (int i = 0; i < m_arrPoints.GetSize(); ++i) {
        delete m_arrPoints.GetAt(i);
    }
    for (int i = 0; i < GetSize(); ++i) {
        delete GetAt(i);
    }
    m_arrPoints.RemoveAll();
    CObArray::RemoveAll();
}

void CProfile::ClearAll()
{
    // A view lets go of what it borrowed; what it builds afterwards is its own.
    if (m_bOwner) {
        DestroyAll();
    } else {
        RemoveAll();
        m_bOwner = true;
    }
    m_bInitOK = false;
}

// Drops the pointers without deleting anything. On an owning profile the objects must already be
// deleted or have another owner.
void CProfile::RemoveAll()
{
    m_arrPoints.RemoveAll();
    CObArray::RemoveAll();
    m_bInitOK = false;
}

// Three pieces need four points, one at each end and one at each joint. This sizes the arrays
// only; it creates and links no objects.
void CProfile::SetSize(int n)
{
    CObArray::SetSize(n);
    m_arrPoints.SetSize(n + 1);
}

// Base, points and pieces stay. Because the flag is cleared, the next plain Init sets the values
// to zero again.
void CProfile::Reset()
{
    m_bInitOK = false;
    m_eValueType = eScalarR1;
    m_bModified = false;
    m_rangeEditor.Set(kRangeEmptyMin, kRangeEmptyMax);
}

// Kinds may be shorter than the piece count, and the rest become straight: four knots with a
// single arc entry give arc, line, line. Surplus entries are ignored.
void CProfile::BuildPieces(const CArray<int>& kinds)
{
    ClearAll();
    // Without a base this is -1, so the loop is skipped and only the clearing takes effect.
    const int pieceCount = GetKnotCount() - 1;
    for (int i = 0; i < pieceCount; ++i) {
        const bool arc = static_cast<std::size_t>(i) < kinds.size() && kinds[i] == eLineElemArc;
        // The first piece creates both its ends, a later one only its far end, since its start
        // already exists as the end of the piece before.
        const ELineCreate mode = i == 0 ? eLineCreateBothEnds : eLineCreateEnd;
        std::unique_ptr<CAxiLine> piece =
            CAxiLine::CreateAxiLine(arc ? eLineElemArc : eLineElemLine, m_eValueType, i, mode);
        if (i == 0) {
            m_arrPoints.Add(piece->GetStartPoint());
        } else {
            // Point i is the end of piece i - 1. Sharing the object keeps the profile continuous
            // when the value at that knot changes.
            piece->SetStartPoint(m_arrPoints.GetAt(i));
        }
        m_arrPoints.Add(piece->GetEndPoint());
        Add(piece.release());
    }
}

void CProfile::CreateAttrib(ELineElemType kind)
{
    // Without a base the count would be 0 - 1 = -1, which must not become an array size.
    BuildPieces(CArray<int>(std::max(GetKnotCount() - 1, 0), kind));
}

// A null model leaves the kinds empty, which makes every piece straight.
void CProfile::CreateAttrib(const CProfile* model)
{
    CArray<int> kinds;
    for (int i = 0; model && i < model->GetSize(); ++i) {
        kinds.push_back(model->GetElemType(i));
    }
    BuildPieces(kinds);
}

void CProfile::ResetStacks()
{
    for (int i = 0; i < m_arrPoints.GetSize(); ++i) {
        if (CAxiPointBase* point = m_arrPoints.GetAt(i)) {
            point->ResetStack();
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        if (CAxiLine* piece = GetAt(i)) {
            piece->ResetStack();
        }
    }
}

// On a profile already initialised only the base is exchanged; the values and pieces stay as they
// are.
void CProfile::Init(CAxiBase* base)
{
    m_pBase = base;
    Init();
}

void CProfile::Init()
{
    if (m_bInitOK || !m_pBase) {
        return;
    }
    // Existing pieces are kept, with their kinds, unless there are too few of them for the knots.
    if (GetSize() < GetKnotCount() - 1) {
        CreateAttrib(static_cast<const CProfile*>(nullptr));
    }
    // The flag has to be set before SetVal, which calls Init while it is unset; the other order
    // would recurse without end.
    m_bInitOK = true;
    SetVal(0.0);
}

// Four knots need four values, three kinds and at least one curvature per arc. The sizes are
// checked before anything is rebuilt, so a refusal leaves the profile as it was.
bool CProfile::Init(const CArray<double>& values, const CArray<int>& kinds, const CArray<double>& curvatures)
{
    const int knotCount = GetKnotCount();
    const auto arcCount = static_cast<std::size_t>(std::count(kinds.begin(), kinds.end(), eLineElemArc));
    if (knotCount < 1 || values.size() != static_cast<std::size_t>(knotCount) ||
        kinds.size() != static_cast<std::size_t>(knotCount - 1) || curvatures.size() < arcCount) {
        return false;
    }
    BuildPieces(kinds);
    AxiBaseScope scope(m_pBase);
    for (int k = 0; k < knotCount; ++k) {
        SetValAtKnot(k, values[k]);
    }
    // Curvatures are listed for arcs only: with kinds line, arc, line, arc the two entries go to
    // pieces 1 and 3.
    std::size_t nextCurvature = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetElemType(i) == eLineElemArc) {
            SetCurvature(i, curvatures[nextCurvature++], true);
        }
    }
    ResetStacks();
    m_bInitOK = true;
    return true;
}

// Fills the lists in the layout that the Init taking three lists expects, with one curvature per
// arc in piece order.
void CProfile::GetData(CArray<double>& values, CArray<int>& kinds, CArray<double>& curvatures) const
{
    values.clear();
    kinds.clear();
    curvatures.clear();
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        values.push_back(GetValAtKnot(k));
    }
    for (int i = 0; i < GetSize(); ++i) {
        kinds.push_back(GetElemType(i));
        if (kinds.back() == eLineElemArc) {
            curvatures.push_back(GetCurvature(i));
        }
    }
}

// Returns whether something changed, so false stands for a refused copy as well as for an equal
// one. The base is taken over even when the source is not initialised.
bool CProfile::Copy(const CProfile* source, bool saved)
{
    if (!source) {
        return false;
    }
    m_pBase = source->m_pBase;
    if (!m_pBase) {
        return false;
    }
    if (!source->m_bInitOK) {
        m_eValueType = source->m_eValueType;
        return false;
    }
    AxiBaseScope scope(m_pBase);
    if (m_eValueType != source->m_eValueType) {
        SetValueType(source->m_eValueType);
    }
    const int pieceCount = GetKnotCount() - 1;
    // If the piece counts already fit, the own pieces and their kinds stay; Replicate raises the
    // kinds beforehand where that matters.
    if (GetSize() != pieceCount || source->GetSize() != pieceCount) {
        CreateAttrib(source);
    }
    bool changed = false;
    for (int k = 0; k <= pieceCount && k < source->m_arrPoints.GetSize(); ++k) {
        changed |= GetPoint(k)->Copy(source->GetPoint(k), false, saved);
    }
    // The shared points were copied above, so the pieces are copied without their ends.
    for (int i = 0; i < pieceCount && i < source->GetSize(); ++i) {
        changed |= GetPiece(i)->Copy(source->GetPiece(i), eLineCreateNoEnds, saved);
    }
    m_bInitOK = source->m_bInitOK;
    m_eValueType = source->m_eValueType;
    m_strName = source->m_strName;
    // Equal values on a modified base knot still count as a change, since the function then runs
    // over other positions.
    for (int k = 0; !changed && k <= pieceCount; ++k) {
        changed = m_pBase->IsModified(k);
    }
    m_bInitOK = true;
    if (changed) {
        m_bModified = true;
    }
    return changed;
}

// Copy keeps existing kinds, so pieces whose source has a higher type are replaced first.
bool CProfile::Replicate(const CProfile* source, bool saved)
{
    for (int i = 0; source && i < GetSize() && i < source->GetSize(); ++i) {
        if (source->GetElemType(i) <= GetElemType(i)) {
            continue;
        }
        std::unique_ptr<Elemt> upgraded = Elemt::Upgrade(GetAt(i), source->GetAt(i));
        if (auto* piece = dynamic_cast<CAxiLine*>(upgraded.get())) {
            // The profile takes over the new piece, and what SetLine hands back is deleted. If the
            // cast fails, the unique_ptr still frees the upgrade.
            upgraded.release();
            delete SetLine(piece);
            m_bModified = true;
        }
    }
    return Copy(source, saved);
}

// Turns this profile into a view on the source's points and pieces. The base is not taken over.
void CProfile::CopyAttrib(const CProfile& source)
{
    if (m_bOwner) {
        DestroyAll();
    }
    CObArray::Copy(source);
    m_arrPoints.Copy(source.m_arrPoints);
    m_eValueType = source.m_eValueType;
    m_rangeEditor = source.m_rangeEditor;
    m_bInitOK = true;
    m_bOwner = false;
}

CProfile& CProfile::operator=(CProfile& source)
{
    Copy(&source, false);
    return *this;
}

CAxiLine* CProfile::GetLineAt(double x) const
{
    return GetPiece(LinkAt(x));
}

int CProfile::LinkAt(double x) const
{
    const int link = m_pBase ? m_pBase->FindLink(x) : -1;
    // Covers a missing base as well as a base with more links than pieces built.
    if (link < 0 || link >= GetSize()) {
        throw CInvalidArgException(kMsgOutsideKnots);
    }
    return link;
}

// Piece k - 1 ends at knot k and piece k starts there. With three pieces, knot 0 has no previous
// and knot 3 no next. Either output may be null if not wanted.
void CProfile::GetAdjoinedElements(int k, CAxiLine** previous, CAxiLine** next) const
{
    if (previous) {
        *previous = k >= 1 && k - 1 < GetSize() ? GetAt(k - 1) : nullptr;
    }
    if (next) {
        *next = k >= 0 && k < GetSize() ? GetAt(k) : nullptr;
    }
}

// The point's knot only selects the slot; the address decides, so a point of another profile at
// the same knot fails.
bool CProfile::OwnsPoint(const CAxiPointBase* point) const
{
    const int k = point ? point->GetKnot() : -1;
    return k >= 0 && k < m_arrPoints.GetSize() && m_arrPoints.GetAt(k) == point;
}

Elemt* CProfile::GetElementAt(double x) const
{
    const int link = LinkAt(x);
    CAxiLine* piece = GetPiece(link);
    // The snap distance scales with the whole base, unlike in SetValAt, which uses the link's
    // length. The lower knot is tested first and wins when both are near.
    const double tolerance = oglKnotSnapRatio * m_pBase->GetLength();
    if (std::abs(x - GetKnot(link)) < tolerance) {
        return GetPoint(link);
    }
    if (std::abs(x - GetKnot(link + 1)) < tolerance) {
        return GetPoint(link + 1);
    }
    return piece;
}

ELineElemType CProfile::GetElemType(int i) const
{
    return GetArc(i) ? eLineElemArc : eLineElemLine;
}

ELineElemType CProfile::GetElemType() const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetElemType(i) == eLineElemArc) {
            return eLineElemArc;
        }
    }
    return eLineElemLine;
}

double CProfile::GetCurvature(int i) const
{
    const CAxiArc* arc = GetArc(i);
    return arc ? arc->GetCurvature() : 0.0;
}

namespace {

/// An object array's archive bytes beyond its entries' own: the count, the first class record and
/// a reference for every further entry.
template <typename Array>
std::size_t ArrayOverhead(const Array& array)
{
    constexpr int kShortCountLimit = 65535;
    constexpr std::size_t kShortCountSize = 2;
    constexpr std::size_t kLongCountSize = 6;
    constexpr std::size_t kReferenceSize = 6;
    const int count = array.GetSize();
    std::size_t size = count < kShortCountLimit ? kShortCountSize : kLongCountSize;
    if (count >= 1) {
        // Three entries take 2 bytes for the count, the class record of the first and 6 * 2 = 12
        // bytes of references.
        size += Elemt::GetStorageClassSize(array.GetAt(0)) + kReferenceSize * (count - 1);
    }
    return size;
}

} // namespace

std::size_t CProfile::GetStorageSizeUpperEstim() const
{
    std::size_t size = ArrayOverhead(m_arrPoints) + ArrayOverhead(*this);
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        size += m_arrPoints.GetAt(k) ? m_arrPoints.GetAt(k)->GetStorageSizeUpperEstim() : 0;
    }
    for (int i = 0; i < GetSize(); ++i) {
        size += GetAt(i) ? GetAt(i)->GetStorageSizeUpperEstim() : 0;
    }
    return size;
}

} // namespace svgeom
