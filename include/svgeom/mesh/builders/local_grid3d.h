#pragma once
/// A regular 3D grid of cells over a box: `Tens3<T>`, the 3D array, and `LocalGrid3DBase<T>` /
/// `LocalGrid3D<T>`, which add the box it covers and find the cell of a point. Element (i, j, k)
/// is number k·dim0·dim1 + i·dim1 + j of the array.

#include "svgeom/foundation/math/n3.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/shapes/box.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace svgeom {

template <typename T>
class Tens3 : public CObject
{
public:
    Tens3() = default;
    Tens3(const Tens3&) = delete;
    Tens3& operator=(const Tens3&) = delete;
    ~Tens3() override = default;

    T& GetAt(int i, int j, int k) { return m_pData[Index(i, j, k)]; }
    const T& GetAt(int i, int j, int k) const { return m_pData[Index(i, j, k)]; }
    T& GetAt(const N3& n) { return GetAt(n[0], n[1], n[2]); }
    long GetSize() const { return static_cast<long>(m_n[0]) * m_n[1] * m_n[2]; }
    /// False, nothing changed, for the same dimensions of an existing array. Otherwise the
    /// dimensions are stored; an array too small for them is freed, and a missing one made.
    /// An array that is large enough keeps its elements. Negative dimensions throw
    /// `CInvalidArgException`, and dimensions whose product no array can hold `CMemoryException`,
    /// both before anything changes.
    bool SetSize(int dim0, int dim1, int dim2);
    bool SetSize(const N3& n) { return SetSize(n[0], n[1], n[2]); }
    /// Steps through the array with the first index fastest; false after the last element.
    bool Next(N3& n) const;

    /// The three dimensions, then the elements as raw bytes. Cells that hold more than plain
    /// values have no archive form and throw `CNotSupportedException`.
    void Serialize(CArchive& ar) override;
    virtual void AssertValid() const {}
    virtual void Dump() const {}

protected:
    /// dim0 · dim1 · dim2 when every dimension is 0 or more and the product is at most `limit`;
    /// `kNoCount` otherwise. The product never wraps.
    static constexpr std::uint64_t kNoCount = ~std::uint64_t{0};
    static std::uint64_t CountWithin(const std::int32_t (&dims)[3], std::uint64_t limit);

    long Index(int i, int j, int k) const
    {
        return static_cast<long>(k) * m_n[0] * m_n[1] + static_cast<long>(i) * m_n[1] + j;
    }

    int m_n[3] = {0, 0, 0};
    std::unique_ptr<T[]> m_pData;
    long m_nAlloc = 0;
};

template <typename T>
std::uint64_t Tens3<T>::CountWithin(const std::int32_t (&dims)[3], std::uint64_t limit)
{
    std::uint64_t count = 1;
    for (const std::int32_t d : dims) {
        if (d < 0) {
            return kNoCount;
        }
        if (d != 0 && count > limit / static_cast<std::uint64_t>(d)) {
            return kNoCount;
        }
        count *= static_cast<std::uint64_t>(d);
    }
    return count;
}

template <typename T>
bool Tens3<T>::SetSize(int dim0, int dim1, int dim2)
{
    if (m_pData && m_n[0] == dim0 && m_n[1] == dim1 && m_n[2] == dim2) {
        return false;
    }
    if (dim0 < 0 || dim1 < 0 || dim2 < 0) {
        throw CInvalidArgException("a grid with a negative dimension");
    }
    constexpr std::uint64_t kMaxElements = static_cast<std::uint64_t>(PTRDIFF_MAX) / sizeof(T);
    if (CountWithin({dim0, dim1, dim2}, kMaxElements) == kNoCount) {
        throw CMemoryException();
    }
    m_n[0] = dim0;
    m_n[1] = dim1;
    m_n[2] = dim2;
    const long count = GetSize();
    if (m_pData && count > m_nAlloc) {
        m_pData.reset();
        m_nAlloc = 0;
    }
    if (!m_pData && count >= 1) {
        m_pData = std::make_unique<T[]>(static_cast<std::size_t>(count));
        m_nAlloc = count;
    }
    return true;
}

template <typename T>
bool Tens3<T>::Next(N3& n) const
{
    for (int a = 0; a < 3; ++a) {
        if (n[a] < m_n[a] - 1) {
            ++n[a];
            return true;
        }
        n[a] = 0;
    }
    n = N3(m_n[0] - 1, m_n[1] - 1, m_n[2] - 1);
    return false;
}

template <typename T>
void Tens3<T>::Serialize(CArchive& ar)
{
    if constexpr (!std::is_trivially_copyable_v<T>) {
        throw CNotSupportedException("grid cells that hold lists have no archive form");
    } else if (ar.IsStoring()) {
        ar << std::int32_t{m_n[0]} << std::int32_t{m_n[1]} << std::int32_t{m_n[2]};
        ar.Write(m_pData.get(), static_cast<std::size_t>(GetSize()) * sizeof(T));
    } else {
        std::int32_t n[3] = {0, 0, 0};
        ar >> n[0] >> n[1] >> n[2];
        // The elements that follow must be in the archive; the product is checked without wrapping.
        const std::uint64_t count = CountWithin(n, ar.GetBytesLeft() / sizeof(T));
        if (count == kNoCount) {
            throw CArchiveException(CArchiveException::badIndex);
        }
        SetSize(n[0], n[1], n[2]);
        ar.ReadExact(m_pData.get(), static_cast<std::size_t>(count) * sizeof(T));
    }
}

template <typename T>
class LocalGrid3DBase : public Tens3<T>
{
public:
    /// For each axis, the one of as many equal segments of the box's range as the grid has cells
    /// along it that holds p[a].
    virtual void GetCellIndex(N3& out, const double* p) const
    {
        for (int a = 0; a < 3; ++a) {
            out[a] = m_box.GetRange(a).GetSegment(p[a], this->m_n[a]);
        }
    }
    /// dim0, dim1 or dim2; −1 for another axis.
    int GetDim(int axis) const { return axis >= 0 && axis < 3 ? this->m_n[axis] : -1; }
    T& GetCell(const double* p)
    {
        N3 n;
        GetCellIndex(n, p);
        return this->GetAt(n);
    }
    void Resize(const N3& n)
    {
        if (this->SetSize(n)) {
            m_bIndexed = false;
        }
    }
    /// Takes the box's ranges; true when one changed.
    bool SetBox(const Box& box)
    {
        bool changed = false;
        for (int a = 0; a < 3; ++a) {
            changed = changed || !(m_box.GetRange(a) == box.GetRange(a));
            m_box.SetRange(a, box.GetRange(a));
        }
        return changed;
    }
    /// Every cell records its own index triple, once.
    void AssignIndices()
    {
        if (m_bIndexed || this->GetSize() < 1) {
            return;
        }
        N3 n;
        do {
            this->GetAt(n).SetIndex(n);
        } while (this->Next(n));
        m_bIndexed = true;
    }
    const Box& GetBox() const { return m_box; }

protected:
    Box m_box;
    bool m_bIndexed = false;
};

template <typename T>
class LocalGrid3D : public LocalGrid3DBase<T>
{};

} // namespace svgeom
