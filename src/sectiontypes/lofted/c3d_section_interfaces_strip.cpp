// The lofted section's profile edits by index (`IStripTopol`) and its textures as one array, the
// caps first (`IArray`).

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/geo2d/color/gl_color_set.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/surface/flat/section_flat.h"

#include <memory>

namespace svgeom {

namespace {

/// Where `IStripTopol::Break` splits an element.
constexpr double kMiddle = 0.5;
/// The colours that a line section takes on when a point turns it into a lofted one.
constexpr float kLoftedColorCurrent[3] = {0.8f, 0.7f, 0.7f};
constexpr float kLoftedColorMaterial[3] = {0.7f, 0.7f, 0.7f};
constexpr float kBlack[3] = {0.0f, 0.0f, 0.0f};
/// The material components that a section turning into a line takes as black.
constexpr int kMaterialAmbient = 0;
constexpr int kMaterialDiffuse = 1;
constexpr HRESULT kStatusNotOffered = static_cast<HRESULT>(0x80004001);

} // namespace

// ---- IStripTopol ----------------------------------------------------------------------------------

HRESULT C3DSection::XStripTopol::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IStripTopol::kIid || iid == IUnknown::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT C3DSection::XStripTopol::Break(int index)
{
    if (index < 0 || index >= m_pOwner->m_strip.GetCount()) {
        return status::kBadIndex;
    }
    m_pOwner->SetModified(eModsContent);
    m_pOwner->DropTopologyDependents();
    m_pOwner->m_strip.BreakSegm(index, kMiddle);
    m_pOwner->ReinitAfterEdit();
    return status::kOk;
}

HRESULT C3DSection::XStripTopol::Delete(int index, int element)
{
    const bool isElement = element != 0;
    const int count = isElement ? m_pOwner->m_strip.GetCount() : m_pOwner->m_strip.GetConnectorCount();
    CPrElem* target = index >= 0 && index < count ? m_pOwner->m_strip.Get<CPrElem>(index, isElement) : nullptr;
    if (!target) {
        return status::kBadIndex;
    }
    m_pOwner->SetModified(eModsContent);
    return m_pOwner->m_xGeomModif.Delete(target);
}

HRESULT C3DSection::XStripTopol::SetType(int index, int type)
{
    CPrLine* line = m_pOwner->m_strip.GetElement(index);
    if (!line) {
        return status::kBadIndex;
    }
    const CRuntimeClass* record =
        ClassRegistry::GetSegmentRTClass(static_cast<CMLine::ESegmentType>(type), line->GetRuntimeClass());
    if (!record) {
        return status::kBadArgument;
    }
    m_pOwner->SetModified(eModsContent);
    std::unique_ptr<Elemt> changed = Elemt::ChangeClass(line, record);
    auto* replacement = dynamic_cast<CPrLine*>(changed.get());
    if (!replacement) {
        return status::kBadArgument;
    }
    m_pOwner->DropTopologyDependents();
    const bool replaced = m_pOwner->m_strip.Replace(line, replacement);
    if (replaced) {
        changed.release(); // the strip holds it now
        // The new element builds its own functions over the bundle (an arc its curvature) before
        // the section measures its profile again.
        replacement->AttachBundle(&m_pOwner->m_bundle);
        replacement->Init();
    }
    m_pOwner->ReinitAfterEdit();
    return replaced ? status::kOk : status::kBadArgument;
}

HRESULT C3DSection::XStripTopol::CloseLoop()
{
    m_pOwner->SetModified(eModsContent);
    return m_pOwner->m_xGeomModif.CloseLoop(false);
}

HRESULT C3DSection::XStripTopol::Add(double x, double y, int atEnd)
{
    if (!C2DPoint(x, y).IsValid()) {
        return status::kBadArgument;
    }
    const bool wasLine = m_pOwner->IsLine();
    m_pOwner->DropTopologyDependents();
    if (!m_pOwner->m_strip.AddPoint(C2DPoint(x, y), eCoordCartesian, ePrLineLine, atEnd == 0)) {
        m_pOwner->ReinitAfterEdit();
        return status::kNotComputable;
    }
    m_pOwner->SetModified(eModsContent);
    m_pOwner->SetModifiedPersist(true);
    m_pOwner->ApplyLineColours(wasLine);
    m_pOwner->ReinitAfterEdit();
    return status::kOk;
}

HRESULT C3DSection::XStripTopol::DeleteAll()
{
    m_pOwner->SetModified(eModsContent);
    // The cells use the elements' patches: they go first, and the points go with the elements.
    m_pOwner->DropTopologyDependents();
    m_pOwner->m_strip.ClearLists();
    m_pOwner->ReinitAfterEdit();
    return status::kOk;
}

void C3DSection::ApplyLineColours(bool wasLine)
{
    GLColorSet& colours = GetColorSet();
    if (wasLine) {
        colours.SetColor(kLoftedColorCurrent[0], kLoftedColorCurrent[1], kLoftedColorCurrent[2],
                         GLColorSet::eColorCurrent);
        colours.SetColor(kLoftedColorMaterial[0], kLoftedColorMaterial[1], kLoftedColorMaterial[2],
                         GLColorSet::eColorMaterial);
        return;
    }
    m_bIsLine = m_strip.IsConnector();
    if (!m_bIsLine) {
        return;
    }
    if (MaterialBase* material = GetMaterial()) {
        material->SetColor(kMaterialAmbient, kBlack);
        material->SetColor(kMaterialDiffuse, kBlack);
    }
    colours.SetColor(kLineSectionColor[0], kLineSectionColor[1], kLineSectionColor[2], GLColorSet::eColorCurrent);
}

// ---- IArray of textures ---------------------------------------------------------------------------

HRESULT C3DSection::XTextureArray::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

HRESULT C3DSection::XTextureArray::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_strip.GetCount() + kTextureArrayFirstElement;
    return status::kOk;
}

HRESULT C3DSection::XTextureArray::GetAt(int index, IUnknown** item)
{
    if (!item) {
        return status::kBadArgument;
    }
    *item = nullptr;
    if (index < 0 || index >= m_pOwner->m_strip.GetCount() + kTextureArrayFirstElement) {
        return status::kBadIndex;
    }
    if (index < kTextureArrayFirstElement) {
        if (!m_pOwner->IsCovered(index)) {
            return status::kBadArgument;
        }
        SectionFlat* flat = m_pOwner->GetEdgeSection(index);
        return flat ? flat->QueryInterface(kIidTexture, reinterpret_cast<void**>(item)) : status::kUnexpected;
    }
    CPrLine* line = m_pOwner->m_strip.GetElement(index - kTextureArrayFirstElement);
    return line ? line->QueryInterface(kIidTexture, reinterpret_cast<void**>(item)) : status::kUnexpected;
}

HRESULT C3DSection::XTextureArray::InsertAt(int /*index*/, IUnknown* /*item*/)
{
    return status::kBadArgument;
}

HRESULT C3DSection::XTextureArray::RemoveAt(int /*index*/)
{
    return status::kBadArgument;
}

HRESULT C3DSection::XTextureArray::Add(IUnknown* /*item*/)
{
    return status::kBadArgument;
}

HRESULT C3DSection::XTextureArray::Find(IUnknown* item, int* index)
{
    if (!index) {
        return status::kBadArgument;
    }
    *index = zglFindObj(this, item);
    return status::kOk;
}

HRESULT C3DSection::XTextureArray::RemoveAll()
{
    return kStatusNotOffered;
}

} // namespace svgeom
