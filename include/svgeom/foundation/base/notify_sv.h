#pragma once
/// The message record that a value wrapper sends to the object it belongs to, and the sink that
/// receives it.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

/// What changed, as a code; `m_pSender` is the wrapper that sends it, not owned.
struct MessageSv
{
    enum ECode : int
    {
        eValueChanged = 1,
    };
    ECode m_eCode = eValueChanged;
    IUnknown* m_pSender = nullptr;
};

struct INotifySV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("DE01E05A-1D28-42F5-94BF-A849E8DC799B");
    /// Receives a message; true when the sink took note of it.
    virtual bool OnNotify(MessageSv* message) = 0;

protected:
    ~INotifySV() = default;
};

} // namespace svgeom
