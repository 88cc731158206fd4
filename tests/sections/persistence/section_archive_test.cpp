#include "sections/section_archive_fixture.h"

#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/appearance/material_base.h"
#include "svgeom/sections/items/constraint.h"
#include "svgeom/sections/scene_schema.h"

#include <gtest/gtest.h>

#include <cstring>

namespace svgeom::test {

SVGEOM_IMPLEMENT_SERIAL(LateSection, Section, kSceneSchema)
SVGEOM_IMPLEMENT_SERIAL(MarkedItem, SceneItem, kSceneSchema)

/// A section whose protected state a test sets directly, even where no public call would.
class ProbeSection : public Section
{
    SVGEOM_DECLARE_SERIAL(ProbeSection)
public:
    void AppendRawChild(Section* child) { m_arrChildren.Add(child); }
    /// Forgets the raw slots without releasing what they hold.
    void DropRawChildren() { m_arrChildren.RemoveAll(); }
    void AppendRawItem(SceneItem* item) { m_arrItems.Add(item); }
    void SetLayer(const CString& layer) { m_strLayer = layer; }
    void SetConstraint(Constraint* constraint) { m_pConstraint = constraint; }
};
SVGEOM_IMPLEMENT_SERIAL(ProbeSection, Section, kSceneSchema)

namespace {

Section* Named(Section* section, const char* name)
{
    section->SetName(name);
    return section;
}

/// A head with children of creation stages 0, 12, 0; the late child has a child of its own.
struct Family
{
    Family()
    {
        head->AddChild(Named(new Section, "first"));
        head->AddChild(Named(late, "late"));
        head->AddChild(Named(new Section, "third"));
        late->AddChild(Named(new Section, "grandchild"));
    }
    ~Family() { head->Release(); }
    Section* head = Named(new ProbeSection, "head");
    Section* late = new LateSection;
};

std::vector<CString> ChildNames(const Section& section)
{
    std::vector<CString> names;
    section.ForEachChild([&names](Section* child) { names.push_back(child->GetNameString()); });
    return names;
}

TEST(SectionArchive, ATreeComesBackInItsOrderWithItsFields)
{
    Family family;
    auto* head = static_cast<ProbeSection*>(family.head);
    head->SetResolution(5);
    head->GetFrame().SetOrigin(1.5, -2, 3);
    head->SetFrameFlag(true);
    head->SetVisible(false, false);
    head->SetUserData(77);
    head->SetLayer("walls");
    head->SetConstraint(new Constraint());
    family.late->SetUserData(12);
    family.late->SetVisible(false, false);

    std::vector<Section*> tops = LoadTops(SaveTops({family.head}));
    ASSERT_EQ(tops.size(), 1U);
    Section* loaded = tops[0];
    EXPECT_STREQ(loaded->GetRuntimeClass()->m_lpszClassName, "ProbeSection");
    EXPECT_EQ(loaded->GetNameString(), "head");
    EXPECT_EQ(loaded->GetSimplPDim(), 5);
    EXPECT_EQ(loaded->GetFrame().GetOrigin()[1], -2.0);
    EXPECT_TRUE(loaded->GetFrameFlag());
    EXPECT_FALSE(loaded->IsVisible());
    EXPECT_EQ(loaded->GetUserData(), 77);
    EXPECT_EQ(loaded->GetLayerName(), "walls");
    EXPECT_NE(loaded->GetConstraint(), nullptr);
    EXPECT_EQ(ChildNames(*loaded), (std::vector<CString>{"first", "late", "third"}));
    EXPECT_EQ(loaded->GetChildren().GetValidCount(), 3);
    Section* late = loaded->GetChild(1);
    EXPECT_STREQ(late->GetRuntimeClass()->m_lpszClassName, "LateSection");
    // The late section's early blocks arrived in stage 21, its later ones in their own stages.
    EXPECT_FALSE(late->IsVisible());
    EXPECT_EQ(late->GetUserData(), 12);
    EXPECT_EQ(ChildNames(*late), (std::vector<CString>{"grandchild"}));
    for (Section* child : {loaded->GetChild(0), late, loaded->GetChild(2), late->GetChild(0)}) {
        EXPECT_EQ(child->GetRefCount(), 1U);
    }
    EXPECT_EQ(late->GetParent(), loaded);
    EXPECT_EQ(late->GetChild(0)->GetParent(), late);
    EXPECT_EQ(loaded->GetParent(), nullptr);
    // Saving what was loaded gives the same bytes.
    EXPECT_EQ(SaveTops(tops), SaveTops({family.head}));
    ReleaseAll(tops);
}

TEST(SectionArchive, LateChildrenTakeTheirStoredPlaces)
{
    struct Case
    {
        const char* kinds; // 'p' a plain child, 'l' a late one
    };
    for (const Case& c : {Case{"lpl"}, Case{"llp"}, Case{"pll"}, Case{"ll"}, Case{"plpl"}}) {
        Section* head = new Section;
        std::vector<CString> names;
        for (const char* kind = c.kinds; *kind; ++kind) {
            CString name = CString(1, *kind) + std::to_string(names.size());
            head->AddChild(Named(*kind == 'l' ? new LateSection : new Section, name.c_str()));
            names.push_back(name);
        }
        std::vector<Section*> tops = LoadTops(SaveTops({head}));
        EXPECT_EQ(ChildNames(*tops[0]), names) << c.kinds;
        EXPECT_EQ(tops[0]->GetChildren().GetSize(), static_cast<int>(names.size())) << c.kinds;
        ReleaseAll(tops);
        head->Release();
    }
}

TEST(SectionArchive, MaterialColoursTransparencyAndShininessSurvive)
{
    Section* head = new Section;
    Section* clear = new Section;
    Section* opaque = new Section;
    head->AddChild(clear);
    head->AddChild(opaque);
    const float shininess[1] = {20.0F};
    head->GetMaterial()->SetColor(MaterialBase::eShininess, shininess);
    head->GetMaterial()->Set(MaterialBase::eSpecular, 0.1F, 0.2F, 0.3F, 1.0F);
    head->SetMaterialColor(0.9F, 0.5F, 0.25F, 1.0F);
    clear->SetMaterialColor(0.2F, 0.4F, 0.6F, 0.5F);

    std::vector<Section*> tops = LoadTops(SaveTops({head}));
    const MaterialBase* material = tops[0]->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShininess(), 20.0F);
    EXPECT_EQ(material->GetComponent(MaterialBase::eSpecular), GLColor(0.1F, 0.2F, 0.3F, 1.0F));
    EXPECT_EQ(material->GetComponent(MaterialBase::eDiffuse), GLColor(0.9F, 0.5F, 0.25F, 1.0F));
    EXPECT_FALSE(tops[0]->IsTransparent());
    // An opaque parent read after its children leaves a transparent child transparent.
    EXPECT_TRUE(tops[0]->GetChild(0)->IsTransparent());
    EXPECT_EQ(tops[0]->GetChild(0)->GetMaterial()->GetComponent(MaterialBase::eDiffuse).A(), 0.5F);
    EXPECT_FALSE(tops[0]->GetChild(1)->IsTransparent());
    ReleaseAll(tops);
    head->Release();
}

TEST(SectionArchive, ASharedPlaneIsOneSharedPlaneAgainAfterLoading)
{
    Section* head = new Section;
    Section* child = new Section;
    head->AddChild(child);
    ClipPlane* shared = head->GetClipArray()[0].Share();
    child->GetClipArray()[2].AttachShared(shared);

    CPtrList listed;
    std::vector<Section*> tops = LoadTops(SaveTops({head}), &listed);
    ClipPlane* first = tops[0]->GetClipArray()[0].GetShared();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tops[0]->GetChild(0)->GetClipArray()[2].GetShared(), first);
    EXPECT_EQ(first->GetRefCount(), 2U);
    EXPECT_EQ(listed.GetCount(), 1);
    for (int i = 0; i < Section::kClipPlaneCount; ++i) {
        EXPECT_EQ(tops[0]->GetClipArray()[i].GetID(), static_cast<UINT>(i));
    }
    ReleaseAll(tops);
    head->Release();
}

