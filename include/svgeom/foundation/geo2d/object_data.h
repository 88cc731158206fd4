#pragma once
/// A small typed data record that an element carries beside its geometry: a type number, a word
/// of flags and a pointer-sized value for each kind of link (the twin of an element in a replica).

#include "svgeom/foundation/platform/types.h"

#include <array>

namespace svgeom {

/// The kinds of value an `ObjectData` holds.
enum EObjDataType : std::int32_t
{
    eObjDataUser = 0,   ///< a caller's word
    eObjDataOwner = 1,  ///< the element that holds this one
    eObjDataLinked = 2, ///< the same element in a replica (its twin)
    eObjDataExtra = 3,  ///< a second caller's word
};

class ObjectData
{
public:
    static constexpr int kKindCount = 4;
    static constexpr int kFlagCount = 32;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    /// The value of kind k; 0 for a kind outside the record.
    DWORD_PTR Get(EObjDataType k) const { return IsKind(k) ? m_values[k] : 0; }
    /// Sets the value of kind k; a kind outside the record is ignored.
    void Set(DWORD_PTR value, EObjDataType k)
    {
        if (IsKind(k)) {
            m_values[k] = value;
        }
    }
    /// Flag f (0 to 31); false for any other number.
    bool GetFlag(BYTE f) const { return f < kFlagCount && (m_dwFlags >> f) & 1u; }
    /// Sets or clears flag f (0 to 31); any other number changes nothing.
    void SetFlag(BYTE f, bool on);
    /// Takes type, flags and values of src.
    void Copy(const ObjectData& src) { *this = src; }

private:
    static bool IsKind(EObjDataType k) { return k >= 0 && k < kKindCount; }

    int m_nType = 0;
    DWORD m_dwFlags = 0;
    std::array<DWORD_PTR, kKindCount> m_values{};
};

} // namespace svgeom
