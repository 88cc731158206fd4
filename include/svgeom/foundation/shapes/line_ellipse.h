#pragma once
/// An ellipse about the origin in the xy plane, with semi-axis a along x and b along y. It starts
/// at (a, 0, 0) and runs counter-clockwise about +z; its parameter is the arc length. Besides
/// `ICurve` it answers the ellipse interface.

#include "line.h"

#include <vector>

namespace svgeom {

/// The ellipse interface: it carries no methods of its own.
struct ILineEllipse_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("D123B939-3078-4E7C-B200-398AE4015020");

protected:
    ~ILineEllipse_SV() = default;
};

class LineEllipse : public Line
{
    SVGEOM_DECLARE_DYNAMIC(LineEllipse)

public:
    /// The unit circle.
    LineEllipse() : LineEllipse(1.0, 1.0) {}
    LineEllipse(double a, double b);
    LineEllipse(const LineEllipse& other);

    double GetA() const { return m_dA; }
    double GetB() const { return m_dB; }
    void SetAxes(double a, double b);

    int GetClass() const override { return eLineClassEllipse; }
    int GetGeomType() const override { return eGeomAnalytic; }
    bool Copy(const Line& src) override;
    double GetLength() const override { return m_arcLengths.back(); }
    bool IsClosed() const override { return true; }
    void GetPoint(double t, SMat& point) const override;
    void GetTangent(double t, Lineal& tangent) const override;
    /// [−a, a] × [−b, b] × [0, 0].
    bool GetDims(Box& box) const override;
    /// Answers `ILineEllipse_SV`, and `ICurve` and `IUnknown` as every line does.
    HRESULT QueryInterface(REFIID iid, void** out) override;

protected:
    Line* Clone() const override { return new LineEllipse(*this); }
    void PersistXMLBody(PCExBase& pc) override;

private:
    class XEllipse : public InterfacePart<LineEllipse, ILineEllipse_SV>
    {
    public:
        using InterfacePart::InterfacePart;
    };
    friend class InterfacePart<LineEllipse, ILineEllipse_SV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    /// The speed |dP/dθ| at angle θ.
    double Speed(double angle) const;
    /// The arc length from angle θ0 to θ1, within one table interval.
    double ArcLength(double angle0, double angle1) const;
    /// The angle at which the arc length from (a, 0, 0) reaches t.
    double AngleAt(double t) const;
    void BuildArcLengths();

    double m_dA = 1.0;
    double m_dB = 1.0;
    /// The arc length at the start of each of the equal angle intervals, and the whole length last.
    std::vector<double> m_arcLengths;
    XEllipse m_xEllipse{this};
};

} // namespace svgeom
