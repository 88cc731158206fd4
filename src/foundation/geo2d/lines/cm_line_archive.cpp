#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

namespace {

/// How many end points a line's record carries: none, or both when the line owns them.
constexpr std::uint8_t kNoStoredEnds = 0;
constexpr std::uint8_t kStoredEnds = 2;

} // namespace

void CMLine::Serialize(CArchive& ar)
{
    Elemt::Serialize(ar);
    if (ar.IsStoring()) {
        const bool stored = OwnsEnds() && m_pP && m_pQ;
        ar << (stored ? kStoredEnds : kNoStoredEnds);
        if (stored) {
            m_pP->Serialize(ar);
            m_pQ->Serialize(ar);
        }
        return;
    }
    std::uint8_t ends = 0;
    ar >> ends;
    if (ends != kNoStoredEnds && ends != kStoredEnds) {
        throw CArchiveException(CArchiveException::badSchema, "a 2D line with an impossible count of ends");
    }
    if (ends == kStoredEnds) {
        if (!OwnsEnds()) {
            // The points of a line that borrowed them stay with their owner.
            m_pP = nullptr;
            m_pQ = nullptr;
            CreateEnds(eLineCreateOwnedEnds);
        }
        m_pP->Serialize(ar);
        m_pQ->Serialize(ar);
    }
}

} // namespace svgeom
