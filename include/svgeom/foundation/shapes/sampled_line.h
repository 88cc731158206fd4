#pragma once
/// A line given by a table of sample points, in order: the polyline through them, parametrised by
/// arc length from the first point. A closed line runs back from the last point to the first; the
/// table does not repeat it. With the table flag set, shapes swept along the line put their
/// layers at the table points, turned by the table tangents.

#include "line.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/types.h"

#include <vector>

namespace svgeom {

class SegmentStripSection;

class SampledLine : public Line
{
    SVGEOM_DECLARE_DYNAMIC(SampledLine)

public:
    SampledLine() = default;
    SampledLine(const SampledLine&) = default;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    /// Keeps the first points; new ones are at the origin.
    void SetPointCount(int count);
    /// Sets point i; an index outside the table is ignored.
    void SetPoint(int i, double x, double y, double z) { SetPoint(i, SMat(x, y, z)); }
    void SetPoint(int i, const SMat& p);
    /// Point i of the table; i must lie in it.
    const SMat& GetTablePoint(int i) const { return m_points[static_cast<std::size_t>(i)]; }
    /// The unit direction at point i: along the halving line of its two segments, or along its
    /// one segment at an end of an open line; zero where no segment has a length.
    SMat GetTableTangent(int i) const;
    /// The arc-length parameter of point i.
    double GetTableParameter(int i) const;
    void SetClosed(bool closed);
    bool IsTable() const { return m_bTable; }
    void SetTable(bool table) { m_bTable = table; }
    /// The distance from p to the polyline; 1e307 without points.
    double Dist(const SMat& p) const;
    /// A new debug section showing the polyline through points; the caller owns it. Sections lie
    /// above this library, so the body is defined beside them.
    static SegmentStripSection* CreateDump(const CArray<SMat>& points);

    int GetClass() const override { return eLineClassSampled; }
    int GetGeomType() const override { return eGeomTable; }
    bool Copy(const Line& src) override;
    double GetLength() const override;
    bool IsClosed() const override { return m_bClosed; }
    void GetPoint(double t, SMat& point) const override;
    void GetTangent(double t, Lineal& tangent) const override;
    /// The table points, with segments longer than `step` cut into equal pieces.
    int GetSamplingArray(double step, std::vector<double>& parameters) const override;

protected:
    Line* Clone() const override { return new SampledLine(*this); }
    void PersistXMLBody(PCExBase& pc) override;

private:
    /// How many segments the polyline has: one fewer than the points, or as many when closed.
    int GetSegmentCount() const;
    /// The points at the ends of segment k.
    const SMat& SegmentStart(int k) const { return m_points[static_cast<std::size_t>(k)]; }
    const SMat& SegmentEnd(int k) const;
    /// The segment that holds parameter t, clamped into the polyline; −1 without segments.
    int FindSegment(double t) const;
    /// The unit direction of segment k; zero for a segment of no length.
    SMat SegmentDirection(int k) const;
    /// The arc length at the start of each segment, and the whole length last.
    const std::vector<double>& GetLengths() const;
    void Changed();

    std::vector<SMat> m_points;
    bool m_bClosed = false;
    bool m_bTable = true;
    mutable std::vector<double> m_lengths;
    mutable bool m_bLengthsValid = false;
};

} // namespace svgeom
