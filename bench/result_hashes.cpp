// Prints a hash of the triangles of the benchmark lofts and of the standard shapes, one line each,
// so that a change meant to keep every result can be checked against the figures it had before.

#include "sectiontypes/builders/std_shape_fixture.h"
#include "sectiontypes/lofted/loft_fixture.h"
#include "svgeom/model/model.h"
#include "svgeom/model/std_shape_interface.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <numbers>
#include <vector>

namespace svgeom::test {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

/// FNV-1a over the bytes of every corner, in list order: the same triangles in the same order
/// give the same hash, and any bit of any coordinate changes it.
std::uint64_t HashOf(const std::vector<TriangleCorners>& triangles)
{
    std::uint64_t hash = kFnvOffset;
    for (const TriangleCorners& t : triangles) {
        for (const auto& corner : t) {
            for (double x : corner) {
                unsigned char bytes[sizeof x];
                std::memcpy(bytes, &x, sizeof x);
                for (unsigned char b : bytes) {
                    hash = (hash ^ b) * kFnvPrime;
                }
            }
        }
    }
    return hash;
}

void Print(const char* name, int resolution, const std::vector<TriangleCorners>& triangles)
{
    std::printf("%-22s %4d %8zu %016llx\n", name, resolution, triangles.size(),
                static_cast<unsigned long long>(HashOf(triangles)));
}

void PrintLofts()
{
    for (int resolution : {10, 25, 100, 200}) {
        LoftScope scope;
        C3DSection section;
        section.SetResolution(resolution);
        section.InitDefaultGeometry();
        section.InitEx();
        Print("default loft", resolution, TrianglesOf(section));
    }
    const std::vector<C2DPoint> square = {C2DPoint(-5, -5), C2DPoint(5, -5), C2DPoint(5, 5), C2DPoint(-5, 5)};
    const std::vector<C2DPoint> ell = {C2DPoint(0, 0), C2DPoint(10, 0), C2DPoint(10, 4),
                                       C2DPoint(4, 4), C2DPoint(4, 10), C2DPoint(0, 10)};
    auto twist = [](CBundlePolarMorphism& morphism) {
        morphism.m_profRotation.SetValAtKnot(1, 0.25 * std::numbers::pi);
    };
    for (int resolution : {7, 20, 60}) {
        LoftScope scope;
        C3DSection lProfile;
        BuildPrism(lProfile, ell, 5.0, 1, resolution);
        Print("L profile", resolution, TrianglesOf(lProfile));
        C3DSection twisted;
        BuildPrism(twisted, square, 10.0, 1, resolution, twist);
        Print("twisted cube", resolution, TrianglesOf(twisted));
    }
}

void PrintShape(const char* name, const std::function<HRESULT(IStdShape&, ISection**)>& make)
{
    LoftScope scope;
    Model model;
    ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
    ComPtr<ISection> shape;
    if (make(*shapes.Get(), shape.Put()) != 0 || !shape) {
        std::printf("%-22s refused\n", name);
        return;
    }
    Section* section = ObjectFromInterfaceAs<Section>(shape.Get());
    Print(name, 0, TrianglesOf(section ? section->GetMesh() : nullptr));
}

void PrintShapes()
{
    PrintShape("box 1 2 3", [](IStdShape& s, ISection** out) { return s.Box(1, 2, 3, out); });
    PrintShape("sphere 1", [](IStdShape& s, ISection** out) { return s.Sphere(1, out); });
    PrintShape("sphere 7.5", [](IStdShape& s, ISection** out) { return s.Sphere(7.5, out); });
    PrintShape("cylinder 1 1 2", [](IStdShape& s, ISection** out) { return s.Cylinder(1, 1, 2, out); });
    PrintShape("cone 2 0 3", [](IStdShape& s, ISection** out) { return s.Cylinder(2, 0, 3, out); });
    PrintShape("frustum 2 1 3", [](IStdShape& s, ISection** out) { return s.Cylinder(2, 1, 3, out); });
    PrintShape("torus 3 1", [](IStdShape& s, ISection** out) { return s.Torus(3, 1, out); });
    PrintShape("disk 1 2", [](IStdShape& s, ISection** out) { return s.Disk(1, 2, out); });
    PrintShape("circle 2", [](IStdShape& s, ISection** out) { return s.Circle(2, out); });
    PrintShape("rectangle 2 3", [](IStdShape& s, ISection** out) { return s.Rectangle(2, 3, out); });
    PrintShape("ellipse 3 1", [](IStdShape& s, ISection** out) { return s.Ellipse(3, 1, out); });
}

} // namespace
} // namespace svgeom::test

int main()
{
    try {
        svgeom::test::PrintLofts();
        svgeom::test::PrintShapes();
    } catch (const std::exception& failure) {
        std::printf("failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
