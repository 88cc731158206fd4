#pragma once
/// Messages for a person and text for a debugger. The host installs handlers; by default a
/// message goes to standard error and debugger output goes nowhere. Nothing waits for a person:
/// a message box answers at once with what its handler says (`IDOK` by default).

#include "types.h"

#include <functional>
#include <string_view>

namespace svgeom {

/// Buttons and icons of a message box, as callers pass them.
enum MessageBoxStyle : UINT
{
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

/// The answers of a message box.
enum MessageBoxAnswer : int
{
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

/// Shows `text` under `caption` with `style` and answers the button chosen.
using MessageHandler = std::function<int(std::string_view text, std::string_view caption, UINT style)>;
/// Receives one piece of debugger output.
using DebugOutputHandler = std::function<void(std::string_view text)>;

/// Installs the handler of message boxes and answers the one it replaces; an empty one restores the default.
MessageHandler SetMessageHandler(MessageHandler handler);
/// Installs the handler of debugger output and answers the one it replaces; an empty one restores the default.
DebugOutputHandler SetDebugOutputHandler(DebugOutputHandler handler);

/// A message box with a caption of its own.
int MessageBox(std::string_view text, std::string_view caption, UINT style = MB_OK);
/// A message box of the application, captioned with the library's name.
int AfxMessageBox(std::string_view text, UINT style = MB_OK);
/// Debugger output.
void OutputDebugStringA(std::string_view text);

/// The caption of `AfxMessageBox`.
constexpr std::string_view kApplicationCaption = "svgeom";

} // namespace svgeom
