#pragma once
/// The legacy geometries of point clouds and polylines.
#include "og_geometry.h"
#include "og_values.h"

#include <cstdint>
#include <vector>

namespace svgeom::OG {

inline constexpr const char* kPointArrayType = "PointArray";
inline constexpr const char* kSegmentStripType = "SegmentStrip";

/// Points in order, with one colour per point while the colour-per-vertex flag is set.
class PointArrayGeometry : public Geometry
{
public:
    PointArrayGeometry() : Geometry(kPointArrayType) {}

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    /// Grows with origin points and colourless colours, or cuts the tail.
    void SetPointCount(int count);
    const Vector& GetPoint(int index) const { return m_points[index]; }
    void SetPoint(int index, const Vector& point) { m_points[index] = point; }
    bool IsColorPerVertex() const { return m_bColorPerVertex; }
    void SetColorPerVertex(bool on) { m_bColorPerVertex = on; }
    /// The colour of point `index`; black for an index without one.
    Color GetPointColor(int index) const;
    void SetPointColor(int index, const Color& color);

protected:
    explicit PointArrayGeometry(const char* typeName) : Geometry(typeName) {}

private:
    std::vector<Vector> m_points;
    std::vector<Color> m_colors;
    bool m_bColorPerVertex = false;
};

/// A point array whose reference array says in which order the points are joined.
class SegmentStripGeometry : public PointArrayGeometry
{
public:
    SegmentStripGeometry() : PointArrayGeometry(kSegmentStripType) {}

    std::vector<std::int32_t>& GetReferences() { return m_references; }

private:
    std::vector<std::int32_t> m_references;
};

} // namespace svgeom::OG
