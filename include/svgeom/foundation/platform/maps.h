#pragma once
/// The framework's maps under the names that signatures use. The pointer maps are standard hash maps;
/// nothing reads their order. The string-to-object map keeps its own bucket order, which decides the
/// first match of every search over it.

#include "object.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace svgeom {

using CMapPtrToPtr = std::unordered_map<const void*, void*>;
using CMapPtrToWord = std::unordered_map<const void*, WORD>;

/// A map from text to `CObject` pointers with a fixed order of iteration: 17 buckets visited from 0 to
/// 16, a key's bucket being its hash (h = 33 h + byte over its bytes, 32-bit, from 0) modulo 17, and
/// within a bucket the entry inserted last first. The map does not own the objects.
class CMapStringToOb : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(CMapStringToOb)
public:
    static constexpr int kBucketCount = 17;

    struct Entry
    {
        std::string key;
        CObject* value;
    };

    /// Iterates the entries in the map's order.
    class ConstIterator
    {
    public:
        const Entry& operator*() const { return m_map->m_buckets[m_bucket][m_slot - 1]; }
        const Entry* operator->() const { return &**this; }
        ConstIterator& operator++();
        friend bool operator==(const ConstIterator& a, const ConstIterator& b)
        {
            return a.m_bucket == b.m_bucket && a.m_slot == b.m_slot;
        }

    private:
        friend class CMapStringToOb;
        ConstIterator(const CMapStringToOb* map, int bucket);
        void SkipEmpty();

        const CMapStringToOb* m_map;
        int m_bucket;
        std::size_t m_slot = 0; ///< one past the entry, counted from the bucket's oldest
    };

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    /// The object listed under `key`; false when the key is absent.
    bool Lookup(std::string_view key, CObject*& value) const;
    /// Lists `value` under `key`, replacing the object listed there (its place in the order stays).
    void SetAt(std::string_view key, CObject* value);
    /// False when the key was absent.
    bool RemoveKey(std::string_view key);
    void RemoveAll();

    ConstIterator begin() const { return ConstIterator(this, 0); }
    ConstIterator end() const { return ConstIterator(this, kBucketCount); }

    static std::uint32_t HashKey(std::string_view key);

private:
    std::vector<Entry>& BucketOf(std::string_view key);
    const std::vector<Entry>& BucketOf(std::string_view key) const;

    // Each bucket holds its entries oldest first; iteration reads it backwards.
    std::array<std::vector<Entry>, kBucketCount> m_buckets;
    int m_nCount = 0;
};

} // namespace svgeom
