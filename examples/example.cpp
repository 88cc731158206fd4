// The first program of svgeom: a host that builds a few standard shapes and a twisted loft, edits
// one of them, reads every section's triangles through the mesh interface, saves the model, loads it
// again and prints each section's triangles, area and volume before and after.

#include <svgeom/axial/profile/bundle_polar_morphism.h>
#include <svgeom/axial/profile/pr_line_strip.h>
#include <svgeom/foundation/geo2d/c2d_point.h>
#include <svgeom/foundation/platform/temp_file.h>
#include <svgeom/mesh/interfaces/mesh_interfaces.h>
#include <svgeom/mesh/mesh.h>
#include <svgeom/model/model.h>
#include <svgeom/sections/section_interfaces.h>
#include <svgeom/sectiontypes/lofted/c3d_section.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>

using namespace svgeom;

namespace {

struct Measure
{
    long triangles = 0;
    double area = 0.0;
    double volume = 0.0; ///< signed: positive for a closed solid that faces outward
};

using Corner = std::array<double, 3>;

Corner Minus(const Corner& a, const Corner& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Corner Cross(const Corner& a, const Corner& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Corner& a, const Corner& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

/// Walks the triangles of a mesh through `IMesh`, summing their areas and the volumes of the
/// tetrahedra that they span with the origin.
Measure MeasureMesh(IMesh& mesh)
{
    Measure m;
    ComPtr<IIterator> triangles;
    if (mesh.GetSimplexIterator(triangles.Put()) != status::kOk) {
        return m;
    }
    POSITION pos = nullptr;
    for (triangles->GetHeadPosition(&pos); pos; triangles->GetNext(&pos)) {
        POSITION corners[3] = {};
        mesh.GetSimplexVertexes(pos, &corners[0], &corners[1], &corners[2]);
        std::array<Corner, 3> p{};
        for (int k = 0; k < 3; ++k) {
            mesh.GetVertexCoords(corners[k], &p[k][0], &p[k][1], &p[k][2]);
        }
        const Corner n = Cross(Minus(p[1], p[0]), Minus(p[2], p[0]));
        m.area += 0.5 * std::sqrt(Dot(n, n));
        m.volume += Dot(p[0], Cross(p[1], p[2])) / 6.0;
        ++m.triangles;
    }
    return m;
}

/// The name and measure of every top-level section, read through the model's interfaces.
void Report(Model& model, const char* title)
{
    std::printf("%s\n", title);
    ComPtr<IModel> sections = Query<IModel>(&model);
    LONG count = 0;
    sections->GetSectionCount(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IUnknown> unknown;
        sections->GetSection(i, unknown.Put());
        ComPtr<ISectionStd> section = Query<ISectionStd>(unknown.Get());
        char name[kSectionNameBufferSize] = {};
        section->GetName(name);
        Measure m;
        if (Mesh* mesh = ObjectFromInterfaceAs<Section>(unknown.Get())->GetMesh()) {
            m = MeasureMesh(*Query<IMesh>(mesh).Get());
        }
        std::printf("  %-14s %6ld triangles  area %10.6f  volume %10.6f\n", name, m.triangles, m.area, m.volume);
    }
}

/// A square of side 2 lofted 4 high, its top turned a quarter turn against its base.
void AddTwistedLoft(Model& model)
{
    auto* loft = new C3DSection;
    loft->SetResolution(12);
    loft->GetBundle().EnableMorphism(true);
    loft->Init(0.0, 4.0, 1);
    auto& morphism = dynamic_cast<CBundlePolarMorphism&>(*loft->GetBundle().GetMorphism());
    morphism.m_profRotation.SetValAtKnot(1, 0.5 * std::numbers::pi);
    PrLineStrip& profile = loft->GetGeometry();
    for (const C2DPoint& p : {C2DPoint(-1, -1), C2DPoint(1, -1), C2DPoint(1, 1), C2DPoint(-1, 1)}) {
        profile.AddPoint(p, eCoordCartesian, ePrLineLine, /*atHead=*/false);
    }
    auto* closing = new CPrLine;
    closing->AttachBundle(&loft->GetBundle());
    profile.AddLine(closing);
    loft->CoverEdge(C3DSection::kStartEnd, true);
    loft->CoverEdge(C3DSection::kEndEnd, true);
    loft->Init(/*force=*/true);
    loft->SetName("Twisted Loft");
    loft->InitEx();
    model.AddSection(loft, -1, /*makeCurrent=*/false);
}

} // namespace

int main()
{
    Model model;
    ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
    ComPtr<ISection> box;
    ComPtr<ISection> shape;
    shapes->Box(1, 2, 3, box.Put());
    shapes->Cylinder(1, 1, 2, shape.Put());
    shapes->Cylinder(1, 0, 2, shape.Put());
    shapes->Sphere(1, shape.Put());
    shapes->Torus(3, 1, shape.Put());
    AddTwistedLoft(model);
    Report(model, "built:");

    // The edit: the box grows from 3 to 5 high, and the model's update meshes it again.
    ObjectFromInterfaceAs<C3DSection>(box.Get())->GetBundle().SetKnotVal(1, 5.0);
    Query<IModel>(&model)->Update();
    Report(model, "after raising the box:");

    // A file of our own, created exclusively and removed at the end.
    std::optional<TempFile> file = TempFile::Create("svgeom_example_", ".svm");
    if (!file || !model.Persist(file->GetPath(), /*storing=*/true, nullptr)) {
        std::printf("could not save the model\n");
        return 1;
    }
    Model loaded;
    if (!loaded.Persist(file->GetPath(), /*storing=*/false, nullptr)) {
        std::printf("could not load %s\n", file->GetPath().c_str());
        return 1;
    }
    Report(loaded, "loaded again:");
    return 0;
}
