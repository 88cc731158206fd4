#pragma once
/// Extremes of a scalar function of one variable, which a derived class supplies.

#include <vector>

namespace svgeom {

class RangeR1;

class CScalarSolver
{
public:
    /// h1 trims a search range next to a singular end; h2 is the step of the numerical derivative.
    static constexpr double kDefaultTrimStep = 1e-4;
    static constexpr double kDefaultDerivativeStep = 1e-6;

    explicit CScalarSolver(double h1 = kDefaultTrimStep, double h2 = kDefaultDerivativeStep) : m_dH1(h1), m_dH2(h2) {}
    virtual ~CScalarSolver() = default;

    /// The function whose extremes are sought.
    virtual double GetExtremFuncVal(double x) = 0;
    /// The central difference of the function with step h2.
    virtual double GetDerivativeExtr(double x);

    /// The position of the maximum (bMax) or minimum of the function on [a, b]; with
    /// bInteriorOnly the ends take part only as limits of the search, not as candidates.
    double GetExtrem(double a, double b, bool bMax, bool bInteriorOnly);
    /// The positions of all local extremes inside range, in ascending order, found where the
    /// derivative changes sign between samples step apart; false for an empty range, a step
    /// that is not positive, or a function that is not finite at a sample.
    bool GetExtremums(const RangeR1& range, std::vector<double>& extremes, double step);

    double GetH1() const { return m_dH1; }
    double GetH2() const { return m_dH2; }

protected:
    double m_dH1;
    double m_dH2;

private:
    double RefineExtrem(double low, double high, bool bMax);
    double BisectDerivative(double low, double high);
};

} // namespace svgeom
