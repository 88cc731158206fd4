/*
 * Writes and reads a triangle as three normal index bytes followed by three 32-bit vertex
 * positions. Vertices are stored as positions in a table, so loading needs a table with the same
 * order as the one used for storing.
 */
#include "svgeom/meshelem/simplex/simplex.h"

#include "svgeom/foundation/platform/archive.h"

#include <algorithm>
#include <cstdint>

namespace svgeom {

namespace {

/// The position of a vertex missing from the table.
constexpr std::int32_t kNotInTable = -1;
// The record has no padding: 3 + 3 * 4 = 15 bytes.
static_assert(Simplex::kStorageSize == 3 * sizeof(BYTE) + 3 * sizeof(std::int32_t));

std::int32_t TablePosition(const CArray<Vertex*>& table, const Vertex* v)
{
    const auto it = std::find(table.begin(), table.end(), v);
    return it == table.end() ? kNotInTable : static_cast<std::int32_t>(it - table.begin());
}

} // namespace

void Simplex::MapTablePositions(const CArray<Vertex*>& table, TablePositions& positions)
{
    positions.clear();
    positions.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // try_emplace keeps the first position of a vertex listed twice, the same one that the
        // linear search in TablePosition finds.
        positions.try_emplace(table[i], static_cast<std::int32_t>(i));
    }
}

void Simplex::Store(CArchive& ar, const TablePositions& positions) const
{
    std::int32_t corners[3];
    for (int i = 0; i < 3; ++i) {
        const auto it = positions.find(m_pVtx[i]);
        corners[i] = it == positions.end() ? kNotInTable : it->second;
    }
    Store(ar, corners);
}

void Simplex::Store(CArchive& ar, const std::int32_t corners[3]) const
{
    unsigned char record[kStorageSize];
    // The inner Store returns the end of what it wrote, so the difference is the record's length.
    ar.Write(record, static_cast<std::size_t>(Store(record, corners) - record));
}

bool Simplex::Serialize(CArchive& ar, CArray<Vertex*>& table)
{
    if (ar.IsStoring()) {
        for (const BYTE index : m_btNormalInd) {
            ar << index;
        }
        for (const Vertex* v : m_pVtx) {
            ar << TablePosition(table, v);
        }
        return true;
    }
    for (BYTE& index : m_btNormalInd) {
        ar >> index;
    }
    std::int32_t positions[3] = {0, 0, 0};
    for (std::int32_t& position : positions) {
        ar >> position;
    }
    for (int i = 0; i < 3; ++i) {
        // As an unsigned number, -1 becomes 4294967295, so a single comparison rejects both
        // missing vertices and positions past the end. The whole record has been read by then, but
        // corners before the bad one are already replaced.
        const auto position = static_cast<std::uint32_t>(positions[i]);
        if (position >= table.size()) {
            return false;
        }
        m_pVtx[i] = table[position];
    }
    return true;
}

} // namespace svgeom
