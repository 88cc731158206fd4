/*
 * Stores a triangle mesh in two byte buffers, one row per vertex and one row of three corner
 * indices per triangle, with an optional map whose values are vertex rows. Indices take two or
 * four bytes, a width tied to the simplex row size, so they are coded by WriteIndex and ReadIndex.
 * SetSimplex widens the whole buffer when an index no longer fits. Removing unused vertices and
 * merging change row numbers, so both must adjust corners and map values together.
 */
#include "svgeom/foundation/geo2d/mesh_buffered_base.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace svgeom {

namespace {

constexpr BYTE kWideIndex = 4;
constexpr BYTE kNarrowIndex = 2;
constexpr int kBitsPerByte = 8;

// A row holds three indices, which makes 12 bytes at the wide width and 6 at the narrow one.
BYTE RowSizeFor(BYTE indexSize)
{
    return static_cast<BYTE>(indexSize * MeshBufferedBase::kCornerCount);
}

} // namespace

MeshBufferedBase::MeshBufferedBase(BYTE vertexRowSize) : m_vertices(vertexRowSize), m_simplexes(RowSizeFor(kWideIndex))
{}

// The map is owned through a unique_ptr, so it is cloned here; editing the copy's map leaves the
// source's map alone.
MeshBufferedBase::MeshBufferedBase(const MeshBufferedBase& other)
    : m_vertices(other.m_vertices), m_simplexes(other.m_simplexes),
      m_pMapVtxToTexel(other.m_pMapVtxToTexel ? std::make_unique<VtxToTexelMap>(*other.m_pMapVtxToTexel) : nullptr)
{}

MeshBufferedBase& MeshBufferedBase::operator=(const MeshBufferedBase& other)
{
    if (this != &other) {
        m_vertices = other.m_vertices;
        m_simplexes = other.m_simplexes;
        m_pMapVtxToTexel = other.m_pMapVtxToTexel ? std::make_unique<VtxToTexelMap>(*other.m_pMapVtxToTexel) : nullptr;
    }
    return *this;
}

void MeshBufferedBase::CreateVertexBuffer(BYTE rowSize, std::size_t rows)
{
    // The row size comes first, so that the rows are allocated at the new width.
    m_vertices.SetRowSize(rowSize);
    m_vertices.Allocate(rows);
}

void MeshBufferedBase::CreateSimplexBuffer(std::size_t rows)
{
    m_simplexes.SetRowSize(RowSizeFor(kWideIndex));
    m_simplexes.Allocate(rows);
}

void MeshBufferedBase::CreateSimplexBufferAuto(std::size_t rows)
{
    // The highest index is one less than the count, so up to 65535 vertices fit two-byte indices.
    // The vertex rows must be in place before this call, or the count says nothing about the
    // indices to come.
    const bool narrow = GetVertexCount() <= std::numeric_limits<WORD>::max();
    m_simplexes.SetRowSize(RowSizeFor(narrow ? kNarrowIndex : kWideIndex));
    m_simplexes.Allocate(rows);
}

// Stores the low byte first at the buffer's current width, whatever the machine's byte order:
// 0x1234 in a narrow row becomes 0x34, 0x12. Higher bytes are dropped, so SetSimplex makes sure
// beforehand that the index fits.
void MeshBufferedBase::WriteIndex(BYTE* row, int corner, DWORD index) const
{
    const BYTE size = GetIndexSize();
    BYTE* at = row + corner * size;
    for (BYTE b = 0; b < size; ++b) {
        at[b] = static_cast<BYTE>(index >> (kBitsPerByte * b));
    }
}

DWORD MeshBufferedBase::ReadIndex(const BYTE* row, int corner) const
{
    const BYTE size = GetIndexSize();
    const BYTE* at = row + corner * size;
    DWORD index = 0;
    for (BYTE b = 0; b < size; ++b) {
        index |= static_cast<DWORD>(at[b]) << (kBitsPerByte * b);
    }
    return index;
}

