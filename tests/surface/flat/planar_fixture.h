/*
 * Supplies named test regions with exactly known areas, feeds their boundaries to the mesher and
 * measures the mesh that comes out. Outlines gives the regions, AddOutline appends one to a
 * mesher's front, and after meshing AuditPlanar turns the triangles into figures a test compares
 * with the outline. AddOutline does not clear the front, so a mesher used again must be cleared
 * first.
 */
#pragma once
// Plane regions for the planar mesher's tests, and a check of the 2D mesh it builds.

#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/mesh/flat/mesh2d.h"
#include "svgeom/surface/meshers/mesh_edge_2d.h"

#include "support/mesh_audit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace svgeom::test {

struct Outline
{
    std::string name;
    std::vector<C2DPoint> corners; ///< counter-clockwise
    double area;
};

// Lines from the centre to the corners cut the star into 2 * tips triangles, each of area outer *
// inner * sin(pi / tips) / 2. For 5, 2 and 5 tips the sum is 50 * sin(36°), about 29.39.
inline double StarArea(double outer, double inner, int tips)
{
    return tips * outer * inner * std::sin(std::numbers::pi / tips);
}

inline std::vector<C2DPoint> Star(double outer, double inner, int tips)
{
    std::vector<C2DPoint> corners;
    for (int k = 0; k < 2 * tips; ++k) {
        const double angle = std::numbers::pi * k / tips;
        const double radius = k % 2 == 0 ? outer : inner;
        corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return corners;
}

inline std::vector<Outline> Outlines()
{
    return {
        {"L", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 64.0},
        {"U", {{0, 0}, {9, 0}, {9, 8}, {6, 8}, {6, 2}, {3, 2}, {3, 8}, {0, 8}}, 54.0},
        {"star", Star(5.0, 2.0, 5), StarArea(5.0, 2.0, 5)},
        {"thin strip", {{0, 0}, {10, 0}, {10, 0.2}, {0, 0.2}}, 2.0},
    };
}

/// The corners, and with a step every side divided into equal pieces no longer than it.
inline void AddOutline(MeshEdge2D& mesher, const std::vector<C2DPoint>& corners, double step)
{
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const C2DPoint& a = corners[k];
        const C2DPoint& b = corners[(k + 1) % corners.size()];
        // Without the 1e-9, rounding in the quotient could give a side of exactly 20 steps a 21st
        // piece.
        const int pieces = step > 0.0 ? static_cast<int>(std::ceil(a.Dist(b) / step - 1e-9)) : 1;
        // Stops short of b, which the next side adds as its own start, so no corner enters the
        // front twice.
        for (int j = 0; j < pieces; ++j) {
            const double t = static_cast<double>(j) / pieces;
            mesher.AddPoint(a.X() + t * (b.X() - a.X()), a.Y() + t * (b.Y() - a.Y()));
        }
    }
}

struct PlanarAudit
{
    MeshAudit audit;
    std::size_t negative = 0;   ///< triangles that run clockwise
    double smallestAngle = 0.0; ///< the smallest corner of any triangle, radians
};

inline PlanarAudit AuditPlanar(const Mesh2D& mesh)
{
    PlanarAudit result;
    // Larger than any corner of a triangle; an empty mesh keeps this value.
    result.smallestAngle = 2.0 * kRulePi;
    std::vector<TriangleCorners> corners;
    for (POSITION pos = mesh.GetHeadPosition(); pos != nullptr;) {
        const Triangle2D* t = mesh.GetNext(pos);
        TriangleCorners c;
        for (int k = 0; k < 3; ++k) {
            c[k] = {t->GetCorner(k)->X(), t->GetCorner(k)->Y(), 0.0};
        }
        // Twice the signed area: negative for a clockwise triangle, while a degenerate one at zero
        // is not counted here.
        const double cross = (c[1][0] - c[0][0]) * (c[2][1] - c[0][1]) - (c[1][1] - c[0][1]) * (c[2][0] - c[0][0]);
        result.negative += cross < 0.0 ? 1 : 0;
        for (int k = 0; k < 3; ++k) {
            const C2DPoint& at = *t->GetCorner(k);
            // The index k + 2 reaches 4, so this relies on GetCorner taking indices past 2
            // cyclically.
            const double angle = (*t->GetCorner(k + 1) - at).Angle(*t->GetCorner(k + 2) - at);
            result.smallestAngle = std::min(result.smallestAngle, angle);
        }
        corners.push_back(c);
    }
    result.audit = Audit(corners);
    return result;
}

} // namespace svgeom::test
