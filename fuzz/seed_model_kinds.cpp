// Small models of every kind of section and scene item.

#include "seed_model_kinds.h"

#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_format.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/model/model.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sections/symmetry/symmetry_interfaces.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <utility>
#include <vector>

namespace svgeom::fuzz {
namespace {

/// Each standard shape through the model's own interface: lofted solids, surfaces of
/// revolution, mesh sections and segment strips.
void AddShapes(Model& model)
{
    // No AddSection call follows: the shapes reach the model through the interface queried from
    // it.
    ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
    TWPoint a{0, 0, 0};
    TWPoint b{1, 0, 0};
    TWPoint c{0, 1, 1};
    TWVect up{0, 0, 1};
    ComPtr<ISection> out;
    shapes->Box(1, 2, 3, out.Put());
    shapes->Cylinder(1, 0.5, 2, out.Put());
    shapes->Sphere(2, out.Put());
    shapes->Torus(3, 1, out.Put());
    shapes->Disk(1, 2, out.Put());
    shapes->Circle(1.5, out.Put());
    shapes->Ellipse(2, 1, out.Put());
    shapes->Triangle(&a, &b, &c, out.Put());
    // The fourth point repeats the first, so the polygon has only three distinct corners.
    shapes->Polygon(&a, &b, &c, &a, out.Put());
    shapes->Line(&b, &c, out.Put());
    shapes->LineInf(&a, &up, 1, out.Put());
}

/// A model of one standard shape, the smallest seed of its section kind.
Fill OneShape(std::function<HRESULT(IStdShape&, ISection**)> make)
{
    // `make` is moved into the returned closure, which therefore owns it and can run long after
    // OneShape has returned. No shape is built until the closure gets a model.
    return [make = std::move(make)](Model& model) {
        ComPtr<IStdShape> shapes = Query<IStdShape>(&model);
        ComPtr<ISection> out;
        make(*shapes.Get(), out.Put());
    };
}

/// A triangle whose vertices carry colours, so that the XML form holds the mesh itself.
void AddColouredMesh(Model& model)
{
    TWPoint a{0, 0, 0};
    TWPoint b{1, 0, 0};
    TWPoint c{0, 1, 1};
    ComPtr<ISection> out;
    Query<IStdShape>(&model)->Triangle(&a, &b, &c, out.Put());
    // The triangle comes back as an interface, so its section object has to be fetched through
    // ISectInverse before the mesh can be reached. If that fails, the triangle stays in the model
    // without colours.
    ComPtr<ISectInverse> inverse = Query<ISectInverse>(out.Get());
    void* object = nullptr;
    if (!inverse || inverse->GetSection(&object) != status::kOk) {
        return;
    }
    // The void pointer goes back to Section first and only then down to MeshSection. Neither cast
    // is checked at run time, so this relies on Triangle making a MeshSection.
    if (Mesh* mesh = static_cast<MeshSection*>(static_cast<Section*>(object))->GetMesh()) {
        mesh->UpgradeVertexFormat(VertexFormat::eDataColor);
    }
}

void AddLineAndPipe(Model& model)
{
    auto* line = new LineSection;
    auto* ray = new LineInfinite(SMat(1, 2, 3), SMat(0, 0, 1), /*ray=*/true);
    line->AttachLine(ray);
    // Gives up the creator's reference, and only after AttachLine: released earlier, the line
    // could be gone before the section holds it.
    ray->Release();
    model.AddSection(line, -1);
    auto* pipe = new PipeSection;
    pipe->AttachLine(new LineEllipse(3.0, 3.0));
    // The ellipse was created inside the call above, with no local pointer, so its creator's
    // reference is released through the pipe that now holds it.
    pipe->GetLine()->Release();
    pipe->SetRad(0.5);
    pipe->SetResolution(8);
    model.AddSection(pipe, -1);
}

void AddPointsAndStrip(Model& model)
{
    auto* cloud = new PointArraySection;
    // The count comes first, so that the indices 0 to 2 exist when the loop sets them.
    cloud->SetPointCount(3);
    for (int i = 0; i < 3; ++i) {
        // Gives the points (0, 1, 0), (0.5, 0, 2) and (1, -1, 4).
        cloud->SetPoint(i, 0.5 * i, 1.0 - i, 2.0 * i);
    }
    model.AddSection(cloud, -1);
    auto* strip = new SegmentStripSection;
    // The strip grows point by point and needs no count beforehand; three points make two segments
    // that meet at a right angle.
    strip->AddPoint(0, 0, 0);
    strip->AddPoint(1, 0, 0);
    strip->AddPoint(1, 1, 0);
    model.AddSection(strip, -1);
}

ClipPlane EnabledPlane(double a, double b, double c, double d)
{
    ClipPlane plane(a, b, c, d);
    plane.SetEnabledFlag(true);
    return plane;
}

/// A group with two children, materials, symmetries and clip planes, a label and view points.
void AddScene(Model& model)
{
    // The group gets its children, materials, symmetries and clip plane before it joins the model.
    auto* group = new Section;
    group->SetName("group");
    auto* left = new Section;
    auto* right = new PointArraySection;
    right->SetPointCount(1);
    right->SetPoint(0, 1, 2, 3);
    group->AddChild(left);
    group->AddChild(right);
    // SetColor takes a pointer to floats, so even this single value is passed as an array.
    const float shininess[1] = {20.0F};
    group->GetMaterial()->SetColor(MaterialBase::eShininess, shininess);
    group->SetMaterialColor(0.9F, 0.5F, 0.25F, 1.0F);
    left->SetMaterialColor(0.2F, 0.4F, 0.6F, 0.5F);
    group->GetSymmetries().AddNew(eSymmMirror, -1);
    group->GetSymmetries().AddNew(eSymmAxial, -1);
    left->GetSymmetries().AddNew(eSymmTranslation, -1);
    group->SetClipPlane(0, EnabledPlane(1, 0, 0, -0.25));
    model.AddSection(group, -1);
    model.AddItem(new Label3D("door"), false);
    BoxEx box;
    // The three ranges differ in centre (1, 0 and -2), and the last is 8 long where the others are
    // 4, so a mix-up of axes would change the box.
    box.GetRange(0).Set(-1.0, 3.0);
    box.GetRange(1).Set(-2.0, 2.0);
    box.GetRange(2).Set(-6.0, 2.0);
    model.GetViewPoints().Add(new ViewPoint);
    model.GetViewPoints().Add(new ViewPoint(&box));
    // Index 1 needs both view points, so this follows the two Add calls.
    model.SetDefaultViewPoint(1);
    // The group becomes the current section only after AddSection has put it in the model.
    model.SetCurSection(group);
    const char userData[] = "user data of the host";
    // sizeof counts the terminating zero too, so 22 bytes are stored for the 21 characters.
    model.GetRawUserData(/*create=*/true)->SetData(userData, sizeof userData);
}

} // namespace

// The list holds functions, not models: each entry does its work when its fill is called. The
// names become file names, so two equal ones would overwrite each other's seeds.
std::vector<SeedModel> SeedModels()
{
    return {
        {"empty", [](Model&) {}},
        {"shapes", AddShapes},
        {"loft", OneShape([](IStdShape& s, ISection** out) { return s.Box(1, 2, 3, out); })},
        {"revolution", OneShape([](IStdShape& s, ISection** out) { return s.Torus(3, 1, out); })},
        {"mesh-colours", AddColouredMesh},
        {"mesh", OneShape([](IStdShape& s, ISection** out) {
             // The points are locals of the lambda, so they are made anew for each model and live
             // until Triangle returns.
             TWPoint a{0, 0, 0};
             TWPoint b{1, 0, 0};
             TWPoint c{0, 1, 1};
             return s.Triangle(&a, &b, &c, out);
         })},
        {"line-pipe", AddLineAndPipe},
        {"points-strip", AddPointsAndStrip},
        {"scene", AddScene},
    };
}

// The fillers only add to the model, so they can share one. It ends up with two triangles from
// Triangle calls, a plain one from AddShapes and one from AddColouredMesh.
void AddEveryKind(Model& model)
{
    AddShapes(model);
    AddColouredMesh(model);
    AddLineAndPipe(model);
    AddPointsAndStrip(model);
    AddScene(model);
}

} // namespace svgeom::fuzz