void MeshBufferedBase::WidenIndices()
{
    BufferBase wide(RowSizeFor(kWideIndex));
    wide.Allocate(GetSimplexCount());
    const std::size_t count = GetSimplexCount();
    // The old indices are copied out before the buffer is replaced, because they can be decoded
    // only at the old width. Writing them back through SetSimplex cannot widen again, as the width
    // is four bytes by then.
    std::vector<DWORD> indices(count * kCornerCount);
    for (std::size_t row = 0; row < count; ++row) {
        GetSimplexIndecies(row, &indices[row * kCornerCount]);
    }
    m_simplexes = wide;
    for (std::size_t row = 0; row < count; ++row) {
        const DWORD* corners = &indices[row * kCornerCount];
        SetSimplex(row, corners[0], corners[1], corners[2]);
    }
}

bool MeshBufferedBase::SetSimplex(std::size_t row, DWORD a, DWORD b, DWORD c)
{
    if (row >= GetSimplexCount()) {
        return false;
    }
    // An index of 65535 still fits a narrow row; 65536 triggers widening. This has to happen
    // before the row pointer is taken, because widening replaces the buffer contents.
    if (GetIndexSize() == kNarrowIndex && std::max({a, b, c}) > std::numeric_limits<WORD>::max()) {
        WidenIndices();
    }
    BYTE* bytes = m_simplexes.GetRow(row);
    WriteIndex(bytes, 0, a);
    WriteIndex(bytes, 1, b);
    WriteIndex(bytes, 2, c);
    return true;
}

bool MeshBufferedBase::GetSimplexIndecies(std::size_t row, DWORD out[kCornerCount]) const
{
    const BYTE* bytes = m_simplexes.GetRow(row);
    if (!bytes) {
        return false;
    }
    for (int corner = 0; corner < kCornerCount; ++corner) {
        out[corner] = ReadIndex(bytes, corner);
    }
    return true;
}

// Gives kNoIndex for a missing row or a corner out of range, which GetVertexData turns into a null
// pointer.
DWORD MeshBufferedBase::GetVertexIndex(std::size_t row, int corner) const
{
    const BYTE* bytes = m_simplexes.GetRow(row);
    return bytes && corner >= 0 && corner < kCornerCount ? ReadIndex(bytes, corner) : kNoIndex;
}

BYTE* MeshBufferedBase::GetVertexData(std::size_t row, int corner)
{
    const DWORD index = GetVertexIndex(row, corner);
    return index == kNoIndex ? nullptr : m_vertices.GetRow(index);
}

const BYTE* MeshBufferedBase::GetVertexData(std::size_t row, int corner) const
{
    const DWORD index = GetVertexIndex(row, corner);
    return index == kNoIndex ? nullptr : m_vertices.GetRow(index);
}

bool MeshBufferedBase::RemoveSimplex(std::size_t row)
{
    const std::size_t count = GetSimplexCount();
    if (row >= count) {
        return false;
    }
    const std::size_t rowSize = m_simplexes.GetRowSize();
    BYTE* data = m_simplexes.GetData();
    // Later rows move down by one, so their row numbers change but their order stays. Removing row
    // 1 of 4 moves rows 2 and 3 to 1 and 2; source and target may overlap, hence memmove.
    std::memmove(data + row * rowSize, data + (row + 1) * rowSize, (count - row - 1) * rowSize);
    m_simplexes.SetCount(count - 1);
    return true;
}

