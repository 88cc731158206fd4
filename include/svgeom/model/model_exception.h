#pragma once
/// The exception that a model throws when it has no window to show a message in.

#include <cstddef>

namespace svgeom {

class CModelExeption
{
public:
    static constexpr std::size_t kMessageSize = 50;

    /// Holds `text`, cut to the 49 characters that the buffer takes; null gives an empty message.
    explicit CModelExeption(const char* text);
    CModelExeption(const CModelExeption& other);
    CModelExeption& operator=(const CModelExeption& other);
    virtual ~CModelExeption() = default;

    const char* GetMessage() const { return m_szMessage; }

    char m_szMessage[kMessageSize] = {};
};

} // namespace svgeom
