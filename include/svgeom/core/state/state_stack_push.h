#pragma once
/// A plain push-and-pop stack of values, for saved clip-plane sets, attribute records and the
/// parents of nested levels.

#include <algorithm>
#include <cstdint>
#include <memory>

namespace svgeom {

/// Values of class T, pushed and popped by copy. It starts empty without storage; a push into a
/// full stack grows it to 1 slot, else to twice its slots.
template <typename T>
class PushStack
{
public:
    PushStack() = default;
    PushStack(const PushStack& other) { *this = other; }
    PushStack& operator=(const PushStack& other)
    {
        if (this != &other) {
            m_pData =
                other.m_nCapacity > 0 ? std::make_unique<T[]>(static_cast<std::size_t>(other.m_nCapacity)) : nullptr;
            std::copy_n(other.m_pData.get(), other.m_nCount, m_pData.get());
            m_nCount = other.m_nCount;
            m_nCapacity = other.m_nCapacity;
        }
        return *this;
    }

    void Push(const T& value)
    {
        if (m_nCount >= m_nCapacity) {
            Grow();
        }
        m_pData[m_nCount++] = value;
    }
    /// Takes the top value off and answers it; an empty stack answers a default value.
    T Pop() { return m_nCount > 0 ? m_pData[--m_nCount] : T{}; }
    /// Empties the stack; the slots stay.
    void Reset() { m_nCount = 0; }

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    bool IsEmpty() const { return m_nCount == 0; }
    /// The value `index` places above the bottom (0 = the first pushed).
    const T& GetAt(int index) const { return m_pData[index]; }
    T& GetAt(int index) { return m_pData[index]; }

private:
    void Grow()
    {
        const int capacity = m_nCapacity < 1 ? m_nGrowBy : m_nCapacity * 2;
        auto data = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        std::copy_n(m_pData.get(), m_nCount, data.get());
        m_pData = std::move(data);
        m_nCapacity = capacity;
    }

    int m_nCount = 0;
    std::unique_ptr<T[]> m_pData;
    int m_nCapacity = 0;
    std::int16_t m_nGrowBy = 1; ///< the slots that a stack without any grows to
};

} // namespace svgeom
