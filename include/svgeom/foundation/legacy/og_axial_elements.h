#pragma once
/// The legacy pieces of an axial function: points that hold a knot index and a value, and the
/// straight piece between two of them over one link of the axis.
#include "og_element.h"

namespace svgeom::OG {

/// A point at a knot; the base holds no value of its own.
class AxiPointBase : public Elemt
{
public:
    int GetKnot() const { return m_nKnot; }
    void SetKnot(int knot) { m_nKnot = knot; }
    virtual double GetVal() const { return 0.0; }
    virtual void SetVal(double /*value*/) {}

private:
    int m_nKnot = 0;
};

/// A point with a plain scalar value.
class AxiPoint : public AxiPointBase
{
public:
    double GetVal() const override { return m_dValue; }
    void SetVal(double value) override { m_dValue = value; }

private:
    double m_dValue = 0.0;
};

/// A point whose value is an angle in radians.
class AxiPointS1 : public AxiPointBase
{
public:
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double angle) { m_dAngle = angle; }
    double GetVal() const override { return m_dAngle; }
    void SetVal(double value) override { m_dAngle = value; }

private:
    double m_dAngle = 0.0;
};

/// The straight piece over link `GetLink()`; its points belong to the caller.
class AxiLine : public Elemt
{
public:
    AxiPointBase* GetStart() const { return m_pStart; }
    AxiPointBase* GetEnd() const { return m_pEnd; }
    void SetPoints(AxiPointBase* start, AxiPointBase* end)
    {
        m_pStart = start;
        m_pEnd = end;
    }
    int GetLink() const { return m_nLink; }
    void SetLink(int link) { m_nLink = link; }

private:
    AxiPointBase* m_pStart = nullptr;
    AxiPointBase* m_pEnd = nullptr;
    int m_nLink = -1;
};

} // namespace svgeom::OG
