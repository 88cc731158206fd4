// Messages of the model, its text summary for the debugger, and the debug dumps.

#include "svgeom/model/model.h"

#include "svgeom/core/state_geom.h"
#include "svgeom/core/state_geom_window.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/sections/section.h"

#include <cstdarg>
#include <cstdio>

namespace svgeom {

namespace {

/// The buffer of a formatted message: 255 characters and the terminating zero.
constexpr std::size_t kMessageBufferSize = 256;
constexpr const char* kDisplayRefusal =
    "Sorry mate. IModel2.Display() currently cannot add this type of object. Please let us know";

CString FormatAddress(const void* address)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%08llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    return buffer;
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
    // TODO(COleControl): an owner that is an ActiveX control fires its error event 0x800A0005
    // with the caption, a line break and the text.
    if (m_pOwner) {
        MessageBox(text, caption, MB_OK);
        return;
    }
    throw CModelExeption(text);
}

Section* Model::Display(IUnknown* object, bool /*unused*/)
{
    if (!object) {
        return nullptr;
    }
    // TODO(SampledLine): an object that offers ICurve and is a sampled line is shown through
    // DumperGeom::CreateDump (TODO(DumperGeom)), resampled from its surface points when it
    // carries them.
    theState.PushError(kDisplayRefusal, false, true);
    return nullptr;
}

void Model::Pr()
{
    CString text = "Model: " + FormatAddress(this) + "    " + m_strName +
                   "  Section Count: " + std::to_string(GetSectCount(false)) + "\nSections (index, pointer, name):\n";
    for (int i = 0; i < m_arrSections.GetValidCount(); ++i) {
        const Section* section = m_arrSections.GetAt(i);
        text += std::to_string(i) + "   " + FormatAddress(section) + "   " +
                (section ? section->GetNameString() : CString()) + " \n";
    }
    text += "\n";
    OutputDebugStringA(text);
}

void Model::Dump(bool lock)
{
    // TODO(StateGeomDbg): Init(true), then Persist to the debug stream path of the model's name,
    // under the named mutex "Solvane3DProbePersist" (10000 ms) when `lock` is set.
    static_cast<void>(lock);
}

void Model::DumpDbg(bool a, bool b)
{
    // TODO(StateGeomDbg): the global state's debug object DumpModel(this, a, b).
    static_cast<void>(a);
    static_cast<void>(b);
}

} // namespace svgeom
