// Prints a hash of the triangles of the benchmark lofts, the tube and the standard shapes, of the
// welded, clipped and saved torus and of a box cut from a corrugated sheet, one line each, so that
// a change meant to keep every result can be checked against the figures it had before.

#include "sectiontypes/builders/std_shape_fixture.h"
#include "sectiontypes/lofted/loft_fixture.h"
#include "svgeom/model/model.h"
#include "svgeom/model/std_shape_interface.h"

#include "corrugated_sheet.h"
#include "loft_tube.h"
#include "mesh_file.h"
#include "svgeom/foundation/math/plane.h"
#include "svgeom/foundation/platform/temp_file.h"
#include "torus_mesh.h"
#include "torus_soup.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

#include <algorithm>
#include <array>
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

/// FNV-1a continued over the bytes of one value.
template <typename T>
void Mix(std::uint64_t& hash, const T& value)
{
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    for (unsigned char b : bytes) {
        hash = (hash ^ b) * kFnvPrime;
    }
}

/// The triangles as `HashOf` has them, and besides each corner the number of its vertex in order
/// of first use and the corner's normal: welding the same corners into other vertices, or giving
/// them other normals, changes it.
std::uint64_t HashOfMesh(const Mesh& mesh)
{
    std::uint64_t hash = kFnvOffset;
    std::unordered_map<const Vertex*, std::uint32_t> numbers;
    for (POSITION pos = mesh.GetHeadPosition(); pos;) {
        const Simplex* s = mesh.GetNext(pos);
        for (int i = 0; i < 3; ++i) {
            const Vertex* v = s->GetVtx(i);
            const SMat& p = v->GetPoint();
            for (int k = 0; k < 3; ++k) {
                Mix(hash, p[k]);
            }
            Mix(hash, numbers.try_emplace(v, static_cast<std::uint32_t>(numbers.size())).first->second);
            SMat n;
            v->GetNormal(s->GetNormalIndex(i), n);
            for (int k = 0; k < 3; ++k) {
                Mix(hash, n[k]);
            }
        }
    }
    return hash;
}

void Print(const char* name, int resolution, const std::vector<TriangleCorners>& triangles)
{
    std::printf("%-22s %7d %8zu %016llx\n", name, resolution, triangles.size(),
                static_cast<unsigned long long>(HashOf(triangles)));
}

void PrintMesh(const char* name, int size, const Mesh& mesh)
{
    std::printf("%-22s %7d %8d %016llx\n", name, size, mesh.GetCount(),
                static_cast<unsigned long long>(HashOfMesh(mesh)));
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

void PrintTubes()
{
    for (int resolution : {bench::kTubeResolutionCoarse, bench::kTubeResolutionMiddle, bench::kTubeResolutionFine}) {
        LoftScope scope;
        C3DSection tube;
        bench::BuildTube(tube, resolution);
        Print("tube", resolution, TrianglesOf(tube));
    }
}

/// The torus of 10,000 triangles welded from its soup, clipped by an oblique plane and saved; the
/// saved file's bytes hashed.
void PrintTorusMeshes()
{
    constexpr long kTriangles = 10'000;
    const bench::TorusGrid g = bench::GridFor(kTriangles);
    {
        Mesh welded;
        bench::WeldSoup(welded, g, bench::TorusSoup(g));
        PrintMesh("welded torus", kTriangles, welded);
    }
    Mesh torus;
    bench::BuildTorus(torus, g);
    {
        Mesh* clipped = torus.Clone(false, false, false, nullptr);
        clipped->Clip(Plane(SMat(0, 0, 0), SMat(1, 2, 3)), nullptr, false);
        PrintMesh("clipped torus", kTriangles, *clipped);
        clipped->Release();
    }
    torus.UpdateState(false, true);
    const std::optional<TempFile> file = TempFile::Create("svgeom_hashes");
    bench::SaveTo(torus, file->GetPath());
    std::ifstream in(file->GetPath(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::uint64_t hash = kFnvOffset;
    for (char b : bytes) {
        Mix(hash, b);
    }
    std::printf("%-22s %7ld %8zu %016llx\n", "saved torus", kTriangles, bytes.size(),
                static_cast<unsigned long long>(hash));
}

/// The triangles of a corrugated sheet that meet the box over its lower rows, and the list of the
/// vertices that cross the box's faces: its order is the vertices' addresses, which the heap
/// chooses, so it is hashed by position in the order of the positions, with a word on whether the
/// list is in pointer order.
void PrintSheetExtract()
{
    constexpr long kTriangles = 10'000;
    const bench::SheetGrid g = bench::SheetFor(kTriangles);
    Mesh sheet;
    bench::BuildSheet(sheet, g);
    sheet.UpdateState(false, true);
    BoxEx box;
    bench::SetLowerHalf(box, g);
    Mesh out;
    TWPtrList<Vertex> list;
    sheet.ExtractMin(box, /*bRemove=*/false, out, &list, /*bRemoveVertices=*/false);
    PrintMesh("sheet extract", kTriangles, out);
    // The copy lists triangles that the sheet still owns.
    out.RemoveAll(/*bDeleteCreated=*/false, /*bClearPositions=*/false);
    std::vector<std::array<double, 3>> positions;
    bool ascending = true;
    const Vertex* previous = nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const Vertex* v = list.GetNext(pos);
        ascending = ascending && (!previous || std::less<const Vertex*>()(previous, v));
        previous = v;
        const SMat& p = v->GetPoint();
        positions.push_back({p[0], p[1], p[2]});
    }
    std::sort(positions.begin(), positions.end());
    std::uint64_t hash = kFnvOffset;
    for (const auto& p : positions) {
        for (double x : p) {
            Mix(hash, x);
        }
    }
    std::printf("%-22s %7ld %8d %016llx %s\n", "sheet crossing", kTriangles, list.GetCount(),
                static_cast<unsigned long long>(hash), ascending ? "in pointer order" : "OUT OF ORDER");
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
        svgeom::test::PrintTubes();
        svgeom::test::PrintTorusMeshes();
        svgeom::test::PrintSheetExtract();
        svgeom::test::PrintShapes();
    } catch (const std::exception& failure) {
        std::printf("failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
