#pragma once
/// The legacy geometry of a surface bounded by edges: the base of lofted, revolved and piped
/// geometries.
#include "og_geometry.h"

namespace svgeom::OG {

class SurfaceGeometry : public Geometry
{
public:
    /// The two end edges: start and end.
    static constexpr int kEndEdgeCount = 2;

    explicit SurfaceGeometry(std::string typeName) : Geometry(std::move(typeName)) {}

    int GetEdgeCount() const { return m_nEdgeCount; }
    void SetEdgeCount(int count) { m_nEdgeCount = count; }
    bool GetCoverEdgeFlag(int edge) const { return m_bCover[edge]; }
    void SetCoverEdgeFlag(int edge, bool on) { m_bCover[edge] = on; }
    bool GetVisibleEdgeFlag(int edge) const { return m_bVisible[edge]; }
    void SetVisibleEdgeFlag(int edge, bool on) { m_bVisible[edge] = on; }

private:
    int m_nEdgeCount = kEndEdgeCount;
    bool m_bCover[kEndEdgeCount] = {true, true};
    bool m_bVisible[kEndEdgeCount] = {true, true};
};

} // namespace svgeom::OG
