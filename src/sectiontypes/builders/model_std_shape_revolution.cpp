#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include "std_shape_sizes.h"

#include <memory>

namespace svgeom {

// The standard shapes that are surfaces of revolution. Their profiles lie in the (axial position,
// radius) plane; a profile that runs towards −z faces outward.

namespace {

constexpr const char* kWordCylinder = "Cylinder";
constexpr const char* kWordDisk = "Disk";
constexpr const char* kWordSphere = "Sphere";
constexpr const char* kWordTorus = "Torus";
constexpr const char* kWordCircle = "Circle";

constexpr const char* kCylinderSizeError = "r0, r1 and h in IStdShape.Cylinder(r0, r1, h,...) must be finite numbers";
constexpr const char* kDiskSizeError = "r0 and r1 in IStdShape.Disk(r0, r1,...) must be finite numbers";
constexpr const char* kSphereSizeError = "r in IStdShape.Sphere(r,...) must be a number of at least 1e-10";
constexpr const char* kTorusSizeError = "R and r in IStdShape.Torus(R, r,...) must be numbers of at least 1e-10";
constexpr const char* kCircleSizeError = "r in IStdShape.Circle(r,...) must be a finite number";

/// The curvature that the sphere's arc is appended with, before it takes the sphere's own.
constexpr double kSphereArcFirstCurvature = 2.0;

void AddPoint(CSectSOR& section, double z, double r)
{
    section.GetMLineStrip().AddPoint(z, r, MLineStrip::eKindLine, /*atHead=*/false);
}

/// Appends an arc to (z, r), then gives it the curvature k and recomputes it.
void AddArc(CSectSOR& section, double z, double r, double appendCurvature, double k)
{
    MLineStrip& profile = section.GetMLineStrip();
    profile.AddPoint(z, r, MLineStrip::eKindArc, /*atHead=*/false);
    auto* arc = static_cast<CMArc*>(profile.GetTail());
    arc->SetCurv(appendCurvature, /*check=*/false);
    arc->SetCurv(k, /*check=*/false);
    arc->Init();
}

/// Closes the profile with an arc of curvature k back to its first point.
void CloseWithArc(CSectSOR& section, double k)
{
    std::unique_ptr<CMLine> closing = CMLine::Create(eLineCreateNoEnds, CMLine::eSegmentArc);
    auto* arc = static_cast<CMArc*>(closing.get());
    arc->SetCurv(k, /*check=*/false);
    if (section.GetMLineStrip().AddLine(closing.get())) {
        closing.release()->Init();
    }
}

void UncoverBothEdges(CSectSOR& section)
{
    section.CoverEdge(CSectSOR::kStartCap, false);
    section.CoverEdge(CSectSOR::kEndCap, false);
}

} // namespace

CSectSOR* Model::XStdShape::CreateCylinder(double r0, double r1, double h)
{
    // The profile runs towards −z, so that the surface faces outward below 0 too.
    auto* section = new CSectSOR;
    if (h < 0.0) {
        AddPoint(*section, 0.0, r0);
        AddPoint(*section, h, r1);
    } else {
        AddPoint(*section, h, r1);
        AddPoint(*section, 0.0, r0);
    }
    return section;
}

CSectSOR* Model::XStdShape::CreateDisk(double r0, double r1)
{
    auto* section = new CSectSOR;
    AddPoint(*section, 0.0, r1);
    AddPoint(*section, 0.0, r0);
    UncoverBothEdges(*section);
    return section;
}

CSectSOR* Model::XStdShape::CreateSphere(double r)
{
    auto* section = new CSectSOR;
    AddPoint(*section, r, 0.0);
    AddArc(*section, -r, 0.0, kSphereArcFirstCurvature, 1.0 / r);
    UncoverBothEdges(*section);
    return section;
}

HRESULT Model::XStdShape::Cylinder(double r0, double r1, double h, ISection** out)
{
    if (!AllFinite({r0, r1, h})) {
        return RefuseArguments(kCylinderSizeError);
    }
    return AddSection(CreateCylinder(r0, r1, h), kWordCylinder, out);
}

HRESULT Model::XStdShape::Disk(double r0, double r1, ISection** out)
{
    if (!AllFinite({r0, r1})) {
        return RefuseArguments(kDiskSizeError);
    }
    return AddSection(CreateDisk(r0, r1), kWordDisk, out);
}

HRESULT Model::XStdShape::Sphere(double r, ISection** out)
{
    // Written so that NaN is refused too.
    if (!(r >= kMinSize) || !AllFinite({r})) {
        return RefuseArguments(kSphereSizeError);
    }
    return AddSection(CreateSphere(r), kWordSphere, out);
}

HRESULT Model::XStdShape::Torus(double R, double r, ISection** out)
{
    if (!(R >= kMinSize && r >= kMinSize) || !AllFinite({R, r})) {
        return RefuseArguments(kTorusSizeError);
    }
    // A full circle of radius r round (0, R): two half circles, counter-clockwise in (z, r).
    auto* section = new CSectSOR;
    AddPoint(*section, r, R);
    AddArc(*section, -r, R, 1.0 / r, 1.0 / r);
    CloseWithArc(*section, 1.0 / r);
    UncoverBothEdges(*section);
    return AddSection(section, kWordTorus, out);
}

HRESULT Model::XStdShape::Circle(double r, ISection** out)
{
    if (!AllFinite({r})) {
        return RefuseArguments(kCircleSizeError);
    }
    auto* section = new CSectSOR;
    AddPoint(*section, 0.0, r);
    section->CoverEdge(CSectSOR::kStartCap, false);
    if (MaterialBase* material = section->GetMaterial()) {
        material->Set(MaterialBase::eAmbient, 0.0F, 0.0F, 0.0F);
        material->Set(MaterialBase::eDiffuse, 0.0F, 0.0F, 0.0F);
    }
    return AddSection(section, kWordCircle, out);
}

} // namespace svgeom
