#pragma once
/// Random inputs for the solid sweep, with the closed forms that a sound result must hold: lofts
/// over polygons (simple, degenerate or crossing), revolutions of polylines, straight pipes and the
/// standard shapes with extreme sizes.

#include <random>
#include <string>
#include <vector>

namespace svgeom::test {

struct Point2
{
    double x = 0.0;
    double y = 0.0;
};

/// What a profile is, which decides what a sound answer may be.
enum class ProfileShape
{
    eSimple,     ///< a simple loop: the section must be sound or refused
    eDegenerate, ///< repeated points, collinear points or edges far shorter than the profile: the same
                 ///< region, so a success must hold its volume
    eCrossing,   ///< crossing or touching edges: a success is wrong
};

/// The random numbers of one sweep, drawn from one seeded engine.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_engine); }
    int Integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_engine); }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
    /// 10^u for u uniform in [a, b].
    double Decades(double a, double b);

private:
    std::mt19937_64 m_engine;
};

/// A loft over a polygon of straight lines, scaled, turned and shifted at its knots.
struct LoftInput
{
    std::vector<Point2> corners;
    ProfileShape shape = ProfileShape::eSimple;
    std::vector<double> scales; ///< one per knot
    std::vector<double> twists;
    std::vector<Point2> shifts;
    double height = 1.0;
    int knots = 2;
    int resolution = 7;
    double size = 1.0;    ///< the polygon's radius before scaling
    double reach = 1.0;   ///< the largest coordinate that the solid has
    double maxTurn = 0.0; ///< the largest turn between two neighbouring knots
    std::string flavour;
};

/// A revolution of the polyline (z, r) with its ends capped.
struct RevolutionInput
{
    std::vector<Point2> profile; ///< x is the axial position, y the radius
    bool valid = true;           ///< the profile stays off the axis, and it and its caps are simple
    int resolution = 7;
    double size = 1.0;
    std::string flavour;
};

/// A straight pipe along z.
struct PipeInput
{
    double radius = 1.0;
    double length = 1.0;
    int resolution = 8;
    bool valid = true;
};

/// One call of the standard-shapes interface.
struct ShapeInput
{
    enum Kind
    {
        eBox,
        eSphere,
        eCylinder,
        eTorus,
        eEllipse,
    } kind = eBox;
    double a = 1.0;
    double b = 1.0;
    double c = 1.0;
    std::string flavour;
};

LoftInput MakeLoft(Dice& dice);
RevolutionInput MakeRevolution(Dice& dice);
PipeInput MakePipe(Dice& dice);
ShapeInput MakeShape(Dice& dice);

/// The signed area of the closed polygon; positive counter-clockwise.
double SignedArea(const std::vector<Point2>& polygon);
/// Whether two edges that are not neighbours cross or touch, or a corner lies on an edge that
/// does not end there, within `tolerance`.
bool HasCrossingOrTouching(const std::vector<Point2>& polygon, double tolerance);
/// The integral of the cross-section areas: the scale runs linearly between knots, turning and
/// shifting keep the area.
double LoftVolume(const LoftInput& loft);
/// ∫∫ r dA over the region between the profile, its end caps and the axis.
double RevolvedMoment(const std::vector<Point2>& profile);

} // namespace svgeom::test
