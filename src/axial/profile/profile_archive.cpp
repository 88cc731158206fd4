// The stored forms of a profile: the archive record and the XML element "Pf".

#include "svgeom/axial/profile/profile.h"

#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/stored_pointer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace svgeom {

namespace {

// These names are the stored format, so changing one cuts off data already written. "T" serves
// twice: as the value type inside "Pts" and as the piece kinds inside "Lns".
constexpr const char* kXmlProfile = "Pf";
constexpr const char* kXmlName = "N";
constexpr const char* kXmlPoints = "Pts";
constexpr const char* kXmlType = "T";
constexpr const char* kXmlValues = "Vls";
constexpr const char* kXmlLines = "Lns";
constexpr const char* kXmlCurvatures = "Cs";

[[noreturn]] void RefuseLoaded(const char* what)
{
    throw CArchiveException(CArchiveException::genericException, what);
}

bool AllFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

// A profile owns its points and pieces, so each is read as a record of its own: a reference to an
// object read before would give it a second owner.

void CAxiPointArray::Serialize(CArchive& ar)
{
    SerializeAs(ar, RUNTIME_CLASS(CAxiPointBase), &IsObjectOf<CAxiPointBase>, /*owned=*/true);
}

// Reading follows the order of writing: name, type, points, pieces. Points come before pieces
// because a piece refers to its ends as objects already in the archive.
void CProfile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(m_strName);
        ar << static_cast<std::int32_t>(m_eValueType);
        m_arrPoints.Serialize(ar);
        SerializeAs(ar, RUNTIME_CLASS(CAxiLine), &IsObjectOf<CAxiLine>);
        return;
    }
    ClearAll();
    m_strName = ar.ReadString();
    std::int32_t type = 0;
    ar >> type;
    // Every stored number except 0 becomes eScalarS1, so no value outside the enumeration gets in.
    m_eValueType = type == 0 ? eScalarR1 : eScalarS1;
    // Taken before the points, so that the list of objects read since covers both points and
    // pieces.
    const std::size_t mark = ar.GetLoadMark();
    try {
        m_arrPoints.Serialize(ar);
        SerializeAs(ar, RUNTIME_CLASS(CAxiLine), &IsObjectOf<CAxiLine>, /*owned=*/true);
        CheckLoaded();
    } catch (...) {
        // Strays have to be found before ClearAll empties the point array. Afterwards the
        // profile's own points would look like strays too and be destroyed a second time.
        const std::vector<CAxiPointBase*> strays = StrayPointsReadSince(ar, mark);
        ClearAll();
        for (CAxiPointBase* stray : strays) {
            ar.DestroyObject(stray);
        }
        throw;
    }
    ResetStacks();
    // A record without points loads as an empty profile that stays uninitialised, so a later Init
    // can still build it.
    m_bInitOK = m_arrPoints.GetSize() >= 1;
}

std::vector<CAxiPointBase*> CProfile::StrayPointsReadSince(const CArchive& ar, std::size_t mark) const
{
    // A damaged piece can bring ends of its own instead of referring to the profile's points. No
    // one owns them; points that the record only refers to belong to records read before it.
    const std::vector<CObject*> readHere = ar.ObjectsListedSince(mark);
    std::unordered_set<const CObject*> own;
    for (int k = 0; k < m_arrPoints.GetSize(); ++k) {
        own.insert(m_arrPoints.GetAt(k));
    }
    std::vector<CAxiPointBase*> strays;
    for (CObject* object : readHere) {
        if (object->IsKindOf(RUNTIME_CLASS(CAxiPointBase)) && !own.count(object)) {
            strays.push_back(static_cast<CAxiPointBase*>(object));
        }
    }
    return strays;
}

void CProfile::CheckLoaded() const
{
    const int pointCount = m_arrPoints.GetSize();
    // Four points go with three pieces; one point or none goes with no pieces, hence the lower
    // limit of 0. This check also keeps the index i + 1 below within the point array.
    if (GetSize() != std::max(pointCount - 1, 0)) {
        RefuseLoaded("profile: pieces and points disagree");
    }
    for (int k = 0; k < pointCount; ++k) {
        const CAxiPointBase* point = m_arrPoints.GetAt(k);
        if (!point || point->GetKnot() != k || point->GetValueType() != m_eValueType) {
            RefuseLoaded("profile: a point is missing or misplaced");
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        const CAxiLine* piece = GetAt(i);
        // Addresses are compared, not values: a piece with an equal but separate end would no
        // longer follow when the profile's point moves.
        if (!piece || piece->GetLink() != i || piece->GetStartPoint() != m_arrPoints.GetAt(i) ||
            piece->GetEndPoint() != m_arrPoints.GetAt(i + 1)) {
            RefuseLoaded("profile: a piece is missing or misplaced");
        }
    }
}

// One path serves storing and loading. False means that data was read and refused; a missing base
// or element leaves the profile alone and returns true.
bool CProfile::PersistXML(PCEx& pc)
{
    if (!m_pBase || !pc.PersistElement(kXmlProfile, true)) {
        return true;
    }
    pc.PersistString(kXmlName, m_strName);
    const int knotCount = GetKnotCount();
    bool accepted = true;
    if (knotCount > 0) {
        std::int32_t type = m_eValueType;
        std::vector<double> values;
        std::vector<std::int32_t> kinds;
        std::vector<double> curvatures;
        if (pc.IsStoring()) {
            GetData(values, kinds, curvatures);
        }
        if (pc.PersistElement(kXmlPoints, true)) {
            pc.PersistInt(kXmlType, type);
            pc.PersistArrayDouble(kXmlValues, values);
            pc.PopElement();
        }
        bool linesRead = false;
        if (pc.PersistElement(kXmlLines, true)) {
            linesRead = true;
            pc.PersistArrayInt(kXmlType, kinds);
            // Curvatures are present only if there is an arc. On loading, the kinds must therefore
            // be read first to make the same decision as on storing.
            if (std::find(kinds.begin(), kinds.end(), eLineElemArc) != kinds.end()) {
                pc.PersistArrayDouble(kXmlCurvatures, curvatures);
            }
            pc.PopElement();
        }
        if (pc.IsLoading() && linesRead) {
            // Checked before Init rebuilds the pieces, so that an infinite or undefined number
            // leaves the present profile in place.
            accepted = AllFinite(values) && AllFinite(curvatures);
            const EScalarType previousType = m_eValueType;
            // The type must be set before Init, because BuildPieces creates the pieces with it. A
            // refusal puts the previous one back.
            m_eValueType = type != 0 ? eScalarS1 : eScalarR1;
            accepted = accepted && Init(values, kinds, curvatures);
            if (!accepted) {
                m_eValueType = previousType;
            }
        }
    }
    pc.PopElement();
    return accepted;
}

CArchive& operator>>(CArchive& ar, CProfile*& profile)
{
    profile = ar.ReadObjectOf<CProfile>();
    return ar;
}

} // namespace svgeom
