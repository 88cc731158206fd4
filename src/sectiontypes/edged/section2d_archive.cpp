#include "sections/persistence/archive_bool_word.h"
#include "svgeom/core/geom_schema.h"
#include "svgeom/core/model_writer.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/sectiontypes/edged/section2d.h"

#include <cstdint>
#include <vector>

namespace svgeom {

// The stored forms of a surface section's boundary: the end-edge flags and the edge block of the
// archive, and the element "S2D" of the XML form.

namespace {

constexpr const char* kElement = "S2D";
constexpr const char* kCoverArray = "CvE";
constexpr const char* kVisibleArray = "VsE";
/// The value of a set flag in the XML arrays; any other value reads as clear.
constexpr INT32 kXmlFlagSet = 1;
/// The least bytes an edge takes in the archive: its piece count, two flag words, its token and its
/// frame.
constexpr std::size_t kMinEdgeBytes =
    sizeof(WORD) + 2 * sizeof(std::uint16_t) + sizeof(std::uint32_t) + ModelWriter::kFrameSize;

/// The most edge slots a stored block may reserve; empty slots take no bytes in the file, so only
/// this bounds them.
constexpr std::int32_t kMaxEdgeSlots = 1024;

/// The capacity of the stored edge block.
int ReadEdgeCapacity(CArchive& ar)
{
    std::int32_t capacity = 0;
    ar >> capacity;
    if (capacity < 0 || capacity > kMaxEdgeSlots) {
        throw CArchiveException(CArchiveException::badCount, "an edge block of impossible capacity");
    }
    return capacity;
}

/// The count of stored edges, refused when the bytes left could not hold them.
int ReadEdgeCount(CArchive& ar)
{
    std::int32_t count = 0;
    ar >> count;
    if (count < 0 || !ar.HasBytesLeft(static_cast<std::uint64_t>(count) * kMinEdgeBytes)) {
        throw CArchiveException(CArchiveException::badCount, "an edge block that counts more edges than it holds");
    }
    return count;
}

void PersistFlags(PCEx& pc, const char* name, bool (&flags)[Section2D::kEndEdgeCount])
{
    std::vector<INT32> values;
    for (const bool flag : flags) {
        values.push_back(flag ? kXmlFlagSet : 0);
    }
    if (!pc.PersistArrayInt(name, values) || pc.IsStoring()) {
        return;
    }
    // A short array sets what it holds; the other flags keep their values.
    for (std::size_t i = 0; i < values.size() && i < Section2D::kEndEdgeCount; ++i) {
        flags[i] = values[i] == kXmlFlagSet;
    }
}

} // namespace

void Section2D::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        geomUpdateCurSchema(ar);
    }
    Section::Serialize(ar);
    SerializeEndFlags(ar);
    if (ar.IsStoring() && m_edges.GetSize() > 0 && !m_edges.HasCells()) {
        m_edges.SetSize(0);
    }
    SerializeEdges(ar);
    if (ar.IsLoading() && !m_edges.HasCells()) {
        m_edges.SetSize(0);
    }
}

void Section2D::SerializeEndFlags(CArchive& ar)
{
    SerializeBoolWord(ar, m_bCoverEdge[0]);
    SerializeBoolWord(ar, m_bCoverEdge[1]);
    SerializeBoolWord(ar, m_bVisibleEdge[0]);
    SerializeBoolWord(ar, m_bVisibleEdge[1]);
}

void Section2D::SerializeEdges(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_edges.GetCapacity()) << static_cast<std::int32_t>(m_edges.GetSize());
        for (int i = 0; i < m_edges.GetSize(); ++i) {
            m_edges.GetAt(i)->Serialize(ar);
        }
        return;
    }
    if (eGeomCurSchema < kFirstSchemaWithEdges) {
        return;
    }
    // The capacity only sizes the block; a count above it grows the block to the count.
    const int capacity = ReadEdgeCapacity(ar);
    const int count = ReadEdgeCount(ar);
    m_edges.Reserve(capacity);
    m_edges.SetSize(count);
    for (int i = 0; i < count; ++i) {
        m_edges.GetAt(i)->Serialize(ar);
    }
}

void Section2D::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        Section::PersistXML(pc);
        return;
    }
    if (!pc.PersistElement(kElement, /*enter=*/true)) {
        return;
    }
    Section::PersistXML(pc);
    PersistFlags(pc, kCoverArray, m_bCoverEdge);
    PersistFlags(pc, kVisibleArray, m_bVisibleEdge);
    pc.PopElement(false);
}

} // namespace svgeom
