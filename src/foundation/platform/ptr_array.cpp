/*
 * Wraps a vector of pointers in array calls with int indexes that can grow the array on demand.
 * Growing calls go through Reserve, which applies the chosen growth step, and gaps are filled with
 * null. Elements are plain pointers that are copied or dropped, never deleted here.
 */
#include "svgeom/foundation/platform/ptr_array.h"

#include <algorithm>

namespace svgeom {

void PtrVector::ThrowOutOfRange()
{
    throw CInvalidArgException("array index out of range");
}

void PtrVector::Reserve(std::size_t size)
{
    // With a capacity of 10 and a step of 4, a size of 11 reserves 14 and a size of 20 reserves
    // 20. Without a step the vector grows in its own way.
    if (size > m_data.capacity() && m_nGrowBy > 0) {
        const std::size_t step = static_cast<std::size_t>(m_nGrowBy);
        m_data.reserve(std::max(size, m_data.capacity() + step));
    }
}

void PtrVector::SetSize(int size, int growBy)
{
    // A step of zero or less keeps the earlier one.
    if (growBy > 0) {
        m_nGrowBy = growBy;
    }
    const std::size_t count = size > 0 ? static_cast<std::size_t>(size) : 0;
    Reserve(count);
    m_data.resize(count, nullptr);
}

void PtrVector::SetAtGrow(int index, void* element)
{
    if (index < 0) {
        throw CInvalidArgException("array index out of range");
    }
    if (index >= GetSize()) {
        SetSize(index + 1);
    }
    m_data[static_cast<std::size_t>(index)] = element;
}

int PtrVector::Add(void* element)
{
    Reserve(m_data.size() + 1);
    m_data.push_back(element);
    return GetSize() - 1;
}

int PtrVector::Append(const PtrVector& other)
{
    const int first = GetSize();
    if (&other == this) {
        // A vector may not insert a range of itself, as growing would invalidate the source, so a
        // copy is inserted.
        const std::vector<void*> copy = other.m_data;
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return first;
    }
    Reserve(m_data.size() + other.m_data.size());
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    return first;
}

void PtrVector::Copy(const PtrVector& other)
{
    if (&other != this) {
        m_data = other.m_data;
    }
}

void PtrVector::InsertAt(int index, void* element, int count)
{
    if (index < 0 || count < 0) {
        throw CInvalidArgException("array index out of range");
    }
    // Past the end the gap becomes null: inserting two elements at 5 into an array of 2 gives size
    // 7, with null at 2 to 4.
    if (index >= GetSize()) {
        SetSize(index + count);
        std::fill_n(m_data.begin() + index, count, element);
        return;
    }
    Reserve(m_data.size() + static_cast<std::size_t>(count));
    m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), element);
}

void PtrVector::InsertAt(int index, const PtrVector& other)
{
    // Copied first, so that an array can be inserted into itself.
    const std::vector<void*> inserted = other.m_data;
    if (index < 0) {
        throw CInvalidArgException("array index out of range");
    }
    if (index > GetSize()) {
        SetSize(index);
    }
    m_data.insert(m_data.begin() + index, inserted.begin(), inserted.end());
}

void PtrVector::RemoveAt(int index, int count)
{
    if (index < 0 || count < 0 || index + count > GetSize()) {
        throw CInvalidArgException("array range out of range");
    }
    const auto from = m_data.begin() + index;
    m_data.erase(from, from + count);
}

SVGEOM_IMPLEMENT_DYNAMIC(CPtrArray, CObject)
SVGEOM_IMPLEMENT_DYNAMIC(CObArray, CObject)

} // namespace svgeom
