/*
 * Keeps a flat section's 2D mesh together with the edge mesher that fills it. Construct binds the
 * mesher to the mesh, and Update refreshes the range before it generates the mesh. Presentation
 * changes are passed on to the owner, if there is one.
 */
#include "svgeom/surface/flat/section_flat.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/scene_schema.h"

namespace svgeom {

// Construction, state and meshing of a flat section.

SVGEOM_IMPLEMENT_SERIAL(SectionFlat, Section, kSceneSchema)

SectionFlat::SectionFlat()
{
    Construct();
}

SectionFlat::SectionFlat(Section* owner)
{
    Construct();
    // Must follow Construct, which resets the owner to null.
    m_pOwner = owner;
}

SectionFlat::~SectionFlat()
{
    ClearAll();
}

void SectionFlat::Construct()
{
    m_meshEdge.SetMesh(&m_mesh2D);
    m_range.SetEmpty();
    m_nID = kNoID;
    m_bNeedRange = true;
    m_pOwner = nullptr;
}

void SectionFlat::ClearAll()
{
    m_mesh2D.ClearAll();
}

void SectionFlat::SwapMeshOrientation()
{
    m_mesh2D.SwapOrientation();
}

void SectionFlat::UpdateRange()
{
    // Construct sets m_bNeedRange, so a section without a texture gets its range too while the
    // flag stays set.
    if (HasTexture() || m_bNeedRange) {
        m_meshEdge.GetRange(m_range);
    }
}

bool SectionFlat::HasTexture() const
{
    // A cap's material may be missing.
    return GetMaterial() != nullptr && GetMaterial()->GetTexture(false) != nullptr;
}

bool SectionFlat::Update(double s)
{
    UpdateRange();
    // A distance not above kMinSampling falls back to the global oglMaxSimplexSize.
    m_meshEdge.SetSamplingDist(s > kMinSampling ? s : oglMaxSimplexSize);
    return m_meshEdge.GenerateMesh();
}

void SectionFlat::SetModifiedForPresentation(EModsLevel level, bool deep)
{
    Section::SetModifiedForPresentation(level, deep);
    if (m_pOwner) {
        m_pOwner->SetModifiedForPresentation(level, deep);
    }
}

unsigned SectionFlat::GetStorageSize() const
{
    return static_cast<unsigned>(kIDStorageSize + MaterialBase::GetExtensionBlockStorageSize(GetMaterial()));
}

} // namespace svgeom
