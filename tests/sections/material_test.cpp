#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/pcex_base.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_base.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace svgeom {
namespace {

std::array<float, 4> ColorOf(const MaterialBase& material, int kind)
{
    std::array<float, 4> out{-1, -1, -1, -1};
    material.GetColor(kind, out.data());
    return out;
}

TEST(MaterialBase, DefaultsAndColourKinds)
{
    MaterialBase material;
    EXPECT_EQ(material.GetRefCount(), 1u);
    EXPECT_EQ(material.GetDefaultColor(), GLColor(0.7F, 0.7F, 0.7F, 1.0F));
    EXPECT_EQ(ColorOf(material, MaterialBase::eShininess)[0], 100.0F);
    EXPECT_EQ(ColorOf(material, MaterialBase::eSpecular), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(ColorOf(material, 4)[0], -1.0F) << "a kind outside 0 to 3 writes nothing";
    material.GetColor(0, nullptr);

    const std::array<float, 3> red{1.0F, 0.0F, 0.0F};
    material.SetColor(MaterialBase::kAmbientAndDiffuse, red.data());
    EXPECT_EQ(ColorOf(material, MaterialBase::eAmbient), (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_EQ(ColorOf(material, MaterialBase::eDiffuse), (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_EQ(ColorOf(material, MaterialBase::eSpecular), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(material.GetShininess(), 100.0F);
    EXPECT_EQ(material.GetColorRef(MaterialBase::eAmbient), 0x0000FFu);

    EXPECT_FALSE(material.IsTransparent());
    EXPECT_TRUE(material.Set(MaterialBase::eDiffuse, 1.0F, 0.0F, 0.0F, 0.97F));
    EXPECT_TRUE(material.IsTransparent());
    material.Set(MaterialBase::eDiffuse, 1.0F, 0.0F, 0.0F, 0.98F);
    EXPECT_FALSE(material.IsTransparent());
    EXPECT_FALSE(material.Set(MaterialBase::eDiffuse, 1.0F, 0.0F, 0.0F));
}

TEST(MaterialBase, TheShininessIsNoColourOfTheComponentAccessors)
{
    // Kind 3 and values beyond it reach no colour: nothing past the three is read or written.
    Section owner;
    MaterialBase material;
    material.AttachOwner(&owner);
    for (const int kind : {3, 4, -1}) {
        SCOPED_TRACE(kind);
        const auto component = static_cast<MaterialBase::EMaterComp>(kind);
        EXPECT_FALSE(material.Set(component, 0.5F, 0.5F, 0.5F));
        EXPECT_FALSE(material.Set(component, 0.5F, 0.5F, 0.5F, 0.5F));
        float r = -1.0F;
        float g = -1.0F;
        float b = -1.0F;
        float a = -1.0F;
        material.Get(component, r, g, b, a);
        EXPECT_EQ(r, -1.0F);
        EXPECT_EQ(a, -1.0F);
        EXPECT_EQ(material.GetColorRef(component), 0u);
    }
    EXPECT_EQ(material.GetShininess(), 100.0F);
    EXPECT_EQ(material.GetOwner(), &owner);
    EXPECT_EQ(ColorOf(material, MaterialBase::eSpecular), (std::array<float, 4>{1, 1, 1, 1}));
}

TEST(MaterialBase, ATextureThatAMaterialLetsGoNoLongerNamesIt)
{
    auto* texture = new TextureBase;
    MaterialBase keeper;
    keeper.AttachTexture(texture);
    for (const bool byRelease : {false, true}) {
        SCOPED_TRACE(byRelease ? "ReleaseTexture" : "AttachTexture");
        auto* sharer = new MaterialBase;
        sharer->Copy(keeper); // shares the texture and becomes its owner
        ASSERT_EQ(texture->GetOwner(), sharer);
        if (byRelease) {
            sharer->ReleaseTexture(/*forget=*/true);
        } else {
            sharer->AttachTexture(nullptr);
        }
        EXPECT_EQ(texture->GetOwner(), nullptr) << "the sharer goes before the keeper";
        sharer->Release();
        texture->Enable(!texture->IsEnabled()); // tells its owner, if any
        keeper.AttachTexture(texture);
        EXPECT_EQ(texture->GetOwner(), &keeper);
    }
    texture->Release();
}

TEST(MaterialBase, RepairsAndNormalisation)
{
    struct Case
    {
        float shininess;
        float expected;
    };
    for (const Case c : {Case{-5.0F, 100.0F}, Case{0.5F, 10.0F}, Case{1.0F, 1.0F}}) {
        MaterialBase material;
        material.SetColor(MaterialBase::eShininess, &c.shininess);
        material.MakeReasonable();
        EXPECT_EQ(material.GetShininess(), c.expected) << c.shininess;
    }

    MaterialBase material;
    material.Set(MaterialBase::eAmbient, 2.0F, 0.1F, 0.1F);
    material.Set(MaterialBase::eDiffuse, 0.5F, 0.2F, 0.2F);
    material.Set(MaterialBase::eSpecular, 3.0F, 3.0F, 3.0F);
    material.MakeReasonable();
    EXPECT_EQ(material.GetComponent(MaterialBase::eAmbient), material.GetComponent(MaterialBase::eDiffuse));
    EXPECT_EQ(material.GetComponent(MaterialBase::eSpecular), GLColor(1.0F, 1.0F, 1.0F));

    material.Set(MaterialBase::eDiffuse, 0.5F, 0.25F, 0.25F);
    material.Set(MaterialBase::eSpecular, 0.4F, 0.4F, 0.4F);
    const GLColor ambient = material.GetComponent(MaterialBase::eAmbient);
    EXPECT_EQ(material.NormalizeMax(0), 0.5F);
    EXPECT_EQ(material.GetComponent(MaterialBase::eAmbient), ambient) << "mode 0 leaves the ambient";
    EXPECT_EQ(material.GetComponent(MaterialBase::eSpecular), GLColor(0.8F, 0.8F, 0.8F));
    const GLColor specular = material.GetComponent(MaterialBase::eSpecular);
    material.Set(MaterialBase::eDiffuse, 0.5F, 0.25F, 0.25F);
    material.NormalizeMax(2);
    EXPECT_EQ(material.GetComponent(MaterialBase::eSpecular), specular) << "mode 2 leaves the specular";
}

TEST(MaterialBase, CopySharesTheTextureAndAttachingTheHeldOneKeepsIt)
{
    MaterialBase source;
    MaterialBase target;
    auto* texture = new TextureBase();
    source.AttachTexture(texture);
    texture->Release(); // the creator lets go; the source holds it
    EXPECT_EQ(texture->GetOwner(), &source);

    EXPECT_FALSE(target.Copy(source)) << "nothing differed";
    EXPECT_EQ(target.GetTexture(false), texture);
    EXPECT_EQ(texture->GetRefCount(), 2u);
    EXPECT_EQ(texture->GetOwner(), &target);

    target.AttachTexture(texture);
    EXPECT_EQ(texture->GetRefCount(), 2u) << "attaching the texture already held keeps one reference";
    source.Set(MaterialBase::eAmbient, 0.1F, 0.2F, 0.3F);
    EXPECT_TRUE(target.Copy(source));

    TWPtrListBase2<TextureBase> list;
    source.UpdateRefs(list);
    target.UpdateRefs(list);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(texture->GetRefCount(), 3u) << "each further holder adds a reference";
    texture->Release();

    target.ReleaseTexture(true);
    EXPECT_EQ(target.GetTexture(false), nullptr);
    EXPECT_EQ(texture->GetRefCount(), 1u);
}

std::vector<BYTE> StoreMaterial(MaterialBase& material, UINT fileVersion)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        material.Serialize(ar, eSchema19);
        PC stage(fileVersion, eSchema2Shininess);
        material.Serialize(stage, ar);
        ar.Close();
    }
    return file.Detach();
}

TEST(MaterialBase, ArchiveFormsFollowTheSchemaAndTheFileVersion)
{
    MaterialBase written;
    written.Set(MaterialBase::eDiffuse, 0.1F, 0.2F, 0.3F, 0.5F);
    const float shininess = 42.0F;
    written.SetColor(MaterialBase::eShininess, &shininess);
    std::vector<BYTE> bytes = StoreMaterial(written, 23);
    EXPECT_EQ(bytes.size(), 3 * 16 + 4u);

    struct Case
    {
        ESchema schema;
        UINT version;
        bool colours;
        bool shininess;
    };
    for (const Case c :
         {Case{eSchema19, 23, true, true}, Case{eSchema17, 23, false, true}, Case{eSchema19, 10, true, false}}) {
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        MaterialBase read;
        read.Serialize(ar, c.schema);
        if (!c.colours) {
            std::array<BYTE, 48> skipped{};
            ar.Read(skipped.data(), skipped.size());
        }
        PC stage(c.version, eSchema2Shininess);
        read.Serialize(stage, ar);
        EXPECT_EQ(read.IsTransparent(), c.colours);
        EXPECT_EQ(read.GetShininess(), c.shininess ? 42.0F : 100.0F);
    }
}

TEST(MaterialBase, AnswersNoInterface)
{
    MaterialBase material;
    void* out = &material;
    EXPECT_EQ(material.QueryInterface(kIidObjectPointer, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
}

TEST(TextureBase, PowersOfTwoOnALogarithmicScale)
{
    struct Case
    {
        int in;
        int out;
        bool changed;
    };
    for (const Case c :
         {Case{1024, 1024, false}, Case{1000, 1024, true}, Case{1400, 1024, true}, Case{1500, 2048, true},
          Case{3, 4, true}, Case{5, 4, true}, Case{6, 8, true}, Case{1, 1, false}}) {
        int n = c.in;
        EXPECT_EQ(TextureBase::MakePower2(n), c.changed) << c.in;
        EXPECT_EQ(n, c.out) << c.in;
    }
}

TEST(TextureBase, FlagsAndTheImageState)
{
    auto* texture = new TextureBase();
    EXPECT_FALSE(texture->IsEnabled());
    EXPECT_TRUE(texture->GetBlendMode());
    texture->Enable(true);
    texture->SetBlendMode(false);
    EXPECT_TRUE(texture->IsEnabled());
    EXPECT_FALSE(texture->GetBlendMode());
    texture->SetImageLoaded(true);
    EXPECT_TRUE(texture->Reset());
    EXPECT_FALSE(texture->IsInitOK());
    void* out = nullptr;
    EXPECT_EQ(texture->QueryInterface(kIidObjectPointer, &out), status::kOk);
    EXPECT_EQ(out, texture);
    EXPECT_EQ(texture->Release(), 0u);
}

TEST(DefaultGraphicsModule, MakesPlainMaterialsAndTextures)
{
    QC request(&DMID_GRAPHICS);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjMaterial;
    ASSERT_TRUE(dynaModuleGeom.Execute(request));
    auto* material = static_cast<MaterialBase*>(request.m_pResult);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetRefCount(), 1u);
    material->Release();

    TextureBase* texture = dynaModuleGeom.CreateTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Release(), 0u);
}

TEST(MaterialBase, XmlFormOfTheBaseMaterial)
{
    class XmlMaterial : public MaterialBase
    {
    public:
        void PersistXML(PCExBase& pc) override { PersistXMLpriv(pc); }
    };
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    XmlMaterial written;
    written.Set(MaterialBase::eSpecular, 0.25F, 0.5F, 0.75F);
    const float shininess = 7.0F;
    written.SetColor(MaterialBase::eShininess, &shininess);
    {
        PCExBase writing(&stage, &document);
        writing.PushElement("Mat");
        written.PersistXML(writing);
        writing.SetFullElements(true);
        written.PersistXML(writing);
    }
    ASSERT_TRUE(document.GetRoot().GetChild("C2"));

    stage.m_eDirection = PC::eDirectionReading;
    PCExBase reading(&stage, &document);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    reading.SetFullElements(true);
    XmlMaterial read;
    read.PersistXML(reading);
    EXPECT_EQ(read.GetComponent(MaterialBase::eSpecular), GLColor(0.25F, 0.5F, 0.75F));
    EXPECT_EQ(read.GetShininess(), 7.0F);
    EXPECT_EQ(reading.GetDepth(), 1u);
}

} // namespace
} // namespace svgeom
