// The textures of a surface of revolution: one per cap, held by the section, and one shared by the
// lateral bands, held by each element.

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <string_view>
#include <utility>

namespace svgeom {

// Hands out, attaches and releases the textures of the section's caps and lateral bands, and
// offers them as a property. Cap textures sit in m_pCapTexture under a side index, and a side
// outside the range changes nothing. The bands share one texture by having it attached to each
// element of the strip, so the first band can answer for the rest. Is looks at both kinds to tell
// whether the section has no texture.
TextureBase* CSectSOR::GetTexture(int side, bool create)
{
    if (side < kStartCap || side >= kCapCount) {
        return nullptr;
    }
    if (create && !m_pCapTexture[side]) {
        m_pCapTexture[side] = dynaModuleGeom.CreateTexture();
    }
    return m_pCapTexture[side];
}

void CSectSOR::AttachTexture(int side, TextureBase* texture)
{
    if (side < kStartCap || side >= kCapCount) {
        return;
    }
    // The new reference comes first, so that attaching the present texture keeps it alive.
    if (texture) {
        texture->AddRef();
    }
    ReleaseTexture(side);
    m_pCapTexture[side] = texture;
}

void CSectSOR::ReleaseTexture(int side)
{
    if (side < kStartCap || side >= kCapCount) {
        return;
    }
    // The slot is emptied before Release runs, so it never names a texture that the release may
    // have destroyed.
    if (TextureBase* texture = std::exchange(m_pCapTexture[side], nullptr)) {
        texture->Release();
    }
}

TextureBase* CSectSOR::GetSideTexture(bool create)
{
    if (m_strip.IsEmpty()) {
        return nullptr;
    }
    TextureBase* texture = m_strip.GetHead()->GetTexture(create);
    if (!texture || !create) {
        return texture;
    }
    // The first band has made the texture if it had none; the loop gives that same object to every
    // band, including bands added since the last call.
    for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
        m_strip.GetNext(pos)->AttachTexture(texture);
    }
    return texture;
}

void CSectSOR::ReleaseSideTexture()
{
    for (POSITION pos = m_strip.GetHeadPosition(); pos;) {
        m_strip.GetNext(pos)->ReleaseTexture();
    }
}

bool CSectSOR::Is(EIsQuestion question)
{
    if (question != eIsTextureFree) {
        return Section2D::Is(question);
    }
    // Asking must not create a texture, or the question would change its own answer.
    return !GetSideTexture(/*create=*/false) && !m_pCapTexture[kStartCap] && !m_pCapTexture[kEndCap];
}

HRESULT CSectSOR::GetProperty(const char* name, IUnknown** out)
{
    if (!name) {
        return status::kBadArgument;
    }
    // The base section answers first; the texture array is offered for a name that it does not
    // take.
    if (Section2D::GetProperty(name, out) == status::kOk) {
        return status::kOk;
    }
    if (out && std::string_view(name) == kTextureArrayProperty) {
        return HandOut(&m_xTextureArray, reinterpret_cast<void**>(out));
    }
    return status::kBadArgument;
}

int CSectSOR::GetPropertyCount()
{
    return Section2D::GetPropertyCount() + 1;
}

} // namespace svgeom
