/*
 * Fits a square box around a line strip and passes picking and the modified flag on to the strip.
 * The strip is held by pointer and may be absent, so each method tests it before use.
 */
#include "svgeom/model/lists/line_strip_model.h"

#include "svgeom/foundation/geo2d/lines/mline_list_extent.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/shapes/box.h"

#include <algorithm>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineStripModel, BaseModel)

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

/// The extent of the strip in x and y: its lines with their bulges, else its points.
void StripExtent(const MLineStrip& strip, Box& box)
{
    if (strip.GetCount() > 0) {
        for (int axis : {kX, kY}) {
            box.SetRange(axis, MLineListGetMin(axis, strip), MLineListGetMax(axis, strip));
        }
        return;
    }
    for (int axis : {kX, kY}) {
        box.SetRange(axis, strip.GetExtrPointCoord(axis, /*max=*/false), strip.GetExtrPointCoord(axis, /*max=*/true));
    }
}

} // namespace

int LineStripModel::Init(HDC dc, HGLRC rc, void* gateway)
{
    if (m_pLineStrip) {
        m_pLineStrip->Init();
    }
    return BaseModel::Init(dc, rc, gateway);
}

bool LineStripModel::GetDimensions(Box& box, bool /*visibleOnly*/)
{
    if (!m_pLineStrip || (m_pLineStrip->GetCount() == 0 && m_pLineStrip->GetConnectorCount() == 0)) {
        // With nothing to measure, a unit box is given so that the caller still gets an extent.
        box.SetAll(0.0, 1.0);
        return true;
    }
    StripExtent(*m_pLineStrip, box);
    // The longer side sets both axes, which makes the box square. For x 0 to 10, y 0 to 4 and a
    // margin of 1.2, half is 6, so x becomes -1 to 11 and y -4 to 8.
    const double half = 0.5 * kBoxMargin * std::max(box.GetDim(kX), box.GetDim(kY));
    for (int axis : {kX, kY}) {
        const double centre = 0.5 * (box.GetLimit(axis, true) + box.GetLimit(axis, false));
        box.SetRange(axis, centre - half, centre + half);
    }
    box.SetRange(kZ, -kBoxHalfDepth, kBoxHalfDepth);
    return true;
}

bool LineStripModel::ListElementsAt(const C2DPoint& point, double tol, TWPtrListBase2<SelectionItem>& found)
{
    return m_pLineStrip && m_pLineStrip->ListElementsAt(point, tol, found);
}

void LineStripModel::SetModifiedFlag(bool modified)
{
    if (m_pLineStrip) {
        m_pLineStrip->SetModifiedFlag(modified);
    }
}

} // namespace svgeom
