#pragma once
/// The part of another line over a parameter range, parametrised by arc length from the range's
/// start. It holds its own copy of that line.

#include "line.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"

namespace svgeom {

class LineSubCurve : public Line
{
    SVGEOM_DECLARE_DYNAMIC(LineSubCurve)

public:
    /// No line: empty.
    LineSubCurve() = default;
    /// The part of a copy of `whole` over `range`, which must lie in its parameter range.
    LineSubCurve(const Line& whole, const RangeR1& range);
    LineSubCurve(const LineSubCurve& other);
    ~LineSubCurve() override;

    /// The line that this one is part of, or null.
    const Line* GetWhole() const { return m_pWhole; }
    const RangeR1& GetRange() const { return m_range; }

    int GetClass() const override { return eLineClassSubCurve; }
    /// That of the whole line; analytic without one.
    int GetGeomType() const override;
    bool Copy(const Line& src) override;
    bool Init() override;
    double GetLength() const override;
    void GetPoint(double t, SMat& point) const override;
    void GetTangent(double t, Lineal& tangent) const override;
    /// The whole line's parameters inside the range, shifted to start at 0, with both ends.
    int GetSamplingArray(double step, std::vector<double>& parameters) const override;

protected:
    Line* Clone() const override { return new LineSubCurve(*this); }
    /// The range as "Min" and "Max", and the whole line's element inside.
    void PersistXMLBody(PCExBase& pc) override;

private:
    void SetWhole(Line* whole);

    Line* m_pWhole = nullptr;
    RangeR1 m_range;
};

} // namespace svgeom
