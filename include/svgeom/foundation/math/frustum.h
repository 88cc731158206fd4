#pragma once
/// A view frustum: the volume that a camera sees between its near and far planes. The camera sits
/// at the frame's origin and looks along the frame's −z; the near rectangle spans [left, right] ×
/// [bottom, top] at distance `near`. A perspective frustum widens from the near to the far plane
/// towards its apex at the eye; an orthographic one keeps its rectangle.

#include "mframe.h"
#include "smat.h"

namespace svgeom {

class Frustum
{
public:
    /// How many corners the two end rectangles have together.
    static constexpr int kCornerCount = 8;
    /// Corners 0 to 3 go round the near rectangle, counter-clockwise seen from the eye; corner
    /// i + 4 lies on the far rectangle behind corner i.
    static constexpr int kFarCornerOffset = 4;

    /// A perspective frustum of a unit near rectangle at distance 1, reaching to 10.
    Frustum() = default;
    Frustum(const MFrame& frame, double left, double right, double bottom, double top, double nearDist, double farDist,
            bool ortho);

    const MFrame& GetFrame() const { return m_frame; }
    MFrame& GetFrame() { return m_frame; }
    void SetFrame(const MFrame& frame) { m_frame = frame; }
    bool IsOrtho() const { return m_bOrtho; }
    void SetOrtho(bool ortho) { m_bOrtho = ortho; }
    /// The near rectangle in the frame's x and y, and the distances of the two planes along −z.
    void SetBounds(double left, double right, double bottom, double top, double nearDist, double farDist);
    double GetLeft() const { return m_dLeft; }
    double GetRight() const { return m_dRight; }
    double GetBottom() const { return m_dBottom; }
    double GetTop() const { return m_dTop; }
    double GetNear() const { return m_dNear; }
    double GetFar() const { return m_dFar; }

    /// Corner i (0 to 7, numbered as above), global with bGlobal, else in the frame's
    /// coordinates; the origin for an index out of range.
    SMat GetFrustumCorner(int i, bool bGlobal) const;
    /// The eye, where the side edges of a perspective frustum meet: in the frame's coordinates
    /// with bLocal (the origin), else global. An orthographic frustum has its eye there too.
    SMat GetApex(bool bLocal) const;

private:
    MFrame m_frame;
    double m_dLeft = -0.5;
    double m_dRight = 0.5;
    double m_dBottom = -0.5;
    double m_dTop = 0.5;
    double m_dNear = 1.0;
    double m_dFar = 10.0;
    bool m_bOrtho = false;
};

} // namespace svgeom
