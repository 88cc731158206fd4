/*
 * Builds a box, cylinder, sphere or label from the stored parameters and places it through
 * AddItem. Create sets the shape code first, since the parameter getters, InitSectInfo and
 * CreateGeometry all branch on it. Each section builder makes sure that the profile exists and
 * then moves its points to the wanted sizes. A scale goes straight into a box's sizes where
 * possible; otherwise ScaleSection replaces the section with a scaled mesh. The cylinder also
 * leaves a turn in m_shapeMovement, which Add applies to the frame.
 */
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/pr_line_strip.h"
#include "svgeom/foundation/base/angle_constants.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/builders/sect_generator.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <algorithm>
#include <cmath>

namespace svgeom {

namespace {

/// A box's profile is a rectangle of four points over an axial base of two knots.
constexpr int kBoxCorners = 4;
constexpr int kBoxKnots = 2;
/// The boolean parameters of a cylinder.
constexpr int kParamSide = 0;
constexpr int kParamFirstCap = 1;
constexpr int kParamSecondCap = 2;
// Edge 0 takes boolean 1 and edge 1 takes boolean 2, because boolean 0 is the side.
constexpr int kSideEdge0 = 0;
constexpr int kSideEdge1 = 1;

} // namespace

SceneItem* SectGenerator::Create(int code)
{
    m_nShapeCode = code;
    Section* section = nullptr;
    switch (code) {
    case kShapeBox:
        section = CreateBox();
        break;
    case kShapeCylinder:
    case kShapeSphere:
        section = CreateSOR(code);
        break;
    case kShapeLabel: {
        SceneItem* label = Create3DLabel();
        AddItem(label);
        return label;
    }
    // Other codes build nothing, but m_nShapeCode keeps the code, so the getters go on answering
    // for it.
    default:
        return nullptr;
    }
    if (section) {
        section->SetFrameFlag(/*on=*/false, /*skip=*/false);
        AddItem(section);
    }
    // Already placed in the tree or the root list, so the caller must not add it again.
    return section;
}

// Sets only the fields that the current shape needs. The rest keep their earlier values, which is
// why ResetShape has to run between shapes.
void SectGenerator::InitSectInfo()
{
    switch (m_nShapeCode) {
    case kShapeSphere:
        m_info.m_dSize = GetParamD(0);
        m_info.m_nLines = 1;
        m_info.m_bClosedProfile = false;
        m_info.m_eLineType = eLineElemArc;
        m_info.m_bStartCap = false;
        m_info.m_bEndCap = false;
        break;
    case kShapeBox:
        m_info.m_eLineType = eLineElemLine;
        m_info.m_nLines = kBoxCorners;
        m_info.m_bSmoothJoints = false;
        m_info.m_nKnots = kBoxKnots;
        m_info.m_bClosedProfile = true;
        m_info.m_bStartCap = true;
        m_info.m_bEndCap = true;
        break;
    case kShapeCylinder:
        m_info.m_dSize = GetParamD(0);
        m_info.m_nLines = 1;
        m_info.m_bClosedProfile = false;
        m_info.m_eLineType = eLineElemLine;
        m_info.m_bStartCap = GetParamBool(kParamFirstCap);
        m_info.m_bEndCap = GetParamBool(kParamSecondCap);
        break;
    default:
        break;
    }
    m_info.m_strName = m_strSectName;
}

bool SectGenerator::InitGeometry(Section* section)
{
    return m_nShapeCode == kShapeBox && section->InitGeometry(&m_info);
}

void SectGenerator::CreateGeometry(Section* section)
{
    InitSectInfo();
    if (m_nShapeCode == kShapeSphere || m_nShapeCode == kShapeCylinder) {
        if (auto* sor = dynamic_cast<CSectSOR*>(section)) {
            sor->CreateGeometry(&m_info);
        }
    } else if (m_nShapeCode == kShapeBox) {
        // The loft's profile and knots are set up from the record before the geometry is created
        // from it.
        InitGeometry(section);
        if (auto* loft = dynamic_cast<C3DSection*>(section)) {
            loft->CreateGeometry(&m_info);
        }
    }
    section->SetName(m_info.m_strName);
}

Section* SectGenerator::CreateBox()
{
    auto* box = new C3DSection;
    PrLineStrip& strip = box->GetGeometry();
    if (strip.IsEmptyStrip()) {
        CreateGeometry(box);
    }
    // The code below addresses connectors 0 to 3. Without exactly four, the box is released and
    // Create adds nothing.
    if (strip.GetConnectorCount() != kBoxCorners) {
        box->Release();
        return nullptr;
    }
    SMat size(GetParamD(0), GetParamD(1), GetParamD(2));
    const bool scaled = !m_scale.IsTrivial();
    const bool exact = m_scale.GetOrientation().IsUnitary();
    // A scale along the box's own axes only changes its sizes, so the box stays a loft: sizes 2,
    // 2, 2 scaled by 1, 2, 3 become 2, 4, 6. A scale along turned axes can skew it, which needs a
    // mesh.
    if (scaled && exact) {
        m_scale.Scale3D(size);
    }
    const double a = size[0];
    const double b = size[1];
    const double c = size[2];
    // The box is centred on the origin: sizes 2, 4, 6 put the corners at ±1 and ±2 and the knots
    // at ±3.
    strip.GetConnector(0)->Set(0.5 * a, -0.5 * b);
    strip.GetConnector(1)->Set(0.5 * a, 0.5 * b);
    strip.GetConnector(2)->Set(-0.5 * a, 0.5 * b);
    strip.GetConnector(3)->Set(-0.5 * a, -0.5 * b);
    box->GetBundle().SetKnotVal(0, -0.5 * c);
    box->GetBundle().SetKnotVal(1, 0.5 * c);
    return scaled && !exact ? ScaleSection(box) : box;
}

Section* SectGenerator::CreateSphere()
{
    auto* sphere = new CSectSOR;
    MLineStrip& profile = sphere->GetMLineStrip();
    if (profile.IsEmptyStrip()) {
        CreateGeometry(sphere);
    }
    auto* arc = dynamic_cast<CMArc*>(profile.GetElement(0));
    if (arc) {
        arc->Reset();
    }
    const double r = GetParamD(0);
    // The profile runs from +r down to -r, the direction in which a surface of revolution faces
    // outward. For r = 2 it goes from (2, 0) to (-2, 0) with curvature 0.5.
    profile.GetLastPoint()->Set(GetA(), GetProfile(GetA()));
    profile.GetFirstPoint()->Set(GetB(), GetProfile(GetB()));
    if (arc && std::abs(r) > kPositiveMin) {
        arc->SetCurv(1.0 / r, /*check=*/false);
    }
    return sphere;
}

Section* SectGenerator::CreateCylinder()
{
    auto* cylinder = new CSectSOR;
    MLineStrip& profile = cylinder->GetMLineStrip();
    if (profile.IsEmptyStrip()) {
        CreateGeometry(cylinder);
    }
    const double r0 = GetParamD(0);
    const double h = GetParamD(1);
    const double r2 = GetParamD(2);
    // The bottom radius belongs to the last point and the top radius to the first. With radii 1
    // and 3 and a height of 2, the profile runs from (1, 3) to (-1, 1).
    profile.GetLastPoint()->Set(-0.5 * h, r0);
    profile.GetFirstPoint()->Set(0.5 * h, r2);
    cylinder->SetDrawSide(GetParamBool(kParamSide));
    // Set here as well as in the creation record, since CreateGeometry is skipped when the profile
    // already has elements.
    cylinder->CoverEdge(kSideEdge0, GetParamBool(kParamFirstCap));
    cylinder->CoverEdge(kSideEdge1, GetParamBool(kParamSecondCap));
    TurnCylinder();
    return cylinder;
}

void SectGenerator::TurnCylinder()
{
    // A surface of revolution turns about its z axis; a cylinder of the scene stands along y.
    m_shapeMovement.Reset();
    m_shapeMovement.SetAngle(-0.5 * kRulePi);
    // Only recorded here; Add turns the frame later. The flag stays on until ResetShape, so
    // another shape created before that would be turned too.
    m_bShapeMovementOn = true;
}

Section* SectGenerator::CreateSOR(int code)
{
    Section* section = code == kShapeSphere ? CreateSphere() : code == kShapeCylinder ? CreateCylinder() : nullptr;
    // Without a scale the section stays a true surface of revolution; otherwise it comes back as a
    // mesh.
    if (!section || m_scale.IsTrivial()) {
        return section;
    }
    return ApplyScaleResolution(section);
}

Section* SectGenerator::ApplyScaleResolution(Section* section)
{
    const double k = m_scale.Norm();
    const int res = section->GetSimplPDim();
    // The resolution grows with the size of the scale, so that an enlarged shape does not show
    // coarse facets. It does not fall below res or kMinScaledResolution, but kMaxScaledResolution
    // wins over both.
    int scaled = static_cast<int>(res * (static_cast<double>(kScaleResolutionSlope) * k + kScaleResolutionBase));
    scaled = std::min(std::max({scaled, res, kMinScaledResolution}), kMaxScaledResolution);
    // Must come before ScaleSection, whose mesh copy is no longer a surface that can be refined
    // from its profile.
    section->SetResolution(scaled);
    return ScaleSection(section);
}

// Takes over the section: it is released once its mesh is copied, and the caller must go on with
// the returned one.
Section* SectGenerator::ScaleSection(Section* section)
{
    auto* scaled = new MeshSection;
    scaled->CopyMeshSect(section);
    section->Release();
    if (m_bShapeMovementOn) {
        // The mesh lies in the turned section's coordinates: the scale is read there.
        MFrame turn;
        m_shapeMovement.MoveLoc(turn);
        MFrame back;
        // Dividing a fresh frame by the turn gives its inverse. Add will turn the mesh afterwards,
        // so a scale along the scene's y has to stretch the cylinder along its own z here.
        back /= turn;
        m_scale.Push();
        m_scale.Transform(back);
    }
    scaled->ScaleMesh(m_scale);
    if (m_bShapeMovementOn) {
        // Restores the scale pushed above, as m_scale is a member that outlives this shape.
        m_scale.Pop();
    }
    return scaled;
}

} // namespace svgeom
