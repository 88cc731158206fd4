/*
 * Fills and copies the message buffer held inside the exception object, so carrying the text needs
 * no allocation.
 */
#include "svgeom/model/model_exception.h"

#include <algorithm>
#include <cstring>

namespace svgeom {

CModelExeption::CModelExeption(const char* text)
{
    if (text) {
        // One byte stays reserved for the terminator, so a longer text is cut to kMessageSize - 1
        // characters.
        const std::size_t length = std::min(std::strlen(text), kMessageSize - 1);
        std::memcpy(m_szMessage, text, length);
        m_szMessage[length] = '\0';
    }
}

CModelExeption::CModelExeption(const CModelExeption& other)
{
    std::memcpy(m_szMessage, other.m_szMessage, kMessageSize);
}

CModelExeption& CModelExeption::operator=(const CModelExeption& other)
{
    std::memcpy(m_szMessage, other.m_szMessage, kMessageSize);
    return *this;
}

} // namespace svgeom
