// The texture interfaces of a surface of revolution: one `ITexture` per cap and the array of all
// its textures.

#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

namespace svgeom {

namespace {

/// What `IArray::RemoveAll` answers: the array does not offer it.
constexpr HRESULT kNotOffered = static_cast<HRESULT>(0x80004001);

} // namespace

// ---- ITexture of a cap ----------------------------------------------------------------------------

HRESULT CSectSOR::XCapTexture::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == ITexture::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

// Gives the cap's texture as ITexture. The result is null when the cap has none, so Load and
// LoadExisting test it before use.
ComPtr<ITexture> CSectSOR::XCapTexture::TextureInterface() const
{
    ComPtr<ITexture> texture;
    if (TextureBase* object = Texture()) {
        object->QueryInterface(ITexture::kIid, texture.PutVoid());
    }
    return texture;
}

HRESULT CSectSOR::XCapTexture::Load(const char* path)
{
    if (!path) {
        return status::kBadArgument;
    }
    // The object has to exist first, because TextureInterface gives null for a cap without one.
    // The returned pointer is not read here: a failed creation shows up in the test below.
    m_pOwner->GetTexture(m_nSide, /*create=*/true);
    ComPtr<ITexture> texture = TextureInterface();
    if (!texture || texture->Load(path) != status::kOk) {
        return status::kBadArgument;
    }
    return status::kOk;
}

HRESULT CSectSOR::XCapTexture::IsLoaded(VARIANT_BOOL* loaded)
{
    if (!loaded) {
        return status::kBadArgument;
    }
    *loaded = ToVariantBool(Texture() != nullptr);
    return status::kOk;
}

// Drops the section's reference and empties the cap. A cap without a texture also answers kOk,
// since ReleaseTexture passes over an empty slot.
HRESULT CSectSOR::XCapTexture::Unload()
{
    m_pOwner->ReleaseTexture(m_nSide);
    return status::kOk;
}

// Enabling needs a texture that is already there: a cap without one is refused.
HRESULT CSectSOR::XCapTexture::Enable(VARIANT_BOOL enable)
{
    TextureBase* texture = Texture();
    if (!texture) {
        return status::kBadArgument;
    }
    // VARIANT_BOOL is a 16-bit integer whose usual true is -1, so the test is against 0: both 1
    // and -1 enable.
    texture->Enable(enable != 0);
    return status::kOk;
}

HRESULT CSectSOR::XCapTexture::IsEnabled(VARIANT_BOOL* enabled)
{
    TextureBase* texture = Texture();
    // A missing texture and a missing out pointer get the same answer, and in both cases nothing
    // is written.
    if (!enabled || !texture) {
        return status::kBadArgument;
    }
    *enabled = ToVariantBool(texture->IsEnabled());
    return status::kOk;
}

HRESULT CSectSOR::XCapTexture::Blend(VARIANT_BOOL blend)
{
    TextureBase* texture = Texture();
    if (!texture) {
        return status::kBadArgument;
    }
    texture->SetBlendMode(blend != 0);
    return status::kOk;
}

HRESULT CSectSOR::XCapTexture::GetBlendMode(VARIANT_BOOL* blend)
{
    TextureBase* texture = Texture();
    if (!blend || !texture) {
        return status::kBadArgument;
    }
    *blend = ToVariantBool(texture->GetBlendMode());
    return status::kOk;
}

// Puts a texture object that the caller already has on the cap, so that several caps or sections
// can share one.
HRESULT CSectSOR::XCapTexture::UseTexture(IUnknown* texture)
{
    if (!texture) {
        return status::kBadArgument;
    }
    // Only a texture object of this library is taken; anything else leaves the cap as it is.
    TextureBase* object = ObjectFromInterfaceAs<TextureBase>(texture);
    if (!object) {
        return status::kBadArgument;
    }
    // AttachTexture takes a reference of its own and lets the cap's former texture go.
    m_pOwner->AttachTexture(m_nSide, object);
    return status::kOk;
}

HRESULT CSectSOR::XCapTexture::LoadExisting(const char* name)
{
    if (!name) {
        return status::kBadArgument;
    }
    // Unlike Load, this call creates no texture. A cap without one answers kUnexpected, which
    // tells that case from a name that fails to load, kBadArgument.
    if (!Texture()) {
        return status::kUnexpected;
    }
    ComPtr<ITexture> texture = TextureInterface();
    if (!texture || texture->LoadExisting(name) != status::kOk) {
        return status::kBadArgument;
    }
    return status::kOk;
}

// ---- IArray of the textures -----------------------------------------------------------------------

HRESULT CSectSOR::XTextureArray::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IArray::kIid) {
        return m_pOwner->HandOut(this, out);
    }
    // IUnknown comes from the section, so that the array and the section show one identity; COM
    // compares objects by that pointer.
    if (iid == IUnknown::kIid) {
        return m_pOwner->QueryInterface(iid, out);
    }
    *out = nullptr;
    return status::kNoInterface;
}

