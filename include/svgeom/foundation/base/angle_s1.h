#pragma once
/// An angle on the circle, kept in the principal range (−π, π].

namespace svgeom {

class S1
{
public:
    S1() = default;
    /// Any finite angle, brought into the principal range.
    S1(double angle) : m_dAngle(Factorize(angle)) {}
    S1& operator=(double angle);
    S1& operator+=(const S1& other);
    S1& operator-=(const S1& other);
    friend S1 operator+(S1 a, const S1& b) { return a += b; }
    friend S1 operator-(S1 a, const S1& b) { return a -= b; }

    double GetAngle() const { return m_dAngle; }
    operator double() const { return m_dAngle; }
    /// The angle is finite.
    bool IsValid() const { return IsValid(m_dAngle); }
    static bool IsValid(double angle);

    /// The point at ratio r on the shorter way from this angle to other (the counter-clockwise
    /// way for exact opposites).
    S1 GetSegmentPoint(const S1& other, double r) const;
    /// angle brought into (−π, π].
    static double Factorize(double angle);
    /// a − b: in (−π, π], or with bPositive in [0, 2π), where a difference of exactly a full turn
    /// keeps it.
    static double diff(double a, double b, bool bPositive = false);

private:
    double m_dAngle = 0.0;
};

} // namespace svgeom