TEST(SectionArchive, MarkedItemsStayOutOfBothItemStages)
{
    auto* head = new ProbeSection;
    SceneItem* kept = new SceneItem;
    kept->SetName("kept");
    head->AddItem(kept);
    head->AddItem(new MarkedItem);
    SceneItem* last = new SceneItem;
    last->SetName("last");
    head->AddItem(last);

    // The end mark is read where it was written, so stage 16 read a block for each item it wrote.
    std::vector<Section*> tops = LoadTops(SaveTops({head}));
    ASSERT_EQ(tops[0]->GetItems().GetSize(), 2);
    EXPECT_EQ(tops[0]->GetItems().GetAt(0)->GetNameString(), "kept");
    EXPECT_EQ(tops[0]->GetItems().GetAt(1)->GetParent(), tops[0]);
    EXPECT_EQ(tops[0]->GetItems().GetAt(1)->GetRefCount(), 1U);
    ReleaseAll(tops);
    head->Release();
}

TEST(SectionArchive, AChildPositionBeyondSixteenBitsFailsTheSave)
{
    Section* head = new Section;
    for (int i = 0; i <= 0xFFFF; ++i) {
        head->AddChild(new Section);
    }
    head->AddChild(new LateSection);
    EXPECT_THROW(SaveTops({head}), CArchiveException);
    head->Release();
}

