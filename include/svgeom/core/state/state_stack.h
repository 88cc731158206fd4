#pragma once
/// The stack of saved copies that an owner embeds to save its state, change it, and then restore
/// it, restore it only if it changed, or drop the saved copy.

#include <algorithm>
#include <cstdint>
#include <memory>

namespace svgeom {

/// Saved copies of an owner of class T. T provides a default constructor, the assignment (to save
/// and to restore) and `operator==` (to tell whether the top copy differs), and an `AttachStack(int)`
/// that forwards to this stack's `AttachStack(this, n)`. A stack starts detached and is attached
/// lazily by the first push; copying an owner leaves its stack alone.
template <typename T>
class StateStack
{
public:
    StateStack() = default;
    ~StateStack() = default;
    /// A copy is a new, detached stack: saved states belong to their owner.
    StateStack(const StateStack&) {}
    StateStack& operator=(const StateStack&) { return *this; }

    /// Creates the array of `size` slots, or of the initial size when `size` is negative, and binds
    /// the stack to `owner`. A stack attached again keeps its saved copies, in as many slots as they
    /// need at least.
    void AttachStack(T* owner, int size)
    {
        m_pOwner = owner;
        const int capacity = std::max({size < 0 ? int{m_nInitialSize} : size, m_nCount, 0});
        auto states = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        std::copy_n(m_pStates.get(), m_nCount, states.get());
        m_pStates = std::move(states);
        m_nCapacity = capacity;
    }
    void SetInitialStackSize(std::int16_t size) { m_nInitialSize = size; }
    std::int16_t GetInitialStackSize() const { return m_nInitialSize; }

    /// Saves a copy of `owner` on top, attaching through the owner's own `AttachStack` first.
    void Push(T& owner)
    {
        if (m_nCapacity < 0) {
            owner.AttachStack(-1);
        }
        if (m_nCount >= m_nCapacity) {
            Grow();
        }
        m_pStates[m_nCount++] = owner;
    }
    /// Takes the top copy off and assigns it back to the owner; nothing when empty.
    void Pop()
    {
        if (m_nCount > 0) {
            --m_nCount;
            *m_pOwner = m_pStates[m_nCount];
        }
    }
    /// Pops only when the top copy differs from the owner; true when it popped.
    bool PopDifferent()
    {
        if (m_nCount == 0 || m_pStates[m_nCount - 1] == *m_pOwner) {
            return false;
        }
        Pop();
        return true;
    }
    /// Drops the top copy without restoring it; answers whether it differed from the owner.
    bool Discard()
    {
        if (m_nCount == 0) {
            return false;
        }
        const bool differed = !(m_pStates[m_nCount - 1] == *m_pOwner);
        --m_nCount;
        return differed;
    }
    /// Forgets every saved copy; the slots stay.
    void ResetStack() { m_nCount = 0; }

    int GetStackCount() const { return m_nCount; }
    /// The number of slots, −1 before the first attach.
    int GetStackSize() const { return m_nCapacity; }
    /// The copy `index` places below the top (0 = top), or null.
    T* GetState(int index) const { return index >= 0 && index < m_nCount ? &m_pStates[m_nCount - 1 - index] : nullptr; }

private:
    void Grow()
    {
        const int capacity = m_nCapacity < 1 ? 1 : 2 * m_nCapacity;
        auto states = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        std::copy_n(m_pStates.get(), std::max(m_nCapacity, 0), states.get());
        m_pStates = std::move(states);
        m_nCapacity = capacity;
    }

    int m_nCount = 0;
    std::unique_ptr<T[]> m_pStates;
    T* m_pOwner = nullptr;
    int m_nCapacity = -1;
    std::int16_t m_nInitialSize = 1;
};

/// The state-stack protocol of an owner of class T that embeds its own stack: the virtual operations
/// in their order, over a `StateStack<T>`. T derives from it; copying T leaves the stack alone.
template <typename T>
class StackedState
{
public:
    virtual ~StackedState() = default;

    virtual void Pop() { m_stack.Pop(); }
    virtual bool Discard() { return m_stack.Discard(); }
    virtual void Push() { m_stack.Push(Self()); }
    virtual int GetStackCount() const { return m_stack.GetStackCount(); }
    virtual int GetStackSize() const { return m_stack.GetStackSize(); }
    virtual void AttachStack(int size) { m_stack.AttachStack(&Self(), size); }
    virtual bool PopDifferent() { return m_stack.PopDifferent(); }
    virtual void SetInitialStackSize(std::int16_t size) { m_stack.SetInitialStackSize(size); }
    void ResetStack() { m_stack.ResetStack(); }
    T* GetState(int index) const { return m_stack.GetState(index); }

protected:
    StackedState() = default;
    StackedState(const StackedState&) = default;
    StackedState& operator=(const StackedState&) = default;

private:
    T& Self() { return static_cast<T&>(*this); }

    StateStack<T> m_stack;
};

} // namespace svgeom
