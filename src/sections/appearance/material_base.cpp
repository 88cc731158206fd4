/*
 * Keeps a surface's look: three colours, a shininess, a shared texture and an optional texture
 * transform of its own. Colours are reached by component, and accessors ignore a component that is
 * not a colour. The texture is reference counted and also names one material as its owner, so
 * attaching and releasing must keep both in step. Archives take the colours and the shininess
 * through separate Serialize calls, while XML takes them together.
 */
#include "svgeom/sections/appearance/material_base.h"

#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/geo2d/color/gl_writer.h"
#include "svgeom/foundation/math/transform_parametric.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/section.h"

#include <cstdio>
#include <utility>

namespace svgeom {

SVGEOM_IMPLEMENT_DYNAMIC(MaterialBase, RefObj)

namespace {

/// The first file version whose stage 11 holds the shininess.
constexpr UINT kShininessVersion = 11;
// These two replace an unusable shininess in MakeReasonable.
constexpr float kShininessWhenNegative = 100.0F;
constexpr float kShininessWhenBelowOne = 10.0F;
/// The XML names of the colours ("C0", "C1", "C2") and of the shininess.
constexpr const char* kColorElementFormat = "C%d";
// Holds the letter, up to two digits and the terminator.
constexpr std::size_t kColorElementSize = 4;
constexpr const char* kShininessName = "Shi";

} // namespace

MaterialBase::MaterialBase() : m_colors{GLColor(), GLColor(), GLColor(1.0F, 1.0F, 1.0F)}
{
    AddRef(); // the creator's reference
}

MaterialBase::~MaterialBase()
{
    ReleaseTexture(true);
}

// Does not create a texture whatever the flag says; the result may be null and carries no extra
// reference.
TextureBase* MaterialBase::GetTexture(bool /*create*/)
{
    return m_pTexture;
}

// A negative kind sets ambient and diffuse together. For the shininess only the first float is
// read, and a null input changes nothing.
void MaterialBase::SetColor(int kind, const float* in)
{
    if (!in || kind > eShininess) {
        return;
    }
    if (kind < 0) {
        SetColor(eAmbient, in);
        SetColor(eDiffuse, in);
    } else if (kind == eShininess) {
        m_fShininess = in[0];
    } else {
        m_colors[kind].SetColor(in);
    }
}

void MaterialBase::Serialize(CArchive& ar, ESchema schema)
{
    // Archives before this schema are read without touching the stream, so the colours keep their
    // values. Storing writes them under any schema.
    if (ar.IsLoading() && schema < eSchema18) {
        return;
    }
    for (GLColor& color : m_colors) {
        GLWriter::Serialize(ar, color);
    }
}

// Acts only in the shininess stage. When an older file lacks the value, nothing is read and the
// current shininess stays.
void MaterialBase::Serialize(PC& pc, CArchive& ar)
{
    if (pc.GetStage() != eSchema2Shininess) {
        return;
    }
    if (ar.IsStoring()) {
        ar << m_fShininess;
    } else if (pc.HasVersion(kShininessVersion)) {
        ar >> m_fShininess;
    }
}

// Takes its own reference to the new texture; null just detaches the old one.
void MaterialBase::AttachTexture(TextureBase* texture)
{
    if (texture) {
        texture->AddRef(); // first, so that attaching the texture already held keeps it alive
    }
    if (TextureBase* previous = std::exchange(m_pTexture, texture)) {
        LetGoOfTexture(previous);
    }
    // Ownership is set after the old texture is let go. If both are the same texture,
    // LetGoOfTexture has just cleared its owner, and this puts it back.
    if (texture) {
        texture->AttachOwner(this);
    }
}

void MaterialBase::ReleaseTexture(bool forget)
{
    if (!m_pTexture) {
        return;
    }
    TextureBase* texture = m_pTexture;
    if (!forget) {
        texture->Release();
        return;
    }
    // The member is cleared before the release, so the material does not point to a texture that
    // may be gone.
    m_pTexture = nullptr;
    LetGoOfTexture(texture);
}

void MaterialBase::LetGoOfTexture(TextureBase* texture)
{
    // Another material may still hold the texture; it must not keep naming this one, which may go
    // first.
    if (texture->GetOwner() == this) {
        texture->AttachOwner(nullptr);
    }
    texture->Release();
}

// The material keeps ownership of the returned transform. Without the create flag the result is
// null until one exists.
TransformParametric* MaterialBase::GetTextureTransform(bool create)
{
    if (!m_pTextureTransform && create) {
        m_pTextureTransform = std::make_unique<TransformParametric>(kTextureTransformKind);
    }
    return m_pTextureTransform.get();
}

// Takes ownership of the transform, which must come from new, and deletes the one held before.
// Null removes it.
void MaterialBase::AttachTextureTransform(TransformParametric* transform)
{
    m_pTextureTransform.reset(transform);
}

// For a component that is not a colour the outputs keep their former values, so callers should
// initialize them.
void MaterialBase::Get(EMaterComp c, float& r, float& g, float& b) const
{
    if (!IsColor(c)) {
        return;
    }
    const GLColor& color = m_colors[c];
    r = color.R();
    g = color.G();
    b = color.B();
}

void MaterialBase::Get(EMaterComp c, float& r, float& g, float& b, float& a) const
{
    if (!IsColor(c)) {
        return;
    }
    Get(c, r, g, b);
    a = m_colors[c].A();
}

COLORREF MaterialBase::GetColorRef(EMaterComp c) const
{
    // Zero is also the value of black, so the result alone does not tell the two cases apart.
    if (!IsColor(c)) {
        return 0;
    }
    BYTE r = 0;
    BYTE g = 0;
    BYTE b = 0;
    m_colors[c].GetColor(r, g, b);
    return MakeColorRef(r, g, b);
}

// The buffer needs four floats for a colour and one for the shininess. Unlike in SetColor, a
// negative kind is rejected.
void MaterialBase::GetColor(int kind, float* out) const
{
    if (!out || kind < eAmbient || kind > eShininess) {
        return;
    }
    if (kind == eShininess) {
        out[0] = m_fShininess;
        return;
    }
    const GLColor& color = m_colors[kind];
    out[0] = color.R();
    out[1] = color.G();
    out[2] = color.B();
    out[3] = color.A();
}

// Returns whether the colour differed from the new values, by exact comparison. False also stands
// for a component that is not a colour.
bool MaterialBase::Set(EMaterComp c, float r, float g, float b)
{
    if (!IsColor(c)) {
        return false;
    }
    GLColor& color = m_colors[c];
    const bool changed = color.R() != r || color.G() != g || color.B() != b;
    color.SetColor(r, g, b);
    return changed;
}

bool MaterialBase::Set(EMaterComp c, float r, float g, float b, float a)
{
    if (!IsColor(c)) {
        return false;
    }
    const bool changed = Set(c, r, g, b);
    const bool alphaChanged = m_colors[c].A() != a;
    m_colors[c].SetAlpha(a);
    return changed || alphaChanged;
}

// The even mean of ambient and diffuse: 0.2 and 0.8 give 0.5.
GLColor MaterialBase::GetDefaultColor() const
{
    GLColor color = m_colors[eAmbient];
    color += m_colors[eDiffuse];
    color *= 0.5F;
    return color;
}

// The factor is the share of ambient. With f = 0.25, ambient 0.2 and diffuse 0.8, the sum is 0.6 +
// 0.05 = 0.65 before MakeValid2.
GLColor MaterialBase::GetDiffuseAmbientMixture(float f) const
{
    GLColor color = m_colors[eDiffuse];
    color.Mult(1.0F - f);
    GLColor ambient = m_colors[eAmbient];
    ambient.Mult(f);
    color.Add(ambient);
    color.MakeValid2();
    return color;
}

// Weighs the colours as GetDiffuseAmbientMixture does, with f on ambient and the rest on diffuse.
GLColor MaterialBase::GetSingleColor(float f) const
{
    GLColor color = m_colors[eAmbient];
    color *= f;
    GLColor diffuse = m_colors[eDiffuse];
    diffuse *= 1.0F - f;
    color += diffuse;
    color.MakeValid2();
    return color;
}

// The skipped value is a colour index; one past the last colour spares none.
void MaterialBase::Mult3(float f, bool clamp, unsigned char skip)
{
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        if (i != skip) {
            m_colors[i].Mult3(f, clamp);
        }
    }
}

