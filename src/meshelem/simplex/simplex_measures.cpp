/*
 * Measures one triangle and converts it to other shapes, from side lengths, bounds and colours to
 * planes, frames and 2D or 3D triangles. Side i runs from corner i to corner i + 1, so the last
 * side asks for corner 3, which has to wrap to 0. BuildTriangle underlies the 3D conversions and
 * GetFrame, and GetPoint turns three corner weights into a position. Scale alone moves the
 * vertices; the other methods read them.
 */
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/triangle3d_ex.h"

#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/geo2d/triangle2d.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/math_constants.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/math/segment.h"
#include "svgeom/foundation/math/triangle3d.h"
#include "svgeom/foundation/shapes/box.h"
#include "svgeom/mesh/mesh_point.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <algorithm>

namespace svgeom {

namespace {

constexpr double kThird = 0.3333333333333333;
constexpr float kByteScale = 1.0F / 255.0F;

} // namespace

void Simplex::GetSide(BYTE i, Segment& out) const
{
    out = Segment(Point(i), Point(i + 1));
}

void Simplex::GetSideVector(int i, SMat& out) const
{
    // A missing start corner leaves out as it was, so the caller should not count on it being
    // written.
    if (m_pVtx[ZCorner(i)]) {
        out = Point(i + 1) - Point(i);
    }
}

double Simplex::GetSideLength(int i) const
{
    if (!m_pVtx[ZCorner(i + 1)]) {
        return 0.0;
    }
    return Point(i).Dist(Point(i + 1));
}

void Simplex::GetSideLine(int i, Lineal& out) const
{
    SMat direction = Point(i + 1) - Point(i);
    direction.Normalize(kGeomTol);
    out = Lineal(Point(i), direction);
}

void Simplex::GetSidePoint(WORD i, double t, SMat& out) const
{
    out.Combine(Point(i), Point(i + 1), t);
}

bool Simplex::GetSideNormal(int i, double t, SMat& out) const
{
    SMat n0;
    SMat n1;
    GetNormal(ZCorner(i), n0);
    GetNormal(ZCorner(i + 1), n1);
    out.Combine(n0, n1, t);
    // Blending two normals changes their length, so the result is scaled back. There is no
    // direction to return where they cancel, as opposite ones do halfway along the side.
    return out.Normalize(kGeomTol);
}

int Simplex::GetSideRank(int i) const
{
    // The range is tested first because m_pVtx is indexed with i directly, without wrapping.
    if (!InRange(i) || !m_pVtx[i] || !m_pVtx[ZCorner(i + 1)]) {
        return -1;
    }
    return std::max(m_pVtx[i]->GetRank(), m_pVtx[ZCorner(i + 1)]->GetRank());
}

double Simplex::GetShortestSideLength(int* pSide) const
{
    double shortest = kNoValue;
    for (int i = 0; i < 3; ++i) {
        const double length = GetSideLength(i);
        // Strict, so the first of several equal sides is the one reported.
        if (length < shortest) {
            shortest = length;
            if (pSide) {
                *pSide = i;
            }
        }
    }
    return shortest;
}

double Simplex::GetSize() const
{
    return std::max({GetSideLength(0), GetSideLength(1), GetSideLength(2)});
}

double Simplex::GetPerimeter() const
{
    return GetSideLength(0) + GetSideLength(1) + GetSideLength(2);
}

double Simplex::Area() const
{
    SMat cross;
    cross.CrossProd(Point(1) - Point(0), Point(2) - Point(0));
    return cross.Norm();
}

BYTE Simplex::FindSideGeom(const SMat& dir) const
{
    for (BYTE i = 0; i < 3; ++i) {
        SMat side;
        GetSideVector(i, side);
        if (side.IsCollinear(dir, kGeomTol)) {
            return i;
        }
    }
    return kNoSide;
}

void Simplex::GetPoint(const double* const w, SMat& out) const
{
    // The weights are used as given. They must add up to 1 for the point to lie in the triangle's
    // plane.
    out = w[0] * Point(0) + w[1] * Point(1) + w[2] * Point(2);
}

void Simplex::GetBariCenter(SMat& out) const
{
    const double w[3] = {kThird, kThird, kThird};
    GetPoint(w, out);
}

void Simplex::GetInterpolatedColorAt(const double* w, GLColor& out) const
{
    out = GLColor(0.0F, 0.0F, 0.0F, 0.0F);
    for (int i = 0; i < 3; ++i) {
        // A corner without a colour adds nothing.
        const VertexDword* v = m_pVtx[i] ? VertexDword::FromVertex(m_pVtx[i]) : nullptr;
        if (!v) {
            continue;
        }
        // Joins the corner weight with the scaling from 0..255 to 0..1: weight 0.5 on a channel of
        // 255 adds 0.5. The weight of a skipped corner is not shared among the others.
        const auto weight = static_cast<float>(w[i]) * kByteScale;
        out += GLColor(v->m_color[0] * weight, v->m_color[1] * weight, v->m_color[2] * weight, v->m_color[3] * weight);
    }
}

void Simplex::GetBoundingBox(Box& out) const
{
    out.SetEmpty();
    for (int i = 0; i < 3; ++i) {
        out.Include(Point(i));
    }
}

void Simplex::GetLocalDimensions(const Box& box, Box& out) const
{
    out.SetEmpty();
    for (int i = 0; i < 3; ++i) {
        SMat p0;
        SMat p1;
        // Clips each side to box and bounds what remains. Sides outside add nothing, so out stays
        // empty when no side reaches the box, even if the face passes through it.
        switch (box.IntersectSegment(Segment(Point(i), Point(i + 1)), p0, p1)) {
        case Box::clipNone:
            break;
        case Box::clipPoint:
            out.Include(p0);
            break;
        default:
            out.Include(p0);
            out.Include(p1);
            break;
        }
    }
}

void Simplex::Scale(double f)
{
    SMat centre;
    // Taken before a vertex moves, because the centre is calculated from the corners themselves.
    GetBariCenter(centre);
    for (Vertex* v : m_pVtx) {
        // Moves the vertex objects, so other triangles using them change shape too. With f = 0.5
        // each corner ends halfway to the centre, and f = 0 brings them together. Corners must not
        // be null.
        v->SetPoint(centre + f * (v->GetPoint() - centre));
    }
}

bool Simplex::GetPlane(Plane& out) const
{
    SMat n;
    // Both conditions are tested before out is written, so a failure leaves it unchanged.
    if (!m_pVtx[0] || !GetFaceNormalEx(n)) {
        return false;
    }
    out = Plane(Point(0), n);
    return true;
}

bool Simplex::GetFrame(MFrame& out) const
{
    SMat n;
    if (!GetFaceNormal(n)) {
        return false;
    }
    // The triangle's frame keeps the normal axis it finds in the frame.
    out.SetAxis(2, n);
    Triangle3D tri;
    BuildTriangle(tri, false);
    return tri.GetFrame(out, true);
}

void Simplex::GetProjectionStrip(const MFrame& frame, MLineStrip& strip) const
{
    for (int i = 0; i < 3; ++i) {
        C2DPoint p;
        frame.Project(Point(i), p);
        strip.AddPoint(p, MLineStrip::eKindLine);
    }
    strip.CloseLoop(false);
}

void Simplex::BuildTriangle(Triangle3D& out, bool bStoredNormal) const
{
    out = Triangle3D(Point(0), Point(1), Point(2));
    // The stored normal is applied only when it is asked for and present. Otherwise out keeps what
    // its constructor made of the corners.
    if (const double* stored = bStoredNormal ? GetStoredNormal() : nullptr) {
        out.SetNormal(SMat(stored));
    }
}

void Simplex::ToTriang3D(Triangle3D& out) const
{
    BuildTriangle(out, true);
}

void Simplex::ToTriang3DEx(Triangle3DEx& out) const
{
    // Fills the plain triangle part, normal included, before the vertex pointers are added.
    ToTriang3D(out);
    for (int i = 0; i < 3; ++i) {
        out.SetVertexOf(i, GetVtx(i));
    }
}

void Simplex::ToTriangle2D(Triangle2D& out) const
{
    // One side and the angles at its two ends fix the shape. The triangle's place in space is not
    // carried over.
    out.SolveSideAngles(GetSideLength(0), GetCornerAngle(0), GetCornerAngle(1));
}

void Simplex::GetVertexProxy(BYTE i, MeshPointProxy& proxy) const
{
    // Clears what an earlier use may have left, so fields not set below hold their defaults.
    proxy = MeshPointProxy();
    proxy.m_pSimplex = const_cast<Simplex*>(this);
    proxy.SetLocation(SimplPointBase::locnCorner, i);
    proxy.m_pVertex = GetVtx(i);
    proxy.m_pSegment = nullptr;
    // Called last so that the simplex, location and vertex are already in place.
    proxy.UpdatePoint();
}

} // namespace svgeom