// Counts the cap slots and then one entry per band. A cap slot counts even when its cover flag is
// off, so the bands' indices do not shift with the caps: band 0 is at kTextureArrayFirstElement
// and band 2 is two places further on.
HRESULT CSectSOR::XTextureArray::GetCount(int* count)
{
    if (!count) {
        return status::kBadArgument;
    }
    *count = m_pOwner->m_strip.GetCount() + kTextureArrayFirstElement;
    return status::kOk;
}

HRESULT CSectSOR::XTextureArray::GetAt(int index, IUnknown** item)
{
    if (!item) {
        return status::kBadArgument;
    }
    *item = nullptr;
    if (index < 0 || index >= m_pOwner->m_strip.GetCount() + kTextureArrayFirstElement) {
        return status::kBadIndex;
    }
    if (index < kTextureArrayFirstElement) {
        // A cap slot whose cover flag is off is within the range but has nothing to give, hence
        // kBadArgument and not kBadIndex. A loop over the array has to go on past it.
        if (!m_pOwner->m_bCoverEdge[index]) {
            return status::kBadArgument;
        }
        // The casts bring the two parts to their common base, so that the conditional expression
        // has one reference type.
        XCapTexture& cap = index == kStartCap ? static_cast<XCapTexture&>(m_pOwner->m_xTextureBack)
                                              : static_cast<XCapTexture&>(m_pOwner->m_xTextureFront);
        return m_pOwner->HandOut(&cap, reinterpret_cast<void**>(item));
    }
    // Band entries start after the cap slots, so the offset is taken off to get the place in the
    // strip.
    StackSOR* element = m_pOwner->m_strip.GetElement(index - kTextureArrayFirstElement);
    return element ? element->QueryInterface(ITexture::kIid, reinterpret_cast<void**>(item)) : status::kUnexpected;
}

// The entries follow from the section's caps and profile lines, so the array refuses inserted,
// removed and added items. A texture is changed through the ITexture of its entry.
HRESULT CSectSOR::XTextureArray::InsertAt(int /*index*/, IUnknown* /*item*/)
{
    return status::kBadArgument;
}

HRESULT CSectSOR::XTextureArray::RemoveAt(int /*index*/)
{
    return status::kBadArgument;
}

HRESULT CSectSOR::XTextureArray::Add(IUnknown* /*item*/)
{
    return status::kBadArgument;
}

// The search result goes to *index as it is and the answer is kOk whatever was found, so the
// caller has to look at the index.
HRESULT CSectSOR::XTextureArray::Find(IUnknown* item, int* index)
{
    if (!index) {
        return status::kBadArgument;
    }
    *index = zglFindObj(this, item);
    return status::kOk;
}

HRESULT CSectSOR::XTextureArray::RemoveAll()
{
    return kNotOffered;
}

} // namespace svgeom
