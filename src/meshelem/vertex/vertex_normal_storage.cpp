// The normal storage of a vertex: the own slot for one normal, an owned array for more.
#include "svgeom/meshelem/vertex/vertex.h"

#include <algorithm>
#include <limits>

namespace svgeom {

void Vertex::FreeNormalArray()
{
    if (HasNormalArray()) {
        delete[] m_pNormals;
        m_pNormals = nullptr;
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
        auto* grown = new Normal[n];
        for (int i = 0; i < r; ++i) {
            grown[i] = m_pNormals[i];
        }
        if (fill && r > 0) {
            Normal average;
            GetAverageNormal(average);
            std::fill(grown + r, grown + n, average);
        }
        FreeNormalArray();
        m_pNormals = grown;
    }
    m_wRank = static_cast<std::uint16_t>(n);
    return n != r;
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
        m_pNormals = new Normal[m_wRank];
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