// Normalizes diffuse and scales others by the reciprocal of the value it returned: mode 0 takes
// specular, 1 takes ambient and specular, 2 takes ambient. If that value is 0.5, they are doubled.
float MaterialBase::NormalizeMax(unsigned char mode)
{
    const float m = m_colors[eDiffuse].NormalizeMax();
    // A zero here would make the reciprocals below divide by zero.
    if (m == 0.0F) {
        return 0.0F;
    }
    if (mode == 1 || mode == 2) {
        m_colors[eAmbient].Mult3(1.0F / m, true);
    }
    if (mode == 0 || mode == 1) {
        m_colors[eSpecular].Mult3(1.0F / m, true);
    }
    return m;
}

void MaterialBase::MakeReasonable()
{
    GLColor& ambient = m_colors[eAmbient];
    GLColor& diffuse = m_colors[eDiffuse];
    // Only red is tested. An ambient red of 1.5 beside a diffuse red of 0.4 makes ambient a copy
    // of diffuse, and the reverse holds too. With both above 1 there is no good colour to copy,
    // and both stay.
    if (!(ambient.R() > 1.0F && diffuse.R() > 1.0F)) {
        if (ambient.R() > 1.0F) {
            ambient = diffuse;
        }
        if (diffuse.R() > 1.0F) {
            diffuse = ambient;
        }
    }
    GLColor& specular = m_colors[eSpecular];
    if (specular.R() > 1.0F) {
        specular.SetColor(1.0F, 1.0F, 1.0F);
    }
    // A shininess of -1 becomes 100 and 0.5 becomes 10, while 1 and above stay.
    if (m_fShininess < 0.0F) {
        m_fShininess = kShininessWhenNegative;
    } else if (m_fShininess < 1.0F) {
        m_fShininess = kShininessWhenBelowOne;
    }
}

