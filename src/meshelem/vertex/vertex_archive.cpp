// The archive form of a vertex and its debug print.
#include "svgeom/meshelem/vertex/vertex.h"

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace svgeom {

namespace {

/// The bytes of one stored normal: three floats.
constexpr std::uint64_t kStoredNormalSize = Normal::kStoredSize;
/// Up to this many normals go out in the same write as the position.
constexpr int kNormalsInOneWrite = 8;
static_assert(Vertex::kStoredHeadSize == 3 * sizeof(float) + sizeof(std::uint8_t) + sizeof(std::uint16_t));

template <typename T>
unsigned char* Put(unsigned char* out, T value)
{
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
}

} // namespace

unsigned char* Vertex::Store(unsigned char* out) const
{
    for (int i = 0; i < 3; ++i) {
        out = Put(out, static_cast<float>(m_coord[i]));
    }
    out = Put(out, m_btFlags);
    out = Put(out, m_wRank);
    for (int i = 0; i < m_wRank; ++i) {
        out = m_pNormals[i].Store(out);
    }
    return out;
}

void Vertex::Store(CArchive& ar) const
{
    if (m_wRank <= kNormalsInOneWrite) {
        unsigned char record[kStoredHeadSize + kNormalsInOneWrite * kStoredNormalSize];
        ar.Write(record, static_cast<std::size_t>(Store(record) - record));
        return;
    }
    std::vector<unsigned char> record(GetStoredSize());
    ar.Write(record.data(), static_cast<std::size_t>(Store(record.data()) - record.data()));
}

void Vertex::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Store(ar);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        float value = 0.0F;
        ar >> value;
        m_coord[i] = value;
    }
    std::uint8_t flags = 0;
    std::uint16_t rank = 0;
    ar >> flags >> rank;
    // A single normal lives in the vertex itself, and reading it fails at the end of the archive;
    // only an array of them needs the bytes left, which the buffer mostly answers without the file.
    if (rank > 1 && !ar.HasBytesLeft(std::uint64_t{rank} * kStoredNormalSize)) {
        throw CArchiveException(CArchiveException::badCount, "a vertex with more normals than the archive holds");
    }
    SetRank(rank, false);
    m_btFlags = flags;
    // The walks' transient mark never comes from a file: a vertex that carried it would be skipped.
    SetFlag(eFlagListed, false);
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i].Serialize(ar);
    }
}

CArchive& operator>>(CArchive& ar, Vertex*& v)
{
    v = ar.ReadObjectOf<Vertex>();
    return ar;
}

void Vertex::Pr() const
{
    char buffer[96];
    std::string line;
    // The address serves only to tell vertices apart in a trace; its low 32 bits do.
    std::snprintf(buffer, sizeof buffer, "Vertex 0x%08x",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(this)));
    line += buffer;
    for (int i = 0; i < 3; ++i) {
        std::snprintf(buffer, sizeof buffer, " %8.4f", m_coord[i]);
        line += buffer;
    }
    if (m_pNormals) {
        line += " Normal0: ";
        for (int i = 0; i < 3; ++i) {
            std::snprintf(buffer, sizeof buffer, " %7.3f", m_pNormals[0][i]);
            line += buffer;
        }
    }
    std::snprintf(buffer, sizeof buffer, "  Params: %8.4f %8.4f Flags: %#2x\n", m_param.X(), m_param.Y(), m_btFlags);
    line += buffer;
    OutputDebugStringA(line);
}

} // namespace svgeom
