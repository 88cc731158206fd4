/*
 * Gives the line strip model an embedded strip, which is in use until another is attached. Queries
 * and edits go through `m_pLineStrip`, whichever strip it names, while clearing empties just the
 * embedded one. Edits are sorted by the kind of element: connectors go to the point calls, lines
 * to the element calls.
 */
#include "svgeom/model/lists/line_strip_model_ex.h"

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(LineStripModelEx, LineStripModel)

LineStripModelEx::LineStripModelEx()
{
    m_pLineStrip = &m_lineStrip;
}

/// Empties only the embedded strip: an attached strip belongs to whoever attached it.
LineStripModelEx::~LineStripModelEx()
{
    m_lineStrip.ClearAll();
}

bool LineStripModelEx::GetOrientation() const
{
    // A missing strip and an orientation other than 1 both answer false.
    return m_pLineStrip && m_pLineStrip->GetOrientation() == 1;
}

bool LineStripModelEx::IsClosed() const
{
    return m_pLineStrip && m_pLineStrip->IsClosed();
}

bool LineStripModelEx::IsModified() const
{
    return m_pLineStrip && m_pLineStrip->IsModified();
}

bool LineStripModelEx::IsValid() const
{
    return m_pLineStrip && m_pLineStrip->IsValid();
}

void LineStripModelEx::Reset()
{
    m_lineStrip.ClearAll();
    // An attached strip is let go here with its content untouched, unlike `RemoveAll`, which does
    // nothing while one is attached.
    m_pLineStrip = &m_lineStrip;
}

void LineStripModelEx::RemoveAll()
{
    if (m_pLineStrip == &m_lineStrip) {
        m_lineStrip.ClearAll();
    }
}

// `b` matters only for a line. Null input is rejected, while an element that is neither connector
// nor line gives `eModsNone`.
EModsResult LineStripModelEx::Modify(Elemt* element, C2DPoint& a, C2DPoint& b)
{
    if (!element || !m_pLineStrip) {
        return eModsRejected;
    }
    // The kind must be known before the cast, because the static cast itself checks nothing.
    if (MLineStrip::IsConnector(element)) {
        return m_pLineStrip->ModifyConnector(static_cast<C2DPoint*>(element), a, /*push=*/true);
    }
    if (MLineStrip::IsElement(element)) {
        return ModifyLine(static_cast<CMLine*>(element), a, b);
    }
    return eModsNone;
}

void LineStripModelEx::DiscardModified(Elemt* element)
{
    if (!element || !m_pLineStrip) {
        return;
    }
    if (MLineStrip::IsConnector(element)) {
        m_pLineStrip->DiscardModified(static_cast<C2DPoint*>(element));
    } else if (MLineStrip::IsElement(element)) {
        m_pLineStrip->DiscardModified(static_cast<CMLine*>(element));
    }
}

void LineStripModelEx::PopModified(Elemt* element)
{
    if (!element || !m_pLineStrip) {
        return;
    }
    if (MLineStrip::IsConnector(element)) {
        m_pLineStrip->PopModified(static_cast<C2DPoint*>(element));
    } else if (MLineStrip::IsElement(element)) {
        m_pLineStrip->PopModifiedElem(static_cast<CMLine*>(element));
    }
}

EModsResult LineStripModelEx::ModifyLine(CMLine* line, C2DPoint& a, C2DPoint& b)
{
    if (!line || !m_pLineStrip) {
        return eModsRejected;
    }
    return m_pLineStrip->ModifyElement(line, a, b);
}

// Unlike `Modify`, this does not test the kind, so the caller must pass a connector of the strip.
EModsResult LineStripModelEx::ModifyPoint(C2DPoint* point, C2DPoint& target)
{
    if (!point || !m_pLineStrip) {
        return eModsRejected;
    }
    return m_pLineStrip->ModifyConnector(point, target, /*push=*/true);
}

} // namespace svgeom
