#include "svgeom/core/state/state_geom.h"
#include "svgeom/core/state/state_geom_strings.h"

namespace svgeom {

void StateGeom::ShowMessage(UINT id)
{
    if (!m_pMessageWnd || !m_pMessageWnd->IsWindow()) {
        return;
    }
    const char* text = LoadLibraryString(id);
    if (!text) {
        return;
    }
    CString message(text);
    if (!m_strFailedDescript.empty()) {
        message += ' ';
        message += m_strFailedDescript;
    }
    m_pMessageWnd->SetWindowText(message);
    m_pMessageWnd->Invalidate(/*erase=*/true);
    m_pMessageWnd->UpdateWindow();
}

} // namespace svgeom
