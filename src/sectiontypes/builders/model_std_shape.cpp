#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include "std_shape_sizes.h"

#include <string>

namespace svgeom {

// The standard-shapes part of the model: each method builds one section and completes it with
// `AddSection`. The shapes of revolution are in model_std_shape_revolution.cpp.

namespace {

constexpr const char* kNamePrefix = "New ";
constexpr const char* kWordBox = "Box";
constexpr const char* kWordTriangle = "Triangle";
constexpr const char* kWordPolygon = "Polygon";
constexpr const char* kWordLine = "Line";
constexpr const char* kWordRectangle = "Rectangle";
constexpr const char* kWordLineInfinite = "Line Infinite";
constexpr const char* kWordEllipse = "Ellipse";
constexpr const char* kEllipseSizeError = "a and b in IStdShape.Ellipse(a, b,...) must be greater than 0";
constexpr const char* kBoxSizeError = "a, b and c in IStdShape.Box(a, b, c,...) must be numbers greater than 1e-10";
constexpr const char* kRectangleSizeError = "a and b in IStdShape.Rectangle(a, b,...) must be finite numbers";
constexpr const char* kTrianglePointsError = "IStdShape.Triangle needs three points with finite coordinates";
constexpr const char* kPolygonPointsError = "IStdShape.Polygon needs four points with finite coordinates";
constexpr const char* kLinePointsError = "IStdShape.Line needs two points with finite coordinates";
constexpr const char* kLineInfError = "IStdShape.LineInf needs a point and a direction with finite coordinates";

/// The two points of a segment strip.
constexpr int kLinePointCount = 2;

SMat ToSMat(const TWPoint& p)
{
    return SMat(p.x, p.y, p.z);
}

SMat ToSMat(const TWVect& v)
{
    return SMat(v.x, v.y, v.z);
}

/// A line section holding `line`; the section's reference replaces the creator's.
LineSection* NewLineSection(Line* line)
{
    auto* section = new LineSection;
    section->AttachLine(line);
    line->Release();
    return section;
}

} // namespace

HRESULT Model::XStdShape::QueryInterface(REFIID iid, void** out)
{
    return QueryThisOrOwner(iid, out);
}

HRESULT Model::XStdShape::AddSection(Section* section, const char* shapeWord, ISection** out)
{
    section->SetName(std::string(kNamePrefix) + shapeWord);
    section->InitEx();
    if (section->GetExeption()) {
        section->Release();
        return status::kNotComputable;
    }
    if (m_bAddToModel && m_pOwner->AddSection(section, -1, /*makeCurrent=*/false) < 0) {
        section->Release(); // a refusal adopts nothing
        return status::kBadArgument;
    }
    section->SetFrameFlag(/*on=*/false, /*skip=*/false);
    HRESULT hr = status::kBadArgument;
    if (out) {
        hr = section->QueryInterface(kIidISectionStd, reinterpret_cast<void**>(out));
    }
    if (!m_bAddToModel) {
        // The caller's interface, when it got one, now holds the section alone.
        section->Release();
    }
    return hr;
}

HRESULT Model::XStdShape::Box(double a, double b, double c, ISection** out)
{
    C3DSection* section = CreateBox(a, b, c);
    if (!section) {
        return RefuseArguments(kBoxSizeError);
    }
    return AddSection(section, kWordBox, out);
}

HRESULT Model::XStdShape::Triangle(TWPoint* p0, TWPoint* p1, TWPoint* p2, ISection** out)
{
    if (!AllGivenAndFinite<TWPoint>({p0, p1, p2})) {
        return RefuseArguments(kTrianglePointsError);
    }
    auto* section = new MeshSection;
    Mesh& mesh = *section->GetMesh();
    Vertex* corners[3] = {mesh.CreateTempVertex(), mesh.CreateTempVertex(), mesh.CreateTempVertex()};
    corners[0]->SetPoint(ToSMat(*p0));
    corners[1]->SetPoint(ToSMat(*p1));
    corners[2]->SetPoint(ToSMat(*p2));
    Simplex* triangle = mesh.AddTriangle(corners[0], corners[1], corners[2]);
    SMat normal;
    triangle->GetFaceNormal(normal);
    for (Vertex* corner : corners) {
        corner->SetNormal(0, normal);
    }
    return AddSection(section, kWordTriangle, out);
}

HRESULT Model::XStdShape::Polygon(TWPoint* p0, TWPoint* p1, TWPoint* p2, TWPoint* p3, ISection** out)
{
    if (!AllGivenAndFinite<TWPoint>({p0, p1, p2, p3})) {
        return RefuseArguments(kPolygonPointsError);
    }
    MeshSection* section = CreatePolygon(p0, p1, p2, p3);
    if (!section) {
        return RefuseArguments(kPolygonPointsError);
    }
    return AddSection(section, kWordPolygon, out);
}

HRESULT Model::XStdShape::Line(TWPoint* p0, TWPoint* p1, ISection** out)
{
    if (!AllGivenAndFinite<TWPoint>({p0, p1})) {
        return RefuseArguments(kLinePointsError);
    }
    auto* section = new SegmentStripSection;
    section->SetPointCount(kLinePointCount, /*closed=*/false, /*rebuild=*/true);
    section->SetPoint(0, ToSMat(*p0));
    section->SetPoint(1, ToSMat(*p1));
    return AddSection(section, kWordLine, out);
}

HRESULT Model::XStdShape::Rectangle(double a, double b, ISection** out)
{
    if (!AllFinite({a, b})) {
        return RefuseArguments(kRectangleSizeError);
    }
    return AddSection(CreateRectangle(a, b), kWordRectangle, out);
}

HRESULT Model::XStdShape::LineInf(TWPoint* p, TWVect* v, short ray, ISection** out)
{
    if (!AllGivenAndFinite<TWPoint>({p}) || !AllGivenAndFinite<TWVect>({v})) {
        return RefuseArguments(kLineInfError);
    }
    auto* line = new LineInfinite(ToSMat(*p), ToSMat(*v), /*ray=*/ray != 0);
    return AddSection(NewLineSection(line), kWordLineInfinite, out);
}

HRESULT Model::XStdShape::Ellipse(double a, double b, ISection** out)
{
    theState.ClearErrors();
    // Written so that NaN is refused too.
    if (!(a >= kMinSize && b >= kMinSize) || !AllFinite({a, b})) {
        theState.PushError(kEllipseSizeError, /*warning=*/false, /*clear=*/false);
        return status::kBadArgument;
    }
    return AddSection(NewLineSection(new LineEllipse(a, b)), kWordEllipse, out);
}

} // namespace svgeom
