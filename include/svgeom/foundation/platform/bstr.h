#pragma once
/// Wide strings handed out through interfaces: a `BSTR` knows its length, may hold zeros, and is
/// freed by `SysFreeString`. `Bstr` owns one. Text inside the library is UTF-8; the conversions
/// here are the one place where it becomes wide and back.

#include "types.h"

#include <string>
#include <string_view>
#include <utility>

namespace svgeom {

using BSTR = wchar_t*;

/// A new string with a copy of the zero-terminated `text`; null for a null text or when memory runs out.
BSTR SysAllocString(const wchar_t* text);
/// A new string of `length` characters copied from `text`, or zeros when `text` is null.
BSTR SysAllocStringLen(const wchar_t* text, UINT length);
/// Frees a string of this family; null is allowed.
void SysFreeString(BSTR text);
/// The number of characters, zeros included; 0 for null.
UINT SysStringLen(BSTR text);

/// A new string holding the UTF-8 `text`; malformed bytes become U+FFFD.
BSTR BstrFromUtf8(std::string_view text);
/// The UTF-8 form of `text` (all SysStringLen characters); characters that are no code point become U+FFFD.
std::string Utf8FromBstr(BSTR text);

/// Owns one `BSTR`, typically filled through `Put()` by an interface method.
class Bstr
{
public:
    Bstr() = default;
    explicit Bstr(std::string_view utf8) : m_text(BstrFromUtf8(utf8)) {}
    Bstr(const Bstr& other)
        : m_text(other.m_text ? SysAllocStringLen(other.m_text, SysStringLen(other.m_text)) : nullptr)
    {}
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~Bstr() { SysFreeString(m_text); }

    /// Takes over `text`, which the caller no longer frees.
    static Bstr Adopt(BSTR text)
    {
        Bstr result;
        result.m_text = text;
        return result;
    }
    BSTR Get() const { return m_text; }
    /// The slot for an out-parameter; frees what was held.
    BSTR* Put()
    {
        SysFreeString(std::exchange(m_text, nullptr));
        return &m_text;
    }
    /// Hands the string to the caller, who frees it.
    BSTR Detach() { return std::exchange(m_text, nullptr); }
    UINT Length() const { return SysStringLen(m_text); }
    std::string ToUtf8() const { return Utf8FromBstr(m_text); }
    explicit operator bool() const { return m_text != nullptr; }

private:
    BSTR m_text = nullptr;
};

} // namespace svgeom
