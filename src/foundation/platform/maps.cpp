/*
 * Maps strings to object pointers through a fixed number of buckets, each a vector searched from
 * front to back. Setting, finding and removing a key all go through `BucketOf`, so equal keys meet
 * in one bucket. The map stores bare pointers and deletes no object when an entry is replaced or
 * removed. Iteration goes up through the buckets and counts `m_slot` down within each.
 */
#include "svgeom/foundation/platform/maps.h"

#include <algorithm>

namespace svgeom {

// `ab` gives 33 * 97 + 98 = 3299. The cast keeps bytes above 127 from counting as negative where
// `char` is signed.
std::uint32_t CMapStringToOb::HashKey(std::string_view key)
{
    std::uint32_t hash = 0;
    for (const char c : key) {
        hash = 33u * hash + static_cast<unsigned char>(c);
    }
    return hash;
}

std::vector<CMapStringToOb::Entry>& CMapStringToOb::BucketOf(std::string_view key)
{
    return m_buckets[HashKey(key) % kBucketCount];
}

const std::vector<CMapStringToOb::Entry>& CMapStringToOb::BucketOf(std::string_view key) const
{
    return m_buckets[HashKey(key) % kBucketCount];
}

// `value` is left untouched when the key is absent.
bool CMapStringToOb::Lookup(std::string_view key, CObject*& value) const
{
    const auto& bucket = BucketOf(key);
    const auto found = std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.key == key; });
    if (found == bucket.end()) {
        return false;
    }
    value = found->value;
    return true;
}

void CMapStringToOb::SetAt(std::string_view key, CObject* value)
{
    auto& bucket = BucketOf(key);
    const auto found = std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.key == key; });
    if (found != bucket.end()) {
        found->value = value;
        return;
    }
    bucket.push_back(Entry{std::string(key), value});
    ++m_nCount;
}

bool CMapStringToOb::RemoveKey(std::string_view key)
{
    auto& bucket = BucketOf(key);
    const auto found = std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.key == key; });
    if (found == bucket.end()) {
        return false;
    }
    bucket.erase(found);
    --m_nCount;
    return true;
}

void CMapStringToOb::RemoveAll()
{
    for (auto& bucket : m_buckets) {
        bucket.clear();
    }
    m_nCount = 0;
}

CMapStringToOb::ConstIterator::ConstIterator(const CMapStringToOb* map, int bucket) : m_map(map), m_bucket(bucket)
{
    if (m_bucket < kBucketCount) {
        m_slot = m_map->m_buckets[m_bucket].size();
        SkipEmpty();
    }
}

// Bucket sizes 0, 0, 3 lead from bucket 0 to bucket 2 with slot 3; with no entries left, it stops
// at `kBucketCount` with slot 0.
void CMapStringToOb::ConstIterator::SkipEmpty()
{
    while (m_slot == 0 && m_bucket < kBucketCount) {
        ++m_bucket;
        m_slot = m_bucket < kBucketCount ? m_map->m_buckets[m_bucket].size() : 0;
    }
}

CMapStringToOb::ConstIterator& CMapStringToOb::ConstIterator::operator++()
{
    // Must not be done at the end position, where the slot is already 0.
    --m_slot;
    SkipEmpty();
    return *this;
}

SVGEOM_IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)

} // namespace svgeom
