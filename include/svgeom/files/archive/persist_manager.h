#pragma once
/// The persistence marker of a model archive: a fixed text and the file version that separate the
/// object part from the staged body, with the search that tells whether an archive carries one.

#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstddef>

namespace svgeom {

class CArchive;
class Model;

class PersistManager : public CObject
{
    SVGEOM_DECLARE_SERIAL(PersistManager)
public:
    /// The marker's text, written with a NUL after it.
    static constexpr const char* kMarker = "PersistManager_Shema:";
    static constexpr std::size_t kMarkerLength = 21;
    /// The file version that this library writes: the newest form of every block.
    static constexpr UINT kFileVersion = kFileVersionGraphicsIndependent;
    /// The chunk in which the rest of an archive is searched for the marker.
    static constexpr std::size_t kSearchChunk = 200;

    explicit PersistManager(Model* model = nullptr) : m_pModel(model) {}

    /// Storing: the marker, its NUL and the file version. Loading: the same when the rest of the
    /// archive holds the marker; otherwise nothing is read and the version stays 0.
    void Serialize(CArchive& ar) override;
    /// Whether the marker lies in the rest of a loading archive; the reading position is kept.
    static bool IsStored(CArchive& ar);
    /// The first occurrence of the pattern in the bytes; null for an empty pattern or one longer
    /// than the bytes.
    static const BYTE* Find(const BYTE* bytes, std::size_t length, const BYTE* pattern, std::size_t patternLength);
    /// 26: the marker, its NUL and the version.
    static constexpr std::size_t GetStorageSize() { return kMarkerLength + 5; }
    UINT GetSchema() const { return m_uFileVersion; }
    /// A fresh external file in the temp folder, created empty under its final name with the
    /// extension "std"; the caller removes it.
    static CString ConstructExternPath();

private:
    UINT m_uFileVersion = 0;
    Model* m_pModel = nullptr;
};

} // namespace svgeom
