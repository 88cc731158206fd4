#pragma once
/// Fixed-width words, identifiers and the standard aliases that exported signatures use.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace svgeom {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t; ///< exactly 32 bits
using LONG = std::int32_t;   ///< the 32-bit `long` of stored forms and signatures
using UINT = std::uint32_t;
using INT32 = std::int32_t;
using UINT64 = std::uint64_t;
using HRESULT = std::int32_t;
using BOOL = std::int32_t;
using VARIANT_BOOL = std::int16_t;

/// Words that carry a pointer or a position: pointer-sized in memory, never written to a file.
using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;

constexpr VARIANT_BOOL kVariantTrue = -1;
constexpr VARIANT_BOOL kVariantFalse = 0;
/// A flag as a VARIANT_BOOL: -1 set, 0 clear.
constexpr VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? kVariantTrue : kVariantFalse;
}

/// A 128-bit identifier of an interface or a module, compared by value.
struct GUID
{
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};

    friend constexpr bool operator==(const GUID& a, const GUID& b)
    {
        if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3) {
            return false;
        }
        for (int i = 0; i < 8; ++i) {
            if (a.data4[i] != b.data4[i]) {
                return false;
            }
        }
        return true;
    }
};
using _GUID = GUID;
using IID = GUID;
using REFIID = const GUID&;

/// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" at compile time.
consteval GUID MakeGuid(const char (&text)[37])
{
    auto hex = [](char c) -> std::uint32_t {
        if (c >= '0' && c <= '9') {
            return static_cast<std::uint32_t>(c - '0');
        }
        if (c >= 'a' && c <= 'f') {
            return static_cast<std::uint32_t>(c - 'a' + 10);
        }
        if (c >= 'A' && c <= 'F') {
            return static_cast<std::uint32_t>(c - 'A' + 10);
        }
        throw "bad hexadecimal digit in a GUID";
    };
    auto field = [&](int from, int digits) {
        std::uint32_t value = 0;
        for (int i = 0; i < digits; ++i) {
            value = value * 16 + hex(text[from + i]);
        }
        return value;
    };
    GUID id;
    id.data1 = field(0, 8);
    id.data2 = static_cast<std::uint16_t>(field(9, 4));
    id.data3 = static_cast<std::uint16_t>(field(14, 4));
    id.data4[0] = static_cast<std::uint8_t>(field(19, 2));
    id.data4[1] = static_cast<std::uint8_t>(field(21, 2));
    for (int i = 0; i < 6; ++i) {
        id.data4[2 + i] = static_cast<std::uint8_t>(field(24 + 2 * i, 2));
    }
    return id;
}

/// Standard types under the names that exported signatures use; their old methods are not rebuilt.
using CString = std::string;
template <typename T>
using CArray = std::vector<T>;
using CStringArray = std::vector<CString>;
/// The library's own growable array, as the patches' sampling tables name it.
template <typename T>
using CAISimpArr = std::vector<T>;

/// A colour packed as 0x00BBGGRR.
using COLORREF = DWORD;
constexpr COLORREF MakeColorRef(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

} // namespace svgeom
