#pragma once
// Archives in memory for the section tests: what a writer stores, and a reader over those bytes.

#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include <functional>
#include <vector>

namespace svgeom::test {

inline std::vector<BYTE> StoreBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

inline void LoadBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
}

} // namespace svgeom::test