TEST(SectionArchive, AStoredResolutionOutsideTheMeshersRangeLoadsWithinIt)
{
    // stored value, loaded value: below one the default, above the finest sampling the finest.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, Section::kDefaultResolution}, {-5, Section::kDefaultResolution}, {100, 100}, {101, 100}, {1 << 30, 100}};
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        Section* head = new Section;
        auto bytes = SaveTops({head});
        head->Release();
        // The resolution follows the frame record of the object's body.
        const std::vector<BYTE> seven = {7, 0, 0, 0};
        auto at = std::search(bytes.begin(), bytes.end(), seven.begin(), seven.end());
        ASSERT_NE(at, bytes.end());
        std::memcpy(&*at, &stored, sizeof stored);
        std::vector<Section*> tops = LoadTops(bytes);
        EXPECT_EQ(tops[0]->GetSimplPDim(), loaded);
        ReleaseAll(tops);
    }
}

// ---- Hostile input -----------------------------------------------------------------------------

/// Loading fails with an exception of the archive or the geometry, or succeeds; nothing else.
bool LoadFailsCleanly(const std::vector<BYTE>& bytes)
{
    try {
        std::vector<Section*> tops = LoadTops(bytes);
        ReleaseAll(tops);
        return false;
    } catch (const CArchiveException&) {
        return true;
    } catch (const GeometryException&) {
        return true;
    }
}

TEST(SectionArchive, EveryCutFails)
{
    Family family;
    family.head->GetClipArray()[1].Share();
    family.head->AddItem(new SceneItem);
    const auto bytes = SaveTops({family.head});
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_TRUE(LoadFailsCleanly(std::vector<BYTE>(bytes.begin(), bytes.begin() + length))) << length;
    }
}

TEST(SectionArchive, CorruptedBytesNeverCrash)
{
    Family family;
    family.head->GetClipArray()[1].Share();
    family.late->GetClipArray()[0].AttachShared(family.head->GetClipArray()[1].GetShared());
    family.head->AddItem(new SceneItem);
    const auto bytes = SaveTops({family.head});
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const BYTE mask : {BYTE{0x01}, BYTE{0x80}, BYTE{0xFF}}) {
            auto damaged = bytes;
            damaged[at] ^= mask;
            LoadFailsCleanly(damaged);
        }
    }
}

TEST(SectionArchive, ASectionHeldTwiceOrInACycleFails)
{
    Section* twice = new Section;
    auto* pair = new ProbeSection;
    pair->AddChild(twice);
    twice->AddRef();
    pair->AppendRawChild(twice);
    EXPECT_THROW(LoadTops(SaveTops({pair})), CArchiveException);
    pair->Release();

    // A section that is its own child: its record names itself among its children.
    auto* cycle = new ProbeSection;
    cycle->AppendRawChild(cycle);
    const auto bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(cycle); });
    cycle->DropRawChildren(); // the raw slot holds no reference
    cycle->Release();
    LoadSchema schema(kWrittenVersion);
    LoadBytes(bytes, [](CArchive& ar) { EXPECT_THROW(ar.ReadObjectOf<Section>(), CArchiveException); });
}

TEST(SectionArchive, ASectionAmongItemsFails)
{
    auto* head = new ProbeSection;
    head->AppendRawItem(new Section);
    EXPECT_THROW(LoadTops(SaveTops({head})), CArchiveException);
    head->Release();
}

