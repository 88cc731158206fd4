#pragma once
/// An affine transform of surface parameters (u, v), such as the texture transform of a material:
/// (u, v) becomes (a·u + b·v + c, d·u + e·v + f). It starts as the identity; its kind tells the
/// graphics module how the parameters are laid out and is kept as given.

#include <array>
#include <cstdint>

namespace svgeom {

class TransformParametric
{
public:
    explicit TransformParametric(std::int32_t kind = 0) : m_nKind(kind) {}

    std::int32_t GetKind() const { return m_nKind; }
    /// The six coefficients a, b, c, d, e, f.
    const std::array<double, 6>& GetCoefficients() const { return m_coefficients; }
    void SetCoefficients(const std::array<double, 6>& coefficients) { m_coefficients = coefficients; }
    bool IsIdentity() const { return m_coefficients == kIdentity; }

    void Transform(double& u, double& v) const
    {
        const double x = u;
        const double y = v;
        u = m_coefficients[0] * x + m_coefficients[1] * y + m_coefficients[2];
        v = m_coefficients[3] * x + m_coefficients[4] * y + m_coefficients[5];
    }

    bool operator==(const TransformParametric&) const = default;

private:
    static constexpr std::array<double, 6> kIdentity{1.0, 0.0, 0.0, 0.0, 1.0, 0.0};

    std::int32_t m_nKind;
    std::array<double, 6> m_coefficients = kIdentity;
};

} // namespace svgeom
