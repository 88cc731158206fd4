/*
 * Describes a run of indices on a ring of `m_nRank` positions: empty, full, or from `m_nA` forward
 * to `m_nB` inclusive, possibly passing the end back to 0. With rank 0 it stays empty.
 */
#include "svgeom/foundation/base/cycl_segment.h"

namespace svgeom {

void CyclSegment::SetRank(int n)
{
    m_nRank = n > 0 ? n : 0;
    Reset();
}

void CyclSegment::Reset()
{
    m_nA = 0;
    m_nB = 0;
    m_eState = eEmpty;
}

void CyclSegment::SetFull(int a)
{
    if (m_nRank == 0) {
        Reset();
        return;
    }
    m_nA = Wrap(a);
    m_nB = Wrap(m_nA - 1);
    m_eState = eFull;
}

void CyclSegment::Set(int a, int b)
{
    if (m_nRank == 0) {
        Reset();
        return;
    }
    m_nA = Wrap(a);
    m_nB = Wrap(b);
    m_eState = eRun;
}

int CyclSegment::GetCount() const
{
    switch (m_eState) {
    case eEmpty:
        return 0;
    case eFull:
        return m_nRank;
    case eRun:
        break;
    }
    // With rank 10, a run from 8 to 1 gives Wrap(-7) + 1 = 4 indices: 8, 9, 0 and 1.
    return Wrap(m_nB - m_nA) + 1;
}

int CyclSegment::GetAt(int step) const
{
    return Wrap(m_nA + step);
}

bool CyclSegment::Contains(int i) const
{
    if (i < 0 || i >= m_nRank) {
        return false;
    }
    return Wrap(i - m_nA) < GetCount();
}

int CyclSegment::Wrap(int i) const
{
    // The C++ remainder keeps the sign of the dividend, hence the correction below. The rank must
    // not be 0.
    const int r = i % m_nRank;
    return r < 0 ? r + m_nRank : r;
}

} // namespace svgeom
