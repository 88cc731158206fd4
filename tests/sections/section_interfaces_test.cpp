/*
 * Checks how a section answers interface requests and how the parts it embeds behave. A request is
 * routed by its id to a member object of the section, to its material or to a separate object, and
 * the tests compare addresses to see which one answered. References taken through most parts are
 * counted on the section itself, so a count back at 1 shows that requests and releases balance.
 * Some answers depend on state outside the request: the net mode, which is shared by all sections,
 * and the request that came just before. The later tests call the parts' methods and look at their
 * effect on the section.
 */
#include "svgeom/core/mmc.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/dictionary_sv.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/appearance/texture_interface.h"
#include "svgeom/sections/items/constraint_interface.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/symmetry_interfaces.h"

#include <gtest/gtest.h>

#include <string>

namespace svgeom {
namespace {

/// The part that a section hands out for an id, with the reference it adds given back.
void* PartFor(Section& section, REFIID iid, HRESULT expected = status::kOk)
{
    // The reference is given back before returning, so the result serves for comparing addresses
    // only; an object made just for the request may be gone by then.
    void* out = nullptr;
    EXPECT_EQ(section.QueryInterface(iid, &out), expected);
    // The object pointer id yields a `CObject` and adds no reference, so it must be neither cast
    // to `IUnknown` nor released.
    if (out && expected == status::kOk && iid != kIidObjectPointer) {
        static_cast<IUnknown*>(out)->Release();
    }
    return out;
}

TEST(SectionInterfaces, EachRoutedIdGivesItsPartAndReferencesBalance)
{
    // The section lives on the stack with a count of 1 of its own, which balanced requests never
    // bring to 0.
    Section section;
    struct Case
    {
        const char* name;
        GUID iid;
        // The address of the interface inside the part, as a request hands it out. Each entry
        // casts to that interface before the type is lost.
        const void* part;
    };
    // Ids may share a part: `IUnknown` is answered by the extended frame part, and both property
    // array ids lead to the same one.
    const Case cases[] = {
        {"IUnknown", IUnknown::kIid, static_cast<IFrameEx*>(&section.m_xFrameEx)},
        {"IItem", IItem::kIid, static_cast<IItem*>(&section.m_xItem)},
        {"IUserData", IUserData::kIid, static_cast<IUserData*>(&section.m_xUserData)},
        {"IFrameEx", IFrameEx::kIid, static_cast<IFrameEx*>(&section.m_xFrameEx)},
        {"I3DObject", I3DObject::kIid, static_cast<I3DObject*>(&section.m_x3DObject)},
        {"IFrame", IFrame::kIid, static_cast<IFrame*>(&section.m_xFrame)},
        {"IFrame2", IFrame2::kIid, static_cast<IFrame2*>(&section.m_xFrame2)},
        {"IMaterial", IMaterial::kIid, static_cast<IMaterial*>(&section.m_xMaterial)},
        {"IClipArray", IClipArray::kIid, static_cast<IClipArray*>(&section.m_xClipArray)},
        {"ISectInverse", ISectInverse::kIid, static_cast<ISectInverse*>(&section.m_xSectInverse)},
        {"IArray", IArray::kIid, static_cast<IArray*>(&section.m_xArray)},
        {"IPropertyArray", kIidPropertyArray, static_cast<IPropertyArrayStd*>(&section.m_xPropertyArray)},
        {"IPropertyArray alt", kIidPropertyArrayAlt, static_cast<IPropertyArrayStd*>(&section.m_xPropertyArray)},
        {"ISectionStd", kIidISectionStd, static_cast<ISectionStd*>(&section.m_xSection)},
        {"IEntity_OG", IEntity_OG::kIid, static_cast<IEntity_OG*>(&section.m_xEntity_OG)},
        {"ISection2", ISection2::kIid, static_cast<ISection2*>(&section.m_xSection2)},
        {"IMetrics", IMetrics::kIid, static_cast<IMetrics*>(&section.m_xMetrics)},
        {"IMetrics2", IMetrics2::kIid, static_cast<IMetrics2*>(&section.m_xMetrics2)},
        {"IObject_SV", IObject_SV::kIid, static_cast<IObject_SV*>(&section.m_xObject_SV)},
        {"ISVStack", ISVStack::kIid, static_cast<ISVStack*>(&section.m_xSVStack)},
        {"object pointer", kIidObjectPointer, static_cast<CObject*>(&section)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PartFor(section, c.iid), c.part);
        EXPECT_EQ(section.GetRefCount(), 1u);
    }
    // Without a place for the answer the request is refused before anything is written.
    EXPECT_EQ(section.QueryInterface(IArray::kIid, nullptr), status::kBadArgument);
    // Starts at a non-null address, so the null found afterwards was written by the failed
    // request.
    void* out = &section;
    EXPECT_EQ(section.QueryInterface(IQueryClient::kIid, &out), status::kNoInterface) << "only its own part answers";
    EXPECT_EQ(out, nullptr);
}

TEST(SectionInterfaces, IdsOfAbsentModulesFailAndLeaveNothingHeld)
{
    Section section;
    struct Case
    {
        const char* name;
        GUID iid;
        HRESULT expected;
        // Whether the failed request sets the result to null or leaves it as the caller had it. Of
        // these ids only the unknown one clears it.
        bool clearsOut;
    };
    const Case cases[] = {
        {"geometry extension, with the model", MakeGuid("88AA6EBD-3409-445D-8E0B-BCD895A30411"), status::kUnexpected,
         false},
        {"view module", MakeGuid("DE086363-95FB-415C-A64A-7E9859EDE460"), status::kUnexpected, false},
        {"geometry extension", MakeGuid("089378C3-9324-45DB-9589-AB59C5A350C2"), status::kUnexpected, false},
        {"extension object", MakeGuid("0210EA1B-5503-4DC9-8EB0-12A40B853492"), status::kNoInterface, false},
        {"unknown", MakeGuid("00000000-1111-2222-3333-444444444444"), status::kNoInterface, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Its address is neither null nor a part, which tells an untouched result from a cleared
        // one.
        int sentinel = 0;
        void* out = &sentinel;
        EXPECT_EQ(section.QueryInterface(c.iid, &out), c.expected);
        EXPECT_EQ(out, c.clearsOut ? nullptr : &sentinel);
        EXPECT_EQ(section.GetRefCount(), 1u);
    }
}

/// A material of the graphics module as far as routing sees it: it answers `ITexture` with itself.
class TexturedMaterial : public MaterialBase
{
public:
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        // Any other id takes the usual way of a material.
        if (iid != ITexture::kIid) {
            return MaterialBase::QueryInterface(iid, out);
        }
        *out = this;
        // The answer carries a reference on the material, which the asker gives back. The test
        // compares the address and calls no texture method through it.
        AddRef();
        return status::kOk;
    }
};

/// A section that holds the material it is given, or none.
class SectionWithMaterial : public Section
{
public:
    explicit SectionWithMaterial(MaterialBase* material)
    {
        // The material that the section already holds is unlinked from its owner before its
        // reference is dropped, so if somebody else still holds it, it keeps no link to this
        // section.
        if (MaterialBase* former = GetMaterial()) {
            former->AttachOwner(nullptr);
            former->Release();
        }
        // Takes over the caller's reference, so the test never releases the one from `new`. Null
        // leaves the section without a material.
        AdoptMaterial(material);
    }
};

TEST(SectionInterfaces, TheTextureIsTheMaterials)
{
    auto* material = new TexturedMaterial;
    SectionWithMaterial section(material);
    IUnknown* viaMaterialPart = &section.m_xMaterial;
    // The question is put through two different parts, and both must reach the same material.
    for (IUnknown* asked : {static_cast<IUnknown*>(&section.m_xFrameEx), viaMaterialPart}) {
        void* out = nullptr;
        ASSERT_EQ(asked->QueryInterface(ITexture::kIid, &out), status::kOk);
        EXPECT_EQ(out, static_cast<MaterialBase*>(material));
        // Gives back the reference of this request. It was taken on the material, so the section's
        // count stays at 1.
        material->Release();
    }
    EXPECT_EQ(section.GetRefCount(), 1u);

    // With no material there is nobody to answer for a texture, and the result is cleared.
    SectionWithMaterial bare(nullptr);
    void* out = &bare;
    EXPECT_EQ(bare.QueryInterface(ITexture::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
}

TEST(SectionInterfaces, NetModeChoosesTheNetParts)
{
    Section section;
    // The mode is static and outlasts the section. The checks in between use EXPECT, so even a
    // failing one gets to the line that switches it back.
    StateBaseLib::SetNet(true);
    EXPECT_EQ(PartFor(section, kIidISectionStd), static_cast<ISectionNet*>(&section.m_xSectionNet));
    EXPECT_EQ(PartFor(section, kIidPropertyArrayAlt), static_cast<IPropertyArrayNet*>(&section.m_xPropertyArrayNet));
    StateBaseLib::SetNet(false);
}

TEST(SectionInterfaces, SubObjectsAndWrappers)
{
    Section section;
    ComPtr<IConstraint> first = Query<IConstraint>(&section);
    ComPtr<IConstraint> second = Query<IConstraint>(&section);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get()) << "one constraint for the section's lifetime";

    // The type request is answered by an object other than the type part embedded in the section.
    ComPtr<ITypeBasic_SV> type = Query<ITypeBasic_SV>(&section);
    ASSERT_TRUE(type);
    EXPECT_NE(static_cast<void*>(type.Get()), static_cast<void*>(&section.m_xTypeBasic_SV));

    // After the symmetry list, the next array request reaches its array; any other request ends that.
    ComPtr<ISymmetries> symmetries = Query<ISymmetries>(&section);
    ASSERT_TRUE(symmetries);
    // The previous request was for the symmetry list, so the array is that list's and not the
    // section's item array.
    void* array = PartFor(section, IArray2::kIid);
    EXPECT_NE(array, static_cast<IArray2*>(&section.m_xArrItems));
    // Asked only for its side effect: it ends the link to the symmetry list, and the array request
    // after it gives the section's own part again.
    PartFor(section, IFrame::kIid);
    EXPECT_EQ(PartFor(section, IArray::kIid), static_cast<IArray*>(&section.m_xArray));

    void* wrapper = PartFor(section, kIidFrameWrapper);
    EXPECT_NE(wrapper, static_cast<IFrame*>(&section.m_xFrame)) << "a new frame object, let go again";
    // The constraint and the type object are still held here too, yet they add nothing to the
    // section's count: one is the section's own and one comes from the symmetry list.
    EXPECT_EQ(section.GetRefCount(), 2u) << "the symmetry list answers for its section";
    symmetries.Reset();
    EXPECT_EQ(section.GetRefCount(), 1u);
}

TEST(SectionInterfaces, PartPatternsOfSlotZero)
{
    Section section;
    void* out = nullptr;
    IUnknown* object3d = &section.m_x3DObject;
    // Asked directly, this part answers `IUnknown` with itself, whereas the section's own
    // `QueryInterface` answers it with the extended frame part.
    EXPECT_EQ(object3d->QueryInterface(IUnknown::kIid, &out), status::kOk);
    EXPECT_EQ(out, static_cast<I3DObject*>(&section.m_x3DObject));
    // The part counts its references on the section, so the section can give this one back.
    section.Release();
    // This part refuses even `IUnknown`.
    EXPECT_EQ(section.m_xQueryClient.QueryInterface(IUnknown::kIid, &out), status::kNoInterface);
    // No reference comes with the frame's address, as the unchanged count at the end shows.
    EXPECT_EQ(section.m_xFrame.QueryInterface(kIidObjectPointer, &out), status::kOk);
    EXPECT_EQ(out, &section.GetFrame()) << "the frame part answers with the frame";
    // The notification part does not count: it reports 1 and leaves the section's count alone, so
    // no release follows.
    EXPECT_EQ(section.m_xNotify.AddRef(), 1u);
    EXPECT_EQ(section.m_xNotify.QueryInterface(INotify::kIid, &out), status::kNoInterface);
    EXPECT_EQ(section.GetRefCount(), 1u);
}

TEST(SectionInterfaces, StdChildrenItemsAndNames)
{
    Section head;
    auto* child = new Section;
    // The child's reference from `new` passes to the head, so the child's count stays 1.
    head.AddChild(child);
    ISectionStd& std = head.m_xSection;
    IUnknown* out = nullptr;
    // The only child has index 0. The two parts refuse index 1 with different codes, and callers
    // may tell them apart.
    EXPECT_EQ(std.GetChild(1, &out), status::kBadIndex);
    EXPECT_EQ(head.m_xArray.GetAt(1, &out), status::kBadArgument);
    ASSERT_EQ(std.GetChild(0, &out), status::kOk);
    EXPECT_EQ(ObjectFromInterface(out), child);
    out->Release();
    // A null result pointer is tolerated here, unlike in most of the requests tested above.
    EXPECT_EQ(std.GetItemCount(nullptr), status::kOk);
    EXPECT_EQ(child->GetRefCount(), 1u);

    std.SetVisible(0);
    EXPECT_FALSE(head.IsVisible());
    EXPECT_TRUE(child->IsVisible()) << "SetVisible acts on the section alone";
    // The first argument is the visibility to set, with −1 for true. The head was hidden just
    // before and must stay so.
    head.m_xSection2.Show(-1, -1, -1);
    EXPECT_FALSE(head.IsVisible()) << "keepSelf leaves the section";
    EXPECT_TRUE(child->IsVisible());
    // Hiding is checked as well, since the child was visible all along and showing it proved
    // little.
    head.m_xSection2.Show(0, -1, -1);
    EXPECT_FALSE(child->IsVisible()) << "only the subtree changes";

    // Longer than the fixed buffer, which has room for one character less than its size because of
    // the terminating zero.
    const std::string longName(1000, 'n');
    head.SetName(longName);
    char buffer[kSectionNameBufferSize];
    ASSERT_EQ(std.GetName(buffer), status::kOk);
    EXPECT_EQ(std::string(buffer), longName.substr(0, kSectionNameBufferSize - 1)) << "cut to the buffer";
    Bstr wide;
    ASSERT_EQ(head.m_xSectionNet.GetName(wide.Put()), status::kOk);
    EXPECT_EQ(Utf8FromBstr(wide.Get()), longName) << "the BSTR form converts whole";
}

TEST(SectionInterfaces, ObjectInterface)
{
    Section section;
    VARIANT_BOOL equal = 0;
    IObject_SV& object = section.m_xObject_SV;
    EXPECT_EQ(object.IsEqual(&object, &equal), status::kOk);
    EXPECT_EQ(equal, kVariantTrue);
    // The other part belongs to the same section, but the comparison is between parts and not
    // between their sections.
    EXPECT_EQ(object.IsEqual(&section.m_xSection, &equal), status::kOk);
    EXPECT_EQ(equal, kVariantFalse) << "only this very part counts as equal";
    // A null result pointer is accepted even for a kind that is refused as soon as there is a
    // place for the answer.
    EXPECT_EQ(object.Construct(eObjTypeLabel3D, nullptr), status::kOk);
    IUnknown* made = nullptr;
    EXPECT_EQ(object.Construct(eObjTypeLabel3D, &made), status::kBadArgument);
    ASSERT_EQ(object.Construct(eObjTypePointArraySection, &made), status::kOk);
    ASSERT_NE(made, nullptr);
    auto* cloud = dynamic_cast<Section*>(ObjectFromInterface(made));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetSectType(), eSectTypePointArray);
    IUnknown* same = nullptr;
    // No second section is made: `cloud` is handed out again with one more reference. That is why
    // the two releases below give 1 and then 0.
    ASSERT_EQ(cloud->m_xObject_SV.Construct(eObjTypePointArraySection, &same), status::kOk);
    EXPECT_EQ(ObjectFromInterface(same), cloud) << "a section of the asked kind answers itself";
    EXPECT_EQ(same->Release(), 1u);
    EXPECT_EQ(made->Release(), 0u) << "the caller holds the only reference on a new section";

    // The error list is shared state. It is emptied first so that the count of 1 belongs to this
    // call alone.
    theState.ClearErrors();
    // Starts as true, so the false found afterwards must have been written by the call.
    VARIANT_BOOL done = -1;
    EXPECT_EQ(object.Execute("UpdateTextureFromPerVertexColor", nullptr, &done), status::kOk);
    EXPECT_EQ(done, kVariantFalse);
    EXPECT_EQ(theState.GetErrorCount(), 1) << "a section without mesh leaves one warning";
    EXPECT_EQ(object.Execute(nullptr, nullptr, &done), status::kBadArgument);
}

/// A section with a coloured mesh that records the texture request it is handed.
class ColouredSection : public Section
{
public:
    using Section::Execute;
    // The vertices need a colour channel, since the request turns vertex colours into a texture.
    ColouredSection() { m_mesh.UpgradeVertexFormat(VertexFormat::eDataColor); }
    Mesh* GetMesh() override { return &m_mesh; }
    // Stands at the end of the request's path: it notes the two sizes and the parameter object and
    // makes no texture. Its true result becomes the caller's `done`.
    bool Execute(OpC& operation) override
    {
        m_width = operation.m_nArg[0];
        m_height = operation.m_nArg[1];
        m_params = operation.m_pArg[0];
        return true;
    }
    Mesh m_mesh;
    // −1 tells a request that never arrived from one that asked for a size of 0.
    std::int32_t m_width = -1;
    std::int32_t m_height = -1;
    void* m_params = nullptr;
};

TEST(SectionInterfaces, TextureFromVertexColoursTakesItsSizes)
{
    struct Case
    {
        const char* name;
        // A size that is not given is left out of the dictionary altogether, which differs from
        // giving it as 0.
        bool withX, withY;
        std::int32_t x, y, width, height;
    };
    // With both sizes, X = 300 and Y = 800 arrive as 800 × 300. With X alone, 200 arrives with 0
    // for the other, and the default is used only when no dictionary is passed.
    const Case cases[] = {
        {"both: the larger first", true, true, 300, 800, 800, 300},
        {"none: the default", false, false, 0, 0, 600, 400},
        {"only X", true, false, 200, 0, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColouredSection section;
        DictionarySV params;
        params.SetByVal(/*byValue=*/true, /*holdReference=*/true);
        if (c.withX) {
            params.SetInt("ImageSizeX", c.x);
        }
        if (c.withY) {
            params.SetInt("ImageSizeY", c.y);
        }
        VARIANT_BOOL done = 0;
        // Declared after `params`, so its reference is dropped before the dictionary on the stack
        // is destroyed.
        ComPtr<IDictionarySV> dictionary;
        if (c.withX || c.withY) {
            params.QueryInterface(IDictionarySV::kIid, dictionary.PutVoid());
        }
        // Null in the case without sizes, and then null must arrive as the parameters too.
        IUnknown* asked = dictionary.Get();
        EXPECT_EQ(section.m_xObject_SV.Execute("UpdateTextureFromPerVertexColor", asked, &done), status::kOk);
        EXPECT_EQ(done, kVariantTrue);
        EXPECT_EQ(section.m_width, c.width);
        EXPECT_EQ(section.m_height, c.height);
        EXPECT_EQ(section.m_params, asked ? &params : nullptr);
    }
}

TEST(SectionInterfaces, RelocateAndSaveRequests)
{
    Section source;
    source.GetFrame().SetOrigin(1.0, 2.0, 3.0);
    Section section;
    // Cleared first, so the flag found set later comes from the relocation.
    section.SetModifiedPersist(false);
    EXPECT_EQ(section.m_xSection2.Relocate(nullptr), status::kBadArgument);
    // The section takes over the position of the given frame but holds no reference to its source,
    // as the last check shows.
    EXPECT_EQ(section.m_xSection2.Relocate(&source.m_xFrame), status::kOk);
    EXPECT_TRUE(section.GetFrame().GetOrigin().Is(SMat(1.0, 2.0, 3.0), 0.0));
    EXPECT_TRUE(section.IsModifiedPersist());
    // Starts as true to show that the command writes its result even when nothing was saved. The
    // call itself still succeeds.
    VARIANT_BOOL done = -1;
    EXPECT_EQ(section.m_xSection2.RunCommand(0, nullptr, &done), status::kOk);
    EXPECT_EQ(done, kVariantFalse) << "no data-exchange module saved it";
    EXPECT_EQ(source.GetRefCount(), 1u);
}

TEST(SectionInterfaces, PropertiesAndNotifications)
{
    Section section;
    char name[32] = {};
    // The list of names has a single entry, at index 0.
    EXPECT_EQ(section.m_xPropertyArray.GetName(1, name), status::kBadIndex);
    EXPECT_EQ(section.m_xPropertyArray.GetName(0, name), status::kOk);
    EXPECT_STREQ(name, "TextureArray");
    EXPECT_EQ(section.m_xPropertyArray.SetProperty("x", nullptr), status::kNotImplemented);
    IUnknown* items = nullptr;
    // The item array is reached by name here and comes with a reference that has to be given back.
    // It is the `m_xItems` part, not `m_xArrItems`.
    ASSERT_EQ(section.GetProperty("ItemArray", &items), status::kOk);
    EXPECT_EQ(items, static_cast<IArray2*>(&section.m_xItems));
    items->Release();
    EXPECT_EQ(section.GetProperty("Nothing", &items), status::kBadArgument);

    MMC record;
    record.m_eAttrSet = eAttrSetAppearance;
    record.m_eAspect = eAspectMesh;
    // The same notification works both ways: with this flag it clears the section's modified mark,
    // without it it sets the mark.
    record.m_bClearModified = true;
    EXPECT_EQ(section.m_xNotify.Notify(&record), status::kOk);
    EXPECT_FALSE(section.IsModifiedPersist());
    record.m_bClearModified = false;
    section.m_xNotify.Notify(&record);
    EXPECT_TRUE(section.IsModifiedPersist());
    EXPECT_EQ(section.m_xNotify.Notify(nullptr), status::kBadArgument);
    EXPECT_EQ(section.GetRefCount(), 1u);
}

} // namespace
} // namespace svgeom