// The texture is shared, not duplicated, and names this material as its owner afterwards. The
// result covers colours and shininess only, and the texture transform is not copied.
bool MaterialBase::Copy(MaterialBase& other)
{
    // The comparison has to come before the assignments, which make both sides equal.
    const bool differed = m_fShininess != other.m_fShininess || m_colors != other.m_colors;
    m_fShininess = other.m_fShininess;
    m_colors = other.m_colors;
    AttachTexture(other.m_pTexture);
    return differed;
}

// The result tells whether the receiving material differed, whichever side that is.
bool MaterialBase::Transfer(bool toThis, MaterialBase& other)
{
    return toThis ? Copy(other) : other.Copy(*this);
}

void MaterialBase::SetModified(unsigned char level)
{
    // An owner that is no section, or no owner at all, gets no notice.
    auto* section = dynamic_cast<Section*>(m_pOwner);
    if (!section) {
        return;
    }
    try {
        section->SetModifiedForPresentation(static_cast<SceneItem::EModsLevel>(level), false);
    } catch (const std::exception&) {
        // A material edit never fails for what its section does with the notice.
    }
}

void MaterialBase::UpdateRefs(TWPtrListBase2<TextureBase>& list)
{
    if (m_pTexture) {
        m_pTexture->UpdateRefs(list);
    }
}

HRESULT MaterialBase::QueryInterface(REFIID /*iid*/, void** out)
{
    if (out) {
        *out = nullptr;
    }
    return status::kNoInterface;
}

void MaterialBase::PersistXMLpriv(PCExBase& pc)
{
    if (!pc.IsFullElements()) {
        return;
    }
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        char name[kColorElementSize];
        std::snprintf(name, sizeof name, kColorElementFormat, static_cast<int>(i));
        // PopElement runs only for an element that was opened, which keeps the nesting balanced; a
        // colour whose element is not opened keeps its values.
        if (pc.PersistElement(name, true)) {
            m_colors[i].PersistXML(pc);
            pc.PopElement();
        }
    }
    pc.PersistFloat(kShininessName, m_fShininess);
}

} // namespace svgeom
