#pragma once
/// The drawing state of the debug object: what the drawing interfaces record with the next
/// primitive or shape, the open primitive itself, and a stack of saved copies.

#include "svgeom/core/state/state_stack.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <numbers>
#include <vector>

namespace svgeom {

/// The primitive numbers of `IDraw::Begin`.
enum EDrawMode : std::int32_t
{
    eDrawPoints = 0,
    eDrawLines = 1,
    eDrawLineLoop = 2,
    eDrawLineStrip = 3,
    eDrawTriangles = 4,
    eDrawQuads = 7,
    eDrawNone = 10, ///< no primitive is open
};

class DumpState
{
public:
    static constexpr float kDefaultPointSize = 3.0F;
    static constexpr float kDefaultLineWidth = 1.0F;
    static constexpr std::int32_t kDefaultResolution = 7;
    static constexpr double kDefaultAngle = 30.0 * std::numbers::pi / 180.0;

    DumpState() = default;
    /// Copies the attributes and the pending name and key; the open primitive and the matrix stay.
    DumpState(const DumpState& other) { Copy(other); }
    DumpState& operator=(const DumpState& other)
    {
        Copy(other);
        return *this;
    }
    void Copy(const DumpState& other);
    /// Same point size, line width, colour, name and key.
    bool operator==(const DumpState& other) const;

    /// Every attribute back to its default, no primitive open; the colour, the vertices, the
    /// matrix and the name stay.
    void Reset();
    /// Forgets the pending name and key.
    void ClearPending()
    {
        m_strName.clear();
        m_dwKey = 0;
    }

    void Push() { m_stack.Push(*this); }
    void Pop() { m_stack.Pop(); }
    void AttachStack(int size) { m_stack.AttachStack(this, size); }
    int GetStackCount() const { return m_stack.GetStackCount(); }

    float m_fPointSize = kDefaultPointSize;
    float m_fLineWidth = kDefaultLineWidth;
    GLColor m_color;
    std::int32_t m_nMode = eDrawNone;
    std::vector<SMat> m_vertices; ///< the points of the open primitive
    MFrame m_matrix;
    std::int32_t m_nResolution = kDefaultResolution;
    double m_dAngle = kDefaultAngle;
    bool m_bFlag = false;
    CString m_strName; ///< names the next recorded object
    DWORD m_dwKey = 0; ///< identifies the next recorded object in the key map; 0 for none

private:
    StateStack<DumpState> m_stack;
};

} // namespace svgeom
