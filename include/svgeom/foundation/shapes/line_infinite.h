#pragma once
/// A straight line through an origin along a unit direction, without end; as a ray it starts at
/// the origin. Its parameter is the signed distance from the origin along the direction.

#include "line.h"
#include "svgeom/foundation/math/smat.h"

namespace svgeom {

class LineInfinite : public Line
{
    SVGEOM_DECLARE_DYNAMIC(LineInfinite)

public:
    /// The z axis.
    LineInfinite() = default;
    LineInfinite(const SMat& origin, const SMat& direction, bool ray);
    LineInfinite(const LineInfinite&) = default;

    const SMat& GetOrigin() const { return m_origin; }
    const SMat& GetDirection() const { return m_direction; }
    void SetOrigin(const SMat& origin);
    /// Normalises the direction; false, unchanged, for a zero one.
    bool SetDirection(const SMat& direction);
    bool IsRay() const { return m_bRay; }
    void SetRay(bool ray);

    int GetClass() const override { return eLineClassInfinite; }
    int GetGeomType() const override { return eGeomUnbounded; }
    bool Copy(const Line& src) override;
    double GetLength() const override { return kUnboundedLength; }
    void GetPoint(double t, SMat& point) const override;
    void GetTangent(double t, Lineal& tangent) const override;
    /// The origin and the point one unit along the direction.
    bool GetDims(Box& box) const override;

protected:
    Line* Clone() const override { return new LineInfinite(*this); }
    void PersistXMLBody(PCExBase& pc) override;

private:
    SMat m_origin;
    SMat m_direction = SMat(0.0, 0.0, 1.0);
    bool m_bRay = false;
};

} // namespace svgeom
