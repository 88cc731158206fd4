// A seeded sweep over lofts, revolutions, pipes, standard shapes and edits with extreme inputs.
// Every result is sound (closed, outward, finite, with its closed-form volume) or refused: the
// section keeps its failure, the error list says why and nothing half-built is left. Anything else
// is wrong and fails the test. SVGEOM_SOLID_SWEEP sets the number of cases, SVGEOM_SOLID_SWEEP_FROM
// the first.

#include "random_solids.h"
#include "sectiontypes/lofted/loft_fixture.h"
#include "support/mesh_audit.h"
#include "support/mesh_corners.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/mesh/mesh_closure.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <numbers>
#include <string>

namespace svgeom::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr unsigned kSeed = 20261229;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultCases = 300;
#else
constexpr int kDefaultCases = 2000;
#endif
/// Relative volume error of an exact facet set: rounding only.
constexpr double kRoundingTolerance = 1e-9;
/// Rounding of coordinates far from the solid, per unit of reach over size.
constexpr double kReachRounding = 1e-13;
/// The relative volume error allowed for curved walls at resolution n is kFacetingConstant / n².
constexpr double kFacetingConstant = 1.0;
/// Wrong cases told one by one, per kind; the figures count them all.
constexpr std::size_t kReportedWrongs = 20;

enum class Verdict
{
    eSound,
    eRefused,
    eWrong,
};

struct Outcome
{
    Verdict verdict = Verdict::eWrong;
    std::string why;
};

Outcome Sound()
{
    return {Verdict::eSound, {}};
}

Outcome Wrong(std::string why)
{
    return {Verdict::eWrong, std::move(why)};
}

/// The triangles moved so that the first corner is the origin: a closed mesh keeps its volume, and
/// far from the origin the products stay small.
std::vector<TriangleCorners> Centred(std::vector<TriangleCorners> triangles)
{
    if (triangles.empty()) {
        return triangles;
    }
    const Point origin = triangles.front()[0];
    for (TriangleCorners& t : triangles) {
        for (Point& p : t) {
            for (int i = 0; i < 3; ++i) {
                p[static_cast<std::size_t>(i)] -= origin[static_cast<std::size_t>(i)];
            }
        }
    }
    return triangles;
}

/// The texts that the library's inner parts give their failures: a host must read what is wrong
/// with its model instead.
constexpr const char* kInnerTexts[] = {
    "zero vector in Angle()",
    "Zero surface crossection",
    "Invalid geometry",
    "Invalid Geometry",
    "Invalid cross loop",
    "Unreliable projection",
    "Can't calc normal",
    "piece index outside",
    "knot index outside",
    "Front crossing",
    "Invalid edge",
    "Can not calculate surface mesh",
    "New triangle has degenerated",
    "New point out of base range",
    "Can not calculate meshing angle",
    "Invalid line",
    "Failed to make valid",
    "Invalid axi arc",
    "No Angle",
    "Invalid crossection",
    "Zero curvature in radial",
    "Could not find a regular point",
    "Invalid sampling step",
    "Too many triangles for one cell",
    "Cant mesh",
};

/// The first entry of the error list that speaks in an inner part's words; empty when none does.
std::string InnerWordsOnTheList()
{
    for (int i = 0; i < theState.GetErrorCount(); ++i) {
        const std::string& text = *theState.GetErrorText(i);
        for (const char* inner : kInnerTexts) {
            if (text.find(inner) != std::string::npos) {
                return text;
            }
        }
    }
    return {};
}

/// A section that says it failed: nothing of it may be left, and the error list must say why, in
/// the words of the model.
Outcome JudgeRefusal(const std::vector<TriangleCorners>& triangles)
{
    if (!triangles.empty()) {
        return Wrong("refused but left " + std::to_string(triangles.size()) + " triangles");
    }
    if (theState.GetErrorCount() == 0) {
        return Wrong("refused without a message on the error list");
    }
    if (const std::string inner = InnerWordsOnTheList(); !inner.empty()) {
        return Wrong("refused with inner words on the error list: " + inner);
    }
    return {Verdict::eRefused, {}};
}

