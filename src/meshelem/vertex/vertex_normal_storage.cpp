// The normal storage of a vertex: the own slot for one normal, an owned array for more.
#include "svgeom/meshelem/vertex/vertex.h"

#include "foundation/base/small_block_pool.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace svgeom {

namespace {

/// The most normals an array may hold: the rank is 16 bits.
constexpr int kMaxNormalRoom = std::numeric_limits<std::uint16_t>::max();

std::size_t NormalArrayBytes(int room)
{
    return static_cast<std::size_t>(room) * sizeof(Normal);
}

/// An array of `room` default normals from the pool of small blocks.
Normal* NewNormalArray(int room)
{
    auto* normals = static_cast<Normal*>(NewPooledBlock(NormalArrayBytes(room)));
    std::uninitialized_default_construct_n(normals, room);
    return normals;
}

void DeleteNormalArray(Normal* normals, int room)
{
    std::destroy_n(normals, room);
    DeletePooledBlock(normals, NormalArrayBytes(room));
}

} // namespace

void Vertex::FreeNormalArray()
{
    if (HasNormalArray()) {
        DeleteNormalArray(m_pNormals, m_wNormalRoom);
        m_pNormals = nullptr;
        m_wNormalRoom = 0;
    }
}

bool Vertex::SetRank(int n, bool fill)
{
    n = std::clamp(n, 0, static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
    const int r = m_wRank;
    if (n <= r) {
        if (!m_pNormals && n > 0) {
            CreateNormals();
        }
    } else if (n < 2) {
        FreeNormalArray();
        m_pNormals = &m_normal;
    } else {
        GrowNormals(r, n, fill);
    }
    m_wRank = static_cast<std::uint16_t>(n);
    return n != r;
}

void Vertex::GrowNormals(int r, int n, bool fill, int firstRoom)
{
    Normal average;
    const bool averaged = fill && r > 0;
    if (averaged) {
        GetAverageNormal(average);
    }
    if (HasNormalArray() && n <= m_wNormalRoom) {
        // Assignment takes a normal's vector alone, so the marks are cleared here as a new array
        // would have them.
        for (int i = 0; i < n; ++i) {
            m_pNormals[i].SetAveraged(false);
        }
        std::fill(m_pNormals + r, m_pNormals + n, Normal());
    } else {
        const int wanted = n == r + 1 ? std::max({n, 2 * r, firstRoom}) : std::max(n, 2 * r);
        const int room = std::min(wanted, kMaxNormalRoom);
        Normal* grown = NewNormalArray(room);
        for (int i = 0; i < r; ++i) {
            grown[i] = m_pNormals[i];
        }
        FreeNormalArray();
        m_pNormals = grown;
        m_wNormalRoom = static_cast<std::uint16_t>(room);
    }
    if (averaged) {
        std::fill(m_pNormals + r, m_pNormals + n, average);
    }
}

Normal& Vertex::GrowSlot(int room)
{
    const int r = m_wRank;
    if (r == 0) {
        return NormalSlot(0);
    }
    GrowNormals(r, r + 1, false, room);
    m_wRank = static_cast<std::uint16_t>(r + 1);
    return m_pNormals[r];
}

void Vertex::CreateNormals()
{
    if (m_pNormals) {
        return;
    }
    if (m_wRank < 2) {
        m_normal = Normal();
        m_pNormals = &m_normal;
    } else {
        m_pNormals = NewNormalArray(m_wRank);
        m_wNormalRoom = m_wRank;
    }
}

Normal& Vertex::NormalSlot(int i)
{
    if (i >= m_wRank) {
        SetRank(i + 1, false);
    }
    CreateNormals();
    return m_pNormals[i];
}

void Vertex::CopyNormals(const Vertex& v)
{
    if (&v == this) {
        return;
    }
    if (m_wRank != v.m_wRank) {
        SetRank(v.m_wRank, false);
    }
    for (int i = 0; i < m_wRank; ++i) {
        m_pNormals[i] = v.m_pNormals[i];
    }
}

} // namespace svgeom
