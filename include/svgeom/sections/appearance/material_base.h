#pragma once
/// The material of a section: three colours (ambient, diffuse, specular), a shininess, an optional
/// texture held with a reference, and an optional texture transform. The real materials are objects
/// of the graphics module, which override the empty operations; a material is reference counted and
/// starts with its creator's reference.

#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/platform/types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace svgeom {

class CArchive;
class PC;
class PCExBase;
class TextureBase;
class TransformParametric;
namespace OG {
class MaterialBase;
} // namespace OG

class MaterialBase : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(MaterialBase)
public:
    /// The colour components; shininess is a single float.
    enum EMaterComp : std::int32_t
    {
        eAmbient = 0,
        eDiffuse = 1,
        eSpecular = 2,
        eShininess = 3,
    };
    /// `SetColor` kind that sets ambient and diffuse together.
    static constexpr int kAmbientAndDiffuse = -1;
    static constexpr float kDefaultShininess = 100.0F;
    /// Below this diffuse alpha the material is transparent.
    static constexpr float kOpaqueAlpha = 0.98F;
    /// The texture transform's kind when the material makes one.
    static constexpr std::int32_t kTextureTransformKind = 2;

    MaterialBase();
    ~MaterialBase() override;
    MaterialBase(const MaterialBase&) = delete;
    MaterialBase& operator=(const MaterialBase&) = delete;

    /// The defaults, then the colours, the shininess, the texture and the texture transform of a
    /// legacy material.
    explicit MaterialBase(OG::MaterialBase& legacy);
    /// The colours and the shininess; the texture becomes `TextureBase::CloneOG` of the legacy one,
    /// and a legacy texture transform is copied.
    void Copy(OG::MaterialBase& legacy);
    /// The colours, the shininess, the texture's settings and the texture transform into a legacy
    /// material, whose texture and transform are created when missing.
    void CopyTo(OG::MaterialBase& legacy) const;

    virtual bool LoadTexture(CStringArray& /*files*/) { return false; }
    virtual void Reset(EAttributeSet /*what*/) {}
    /// The material's stage-6 extension block; the graphics module's materials write one.
    virtual void Serialize2(CArchive& /*ar*/, unsigned /*fileVersion*/) {}
    /// The extension block of `material` (null for none) as a file of `fileVersion` holds it.
    /// Writing always gives the framed form: a count of bytes, then the block, which `Serialize2`
    /// writes as an archive of its own (a count of 0 without a material or block). Reading a file
    /// of `kFileVersionGraphicsIndependent` or later reads the frame, lets the material read a
    /// block that is not empty from it and skips what the material leaves, so a reader with a
    /// material of another graphics module, or with none, stays in step; an empty frame leaves the
    /// material as it is, and a block shorter than the material reads fails the load
    /// (`CArchiveException`). An older file holds the bare block, which only a material reads.
    static void SerializeExtensionBlock(MaterialBase* material, CArchive& ar, unsigned fileVersion);
    /// The bytes that `SerializeExtensionBlock` writes for `material` (null for none).
    static std::size_t GetExtensionBlockStorageSize(const MaterialBase* material);
    /// The texture; the argument makes none here.
    virtual TextureBase* GetTexture(bool create);
    virtual void PersistXML(PCExBase& /*pc*/) {}
    virtual int GetStorageSize() const { return 0; }
    /// Nothing for a null pointer or a kind above 3; kind −1 sets ambient and diffuse; kind 3 the
    /// shininess from the first float; kinds 0 to 2 red, green and blue.
    virtual void SetColor(int kind, const float* in);

    /// A material is no object record of its own: its section stores it.
    void Serialize(CArchive& /*ar*/) override {}
    /// The three colours, as the section's object record holds them; nothing when reading a schema
    /// below 18.
    void Serialize(CArchive& ar, ESchema schema);
    /// Stage 11: the shininess, read from files of version 11 on.
    void Serialize(PC& pc, CArchive& ar);

    void AttachOwner(SVObject* owner) { m_pOwner = owner; }
    SVObject* GetOwner() const { return m_pOwner; }
    void AttachView(SVObject* view) { m_pViewAdaptor = view; }
    void Attach3DView(SVObject* view) { AttachView(view); }
    SVObject* GetViewAdaptor() const { return m_pViewAdaptor; }

    /// Holds `texture` with a reference of its own and becomes its owner; the old one is released.
    void AttachTexture(TextureBase* texture);
    /// Releases the texture; with `forget` the material no longer holds it.
    void ReleaseTexture(bool forget);
    /// Made on request (kind 2) when absent and `create` is set.
    TransformParametric* GetTextureTransform(bool create);
    /// The material takes over `transform`.
    void AttachTextureTransform(TransformParametric* transform);

    /// Whether `c` names one of the three colours; the shininess and other values do not.
    static bool IsColor(EMaterComp c) { return c >= eAmbient && c < eShininess; }
    /// The colour's components; nothing is written for a kind that is no colour (`IsColor`).
    void Get(EMaterComp c, float& r, float& g, float& b) const;
    void Get(EMaterComp c, float& r, float& g, float& b, float& a) const;
    /// 0 for a kind that is no colour.
    COLORREF GetColorRef(EMaterComp c) const;
    /// Nothing for a null pointer or a kind outside 0 to 3; kind 3 writes one float, else four.
    void GetColor(int kind, float* out) const;
    /// The colour of kind `c`, which must be a colour (`IsColor`).
    const GLColor& GetComponent(EMaterComp c) const { return m_colors[c]; }
    float GetShininess() const { return m_fShininess; }
    /// True when red, green or blue changed (and, with alpha, when alpha did); a kind that is no
    /// colour changes nothing and answers false.
    bool Set(EMaterComp c, float r, float g, float b);
    bool Set(EMaterComp c, float r, float g, float b, float a);
    void SetDefaultColor(const GLColor& /*color*/) {}
    /// (ambient + diffuse) · 0.5.
    GLColor GetDefaultColor() const;
    GLColor GetDiffuseAmbientMixture(float f) const;
    GLColor GetSingleColor(float f) const;
    bool IsTransparent() const { return m_colors[eDiffuse].A() < kOpaqueAlpha; }
    bool IsUpgraded() const { return m_bUpgraded; }

    /// Scales every colour except the one at index `skip`.
    void Mult3(float f, bool clamp, unsigned char skip);
    /// Normalises the diffuse colour by its largest component m and, by mode, the ambient (1, 2) and
    /// the specular (0, 1) by 1/m; answers m.
    float NormalizeMax(unsigned char mode);
    /// Repairs out-of-range colours and shininess.
    void MakeReasonable();

    /// Takes the shininess and colours and shares the texture; true when anything differed.
    bool Copy(MaterialBase& other);
    bool Transfer(bool toThis, MaterialBase& other);

    /// Marks the owning section modified for presentation; what the section raises is swallowed.
    void SetModified(unsigned char level);
    void UpdateRefs(TWPtrListBase2<TextureBase>& list);

    /// A material answers no interface, not even the object pointer.
    HRESULT QueryInterface(REFIID iid, void** out) override;

protected:
    /// The base material's XML content for derived materials: with full elements, "C0", "C1" and
    /// "C2" hold the colours and "Shi" the shininess.
    virtual void PersistXMLpriv(PCExBase& pc);

    void SetUpgraded(bool upgraded) { m_bUpgraded = upgraded; }

private:
    /// Drops this material's reference on `texture`, and the texture's owner link when it names
    /// this material.
    void LetGoOfTexture(TextureBase* texture);

    std::array<GLColor, 3> m_colors;
    float m_fShininess = kDefaultShininess;
    SVObject* m_pOwner = nullptr;
    TextureBase* m_pTexture = nullptr;
    std::unique_ptr<TransformParametric> m_pTextureTransform;
    SVObject* m_pViewAdaptor = nullptr;
    bool m_bUpgraded = false;
};

} // namespace svgeom