TEST(SectionArchive, ExcessiveDepthFails)
{
    Section* head = new Section;
    Section* tip = head;
    for (int i = 0; i < CArchive::kDefaultMaxDepth + 4; ++i) {
        Section* child = new Section;
        tip->AddChild(child);
        tip = child;
    }
    EXPECT_THROW(LoadTops(SaveTops({head})), CArchiveException);
    head->Release();
}

TEST(SectionArchive, AStoredParentMustHoldTheSection)
{
    Section* head = new Section;
    Section* child = new Section;
    head->AddChild(child);
    // Stored alone, the child names a parent that does not hold it in the file.
    const auto bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(child); });
    head->Release();
    LoadSchema schema(kWrittenVersion);
    LoadBytes(bytes, [](CArchive& ar) { EXPECT_THROW(ar.ReadObjectOf<Section>(), CArchiveException); });
}

// ---- Old files and the state after a load ------------------------------------------------------------

TEST(SectionArchive, AFileWithoutMarkerTakesTheMaterialFromTheColourSet)
{
    Section* head = new Section;
    Section* child = new Section;
    head->AddChild(child);
    child->GetColorSet().SetColor(GLColor(0.25F, 0.5F, 0.75F), GLColorSet::eColorMaterial);
    LoadSchema schema(0);
    head->UpdatePostLoad();
    EXPECT_EQ(child->GetMaterial()->GetComponent(MaterialBase::eAmbient), GLColor(0.25F, 0.5F, 0.75F));
    EXPECT_EQ(child->GetMaterial()->GetComponent(MaterialBase::eDiffuse), GLColor(0.25F, 0.5F, 0.75F));
    head->Release();
}

TEST(SectionArchive, OldFilesReadNoBlockOfALaterVersion)
{
    // Each stage of a file just below the block's version reads nothing: an empty archive is
    // enough, since any read would fail at its end.
    struct Case
    {
        ESchema2 stage;
        UINT version;
    };
    for (const Case c : {Case{eSchema2Material, 5}, Case{eSchema2Visibility, 9}, Case{eSchema2LateSections, 11},
                         Case{eSchema2UserData, 12}, Case{eSchema2ArchivedItems, 13}, Case{eSchema2AllItems, 15}}) {
        auto* head = new ProbeSection;
        head->AddChild(new LateSection);
        head->AddItem(new SceneItem);
        head->SetVisible(false, false);
        head->SetUserData(5);
        LoadSchema schema(c.version);
        PC pc(c.version, c.stage);
        LoadBytes({}, [&](CArchive& ar) { EXPECT_NO_THROW(head->Serialize(pc, ar)) << c.stage; });
        EXPECT_EQ(head->IsVisible(), c.stage == eSchema2Visibility) << "an old file shows every section";
        EXPECT_EQ(head->GetUserData(), 5);
        EXPECT_EQ(head->GetItems().GetSize(), 1);
        EXPECT_EQ(head->GetChildCount(false), 1);
        head->Release();
    }
}

TEST(SectionArchive, BranchesAreSerialisableOnceEveryAncestorExists)
{
    Section* head = new Section;
    Section* late = new LateSection;
    Section* inner = new Section;
    head->AddChild(late);
    late->AddChild(inner);
    EXPECT_FALSE(inner->IsSerializableBranch(eSchema2ObjectRecord));
    EXPECT_TRUE(inner->IsSerializableBranch(eSchema2LateSections));
    EXPECT_TRUE(head->IsSerializableBranch(eSchema2ObjectRecord));
    EXPECT_EQ(head->GetSerializableChildCount(eSchema2LateSections), 1);
    EXPECT_EQ(head->GetSerializableChildCount(eSchema2ObjectRecord), 0);
    head->Release();
}

TEST(SectionArchive, TheEstimateBoundsTheRecord)
{
    Family family;
    family.head->SetName("a longer name than the others");
    family.head->AddItem(new SceneItem);
    const auto record = StoreBytes([&](CArchive& ar) { ar.WriteObject(family.head); });
    EXPECT_GE(family.head->GetStorageSizeUpperEstim(), record.size());
}

} // namespace
} // namespace svgeom::test
