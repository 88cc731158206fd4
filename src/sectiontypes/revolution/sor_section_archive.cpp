// The stored forms of a surface of revolution: the object record, the staged blocks (angular
// range; element and cap textures) and the XML element "SOR".

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <vector>

namespace svgeom {

void CSectSOR::Serialize(CArchive& ar)
{
    // Clearing the flag makes the next Init prepare the strip anew from the loaded data, even
    // without force.
    if (ar.IsLoading()) {
        m_bInitDone = false;
    }
    Section2D::Serialize(ar);
    m_strip.Serialize(ar);
}

// The strip takes part in two stages, and the cap textures follow it in the second. Reading relies
// on the same order as writing.
void CSectSOR::Serialize(PC& pc, CArchive& ar)
{
    Section::Serialize(pc, ar);
    switch (pc.GetStage()) {
    case eSchema2AngularRange:
        m_strip.Serialize(pc, ar);
        break;
    case eSchema2Textures:
        m_strip.Serialize(pc, ar);
        SerializeCapTextures(ar);
        break;
    default:
        break;
    }
}

void CSectSOR::SerializeCapTextures(CArchive& ar)
{
    if (ar.IsStoring()) {
        // A record is stored for an empty side too, so that loading can read one record per side
        // without a separate count.
        for (const TextureBase* texture : m_pCapTexture) {
            TextureBase::StoreRecord(ar, texture);
        }
        return;
    }
    // Data from before this schema holds no cap textures. Returning here reads nothing and leaves
    // the present textures in place.
    if (uGeomCurSchema2 < kFirstSchemaWithTextures) {
        return;
    }
    // The old textures are released first because the next loop overwrites their pointers.
    for (int side = kStartCap; side < kCapCount; ++side) {
        ReleaseTexture(side);
    }
    for (TextureBase*& texture : m_pCapTexture) {
        texture = StackSOR::LoadTextureRecord(ar, uGeomCurSchema2);
    }
}

void CSectSOR::PersistXML(PCEx& pc)
{
    // Without full elements the base class does the whole job, and neither the strip nor the cap
    // textures are visited.
    if (!pc.IsFullElements()) {
        Section2D::PersistXML(pc);
        return;
    }
    pc.PushFlag(true);
    if (pc.PersistElement(kXmlElement, /*enter=*/false)) {
        if (pc.IsLoading()) {
            m_bInitDone = false;
        }
        Section2D::PersistXML(pc);
        m_strip.PersistXML(pc);
        PersistCapTexturesXML(pc);
        pc.PopIfStoring();
    }
    pc.PopFlag();
}

void CSectSOR::PersistCapTexturesXML(PCEx& pc)
{
    if (!pc.PersistElement(kXmlTextures, /*enter=*/true)) {
        return;
    }
    std::vector<INT32> present(kCapCount, 0);
    for (int side = kStartCap; side < kCapCount; ++side) {
        present[side] = m_pCapTexture[side] ? 1 : 0;
    }
    // When loading, the array now holds the stored flags. With 1 for the start cap and 0 for the
    // end cap, the first gets a texture for the loop below to fill and the second loses the one it
    // had.
    if (pc.PersistArrayInt(kXmlTexturesPresent, present) && pc.IsLoading()) {
        // The second bound covers a stored array shorter than the number of caps; sides beyond it
        // keep their state.
        for (int side = kStartCap; side < kCapCount && side < static_cast<int>(present.size()); ++side) {
            if (present[side] != 0) {
                GetTexture(side, /*create=*/true);
            } else {
                ReleaseTexture(side);
            }
        }
    }
    for (TextureBase* texture : m_pCapTexture) {
        if (texture) {
            texture->PersistXML(pc);
        }
    }
    pc.PopElement(false);
}

} // namespace svgeom
