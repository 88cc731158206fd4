/*
 * Reads and writes a cloud's points, colours, point size and per-vertex flag. In the binary
 * archive Serialize decides by stage and version whether SerializePoints runs, and that method
 * must read its fields in the order in which it writes them. In XML, PersistXML passes the
 * coordinates through a temporary PointArray and leaves the colours to PersistColorsXML.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/geo2d/color/gl_writer.h"
#include "svgeom/foundation/math/point_array.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include "sections/persistence/archive_bool_word.h"

namespace svgeom {

// The stored forms of a point-array section: its block of the late-sections stage and its XML
// element "PAS".

namespace {

constexpr const char* kElement = "PAS";
constexpr const char* kColorsElement = "Cos";
constexpr const char* kColorElement = "Co";
constexpr const char* kPerVertexName = "CPV";
constexpr const char* kSizeName = "Sz";
/// The first file version whose late-sections stage carries the point block.
constexpr UINT kFirstVersionWithPoints = 12;
/// Bytes that a stored point and a stored colour take at the least.
constexpr std::size_t kStoredPointSize = 3 * sizeof(double);
constexpr std::size_t kStoredColorSize = 4 * sizeof(float);

/// A count read from the block, bounded by the bytes that are left for its entries.
std::size_t ReadBoundedCount(CArchive& ar, std::size_t entrySize)
{
    std::int32_t count = 0;
    ar >> count;
    // The sign is tested first because a negative count would turn into a huge unsigned one. The
    // test comes before the callers resize: 10 points need 240 bytes, so with 100 bytes left this
    // throws and the array keeps its old size.
    if (count < 0 || !ar.HasBytesLeft(static_cast<std::uint64_t>(count) * entrySize)) {
        throw CArchiveException(CArchiveException::badCount);
    }
    return static_cast<std::size_t>(count);
}

} // namespace

std::int32_t PointArraySection::CorrectPointSize(std::int32_t size)
{
    // Zero and kMaxPointSize itself pass unchanged. A size above the maximum is replaced by
    // kOversizePointSize, not cut to the maximum.
    if (size < 0) {
        return kDefaultPointSize;
    }
    return size > kMaxPointSize ? kOversizePointSize : size;
}

void PointArraySection::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() < eSchema2LateSections) {
        return;
    }
    // Saving at this stage writes the block whatever the version. For an older file the load
    // leaves the points alone and consumes nothing, so the base class reads on from the same
    // position.
    if (pc.GetStage() == eSchema2LateSections && (ar.IsStoring() || pc.HasVersion(kFirstVersionWithPoints))) {
        SerializePoints(ar);
    }
    Section::Serialize(pc, ar);
}

void PointArraySection::SerializePoints(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_points.size());
        for (const SMat& point : m_points) {
            ar << point[0] << point[1] << point[2];
        }
        ar << m_nPointSize;
        SerializeBoolWord(ar, m_bColorPerVertex);
        ar << static_cast<std::int32_t>(m_colors.size());
        for (GLColor& color : m_colors) {
            GLWriter::Serialize(ar, color);
        }
        return;
    }
    m_points.resize(ReadBoundedCount(ar, kStoredPointSize));
    for (SMat& point : m_points) {
        ar >> point[0] >> point[1] >> point[2];
    }
    ar >> m_nPointSize;
    m_nPointSize = CorrectPointSize(m_nPointSize);
    SerializeBoolWord(ar, m_bColorPerVertex);
    m_colors.resize(ReadBoundedCount(ar, kStoredColorSize));
    for (GLColor& color : m_colors) {
        GLWriter::Serialize(ar, color);
    }
}

void PointArraySection::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        Section::PersistXML(pc);
        return;
    }
    pc.PushFlag(true);
    if (pc.PersistElement(kElement, false)) {
        Section::PersistXML(pc);
        PointArray points;
        if (pc.IsStoring()) {
            CopyDataTo(points);
        }
        // Coordinates load ahead of colours because CopyData also calls FitColorsToPoints, which
        // would otherwise act on colours just read. If the points cannot be read, the present ones
        // stay.
        if (points.PersistXML(pc) && pc.IsLoading()) {
            CopyData(points);
        }
        PersistColorsXML(pc);
        pc.PersistBool(kPerVertexName, m_bColorPerVertex);
        pc.PersistInt(kSizeName, m_nPointSize);
        pc.PopIfStoring();
    }
    pc.PopFlag();
}

void PointArraySection::PersistColorsXML(PCEx& pc)
{
    if (pc.IsStoring() ? m_colors.empty() : !pc.GetCurElem().GetChild(kColorsElement)) {
        return;
    }
    if (!pc.PersistElement(kColorsElement, true)) {
        return;
    }
    if (pc.IsLoading()) {
        // One black entry per stored child sizes the array for the shared loop below. With three
        // children it asks for occurrences 0, 1 and 2, and an entry whose element is not found
        // stays black.
        m_colors.assign(pc.GetCurElem().CountChildren(kColorElement), GLColor(0.0F, 0.0F, 0.0F));
    }
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        pc.SetOccurrence(static_cast<WORD>(i));
        if (pc.PersistElement(kColorElement, true)) {
            m_colors[i].PersistXML(pc);
            pc.PopElement();
        }
    }
    pc.PopElement();
}

} // namespace svgeom
