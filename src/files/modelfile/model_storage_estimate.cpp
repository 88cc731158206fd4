// The bound on a model's stored size, which counts the persistence header that only the files
// layer writes.

#include "svgeom/files/archive/persist_manager.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/sections/section.h"

#include <string>

namespace svgeom {

int Model::GetStorageSizeUpperEstim()
{
    // The array's record, the draw-axis word and the current-section reference, the persistence
    // header, then the items with the class record of the first.
    constexpr int kModelWords = 6;
    constexpr int kItemClassRecord = 64;
    int estimate = 2 * m_arrSections.GetStorageSizeUpperEstim() + kModelWords + GetStorageSize();
    estimate += static_cast<int>(PersistManager::GetStorageSize());
    estimate += static_cast<int>(std::char_traits<char>::length(SceneItem::GetThisClass()->m_lpszClassName));
    estimate += kItemClassRecord;
    for (int i = 0; i < m_arrItems.GetSize(); ++i) {
        if (SceneItem* item = m_arrItems.GetAt(i)) {
            estimate += static_cast<int>(item->GetStorageSizeUpperEstim());
        }
    }
    return estimate;
}

} // namespace svgeom
