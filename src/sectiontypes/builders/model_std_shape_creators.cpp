#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <array>
#include <cmath>
#include <memory>

namespace svgeom {

// The creators of the standard shapes that other builders share: bare sections, neither named,
// initialised nor added to a model.

namespace {

/// The box's profile: four straight lines round [0, a] × [0, b], closed.
constexpr int kBoxProfileLines = 4;
constexpr int kBoxKnots = 2;
/// The knot of the box's axial base that sets its height.
constexpr int kBoxTopKnot = 1;

/// Eight corners and one point that no reference names.
constexpr int kWireFramePoints = 9;
constexpr int kBoxFaceCorners = 4;
constexpr int kStripSeparator = -1;

/// A fold between the two triangles of a polygon sharper than this angle gives the corners on the
/// fold a second normal.
constexpr double kPolygonCreaseAngle = 0.05 * 3.14159265358979;
constexpr double kPolygonNormalTolerance = 1e-10;
/// The normals of a vertex on a crease: one per side.
constexpr int kCreaseRank = 2;

/// Whether every size exceeds the minimum and is finite: an endless box cannot be meshed.
bool AllAboveMinSize(double a, double b, double c)
{
    const double min = Model::XStdShape::kMinSize;
    const auto fits = [min](double size) { return size > min && std::isfinite(size); };
    return fits(a) && fits(b) && fits(c);
}

/// The creation record of the box: a closed profile of straight lines over one knot interval.
void DescribeBox(SectInfoEx& info)
{
    info.SetByVal(/*byValue=*/true, /*holdReference=*/true);
    info.m_bClosedProfile = true;
    info.m_nLines = kBoxProfileLines;
    info.m_eLineType = eLineElemLine;
    info.m_nEdgeKind = 0;
    info.m_nKnots = kBoxKnots;
    info.m_pCartesianPerLine = nullptr;
    info.m_bSmoothJoints = false;
}

/// Moves the first four profile points to the corners of [0, a] × [0, b]; false when the profile
/// has fewer.
bool PlaceBoxCorners(PrLineStrip& profile, double a, double b)
{
    if (profile.GetConnectorCount() < kBoxProfileLines) {
        return false;
    }
    const std::array<std::array<double, 2>, kBoxProfileLines> corners{{{a, 0.0}, {a, b}, {0.0, b}, {0.0, 0.0}}};
    for (int i = 0; i < kBoxProfileLines; ++i) {
        profile.GetConnector(i)->Set(corners[static_cast<std::size_t>(i)][0], corners[static_cast<std::size_t>(i)][1]);
    }
    return true;
}

SMat ToSMat(const TWPoint& p)
{
    return SMat(p.x, p.y, p.z);
}

Vertex* NewVertex(Mesh& mesh, const TWPoint& p)
{
    Vertex* v = mesh.CreateTempVertex();
    v->SetPoint(ToSMat(p));
    return v;
}

} // namespace

C3DSection* Model::XStdShape::CreateBox(double a, double b, double c)
{
    if (!AllAboveMinSize(a, b, c)) {
        return nullptr;
    }
    std::unique_ptr<C3DSection, void (*)(C3DSection*)> section(new C3DSection, [](C3DSection* s) { s->Release(); });
    SectInfoEx info;
    DescribeBox(info);
    section->InitGeometry(&info);
    if (!PlaceBoxCorners(section->GetGeometry(), a, b)) {
        return nullptr;
    }
    if (section->GetBundle().SetKnotVal(kBoxTopKnot, c) == eModsRejected) {
        return nullptr;
    }
    return section.release();
}

SegmentStripSection* Model::XStdShape::CreateBoxWireFrame(double a, double b, double c)
{
    if (!AllAboveMinSize(a, b, c)) {
        return nullptr;
    }
    auto* section = new SegmentStripSection;
    section->SetPointCount(kWireFramePoints, /*closed=*/false, /*rebuild=*/true);
    BoxEx box;
    box.SetRange(0, 0.0, a);
    box.SetRange(1, 0.0, b);
    box.SetRange(2, 0.0, c);
    for (int i = 0; i < 2 * kBoxFaceCorners; ++i) {
        section->SetPoint(i, box.GetCorner(i));
    }
    // The two face loops, then the four sides that join corner i to the corner opposite it.
    std::vector<int> references;
    for (int face = 0; face < 2; ++face) {
        for (int i = 0; i <= kBoxFaceCorners; ++i) {
            references.push_back(face * kBoxFaceCorners + i % kBoxFaceCorners);
        }
        references.push_back(kStripSeparator);
    }
    for (int i = 0; i < kBoxFaceCorners; ++i) {
        references.insert(references.end(), {i, i + kBoxFaceCorners, kStripSeparator});
    }
    section->SetRefCount(static_cast<int>(references.size()));
    for (std::size_t k = 0; k < references.size(); ++k) {
        section->SetPointRef(static_cast<int>(k), references[k]);
    }
    return section;
}

MeshSection* Model::XStdShape::CreatePolygon(TWPoint* p0, TWPoint* p1, TWPoint* p2, TWPoint* p3)
{
    if (!p0 || !p1 || !p2 || !p3) {
        return nullptr;
    }
    auto* section = new MeshSection;
    Mesh& mesh = *section->GetMesh();
    Vertex* a = NewVertex(mesh, *p0);
    Vertex* b = NewVertex(mesh, *p1);
    Vertex* c = NewVertex(mesh, *p2);
    Simplex* first = mesh.AddTriangle(a, b, c);
    SMat n1;
    first->GetFaceNormal(n1);
    for (Vertex* v : {a, b, c}) {
        v->SetNormal(0, n1);
    }
    Vertex* d = NewVertex(mesh, *p3);
    Simplex* second = mesh.AddTriangle(a, c, d);
    SMat n2;
    second->GetFaceNormal(n2);
    d->SetNormal(0, n2);
    if (n1.Angle(n2, kPolygonNormalTolerance) > kPolygonCreaseAngle) {
        // A sharp fold: the second triangle sees its own normal at the corners on the fold.
        for (Vertex* v : {a, c}) {
            v->SetRank(kCreaseRank, /*fill=*/false);
            v->SetNormal(1, n2);
        }
        second->SetNormalIndecies(1, 1, 0);
    }
    return section;
}

MeshSection* Model::XStdShape::CreateRectangle(double a, double b)
{
    TWPoint corners[4] = {{0.0, 0.0, 0.0}, {a, 0.0, 0.0}, {a, b, 0.0}, {0.0, b, 0.0}};
    return CreatePolygon(&corners[0], &corners[1], &corners[2], &corners[3]);
}

} // namespace svgeom
