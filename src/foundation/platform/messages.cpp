/*
 * Sends message boxes and debug output to replaceable handlers. One mutex guards both handlers;
 * setters swap them under it, and callers take a copy under it and run the copy outside. Without a
 * handler, a message goes to standard error and is answered with `IDOK`, while debug text is
 * dropped.
 */
#include "svgeom/foundation/platform/messages.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace svgeom {

namespace {

int WriteToStandardError(std::string_view text, std::string_view caption, UINT /*style*/)
{
    // The lengths are passed because a `string_view` need not end in a null character.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    return IDOK;
}

struct Handlers
{
    std::mutex mutex;
    MessageHandler message;
    DebugOutputHandler debugOutput;
};

Handlers& TheHandlers()
{
    static Handlers handlers;
    return handlers;
}

/// Replaces `slot` under the lock and answers what it held.
template <typename Handler>
Handler Exchange(Handler& slot, Handler handler)
{
    std::lock_guard lock(TheHandlers().mutex);
    return std::exchange(slot, std::move(handler));
}

/// A copy of `slot`, taken under the lock so that a handler may be replaced while another runs.
template <typename Handler>
Handler Current(const Handler& slot)
{
    std::lock_guard lock(TheHandlers().mutex);
    return slot;
}

} // namespace

// Answers the former handler, so a caller can restore it; an empty one brings back standard error.
MessageHandler SetMessageHandler(MessageHandler handler)
{
    return Exchange(TheHandlers().message, std::move(handler));
}

DebugOutputHandler SetDebugOutputHandler(DebugOutputHandler handler)
{
    return Exchange(TheHandlers().debugOutput, std::move(handler));
}

int MessageBox(std::string_view text, std::string_view caption, UINT style)
{
    // The lock is free again during the call, so a handler may itself show a message or set a
    // handler without deadlock.
    const MessageHandler handler = Current(TheHandlers().message);
    return handler ? handler(text, caption, style) : WriteToStandardError(text, caption, style);
}

int AfxMessageBox(std::string_view text, UINT style)
{
    return MessageBox(text, kApplicationCaption, style);
}

void OutputDebugStringA(std::string_view text)
{
    const DebugOutputHandler handler = Current(TheHandlers().debugOutput);
    if (handler) {
        handler(text);
    }
}

} // namespace svgeom
