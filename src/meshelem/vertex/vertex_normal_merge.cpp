// Joining the normals of two vertices and dropping the normals that no corner uses.
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <vector>

namespace svgeom {

namespace {

/// The index entry of a normal that was removed.
constexpr std::uint16_t kRemovedNormal = 0xFFFF;

} // namespace

std::uint16_t Vertex::MergeNormals(const Vertex* v)
{
    if (!v) {
        return 0;
    }
    const int r = m_wRank;
    // Takes just as many normals as still fit within kMaxStoredRank; the rest of v's normals are
    // dropped.
    const int m = std::min(static_cast<int>(v->m_wRank), kMaxStoredRank - r);
    SetRank(r + m, false);
    for (int j = 0; j < m; ++j) {
        m_pNormals[r + j] = v->m_pNormals[j];
    }
    return m_wRank;
}

// Adds each normal of v to an own normal that matches within the angle, or appends it, and returns
// where each one went. With two own normals and three in v, of which just the first matches own
// normal 1, the table is {1, 2, 3} and the rank becomes 4.
std::unique_ptr<std::uint16_t[]> Vertex::MergeNormalsEx(const Vertex* v, double angle)
{
    if (!v) {
        return nullptr;
    }
    const int r = m_wRank;
    const int m = v->m_wRank;
    auto where = std::make_unique<std::uint16_t[]>(m > 0 ? m : 1);
    std::vector<int> joined(r, 0);
    int added = 0;
    for (int j = 0; j < m; ++j) {
        const int g = FindNormalGroupGeometric(v->m_pNormals[j].GetVector(), angle);
        if (g >= 0 && g < r) {
            m_pNormals[g] += v->m_pNormals[j];
            ++joined[g];
            where[j] = static_cast<std::uint16_t>(g);
        } else if (IsStorableIndex(r + added)) {
            where[j] = static_cast<std::uint16_t>(r + added++);
        } else {
            where[j] = kRemovedNormal;
        }
    }
    // Growing waits until the search is over, so v's normals are matched against the first r slots
    // and not against each other.
    SetRank(r + added, false);
    for (int j = 0; j < m; ++j) {
        if (where[j] >= r && where[j] != kRemovedNormal) {
            m_pNormals[where[j]] = v->m_pNormals[j];
        }
    }
    for (int g = 0; g < r; ++g) {
        if (joined[g] > 0) {
            // The slot holds its own normal plus the joined ones: with two joined, the sum of
            // three is scaled by 1/3.
            m_pNormals[g] *= 1.0 / (joined[g] + 1);
        }
    }
    return where;
}

// A null result means that nothing changed and old indices stay valid. Otherwise the table maps
// old to new: used = {true, false, true} gives {0, 0xFFFF, 1} and rank 2.
std::unique_ptr<std::uint16_t[]> Vertex::RemoveUnusedNormals(const bool* used)
{
    if (!used || m_wRank == 0) {
        return nullptr;
    }
    bool allUsed = true;
    for (int i = 0; i < m_wRank; ++i) {
        allUsed = allUsed && used[i];
    }
    if (allUsed) {
        return nullptr;
    }
    auto mapping = std::make_unique<std::uint16_t[]>(m_wRank);
    int kept = 0;
    for (int i = 0; i < m_wRank; ++i) {
        if (used[i]) {
            // kept never exceeds i, so no normal is overwritten before it has been read.
            m_pNormals[kept] = m_pNormals[i];
            m_pNormals[kept].SetAveraged(m_pNormals[i].IsAveraged());
            mapping[i] = static_cast<std::uint16_t>(kept++);
        } else {
            mapping[i] = kRemovedNormal;
        }
    }
    if (kept == 0) {
        FreeNormalArray();
        m_pNormals = &m_normal;
    }
    m_wRank = static_cast<std::uint16_t>(kept);
    return mapping;
}

} // namespace svgeom
