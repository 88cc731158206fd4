#pragma once
/// `LineStripModelEx`, the line-strip model with a strip of its own and the edits of its points
/// and lines. It works on its embedded strip unless another strip is attached, and empties the
/// strip it works on when it goes.

#include "line_strip_model.h"
#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"

namespace svgeom {

class CMLine;
class Elemt;

class LineStripModelEx : public LineStripModel
{
    SVGEOM_DECLARE_DYNAMIC(LineStripModelEx)

public:
    /// On its empty embedded strip.
    LineStripModelEx();
    /// Empties the embedded strip; an attached strip is left as it is.
    ~LineStripModelEx() override;

    /// Works on `strip` from now on; the embedded strip keeps its content.
    void Attach(MLineStrip* strip) { m_pLineStrip = strip; }
    MLineStrip* GetLineStrip() const { return m_pLineStrip; }
    /// Whether the strip runs counter-clockwise; false without a strip.
    bool GetOrientation() const;
    /// False without a strip.
    bool IsClosed() const;
    bool IsModified() const;
    bool IsValid() const;

    /// Empties the embedded strip and works on it again.
    void Reset() override;
    /// Empties the embedded strip when it is the one worked on; an attached strip is left alone.
    void RemoveAll() override;

    /// Moves a point of the strip to `a`, or a line's ends to `a` and `b`. `eModsRejected` for a
    /// null element or no strip, `eModsNone` for an element that is neither; otherwise the
    /// strip's answer.
    virtual EModsResult Modify(Elemt* element, C2DPoint& a, C2DPoint& b);
    /// Keeps the saved state of a point or a line of the strip.
    virtual void DiscardModified(Elemt* element);
    /// Goes back to the saved state of a point or a line of the strip.
    virtual void PopModified(Elemt* element);
    /// Moves the line's ends to `a` and `b`; `eModsRejected` for a null line or no strip.
    virtual EModsResult ModifyLine(CMLine* line, C2DPoint& a, C2DPoint& b);
    /// Moves the point to `target`, saving its state first; `eModsRejected` without a strip.
    virtual EModsResult ModifyPoint(C2DPoint* point, C2DPoint& target);

private:
    MLineStrip m_lineStrip;
};

} // namespace svgeom
