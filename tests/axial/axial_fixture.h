#pragma once
/// What the axial tests share: bases filled with given knots, archive round trips, and a count of
/// the allocations that a stretch of code makes.

#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace svgeom::test {

/// Fills a base with the given knots, one per slot from 0, and initialises it.
inline void FillBase(CAxiBase& base, std::initializer_list<double> knots)
{
    int slot = 0;
    for (double value : knots) {
        base.SetNew(slot++, value);
    }
    base.Init();
}

/// The knot values in the base's slots.
inline std::vector<double> KnotValues(const CAxiBase& base)
{
    std::vector<double> values;
    for (int i = 0; i < base.GetSize(); ++i) {
        values.push_back(base.GetKnotValue(i));
    }
    return values;
}

/// The bytes that `store` writes into an archive.
template <typename Store>
std::vector<BYTE> ArchiveBytes(Store store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    return file.Detach();
}

/// Reads `bytes` back through `load`.
template <typename Load>
void LoadArchive(std::vector<BYTE>& bytes, Load load)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    load(ar);
}

/// The number of allocations made since the process started; counted by the test executable's
/// own `operator new`.
std::size_t AllocationCount();

} // namespace svgeom::test
