#pragma once
/// The texture reference that a material, a profile element, a cell strip or a surface holds: an
/// image file name, whether the texture is applied, its blend mode and whether its image is loaded.
/// Real textures are objects of the graphics module, which override the empty operations; a texture
/// is reference counted and starts with its creator's reference.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

class CArchive;
class Mesh;
class OpC;
class PCExBase;
namespace OG {
class TextureBase;
} // namespace OG

/// The id under which a textured element hands out its texture.
constexpr GUID kIidTexture = MakeGuid("8081A3B2-EDAE-433F-9FC8-0B438C0E6D2B");

/// Textures travel as object records; the base texture's own body is empty, a texture of the
/// graphics module writes and reads what it adds.
class TextureBase : public RefObj
{
    SVGEOM_DECLARE_SERIAL(TextureBase)
public:
    TextureBase();
    explicit TextureBase(SVObject* view);
    ~TextureBase() override = default;

    /// The defaults, and the creator's reference.
    void Construct();

    /// The defaults, then the legacy texture's enabled flag and blend mode.
    explicit TextureBase(OG::TextureBase& legacy);
    /// A texture from the graphics module with the legacy texture's settings; null for a null
    /// texture or when no module answers.
    static TextureBase* CloneOG(OG::TextureBase* legacy);

    /// The enabled flag and the blend mode from a legacy texture; null is ignored.
    virtual void Copy(OG::TextureBase* legacy);
    /// The enabled flag and the blend mode into a legacy texture; null is ignored.
    virtual void CopyTo(OG::TextureBase* legacy) const;
    /// A new legacy texture with this texture's settings; the caller owns it.
    virtual OG::TextureBase* CloneOG() const;

    virtual bool SaveImage(CString& /*path*/) { return false; }
    virtual void End() {}
    virtual void Begin() {}
    /// The texture's own element; the graphics module's textures write and read "Txr".
    virtual void PersistXML(PCExBase& /*pc*/) {}
    virtual int GetStorageSize() const { return 0; }

    /// Writes `texture` as an object record, a null texture as a null record.
    static void StoreRecord(CArchive& ar, const TextureBase* texture);
    /// Reads a texture's object record: null for a null record. The caller holds one reference
    /// either way: a new texture comes with its creator's, one read before gains one.
    static TextureBase* LoadRecord(CArchive& ar);

    /// Writing: the texture's own XML when there is one. Reading: a texture of the module is made
    /// when the current element holds a "Txr" child and `texture` is null, then it reads itself.
    static void PersistXML(PCExBase& pc, TextureBase*& texture);

    /// Marks the owner changed first when the value changes.
    void Enable(bool enabled);
    void SetBlendMode(bool blend);
    bool IsEnabled() const { return m_bEnabled; }
    bool GetBlendMode() const { return m_bBlendMode; }
    void SetFileName(const CString& name) { m_strFileName = name; }
    const CString& GetFileName() const { return m_strFileName; }
    bool IsInitOK() const { return m_bImageLoaded; }
    /// Answers whether the image was loaded, and forgets it.
    bool Reset();
    /// Set by the graphics module when the image is loaded.
    void SetImageLoaded(bool loaded) { m_bImageLoaded = loaded; }

    void AttachOwner(SVObject* owner) { m_pOwner = owner; }
    SVObject* GetOwner() const { return m_pOwner; }
    void AttachView(SVObject* view) { m_pView = view; }
    SVObject* GetView() const { return m_pView; }
    /// The mesh that the texture is mapped onto; not owned, and null for none.
    void AttachMesh(Mesh* mesh) { m_pMesh = mesh; }
    Mesh* GetMesh() const { return m_pMesh; }
    /// Marks the owning material changed for presentation; what the owner raises is swallowed.
    void SetModified();

    /// Replaces `n` by the power of two nearest to it on a logarithmic scale; true when it changed.
    static bool MakePower2(int& n);
    /// Lists the texture once: a texture already listed takes one more reference, a new one is
    /// appended without one.
    void UpdateRefs(TWPtrListBase2<TextureBase>& list);

private:
    bool m_bImageLoaded = false;
    bool m_bEnabled = false;
    bool m_bBlendMode = true;
    SVObject* m_pView = nullptr;
    Mesh* m_pMesh = nullptr;
    CString m_strFileName;
    SVObject* m_pOwner = nullptr;
};

} // namespace svgeom
