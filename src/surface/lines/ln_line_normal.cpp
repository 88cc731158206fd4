// Normals and vertices of a surface patch.

#include "surface/patch_section.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/geo2d/tw_rectangle.h"
#include "svgeom/foundation/geo2d/uni_quad.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/meshelem/vertex/normal.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/surface/lines/ln_line.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace svgeom {

namespace {

constexpr double kTolerance = 1e-10;
/// A cross product at least this long is a sound normal; below half of it the point is degenerate.
constexpr double kSoundNormal = 0.03;
/// The basic normal's answers.
constexpr int kNormalSound = 1;
constexpr int kNormalSmall = 0;
constexpr int kNormalDegenerate = -1;
/// The sampled fallback: passes, the growth of radius and count per pass, and the starting targets.
constexpr int kSamplePasses = 3;
constexpr double kRadiusGrowth = 3.0;
constexpr int kCountGrowth = 4;
struct SampleTarget
{
    int count;
    double radius;
};
constexpr SampleTarget kSmallTarget{3, 0.01};
constexpr SampleTarget kDegenerateTarget{5, 0.05};
/// What a host reads when a wall has no normal at a point.
constexpr const char* kReasonNoNormal =
    "A wall of the lofted section has no direction at a point: it folds, or shrinks to a line there";
/// Room for the account of a point where no normal can be had.
constexpr std::size_t kDetailSize = 96;

} // namespace

int CLnLine::GetNormalAtBasic(double r, double t, SMat& n)
{
    surface::PatchSection atR;
    BuildSection(r, atR);
    return BasicNormal(atR, nullptr, t, n);
}

int CLnLine::BasicNormal(surface::PatchSection& atR, const SMat* pointAtR, double t, SMat& n) const
{
    SMat cross;
    SMat axial;
    SectionCrossTangent(atR, t, cross);
    AxialTangent(&atR, pointAtR, atR.r, t, axial, false);
    n.CrossProd(cross, axial);
    const double norm = n.Norm();
    if (norm >= kSoundNormal) {
        n.Normalize(kTolerance);
        return kNormalSound;
    }
    return norm > 0.5 * kSoundNormal ? kNormalSmall : kNormalDegenerate;
}

void CLnLine::GetNormalAt(double r, double t, SMat& n)
{
    surface::PatchSection atR;
    BuildSection(r, atR);
    NormalAt(atR, nullptr, t, n);
}

void CLnLine::NormalAt(surface::PatchSection& atR, const SMat* pointAtR, double t, SMat& n)
{
    const int basic = BasicNormal(atR, pointAtR, t, n);
    if (basic >= kNormalSound) {
        return;
    }
    SampleNormal(atR.r, t, basic, n);
    const double norm = n.Norm();
    if (norm < kTolerance || !std::isfinite(norm)) {
        GeometryException failure("Invalid geometry", "CLnLine", "GetNormalAt(double,double,SMat)");
        failure.SetReason(kReasonNoNormal);
        throw failure;
    }
    n /= norm;
}

void CLnLine::SampleNormal(double r, double t, int basic, SMat& n)
{
    C2DPoint p(r, t);
    if (UniQuad::GetPointLocation(p) == UniQuad::eOutside) {
        UniQuad::ProjectToBorder(p);
    }
    if (UniQuad::GetPointLocation(p) == UniQuad::eOutside) {
        GeometryException failure(GeometryException::eOutOfRange, "Can't calc normal", "CLnLine", "GetNormalAt");
        char detail[kDetailSize];
        std::snprintf(detail, sizeof detail, "Can not calculate normal at s=%4.1f t=%4.1f", r, t);
        failure.SetDetail(detail);
        failure.SetReason(kReasonNoNormal);
        throw failure;
    }
    const SampleTarget target = basic == kNormalSmall ? kSmallTarget : kDegenerateTarget;
    const TWRectangle square(/*unit=*/true);
    std::vector<C2DPoint> samples;
    double rho = target.radius;
    int m = target.count;
    for (int pass = 0; pass < kSamplePasses; ++pass) {
        n = SMat();
        int counted = 0;
        square.SampleInsideArc(p, rho, m, samples);
        for (const C2DPoint& q : samples) {
            SMat sample;
            try {
                if (GetNormalAtBasic(q.X(), q.Y(), sample) > kNormalSmall) {
                    n += sample;
                    ++counted;
                }
            } catch (const GeometryException&) {
                // A sample on a collapsed cross-section gives no normal; the others still count.
            }
        }
        if (counted >= target.count) {
            break;
        }
        rho *= kRadiusGrowth;
        m += kCountGrowth;
    }
    // Too few sound samples: the cross product itself, at the point moved into the square.
    if (n.Norm() < kSoundNormal) {
        GetNormalAtBasic(p.X(), p.Y(), n);
    }
}

void CLnLine::GetNormalAt(double r, double t, Normal& n)
{
    SMat v;
    GetNormalAt(r, t, v);
    n.Set(v[0], v[1], v[2]);
}

void CLnLine::GetNormalAt(double r, double t, double* n)
{
    SMat v;
    GetNormalAt(r, t, v);
    for (int i = 0; i < 3; ++i) {
        n[i] = v[i];
    }
}

void CLnLine::GetNormal(const C2DPoint& p, Lineal& l)
{
    SMat direction;
    GetNormalAt(p.X(), p.Y(), direction);
    l.Set(PointAt(p.X(), p.Y()), direction);
}

void CLnLine::CalcVertex(double r, double t, int k, Vertex* v)
{
    surface::PatchSection atR;
    BuildSection(r, atR);
    SMat point;
    SectionPoint(atR, t, point);
    v->SetPoint(point);
    v->GetParam().Set(r, t);
    SMat n;
    NormalAt(atR, &point, t, n);
    v->SetNormal(k, n);
}

void CLnLine::CalcVertex(double r, double t, Vertex* v)
{
    v->SetPoint(PointAt(r, t));
    v->GetParam().Set(r, t);
}

Vertex* CLnLine::CreateVertex(double r, double t)
{
    auto vertex = std::make_unique<Vertex>();
    CalcVertex(r, t, 0, vertex.get());
    return vertex.release();
}

} // namespace svgeom
