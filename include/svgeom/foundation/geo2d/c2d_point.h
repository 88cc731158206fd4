#pragma once
/// A 2D point element: (x, y), or (radius, angle) when its form flag says polar.
///
/// The two coordinates are stored as given; `ToPolar` and `ToCartesian` convert unconditionally and
/// set the form flag, while `MakeCartesian` and `SetAuto` consult it. Angles are radians, counter-
/// clockwise. The point keeps a stack of saved states of its own, allocated on first `Push`.

#include "elemt.h"

#include <memory>
#include <vector>

namespace svgeom {

class RangeMulti;

class C2DPoint : public Elemt
{
    SVGEOM_DECLARE_SERIAL(C2DPoint)

public:
    static constexpr int kElemType = eElemType2DPoint;
    /// Coordinates closer than this are equal.
    static constexpr double kTolerance = 1e-10;

    C2DPoint() = default;
    C2DPoint(double x, double y) : m_x(x), m_y(y) {}
    /// Copies coordinates, form and the element part; saved states stay behind. Inline, as points
    /// are copied by value throughout the geometry.
    C2DPoint(const C2DPoint& other) : Elemt(other), m_bCartesian(other.m_bCartesian), m_x(other.m_x), m_y(other.m_y) {}
    C2DPoint& operator=(const C2DPoint& other)
    {
        if (this != &other) {
            Elemt::operator=(other);
            m_x = other.m_x;
            m_y = other.m_y;
            m_bCartesian = other.m_bCartesian;
        }
        return *this;
    }
    ~C2DPoint() override = default;

    double X() const { return m_x; }
    double Y() const { return m_y; }
    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }
    double& operator[](int i) { return i == 0 ? m_x : m_y; }
    double operator[](int i) const { return i == 0 ? m_x : m_y; }
    /// The address by which range queries name coordinate i.
    const double* GetCoordParam(int i) const { return i == 0 ? &m_x : &m_y; }

    /// Sets both coordinates as they stand, keeping the form flag.
    void Set(double x, double y);
    /// Sets the Cartesian point (x, y); with `keepForm` a polar point converts it to its own form,
    /// otherwise the point becomes Cartesian.
    void SetAuto(double x, double y, bool keepForm);

    bool IsCartesian() const { return m_bCartesian; }
    /// Reads the coordinates as (x, y) and stores (radius, angle); false at the origin, where the
    /// angle is 0.
    bool ToPolar();
    /// Reads the coordinates as (radius, angle) and stores (x, y).
    void ToCartesian();
    /// Brings the point into Cartesian form (`cartesian` true) or polar form, converting only when
    /// its form differs.
    void MakeCartesian(bool cartesian);
    /// The Cartesian coordinates of this point, whatever its form.
    C2DPoint GetCartesian() const
    {
        C2DPoint point(m_x, m_y);
        if (!m_bCartesian) {
            point.m_bCartesian = false;
            point.ToCartesian();
        }
        return point;
    }

    double Norm() const;
    double Dist(const C2DPoint& other) const;
    double Prod(const C2DPoint& other) const { return m_x * other.m_x + m_y * other.m_y; }
    /// The z component of the cross product.
    double CrossProd(const C2DPoint& other) const { return m_x * other.m_y - m_y * other.m_x; }
    /// Scales to unit length; false (and unchanged) when shorter than `tol`.
    bool Normalize(double tol = kTolerance);
    /// atan2(y, x) of a Cartesian point.
    double GetPolarAngle() const;
    /// The unsigned angle between this vector and `other`, in [0, π]; 0 when either is zero.
    double Angle(const C2DPoint& other) const;
    /// The angle from this vector to `other`, counter-clockwise, in (−π, π].
    double GetAngleOriented(const C2DPoint& other) const;
    /// Turns the point counter-clockwise about the origin.
    void Rotate(double angle);
    /// This point becomes `d` turned by a quarter: (−d.y, d.x) when `left`, else (d.y, −d.x).
    void MakeOrtho(const C2DPoint& d, bool left);
    /// Exchanges the two coordinates.
    void Swap();

    C2DPoint& operator+=(const C2DPoint& other);
    C2DPoint& operator-=(const C2DPoint& other);
    C2DPoint& operator*=(double factor);
    C2DPoint& operator/=(double divisor);
    friend C2DPoint operator+(C2DPoint a, const C2DPoint& b) { return a += b; }
    friend C2DPoint operator-(C2DPoint a, const C2DPoint& b) { return a -= b; }
    friend C2DPoint operator*(C2DPoint a, double factor) { return a *= factor; }
    friend C2DPoint operator*(double factor, C2DPoint a) { return a *= factor; }
    friend C2DPoint operator/(C2DPoint a, double divisor) { return a /= divisor; }
    C2DPoint operator-() const { return C2DPoint(-m_x, -m_y); }
    /// Equal coordinates within `kTolerance`, in the same form.
    bool operator==(const C2DPoint& other) const;
    /// Both coordinates equal `value` within `kTolerance`: `p == 0.0` tests for the origin.
    bool operator==(double value) const;

    /// Takes the coordinates and form of `src`, and with `all` its element part too; true when the
    /// coordinates or the form changed.
    bool Copy(const C2DPoint& src, bool all);
    bool Copy(const C2DPoint& src) { return Copy(src, true); }

    /// A lone point may move anywhere: two unbounded ranges.
    void GetRange(RangeMulti& range) const;
    /// A strip's points are not counted: dropping the strip's claim does nothing.
    void Release() {}

    void Serialize(CArchive& ar) override;
    const char* GetName() const override { return "2D Point"; }
    int GetElemType() const override { return kElemType; }
    bool Copy(const Elemt* src) override;
    void CopyTo(Elemt* dst) const override;
    int GetStackCount() const override;
    void Push() override;
    void Pop() override;
    bool Discard() override;
    void ResetStack() override;
    bool PopDifferent() override;
    bool IsValid() const override;

private:
    struct State
    {
        double x;
        double y;
        bool cartesian;
    };
    State GetState() const { return {m_x, m_y, m_bCartesian}; }
    void SetState(const State& state);

    // The form flag comes first, so that it takes the spare byte at the end of the element base.
    bool m_bCartesian = true;
    double m_x = 0;
    double m_y = 0;
    std::unique_ptr<std::vector<State>> m_pStack;
};

} // namespace svgeom
