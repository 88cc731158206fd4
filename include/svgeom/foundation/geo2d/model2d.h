#pragma once
/// `Model2D`, a flat drawing of line strips that the host edits directly: open runs and closed
/// loops of lines and arcs. The drawing owns its strips.

#include "range_r12d.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/platform/com.h"

#include <memory>
#include <vector>

namespace svgeom {

class Model2D
{
public:
    /// Questions of `Is`.
    enum EQuestion : int
    {
        eIsDrawn = 1, ///< some strip holds a point
    };

    /// No strips.
    Model2D() = default;
    Model2D(const Model2D&) = delete;
    Model2D& operator=(const Model2D&) = delete;
    ~Model2D() = default;

    /// A new empty strip at the end of the drawing.
    MLineStrip* AddStrip();
    int GetStripCount() const { return static_cast<int>(m_strips.size()); }
    /// Strip `index`, null out of range.
    MLineStrip* GetStrip(int index) const;
    /// Destroys every strip.
    void Clear();

    /// No strip holds a point.
    bool IsEmptyGeometry() const;
    bool Is(int question) const;
    /// The rectangle of the lines, arcs' bulges included, and of the points; empty for a drawing
    /// without points.
    RangeR12D GetBoundingRectangle() const;

    /// Some open strip has two lines or more, so that a closing line makes a loop of it.
    bool CanCloseLoops() const;
    /// Closes every open strip that can be closed; true when one was.
    bool CloseLoops();

    void SetWantSelection(bool want) { m_bWantSelection = want; }
    bool GetWantSelection() const { return m_bWantSelection; }

    /// Whether the drawing changed since the last clearing call: strips added, removed or closed
    /// here, or a strip that reports a modification. With `clear` the marks are cleared.
    bool IsModifiedEx(bool clear);

    /// The drawing offers no interface of its own: a null `out` gives 0x8002000F, anything else
    /// nulls `out` and gives 0x80004002.
    HRESULT QueryInterface(REFIID iid, void** out);

private:
    static bool CanClose(const MLineStrip& strip);

    std::vector<std::unique_ptr<MLineStrip>> m_strips;
    bool m_bWantSelection = false;
    bool m_bModified = false;
};

} // namespace svgeom
