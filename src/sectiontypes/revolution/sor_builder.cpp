/*
 * Builds a cylinder, cone or sphere as a surface of revolution and adds it to a model if one was
 * given. Both shapes end the same way: InitEx builds the mesh, then AddToModel registers the
 * section.
 */
#include "svgeom/sectiontypes/revolution/sor_builder.h"

#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/model/model.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

SORBuilder::SORBuilder(int resolution)
{
    Construct();
    m_nResolution = resolution;
}

SORBuilder::SORBuilder(CSectSOR* section)
{
    Construct();
    m_pSection = section;
}

SORBuilder::SORBuilder(Model* model, CSectSOR* section)
{
    Construct();
    m_pModel = model;
    m_pSection = section;
}

void SORBuilder::Construct()
{
    // The constructors run this first and then overwrite the fields they have arguments for.
    m_pModel = nullptr;
    m_pSection = nullptr;
    m_nResolution = kKeepResolution;
}

void SORBuilder::Cylinder(double r1, double r2, double x1, double x2)
{
    if (!m_pSection) {
        m_pSection = new CSectSOR;
        m_pSection->SetFrameFlag(/*on=*/false, /*skip=*/false);
    }
    MLineStrip& profile = m_pSection->GetMLineStrip();
    // A profile of one element is edited in place by moving its two connectors; with another count
    // it is cleared and rebuilt. Cylinder(2, 1, 0, 5) gives the points (0, 2) and (5, 1), a cone
    // narrowing from radius 2 to 1.
    if (profile.GetCount() == 1) {
        SetPoint(0, x1, r1);
        SetPoint(1, x2, r2);
    } else {
        m_pSection->ClearProfile();
        profile.AddPoint(x1, r1, MLineStrip::eKindLine, /*atHead=*/false);
        profile.AddPoint(x2, r2, MLineStrip::eKindLine, /*atHead=*/false);
        // The strip of the new profile is built again, also in a section initialised before.
        m_pSection->Init(/*force=*/true);
    }
    m_pSection->InitEx();
    AddToModel();
}

void SORBuilder::SetPoint(int i, double x, double y)
{
    if (!m_pSection) {
        return;
    }
    if (C2DPoint* point = m_pSection->GetMLineStrip().GetConnector(i)) {
        point->Set(x, y);
    }
}

void SORBuilder::Sphere(double r)
{
    m_pSection = Model::XStdShape::CreateSphere(r);
    End();
}

void SORBuilder::End()
{
    if (!m_pSection) {
        return;
    }
    // A resolution of zero or less leaves the section with its own.
    if (m_nResolution > 0) {
        m_pSection->SetResolution(m_nResolution);
    }
    m_pSection->InitEx();
    AddToModel();
}

void SORBuilder::AddToModel()
{
    // A negative index means that the model does not hold the section yet, so building twice with
    // the same section does not add it twice.
    if (m_pModel && m_pModel->FindSection(m_pSection, /*deep=*/false) < 0) {
        m_pModel->AddSection(m_pSection, -1, /*makeCurrent=*/false);
    }
}

} // namespace svgeom