/// The distance below which the library calls two corners one point: a share of the solid's
/// largest extent, or some units of round-off at the magnitude of its coordinates when larger.
/// The meshers let a side shorter than ten times the share collapse into a point.
double WeldDistance(const std::vector<TriangleCorners>& triangles)
{
    Point low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    Point high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const TriangleCorners& t : triangles) {
        for (const Point& p : t) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], p[axis]);
                high[axis] = std::max(high[axis], p[axis]);
            }
        }
    }
    double extent = 0.0;
    double magnitude = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        extent = std::max(extent, high[axis] - low[axis]);
        magnitude = std::max({magnitude, std::abs(low[axis]), std::abs(high[axis])});
    }
    return std::max(kClosureWeldRatio * extent,
                    kClosureRoundOffUnits * std::numeric_limits<double>::epsilon() * magnitude);
}

/// A solid reported as built: closed, outward, finite and of Euler characteristic `euler`, with a volume in
/// [low, high]. Corners nearer than `WeldDistance` are one.
Outcome JudgeSolid(const std::vector<TriangleCorners>& triangles, int euler, double low, double high)
{
    if (triangles.empty()) {
        return Wrong("no triangles and no failure");
    }
    const MeshAudit audit = Audit(Centred(triangles), WeldDistance(triangles));
    if (!std::isfinite(audit.signedVolume) || !std::isfinite(audit.area)) {
        return Wrong("coordinates that are not finite");
    }
    if (!audit.closed) {
        return Wrong("open: " + std::to_string(audit.boundaryEdges) + " boundary edges");
    }
    if (audit.euler != euler) {
        return Wrong("Euler characteristic " + std::to_string(audit.euler));
    }
    if (!(audit.signedVolume >= low && audit.signedVolume <= high)) {
        char text[160];
        std::snprintf(text, sizeof text, "volume %.12g outside [%.12g, %.12g]", audit.signedVolume, low, high);
        return Wrong(text);
    }
    return Sound();
}

/// [v (1 − tolerance), v (1 + tolerance)] for a positive v.
std::array<double, 2> Around(double v, double tolerance)
{
    return {v * (1.0 - tolerance), v * (1.0 + tolerance)};
}

// ---- Lofts -------------------------------------------------------------------------------------

void BuildLoftOf(C3DSection& section, const LoftInput& in)
{
    std::vector<C2DPoint> corners;
    for (const Point2& p : in.corners) {
        corners.emplace_back(p.x, p.y);
    }
    auto shape = [&in](CBundlePolarMorphism& morphism) {
        for (int k = 0; k < in.knots; ++k) {
            const auto i = static_cast<std::size_t>(k);
            morphism.m_profScale.SetValAtKnot(k, in.scales[i]);
            morphism.m_profRotation.SetValAtKnot(k, in.twists[i]);
            morphism.GetTranslation(0).SetValAtKnot(k, in.shifts[i].x);
            morphism.GetTranslation(1).SetValAtKnot(k, in.shifts[i].y);
        }
    };
    BuildPrism(section, corners, in.height, in.knots - 1, in.resolution, shape);
}

double LoftTolerance(const LoftInput& in)
{
    // Turned walls are curved and their facets cut across them: a corner that turns by θ between
    // two knots leaves its chord by no more than 1 − cos(θ/2) ≈ θ²/8 of its distance from the axis,
    // which moves the cross-section's area by no more than twice that share.
    return kRoundingTolerance + kReachRounding * in.reach / in.size + in.maxTurn * in.maxTurn / 4.0;
}

