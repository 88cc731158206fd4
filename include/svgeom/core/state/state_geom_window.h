#pragma once
/// The status window in which the global state shows messages to the user: a single line of text.
/// A host derives from it to draw the line its own way; by default a repaint hands the text to the
/// platform's message handler.

#include "svgeom/foundation/platform/types.h"

#include <string_view>

namespace svgeom {

class CWnd
{
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// False once the window is destroyed.
    virtual bool IsWindow() const { return !m_bDestroyed; }
    virtual void DestroyWindow() { m_bDestroyed = true; }
    virtual void SetWindowText(std::string_view text) { m_strText = text; }
    const CString& GetWindowText() const { return m_strText; }
    /// Marks the whole window for repainting, erasing the background when asked.
    virtual void Invalidate(bool erase)
    {
        m_bInvalid = true;
        m_bErase = erase;
    }
    /// Repaints at once what is marked.
    virtual void UpdateWindow();

protected:
    bool IsInvalid() const { return m_bInvalid; }
    bool IsErasePending() const { return m_bErase; }

private:
    CString m_strText;
    bool m_bDestroyed = false;
    bool m_bInvalid = false;
    bool m_bErase = false;
};

} // namespace svgeom