// Returns a table from old vertex row to new one, with kNoIndex for dropped rows. Five vertices of
// which 0, 2 and 4 are used give 0, kNoIndex, 1, kNoIndex, 2.
std::vector<DWORD> MeshBufferedBase::RemoveUnusedVerticies()
{
    const std::size_t vertexCount = GetVertexCount();
    std::vector<DWORD> oldToNew(vertexCount, kNoIndex);
    for (std::size_t row = 0; row < GetSimplexCount(); ++row) {
        for (int corner = 0; corner < kCornerCount; ++corner) {
            const DWORD index = GetVertexIndex(row, corner);
            if (index < vertexCount) {
                // Zero only marks the row as used; the packing pass below replaces it with the
                // real new number.
                oldToNew[index] = 0;
            }
        }
    }
    // Keep the used rows in order, packed to the front.
    const std::size_t rowSize = m_vertices.GetRowSize();
    BYTE* data = m_vertices.GetData();
    DWORD kept = 0;
    for (std::size_t old = 0; old < vertexCount; ++old) {
        if (oldToNew[old] == kNoIndex) {
            continue;
        }
        if (kept != old) {
            std::memmove(data + kept * rowSize, data + old * rowSize, rowSize);
        }
        oldToNew[old] = kept++;
    }
    m_vertices.SetCount(kept);
    for (std::size_t row = 0; row < GetSimplexCount(); ++row) {
        DWORD corners[kCornerCount];
        GetSimplexIndecies(row, corners);
        for (DWORD& index : corners) {
            // A corner that points past the vertices has no entry in the table and keeps its
            // value.
            index = index < vertexCount ? oldToNew[index] : index;
        }
        SetSimplex(row, corners[0], corners[1], corners[2]);
    }
    if (m_pMapVtxToTexel) {
        for (auto& entry : *m_pMapVtxToTexel) {
            // Entries for dropped vertices stay in the map with kNoIndex as their value.
            entry.second = entry.second < vertexCount ? oldToNew[entry.second] : kNoIndex;
        }
    }
    return oldToNew;
}

MeshBufferedBase::VtxToTexelMap* MeshBufferedBase::GetMapVtxToTexelInd(bool bCreate)
{
    if (!m_pMapVtxToTexel && bCreate) {
        m_pMapVtxToTexel = std::make_unique<VtxToTexelMap>();
    }
    return m_pMapVtxToTexel.get();
}

void MeshBufferedBase::Clear()
{
    m_vertices.Clear();
    m_simplexes.Clear();
    m_pMapVtxToTexel.reset();
}

// Appends the other mesh's rows and shifts its indices by the old vertex count: with 4 vertices
// here, its triangle 0, 1, 2 becomes 4, 5, 6. Different vertex row sizes are refused before
// anything changes, except that an empty mesh takes over the other's size.
bool MeshBufferedBase::Merge(const MeshBufferedBase& other)
{
    if (other.GetVertexCount() == 0 && other.GetSimplexCount() == 0) {
        return true;
    }
    const bool thisEmpty = GetVertexCount() == 0 && GetSimplexCount() == 0;
    if (!thisEmpty && m_vertices.GetRowSize() != other.m_vertices.GetRowSize()) {
        return false;
    }
    const std::size_t offset = GetVertexCount();
    const std::size_t firstSimplex = GetSimplexCount();
    if (thisEmpty) {
        m_vertices.SetRowSize(other.m_vertices.GetRowSize());
    }
    m_vertices.SetCount(offset + other.GetVertexCount());
    if (other.GetVertexCount() > 0) {
        std::memcpy(m_vertices.GetRow(offset), other.m_vertices.GetData(), other.m_vertices.GetByteSize());
    }
    m_simplexes.SetCount(firstSimplex + other.GetSimplexCount());
    for (std::size_t row = 0; row < other.GetSimplexCount(); ++row) {
        DWORD corners[kCornerCount];
        other.GetSimplexIndecies(row, corners);
        SetSimplex(firstSimplex + row, static_cast<DWORD>(corners[0] + offset), static_cast<DWORD>(corners[1] + offset),
                   static_cast<DWORD>(corners[2] + offset));
    }
    if (other.m_pMapVtxToTexel) {
        VtxToTexelMap& map = *GetMapVtxToTexelInd(true);
        for (const auto& [vertex, texel] : *other.m_pMapVtxToTexel) {
            // A key that is already in this map keeps its present value, since emplace does not
            // overwrite.
            map.emplace(vertex, texel == kNoIndex ? kNoIndex : static_cast<DWORD>(texel + offset));
        }
    }
    return true;
}

// True also for a mesh without triangles. PersistXML runs this on loaded buffers before it accepts
// them.
bool MeshBufferedBase::HasValidIndices() const
{
    for (std::size_t row = 0; row < GetSimplexCount(); ++row) {
        for (int corner = 0; corner < kCornerCount; ++corner) {
            if (GetVertexIndex(row, corner) >= GetVertexCount()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace svgeom
