#pragma once
/// `CTypedPtrMap`: the framework's typed map from one pointer type to another. Lookup is by hash;
/// iteration (`GetStartPosition`, `GetNextAssoc`) runs in insertion order, so that nothing that
/// walks the map depends on addresses. A `POSITION` names an entry while it is listed. The map does
/// not own the pointers it holds.

#include "plist.h"

#include <type_traits>
#include <unordered_map>

namespace svgeom {

template <typename TKey, typename TValue>
class CTypedPtrMap
{
    static_assert(std::is_pointer_v<TKey> && std::is_pointer_v<TValue>);

public:
    /// `hashSize` is a sizing hint only.
    explicit CTypedPtrMap(int hashSize = kDefaultHashSize) { m_index.reserve(static_cast<std::size_t>(hashSize)); }
    CTypedPtrMap(const CTypedPtrMap&) = delete;
    CTypedPtrMap& operator=(const CTypedPtrMap&) = delete;
    virtual ~CTypedPtrMap() = default;

    int GetCount() const { return static_cast<int>(m_index.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_index.empty(); }

    /// The value listed under key; false when the key is absent.
    bool Lookup(TKey key, TValue& value) const
    {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        value = found->second.value;
        return true;
    }
    /// Lists value under key; a key listed already keeps its place in the order.
    void SetAt(TKey key, TValue value)
    {
        auto [entry, added] = m_index.try_emplace(key, Entry{value, nullptr});
        if (added) {
            entry->second.pos = m_order.AddTail(const_cast<void*>(static_cast<const void*>(&*entry)));
        } else {
            entry->second.value = value;
        }
    }
    /// False when the key was absent.
    bool RemoveKey(TKey key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        m_order.RemoveAt(found->second.pos);
        m_index.erase(found);
        return true;
    }
    void RemoveAll()
    {
        m_order.RemoveAll();
        m_index.clear();
    }

    /// The first entry in insertion order; null for an empty map.
    POSITION GetStartPosition() const { return m_order.GetHeadPosition(); }
    /// The entry at pos; pos moves to the next one, null after the last.
    void GetNextAssoc(POSITION& pos, TKey& key, TValue& value) const
    {
        const auto* entry = static_cast<const Slot*>(m_order.GetNext(pos));
        key = entry->first;
        value = entry->second.value;
    }

    static constexpr int kDefaultHashSize = 17;

private:
    struct Entry
    {
        TValue value;
        POSITION pos;
    };
    using Index = std::unordered_map<TKey, Entry>;
    using Slot = typename Index::value_type;

    // The index's entries stay where they are through rehashing; the list holds their addresses.
    Index m_index;
    CPtrList m_order;
};

} // namespace svgeom
