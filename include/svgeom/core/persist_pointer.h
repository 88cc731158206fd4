#pragma once
/// `PersistPointer` and `PP<T>`: a link to another object that a model archive stores and reads
/// back. The file holds a serial token, never an address; on the first use after loading, the
/// token is looked up in the class registry's pointer map, which at present maps nothing, so a
/// loaded link comes back null. A link set in memory is live and is handed out unchanged.

#include "svgeom/foundation/platform/object.h"

#include <cstdint>

namespace svgeom {

class PersistPointer : public CObject
{
    SVGEOM_DECLARE_SERIAL(PersistPointer)

public:
    /// The token that stands for no object.
    static constexpr std::uint32_t kNoToken = 0;

    PersistPointer() = default;
    PersistPointer(const PersistPointer&) = default;
    PersistPointer& operator=(const PersistPointer&) = default;

    /// The token as a 32-bit integer; loading clears the pointer and the mapped flag.
    void Serialize(CArchive& ar) override;
    /// Replaces a loaded token by the object the class registry maps it to, once.
    void Remap();

    std::uint32_t GetToken() const { return m_nToken; }
    bool IsMapped() const { return m_bMapped; }

protected:
    /// Points at `object`, stored as `token`; the link is live (mapped).
    void SetValue(void* object, std::uint32_t token);
    /// The pointer, remapped first when it was loaded.
    void* GetValue();

private:
    void* m_pValue = nullptr;
    std::uint32_t m_nToken = kNoToken;
    bool m_bMapped = false;
};

/// A persisted link to a T, which answers its serial token through `GetPersistToken()`.
template <typename T>
class PP : public PersistPointer
{
public:
    PP() = default;
    explicit PP(T* object) { Set(object); }
    PP& operator=(T* object)
    {
        Set(object);
        return *this;
    }

    void Set(T* object) { SetValue(object, object ? object->GetPersistToken() : kNoToken); }
    T* Get() { return static_cast<T*>(GetValue()); }
    /// The link as it stands, without remapping: a loaded link reads null until it is remapped.
    bool Is(const T* object) const { return IsMapped() && object && GetToken() == object->GetPersistToken(); }
};

} // namespace svgeom
