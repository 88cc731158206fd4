/*
 * Presents a 2D model as a section. Extent, drawn state and further interfaces come from
 * `m_model2D`, and the section base handles what is left. `Update` turns changes in the 2D model
 * into a modified presentation.
 */
#include "svgeom/model/items/overlay.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box.h"

namespace svgeom {

Overlay::~Overlay()
{
    m_model2D.Clear();
}

HRESULT Overlay::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The section has the first say; the 2D model sees only ids that the section declines, and its
    // status is then final.
    const HRESULT answer = Section::QueryInterface(iid, out);
    return answer == status::kOk ? answer : m_model2D.QueryInterface(iid, out);
}

void Overlay::GetContext(ObjectContext& context)
{
    switch (context.m_eParam) {
    case ObjectContext::eParamFindObject:
        if (context.SettlesFindByType(eObjTypeOverlay, this)) {
            return;
        }
        break;
    case ObjectContext::eParamIsLine:
        context.m_nResult2 = ObjectContext::eGeomKindLine;
        context.m_bAnswered = true;
        return;
    // Whether the overlay is valid without dimensions depends on its 2D model being drawn.
    case ObjectContext::eParamValidWithoutDims:
        context.m_nResult2 = m_model2D.Is(Model2D::eIsDrawn) ? 1 : 0;
        context.m_bAnswered = true;
        return;
    default:
        break;
    }
    Section::GetContext(context);
}

bool Overlay::GetLocDims(Box& box)
{
    box.Set2D(0, 1, m_model2D.GetBoundingRectangle());
    // The rectangle fills only the first two axes, so the third is set flat at zero before the box
    // is stored.
    box.GetRange(2).Set(0.0, 0.0);
    StoreDims(box);
    return true;
}

bool Overlay::Update()
{
    Section::Update();
    // The test also clears the flag, so one change marks the presentation once and not again at
    // the next update.
    if (m_model2D.IsModifiedEx(/*clear=*/true)) {
        SetModifiedForPresentation(eModsContent, /*deep=*/false);
    }
    return true;
}

} // namespace svgeom
