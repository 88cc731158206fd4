/*
 * Shows a window's pending text in a message box, clearing the invalid flags before it opens.
 */
#include "svgeom/core/state/state_geom_window.h"

#include "svgeom/foundation/platform/messages.h"

namespace svgeom {

void CWnd::UpdateWindow()
{
    if (!m_bInvalid || !IsWindow()) {
        return;
    }
    m_bInvalid = false;
    m_bErase = false;
    AfxMessageBox(m_strText, MB_OK | MB_ICONINFORMATION);
}

} // namespace svgeom
