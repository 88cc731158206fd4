#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"

namespace svgeom {

// The stored forms of a segment-strip section: the line width and the references of the
// late-sections stage, after the point block, and the XML element "SSS".
//
// From file version 15 on a reference to point i is stored as B + 32·i with a base B that the
// writer chooses, and 0 stands for a separator; older files mark each reference by any non-zero
// value, naming the points in order.

namespace {

constexpr const char* kElement = "SSS";
constexpr const char* kPointsElement = "PAS";
constexpr const char* kReferencesName = "Ind";
constexpr const char* kWidthName = "Wd";
constexpr const char* kStippleName = "Stp";
constexpr const char* kStippleFactorName = "StF";
constexpr const char* kStipplePatternName = "StP";
/// The first file version with a reference base.
constexpr UINT kFirstVersionWithBase = 15;
/// The base that this writer stores: odd, so that B + 32·i is never 0.
constexpr std::uint32_t kReferenceBase = 0x5A5A5A5B;
constexpr int kReferenceShift = 5;
/// The stored word of a separator.
constexpr std::uint32_t kStoredSeparator = 0;

std::int32_t CorrectLineWidth(std::int32_t width)
{
    if (width < 0) {
        return SegmentStripSection::kDefaultLineWidth;
    }
    return width > SegmentStripSection::kMaxLineWidth ? SegmentStripSection::kOversizeLineWidth : width;
}

} // namespace

void SegmentStripSection::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() < eSchema2LateSections) {
        return;
    }
    PointArraySection::Serialize(pc, ar);
    if (pc.GetStage() == eSchema2LateSections) {
        SerializeReferences(ar, pc);
    }
}

void SegmentStripSection::SerializeReferences(CArchive& ar, PC& pc)
{
    if (ar.IsStoring()) {
        ar << m_nLineWidth << static_cast<std::int32_t>(m_references.size()) << kReferenceBase;
        for (const std::int32_t reference : m_references) {
            const bool names = reference >= 0 && reference < GetPointCount();
            ar << (names ? kReferenceBase + (static_cast<std::uint32_t>(reference) << kReferenceShift)
                         : kStoredSeparator);
        }
        return;
    }
    ar >> m_nLineWidth;
    m_nLineWidth = CorrectLineWidth(m_nLineWidth);
    std::int32_t count = 0;
    ar >> count;
    // The base word follows the count whatever the count, so that the next block stays in place.
    const bool withBase = pc.HasVersion(kFirstVersionWithBase);
    std::uint32_t base = 0;
    if (withBase) {
        ar >> base;
    }
    if (count < 0) {
        return;
    }
    if (!ar.HasBytesLeft(static_cast<std::uint64_t>(count) * sizeof(std::uint32_t))) {
        throw CArchiveException(CArchiveException::badCount);
    }
    m_references.assign(static_cast<std::size_t>(count), kSeparator);
    std::int32_t nextPoint = 0;
    for (std::int32_t& reference : m_references) {
        std::uint32_t word = 0;
        ar >> word;
        if (word == kStoredSeparator) {
            continue;
        }
        const std::int64_t index = withBase ? static_cast<std::int64_t>((word - base) >> kReferenceShift) : nextPoint++;
        // A reference that names no point of the block loads as a separator.
        reference = index < GetPointCount() ? static_cast<std::int32_t>(index) : kSeparator;
    }
    m_bPlainReferences = false;
}

void SegmentStripSection::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        PointArraySection::PersistXML(pc);
        return;
    }
    pc.PushFlag(true);
    if (pc.PersistElement(kElement, false)) {
        PersistPointsXML(pc);
        std::vector<INT32> references(m_references.begin(), m_references.end());
        if (pc.PersistArrayInt(kReferencesName, references) && pc.IsLoading()) {
            m_references.assign(references.begin(), references.end());
            m_bPlainReferences = false;
        }
        pc.PersistInt(kWidthName, m_nLineWidth);
        pc.PersistBool(kStippleName, m_bStipple);
        pc.PersistInt(kStippleFactorName, m_nStippleFactor);
        INT32 pattern = m_nStipplePattern;
        if (pc.PersistInt(kStipplePatternName, pattern) && pc.IsLoading()) {
            m_nStipplePattern = static_cast<std::uint16_t>(pattern);
        }
        if (pc.IsLoading()) {
            m_nLineWidth = CorrectLineWidth(m_nLineWidth);
        }
        pc.PopIfStoring();
    }
    pc.PopFlag();
}

void SegmentStripSection::PersistPointsXML(PCEx& pc)
{
    if (pc.IsStoring()) {
        PointArraySection::PersistXML(pc);
        return;
    }
    if (!pc.Push(pc.GetCurElem().GetChild(kPointsElement))) {
        return;
    }
    PointArraySection::PersistXML(pc);
    pc.PopElement();
}

} // namespace svgeom