Outcome RunLoft(const LoftInput& in)
{
    LoftScope scope;
    theState.ClearErrors();
    C3DSection section;
    try {
        BuildLoftOf(section, in);
    } catch (...) {
        return Wrong("an exception escaped the build");
    }
    const std::vector<TriangleCorners> triangles = TrianglesOf(section);
    if (section.GetExeption()) {
        return JudgeRefusal(triangles);
    }
    if (in.shape == ProfileShape::eCrossing) {
        return Wrong("a crossing profile was built");
    }
    const auto [low, high] = Around(LoftVolume(in), LoftTolerance(in));
    return JudgeSolid(triangles, 2, low, high);
}

// ---- Revolutions -------------------------------------------------------------------------------

/// A section whose creator's reference goes at the end of the scope.
template <typename T>
struct Owned
{
    explicit Owned(T* section) : p(section) {}
    ~Owned() { p->Release(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* p;
};

Outcome RunRevolution(const RevolutionInput& in)
{
    LoftScope scope;
    theState.ClearErrors();
    Owned<CSectSOR> section(new CSectSOR);
    for (const Point2& p : in.profile) {
        section.p->GetMLineStrip().AddPoint(p.x, p.y, MLineStrip::eKindLine, /*atHead=*/false);
    }
    section.p->SetResolution(in.resolution);
    try {
        section.p->InitEx();
    } catch (...) {
        return Wrong("an exception escaped the build");
    }
    const std::vector<TriangleCorners> triangles = TrianglesOf(section.p->GetMesh());
    if (section.p->GetExeption()) {
        return JudgeRefusal(triangles);
    }
    if (!in.valid) {
        return Wrong("an invalid profile was built");
    }
    const double slices = section.p->GetStrip().GetSliceCount();
    const double volume = slices * std::sin(2.0 * kPi / slices) * RevolvedMoment(in.profile);
    // The solid faces outward whichever way its profile runs.
    const auto [low, high] = Around(std::abs(volume), kRoundingTolerance);
    return JudgeSolid(triangles, 2, low, high);
}

// ---- Pipes -------------------------------------------------------------------------------------

/// A pipe of radius a tenth of its length, then the radius of the input: a radius that cannot be
/// revolved is refused and leaves the pipe as it was.
Outcome RunPipe(const PipeInput& in)
{
    LoftScope scope;
    theState.ClearErrors();
    PipeSection pipe;
    auto* axis = new SampledLine;
    axis->SetPointCount(2);
    axis->SetPoint(0, SMat(0, 0, 0));
    axis->SetPoint(1, SMat(0, 0, in.length));
    pipe.AttachLine(axis);
    axis->Release();
    const double first = 0.1 * in.length;
    bool built = false;
    bool taken = false;
    try {
        pipe.SetRad(first);
        pipe.SetResolution(in.resolution);
        if (!pipe.Update()) {
            return Wrong("a plain pipe was refused");
        }
        taken = pipe.SetRad(in.radius);
        built = pipe.Update();
    } catch (...) {
        return Wrong("an exception escaped the build");
    }
    const std::vector<TriangleCorners> triangles = TrianglesOf(pipe.GetMeshPtr());
    if (!in.valid && taken) {
        return Wrong("an invalid radius was taken");
    }
    if (built && pipe.GetExeption()) {
        return Wrong("built with a failure kept");
    }
    if (!built) {
        return JudgeRefusal(triangles);
    }
    const double radius = taken ? in.radius : first;
    const double n = std::max(3, in.resolution);
    const double volume = n / 2.0 * radius * radius * std::sin(2.0 * kPi / n) * in.length;
    const auto [low, high] = Around(volume, kRoundingTolerance);
    Outcome outcome = JudgeSolid(triangles, 2, low, high);
    if (!in.valid && outcome.verdict == Verdict::eSound) {
        outcome.verdict = Verdict::eRefused;
    }
    return outcome;
}

/// `v` with every digit that tells it apart, so that a case read off a report can be built again.
std::string Exact(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// ---- Standard shapes ---------------------------------------------------------------------------

bool IsSize(double v)
{
    return std::isfinite(v) && v > 1e-10;
}

/// Whether the interface must refuse the shape; a shape it may build must then be sound.
bool MustRefuse(const ShapeInput& in)
{
    switch (in.kind) {
    case ShapeInput::eBox:
        return !IsSize(in.a) || !IsSize(in.b) || !IsSize(in.c);
    case ShapeInput::eSphere:
        return !IsSize(in.a);
    case ShapeInput::eCylinder:
        return !std::isfinite(in.a) || !std::isfinite(in.b) || !std::isfinite(in.c) || in.a < 0.0 || in.b < 0.0;
    case ShapeInput::eTorus:
        return !IsSize(in.a) || !IsSize(in.b) || in.b >= in.a;
    case ShapeInput::eEllipse:
        return !IsSize(in.a) || !IsSize(in.b);
    }
    return true;
}

HRESULT CallShape(IStdShape& shapes, const ShapeInput& in, ISection** out)
{
    switch (in.kind) {
    case ShapeInput::eBox:
        return shapes.Box(in.a, in.b, in.c, out);
    case ShapeInput::eSphere:
        return shapes.Sphere(in.a, out);
    case ShapeInput::eCylinder:
        return shapes.Cylinder(in.a, in.b, in.c, out);
    case ShapeInput::eTorus:
        return shapes.Torus(in.a, in.b, out);
    case ShapeInput::eEllipse:
        return shapes.Ellipse(in.a, in.b, out);
    }
    return status::kBadArgument;
}

Outcome JudgeShape(const ShapeInput& in, Section& section)
{
    const std::vector<TriangleCorners> triangles = TrianglesOf(section.GetMesh());
    if (in.kind == ShapeInput::eEllipse) {
        return Sound();
    }
    if (in.kind == ShapeInput::eBox) {
        const auto [low, high] = Around(in.a * in.b * in.c, kRoundingTolerance);
        return JudgeSolid(triangles, 2, low, high);
    }
    auto* revolution = dynamic_cast<CSectSOR*>(&section);
    if (!revolution) {
        return Wrong("not a surface of revolution");
    }
    const double slices = revolution->GetStrip().GetSliceCount();
    const double wedges = slices * std::sin(2.0 * kPi / slices);
    // Coordinates of the larger sizes round the smaller ones.
    std::vector<double> sizes{in.a};
    if (in.kind != ShapeInput::eSphere) {
        sizes.push_back(in.b);
    }
    if (in.kind == ShapeInput::eCylinder) {
        sizes.push_back(std::abs(in.c));
    }
    double smallest = HUGE_VAL;
    double sum = 0.0;
    for (const double size : sizes) {
        smallest = size > 0.0 ? std::min(smallest, size) : smallest;
        sum += size;
    }
    const double rounding = kRoundingTolerance + kReachRounding * sum / smallest;
    if (in.kind == ShapeInput::eCylinder && in.a == 0.0 && in.b == 0.0) {
        // On the axis: a solid of no triangles.
        return Wrong("a cylinder on the axis answered as made");
    }
    if (in.kind == ShapeInput::eCylinder && in.c == 0.0) {
        // Flat: no solid to hold, only finite corners.
        const MeshAudit audit = Audit(triangles);
        return std::isfinite(audit.area) ? Sound() : Wrong("coordinates that are not finite");
    }
    if (in.kind == ShapeInput::eCylinder) {
        const double h = std::abs(in.c);
        const double moment = h * (in.a * in.a + in.a * in.b + in.b * in.b) / 6.0;
        const auto [low, high] = Around(wedges * moment, rounding);
        return JudgeSolid(triangles, 2, low, high);
    }
    // The arcs of the profile are sampled in equal pieces whose corners lie on the circle.
    int pieces = 0;
    for (POSITION pos = revolution->GetStrip().GetHeadPosition(); pos;) {
        pieces += revolution->GetStrip().GetNext(pos)->GetInteriorCount() + 1;
    }
    if (in.kind == ShapeInput::eSphere) {
        std::vector<Point2> arc;
        for (int k = 0; k <= pieces; ++k) {
            const double angle = kPi * k / pieces;
            arc.push_back({in.a * std::cos(angle), in.a * std::sin(angle)});
        }
        const auto [low, high] = Around(wedges * RevolvedMoment(arc), rounding);
        return JudgeSolid(triangles, 2, low, high);
    }
    // The torus's circle becomes a regular polygon round (0, R).
    const double polygon = pieces / 2.0 * in.b * in.b * std::sin(2.0 * kPi / pieces);
    const auto [low, high] = Around(wedges * in.a * polygon, rounding);
    return JudgeSolid(triangles, 0, low, high);
}

Outcome RunShape(const ShapeInput& in)
{
    LoftScope scope;
    Model model;
    ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
    ComPtr<ISection> out;
    HRESULT hr = status::kOk;
    theState.ClearErrors();
    try {
        hr = CallShape(*shapes.Get(), in, out.Put());
    } catch (...) {
        return Wrong("an exception escaped the interface");
    }
    LONG count = 0;
    Query<IModel>(&model)->GetSectionCount(&count);
    if (hr != status::kOk) {
        if (count != 0 || out) {
            return Wrong("refused but the model holds a section");
        }
        if (const std::string inner = InnerWordsOnTheList(); !inner.empty()) {
            return Wrong("refused with inner words on the error list: " + inner);
        }
        return {Verdict::eRefused, {}};
    }
    if (MustRefuse(in)) {
        return Wrong("built what must be refused");
    }
    Section* section = ObjectFromInterfaceAs<Section>(out.Get());
    if (!section || count != 1) {
        return Wrong("status 0 without a section in the model");
    }
    if (section->GetExeption()) {
        return Wrong("status 0 for a section that failed");
    }
    return JudgeShape(in, *section);
}

// ---- Edits with undo ---------------------------------------------------------------------------

struct MeshFigures
{
    std::size_t triangles = 0;
    double volume = 0.0;
    double area = 0.0;
    bool closed = false;
};

MeshFigures FiguresOf(Section& section)
{
    const std::vector<TriangleCorners> triangles = TrianglesOf(section.GetMesh());
    const MeshAudit audit = Audit(Centred(triangles), 1e-12);
    return {audit.triangles, audit.signedVolume, audit.area, audit.closed};
}

bool SameFigures(const MeshFigures& a, const MeshFigures& b)
{
    return a.triangles == b.triangles && a.closed == b.closed &&
           std::abs(a.volume - b.volume) <= 1e-9 * std::abs(b.volume) && std::abs(a.area - b.area) <= 1e-9 * b.area;
}

/// The volume of the box [0, a] × [0, b] × [0, c] whose corner (a, b) moved to `moved` at the
/// bottom only: the corner runs straight up to where it was. −1 when a cross-section on the way
/// crosses itself or turns clockwise.
double MovedCornerVolume(double a, double b, double c, const Point2& moved)
{
    constexpr int kSteps = 32;
    auto section = [&](double s) {
        const Point2 corner{moved.x + s * (a - moved.x), moved.y + s * (b - moved.y)};
        return std::vector<Point2>{{a, 0.0}, corner, {0.0, b}, {0.0, 0.0}};
    };
    for (int i = 0; i <= kSteps; ++i) {
        const std::vector<Point2> cross = section(static_cast<double>(i) / kSteps);
        if (HasCrossingOrTouching(cross, 1e-12 * a) || SignedArea(cross) <= 0.0) {
            return -1.0;
        }
    }
    // The area is quadratic in the height, so Simpson's rule is exact.
    return c * (SignedArea(section(0.0)) + 4.0 * SignedArea(section(0.5)) + SignedArea(section(1.0))) / 6.0;
}

/// A box, one random edit through the model's update, and the edit taken back.
Outcome RunEdit(Dice& dice, std::string& detail)
{
    LoftScope scope;
    Model model;
    ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
    ComPtr<ISection> box;
    const double a = dice.Decades(-2.0, 3.0);
    const double b = a * dice.Uniform(0.3, 3.0);
    const double c = a * dice.Uniform(0.3, 3.0);
    try {
        if (shapes->Box(a, b, c, box.Put()) != status::kOk) {
            return Wrong("a plain box was refused");
        }
        auto* section = ObjectFromInterfaceAs<C3DSection>(box.Get());
        const MeshFigures before = FiguresOf(*section);
        double volume = a * b * c;
        double area = 2.0 * (a * b + b * c + c * a);
        // A moved corner bends two walls, which the facets cut across.
        double tolerance = kRoundingTolerance;
        const int pick = dice.Integer(0, 2);
        char text[200];
        std::snprintf(text, sizeof text, "box %g x %g x %g, edit %d", a, b, c, pick);
        detail = text;
        if (pick == 0) {
            const double knot = dice.Chance(0.5) ? c * dice.Decades(-8.0, 1.0) : -c * dice.Uniform(0.0, 1.0);
            detail += ", knot " + std::to_string(knot);
            if (section->GetBundle().SetKnotVal(1, knot) == eModsChanged) {
                volume = a * b * knot;
                area = 2.0 * (a * b + b * knot + knot * a);
            }
        } else if (pick == 1) {
            // The corner (a, b) moves; the profile may turn or cross.
            CPrPoint* corner = section->GetGeometry().GetElement(1)->GetP();
            const Point2 moved{a * dice.Uniform(-1.5, 1.5), b * dice.Uniform(-1.5, 1.5)};
            detail += ", corner to " + std::to_string(moved.x) + ", " + std::to_string(moved.y);
            section->GetGeometry().Push(corner);
            if (corner->SetCrossectionAt(0.0, C2DPoint(moved.x, moved.y), false) > eModsNone) {
                volume = MovedCornerVolume(a, b, c, moved);
                area = -1.0;
                const double n = section->GetSimplPDim();
                tolerance = kFacetingConstant / (n * n);
            }
        } else {
            // One draw after the other, whatever order a compiler gives to arguments.
            const double dx = dice.Decades(-9.0, 6.0);
            const double dy = dice.Chance(0.5) ? dice.Decades(-9.0, 6.0) : 0.0;
            const double dz = dice.Chance(0.5) ? -dice.Decades(-9.0, 6.0) : 0.0;
            SMat move(dx, dy, dz);
            Query<IGeomModif>(static_cast<Section*>(section))->TranslateGeometry(&move);
            tolerance += kReachRounding * std::sqrt(move.SquareNorm()) / a;
        }
        theState.ClearErrors();
        const HRESULT updated = Query<IModel>(&model)->Update();
        const MeshFigures after = FiguresOf(*section);
        if (updated != status::kOk) {
            if (!SameFigures(after, before)) {
                return Wrong("a rejected edit changed the mesh");
            }
            if (theState.GetErrorCount() == 0) {
                return Wrong("an edit was rejected without a message");
            }
            if (const std::string inner = InnerWordsOnTheList(); !inner.empty()) {
                return Wrong("an edit was rejected with inner words on the error list: " + inner);
            }
            return {Verdict::eRefused, {}};
        }
        if (volume <= 0.0) {
            return Wrong("an invalid edit was accepted");
        }
        Outcome outcome =
            JudgeSolid(TrianglesOf(section->GetMesh()), 2, volume * (1.0 - tolerance), volume * (1.0 + tolerance));
        if (outcome.verdict == Verdict::eSound && area > 0.0 && std::abs(after.area - area) > 1e-8 * area) {
            outcome = Wrong("area " + std::to_string(after.area) + " instead of " + std::to_string(area));
        }
        return outcome;
    } catch (...) {
        return Wrong("an exception escaped an edit");
    }
}

int SweepSize()
{
    const char* size = std::getenv("SVGEOM_SOLID_SWEEP");
    return size ? std::max(1, std::atoi(size)) : kDefaultCases;
}

/// The number of the first case, SVGEOM_SOLID_SWEEP_FROM: each case draws from its own seed, so
/// that a part of a long sweep, or one case, runs alone.
int SweepFrom()
{
    const char* from = std::getenv("SVGEOM_SOLID_SWEEP_FROM");
    return from ? std::max(0, std::atoi(from)) : 0;
}

struct Tally
{
    int sound = 0;
    int refused = 0;
    int wrong = 0;
};

TEST(SolidSweep, EverySolidIsSoundOrCleanlyRefused)
{
    PrLineStrip::InitClass();
    const int count = SweepSize();
    const int from = SweepFrom();
    const char* kinds[] = {"loft", "revolution", "pipe", "shape", "edit"};
    std::map<std::string, Tally> tallies;
    std::map<std::string, int> reasons;
    for (int i = from; i < from + count; ++i) {
        Dice dice(kSeed + static_cast<unsigned>(i));
        const int kind = i % 5;
        Outcome outcome;
        std::string detail;
        if (kind == 0) {
            const LoftInput in = MakeLoft(dice);
            outcome = RunLoft(in);
            detail = in.flavour + ", " + std::to_string(in.corners.size()) + " corners, " + std::to_string(in.knots) +
                     " knots, resolution " + std::to_string(in.resolution) + ", size " + std::to_string(in.size) +
                     ", turn " + std::to_string(in.maxTurn) + ", reach " + std::to_string(in.reach);
        } else if (kind == 1) {
            const RevolutionInput in = MakeRevolution(dice);
            outcome = RunRevolution(in);
            detail = in.flavour + ", " + std::to_string(in.profile.size()) + " points, size " + std::to_string(in.size);
        } else if (kind == 2) {
            const PipeInput in = MakePipe(dice);
            outcome = RunPipe(in);
            detail = "radius " + Exact(in.radius) + ", length " + Exact(in.length);
        } else if (kind == 3) {
            const ShapeInput in = MakeShape(dice);
            outcome = RunShape(in);
            detail =
                "shape " + std::to_string(in.kind) + " (" + Exact(in.a) + ", " + Exact(in.b) + ", " + Exact(in.c) + ")";
        } else {
            outcome = RunEdit(dice, detail);
        }
        Tally& tally = tallies[kinds[kind]];
        switch (outcome.verdict) {
        case Verdict::eSound:
            ++tally.sound;
            break;
        case Verdict::eRefused:
            ++tally.refused;
            break;
        case Verdict::eWrong:
            ++tally.wrong;
            ++reasons[std::string(kinds[kind]) + ": " + outcome.why.substr(0, outcome.why.find_first_of("0123456789"))];
            if (static_cast<std::size_t>(tally.wrong) <= kReportedWrongs) {
                ADD_FAILURE() << "case " << i << " (" << kinds[kind] << ") " << detail << ": " << outcome.why;
            }
            break;
        }
    }
    int wrong = 0;
    for (const auto& [kind, tally] : tallies) {
        wrong += tally.wrong;
    }
    EXPECT_EQ(wrong, 0);
    std::printf("%d cases from %d:\n", count, from);
    for (const auto& [kind, tally] : tallies) {
        std::printf("  %-10s sound %5d  refused %5d  wrong %5d\n", kind.c_str(), tally.sound, tally.refused,
                    tally.wrong);
    }
    for (const auto& [reason, times] : reasons) {
        std::printf("  wrong, %s: %d\n", reason.c_str(), times);
    }
}

} // namespace
} // namespace svgeom::test
