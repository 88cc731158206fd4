#pragma once
/// An ordered array of 3D points with its XML form.

#include "smat.h"

#include <string_view>
#include <vector>

namespace svgeom {

class PCExBase;

class PointArray
{
public:
    PointArray() = default;
    explicit PointArray(std::vector<SMat> points) : m_points(std::move(points)) {}

    int GetSize() const { return static_cast<int>(m_points.size()); }
    void SetSize(int n) { m_points.resize(static_cast<std::size_t>(n)); }
    SMat& operator[](int i) { return m_points[static_cast<std::size_t>(i)]; }
    const SMat& operator[](int i) const { return m_points[static_cast<std::size_t>(i)]; }
    void Add(const SMat& p) { m_points.push_back(p); }
    void RemoveAll() { m_points.clear(); }
    const std::vector<SMat>& GetPoints() const { return m_points; }

    /// Takes the points of points, or gives them.
    void Copy(const std::vector<SMat>& points) { m_points = points; }
    void CopyTo(std::vector<SMat>& points) const { points = m_points; }

    /// The XML form: all coordinates, three to a point, as one value called name ("Pts" unless
    /// given). Reading a count that is no multiple of three fails and keeps the points.
    bool PersistXML(PCExBase& pc, std::string_view name = kXmlName);

    static constexpr std::string_view kXmlName = "Pts";

private:
    std::vector<SMat> m_points;
};

} // namespace svgeom
