#pragma once
/// A position along the axis that keeps its ratio within the link last asked for, so that the
/// pieces read at one position on one link share one conversion: the edges and curvature of a
/// cross-section are all read at the same position.

namespace svgeom {

class CAxiBase;

class AxialPosition
{
public:
    explicit AxialPosition(double x) : m_x(x) {}

    double X() const { return m_x; }
    /// `base.ParamToNatRatio(X(), link)`. The answer is kept for the next question on the same
    /// base and link, so the base must not change while the position is in use.
    double RatioIn(const CAxiBase& base, int link)
    {
        return &base == m_pBase && link == m_nLink ? m_dRatio : Convert(base, link);
    }

private:
    /// Works the ratio out and keeps it; out of line, so that a kept answer costs no call.
    double Convert(const CAxiBase& base, int link);

    double m_x;
    const CAxiBase* m_pBase = nullptr;
    int m_nLink = 0;
    double m_dRatio = 0.0;
};

} // namespace svgeom
