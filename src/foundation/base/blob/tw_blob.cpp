/*
 * Keeps its own copy of a byte block and searches it for byte patterns.
 */
#include "svgeom/foundation/base/blob/tw_blob.h"

#include <algorithm>
#include <functional>

namespace svgeom {

TWBlob::TWBlob(const void* data, std::size_t size)
{
    SetData(data, size);
}

void TWBlob::SetData(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const BYTE*>(data);
    // A null pointer gives an empty blob, whatever size comes with it.
    m_bytes.assign(bytes, bytes + (bytes == nullptr ? 0 : size));
}

void TWBlob::Delete()
{
    m_bytes.clear();
    // Clearing alone keeps the capacity; this asks for the memory to be given back.
    m_bytes.shrink_to_fit();
}

std::optional<std::size_t> TWBlob::FindData(std::span<const BYTE> pattern, std::size_t from) const
{
    // The standard search would find an empty pattern at once; here it counts as not found.
    if (pattern.empty() || from >= m_bytes.size()) {
        return std::nullopt;
    }
    const auto begin = m_bytes.begin() + static_cast<std::ptrdiff_t>(from);
    const auto found =
        std::search(begin, m_bytes.end(), std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
    if (found == m_bytes.end()) {
        return std::nullopt;
    }
    // Counted from the start of the block, not from `from`: looking for 01 in 01 02 01 from 1
    // gives 2.
    return static_cast<std::size_t>(found - m_bytes.begin());
}

std::optional<std::size_t> TWBlob::FindData(const void* pattern, std::size_t length, std::size_t from) const
{
    if (pattern == nullptr) {
        return std::nullopt;
    }
    return FindData(std::span(static_cast<const BYTE*>(pattern), length), from);
}

} // namespace svgeom
