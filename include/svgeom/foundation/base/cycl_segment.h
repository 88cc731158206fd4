#pragma once
/// `CyclSegment`: a cyclic range [A, B] of indices over a rank n, running forward from A and
/// wrapping from n − 1 to 0; B before A means the range wraps. The range is empty, full (every
/// index, from A), or the indices from A to B.

namespace svgeom {

class CyclSegment
{
public:
    /// An empty range of rank 0.
    CyclSegment() = default;

    /// The number of indices the range runs over; the range becomes empty.
    void SetRank(int n);
    int GetRank() const { return m_nRank; }

    /// Empties the range.
    void Reset();
    /// Every index, starting from a.
    void SetFull(int a = 0);
    /// The indices from a to b, both taken modulo the rank.
    void Set(int a, int b);

    bool IsEmpty() const { return m_eState == eEmpty; }
    bool IsFull() const { return m_eState == eFull; }
    int GetA() const { return m_nA; }
    int GetB() const { return m_nB; }
    /// The number of indices in the range.
    int GetCount() const;
    /// The index `step` places after A; step must lie below `GetCount()`.
    int GetAt(int step) const;
    bool Contains(int i) const;

private:
    enum EState
    {
        eEmpty,
        eFull,
        eRun,
    };

    int Wrap(int i) const;

    int m_nRank = 0;
    int m_nA = 0;
    int m_nB = 0;
    EState m_eState = eEmpty;
};

} // namespace svgeom
