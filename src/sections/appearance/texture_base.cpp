/*
 * Keeps the switches and image state of a reference-counted texture and tells the owning material
 * when a switch changes. Construct sets the defaults and takes the first reference, so it must run
 * exactly once for each object. A texture is stored either as an archive record or through
 * PersistXML.
 */
#include "svgeom/sections/appearance/texture_base.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/scene_schema.h"

#include <cmath>

namespace svgeom {

SVGEOM_IMPLEMENT_SERIAL(TextureBase, RefObj, kSceneSchema)

namespace {

/// The element in which a texture of the graphics module keeps itself.
constexpr const char* kTextureElement = "Txr";
/// The presentation level at which a texture's change marks its material.
constexpr unsigned char kPresentationLevel = 2;

} // namespace

TextureBase::TextureBase()
{
    Construct();
}

TextureBase::TextureBase(SVObject* view)
{
    Construct();
    m_pView = view;
}

void TextureBase::Construct()
{
    m_bImageLoaded = false;
    m_bEnabled = false;
    m_bBlendMode = true;
    m_pView = nullptr;
    m_strFileName.clear();
    m_pOwner = nullptr;
    AddRef(); // the creator's reference
}

void TextureBase::StoreRecord(CArchive& ar, const TextureBase* texture)
{
    ar.WriteObject(texture);
}

TextureBase* TextureBase::LoadRecord(CArchive& ar)
{
    bool isNew = false;
    TextureBase* texture = ar.ReadObjectOf<TextureBase>(isNew);
    // A new object already carries the reference from Construct; one met again in the archive
    // needs another for its further holder.
    if (texture && !isNew) {
        texture->AddRef();
    }
    return texture;
}

void TextureBase::PersistXML(PCExBase& pc, TextureBase*& texture)
{
    // Without a texture there is nothing to store, and loading makes one only if its element is
    // present.
    if (!texture) {
        if (!pc.IsLoading() || !pc.GetCurElem().GetChild(kTextureElement)) {
            return;
        }
        texture = dynaModuleGeom.CreateTexture();
        if (!texture) {
            return;
        }
    }
    texture->PersistXML(pc);
}

void TextureBase::Enable(bool enabled)
{
    if (enabled != m_bEnabled) {
        // The material is told before the new value is stored. SetModified lets none of the
        // material's exceptions out, so the assignment below is still reached.
        SetModified();
    }
    m_bEnabled = enabled;
}

void TextureBase::SetBlendMode(bool blend)
{
    if (blend != m_bBlendMode) {
        SetModified();
    }
    m_bBlendMode = blend;
}

bool TextureBase::Reset()
{
    const bool loaded = m_bImageLoaded;
    m_bImageLoaded = false;
    return loaded;
}

void TextureBase::SetModified()
{
    auto* material = dynamic_cast<MaterialBase*>(m_pOwner);
    if (!material) {
        return;
    }
    try {
        material->SetModified(kPresentationLevel);
    } catch (...) {
        // A change that the owner cannot take in does not undo the texture's own change.
    }
}

// Rounds on a logarithmic scale: 100 has the base-2 logarithm 6.64, rounded to 7, and becomes 128,
// while 90 with 6.49 becomes 64. The result is true only if n changed.
bool TextureBase::MakePower2(int& n)
{
    if (n <= 0) {
        return false; // no logarithm: the size stays
    }
    const float logarithm = std::log(static_cast<float>(n));
    const int k = zRound(logarithm / std::log(2.0F));
    const int power = zRound(std::ldexp(1.0, k));
    if (power == n) {
        return false;
    }
    n = power;
    return true;
}

void TextureBase::UpdateRefs(TWPtrListBase2<TextureBase>& list)
{
    // The first call with a given list only enters the texture there; each later one adds a
    // reference for another user.
    if (list.Find(this)) {
        AddRef();
    } else {
        list.AddTail(this);
    }
}

} // namespace svgeom
