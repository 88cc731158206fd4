#pragma once
/// Bits over bytes that the caller owns: bit n is bit n % 8 of byte n / 8, so that over the bytes of
/// a little-endian word it is the word's bit n.

#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <type_traits>

namespace svgeom {

class TWBitArray
{
public:
    TWBitArray(BYTE* bytes, std::size_t byteCount) : m_bytes(bytes), m_byteCount(byteCount) {}
    /// A view of the bytes of one unsigned word.
    template <typename Word>
    requires std::is_unsigned_v<Word>
    explicit TWBitArray(Word& word) : TWBitArray(reinterpret_cast<BYTE*>(&word), sizeof(Word)) {}

    std::size_t GetBitCount() const { return m_byteCount * 8; }
    /// False for a bit beyond the bytes.
    bool Get(std::size_t bit) const { return bit < GetBitCount() && GetFlagByte(m_bytes[bit / 8], bit % 8); }
    /// Sets or clears a bit and answers its previous value; a bit beyond the bytes is left alone.
    bool Set(std::size_t bit, bool value)
    {
        return bit < GetBitCount() && SetFlagByte(m_bytes[bit / 8], bit % 8, value);
    }

    /// Bit `bit` (0 to 7) of a flag byte; false for any other bit number.
    static bool GetFlagByte(BYTE flags, std::size_t bit) { return bit < 8 && (flags >> bit) & 1u; }
    /// Sets or clears bit `bit` (0 to 7) of a flag byte and answers its previous value; any other
    /// bit number changes nothing and answers false.
    static bool SetFlagByte(BYTE& flags, std::size_t bit, bool value)
    {
        if (bit >= 8) {
            return false;
        }
        const bool previous = GetFlagByte(flags, bit);
        const auto mask = static_cast<BYTE>(1u << bit);
        flags = value ? static_cast<BYTE>(flags | mask) : static_cast<BYTE>(flags & ~mask);
        return previous;
    }

private:
    BYTE* m_bytes;
    std::size_t m_byteCount;
};

} // namespace svgeom
