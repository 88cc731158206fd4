#pragma once
/// An axis index that stays in 0 to 2, for arithmetic over the three axes.

#include <cstdint>

namespace svgeom {

class CyclicAxisIndex
{
public:
    static constexpr int kAxisCount = 3;

    /// Any integer, taken modulo 3 into 0 to 2.
    explicit CyclicAxisIndex(int index = 0) : m_nIndex(Normalise(index)) {}

    int Get() const { return m_nIndex; }
    /// Advances to the next axis and answers a copy.
    CyclicAxisIndex operator++()
    {
        m_nIndex = Normalise(m_nIndex + 1);
        return *this;
    }
    /// The two axes after `axis`, in order.
    static void GetOtherAxes(int axis, int& first, int& second)
    {
        first = Normalise(axis + 1);
        second = Normalise(axis + 2);
    }

private:
    static int Normalise(int index)
    {
        const int remainder = index % kAxisCount;
        return remainder < 0 ? remainder + kAxisCount : remainder;
    }

    std::int32_t m_nIndex;
};

} // namespace svgeom
