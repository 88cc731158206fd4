// Messages of the model and its text summary for the debugger.

#include "svgeom/model/model.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_window.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/sections/section.h"

#include <cstdarg>
#include <cstdio>

namespace svgeom {

namespace {

/// The buffer of a formatted message: 255 characters and the terminating zero.
constexpr std::size_t kMessageBufferSize = 256;

/// The printed form of an address: its low 32 bits, which tell objects apart in a summary.
unsigned int PrintedAddress(const void* address)
{
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(address));
}

/// `format` with `arguments`, cut at the summary's line length.
template <typename... Arguments>
CString Formatted(const char* format, Arguments... arguments)
{
    char line[kMessageBufferSize];
    std::snprintf(line, sizeof line, format, arguments...);
    return line;
}

} // namespace

void Model::Message(const char* prefix, const char* format, ...)
{
    char text[kMessageBufferSize] = {};
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
    }
    const CString caption = CString(prefix ? prefix : "") + GetRuntimeClass()->m_lpszClassName;
    // An owner window is told through the message handler. Owners here are plain windows: none is
    // a control with an error event of its own to raise.
    if (m_pOwner) {
        MessageBox(text, caption, MB_OK);
        return;
    }
    throw CModelExeption(text);
}

void Model::Pr()
{
    CString text = Formatted("Model: 0x%08x    %s  Section Count: %d\nSections (index, pointer, name):\n",
                             PrintedAddress(this), m_strName.c_str(), GetSectCount(false));
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        const Section* section = m_arrSections.GetAt(i);
        const char* name = section ? section->GetNameString().c_str() : "";
        text += Formatted("%d   0x%08x   %s \n", i, PrintedAddress(section), name);
    }
    text += "\n";
    OutputDebugStringA(text);
}

} // namespace svgeom
