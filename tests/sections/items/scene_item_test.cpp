/*
 * Checks the lifetime, naming, modification marks, visibility queries and stored block of a scene
 * item. Lifetime follows the reference count: the final release tells the registered clients and
 * detaches the extension layer, which its host may keep longer than the item. Renaming, hiding and
 * loading are each checked for what they change and also for what they must leave alone. The
 * archive test sets the global uGeomCurSchema2 and returns it to 0 at the end.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/sections/items/scene_item.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

/// A query client that records what it hears.
struct RecordingClient : IQueryClient
{
    HRESULT QueryInterface(REFIID, void**) override { return status::kNoInterface; }
    // The counts are constant because the client lives on the test's stack: a release must not
    // free it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT OnAfterQuery(REFIID, void**, HRESULT hr) override { return hr; }
    HRESULT OnDelete(SceneItem* object, IQueryClient* sender) override
    {
        deleted.push_back(object);
        senders.push_back(sender);
        return status::kOk;
    }
    std::vector<SceneItem*> deleted;
    std::vector<IQueryClient*> senders;
};

/// An extension layer that counts its references.
struct CountedLayer : ObjectEx
{
    // This reference belongs to the test as host. It keeps the layer alive after the item is gone,
    // until the test's own Release brings the count to 0.
    CountedLayer() { AddRef(); }
};

TEST(SceneItem, FinalReleaseTellsTheClientsAndLetsTheLayerGo)
{
    RecordingClient client;
    auto* layer = new CountedLayer;
    auto* item = new SceneItem;
    item->AddQueryClient(&client);
    EXPECT_TRUE(item->AttachExLayer(layer));
    EXPECT_FALSE(item->AttachExLayer(layer)) << "the current layer is refused";
    EXPECT_EQ(layer->GetOwner(), item);
    EXPECT_EQ(item->AddRef(), 2u);
    // Going from 2 to 1 is not the end of the item, so the clients must not hear anything yet.
    EXPECT_EQ(item->Release(), 1u);
    EXPECT_TRUE(client.deleted.empty());
    EXPECT_EQ(item->Release(), 0u);
    ASSERT_EQ(client.deleted.size(), 1u);
    // The item's count has reached 0, so the recorded pointer is only compared and must not be
    // followed.
    EXPECT_EQ(client.deleted[0], item);
    EXPECT_EQ(client.senders[0], nullptr) << "a plain release goes on nobody's behalf";
    EXPECT_EQ(layer->GetOwner(), nullptr);
    EXPECT_EQ(layer->Release(), 0u) << "the item gave back its reference";
}

TEST(SceneItem, ALayerReplacedByAnotherNoLongerNamesTheItem)
{
    auto* first = new CountedLayer;
    auto* second = new CountedLayer;
    auto* item = new SceneItem;
    ASSERT_TRUE(item->AttachExLayer(first));
    // Replacing the layer clears the owner of the first and gives back the item's reference on it.
    // That is why one Release by the host is enough to bring it to 0 below.
    ASSERT_TRUE(item->AttachExLayer(second));
    EXPECT_EQ(first->GetOwner(), nullptr) << "the host still holds it; the item may go first";
    EXPECT_EQ(second->GetOwner(), item);
    item->Release();
    EXPECT_EQ(first->Release(), 0u);
    EXPECT_EQ(second->Release(), 0u);
}

TEST(SceneItem, ReleaseOnBehalfOfAClientSkipsThatClient)
{
    RecordingClient leaving;
    RecordingClient staying;
    auto* item = new SceneItem;
    item->AddQueryClient(&leaving);
    item->AddQueryClient(&staying);
    // The client passed in is left out of the notification, and the others receive it as the
    // sender. A plain Release gives them a null sender instead.
    EXPECT_EQ(item->Release(&leaving), 0u);
    EXPECT_TRUE(leaving.deleted.empty());
    ASSERT_EQ(staying.senders.size(), 1u);
    EXPECT_EQ(staying.senders[0], &leaving);
}

TEST(SceneItem, NamesLayersAndThePersistenceFlag)
{
    SceneItem item;
    ComPtr<IUserData> data = Query<IUserData>(&item);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->SetLayerName("Default"), status::kBadArgument);
    EXPECT_EQ(data->SetLayerName(nullptr), status::kBadArgument);
    // Both refused names must leave the item unmarked; only the accepted one below sets the flag.
    EXPECT_FALSE(item.IsModifiedPersist());
    EXPECT_EQ(data->SetLayerName("default"), status::kOk) << "only the exact reserved name is refused";
    EXPECT_EQ(item.GetLayerName(), "default");
    EXPECT_TRUE(item.IsModifiedPersist());

    SceneItem other;
    ComPtr<IUserData> otherData = Query<IUserData>(&other);
    EXPECT_EQ(otherData->SetLayerName(""), status::kOk) << "the current layer: nothing changes";
    EXPECT_FALSE(other.IsModifiedPersist());
    ComPtr<IItem> asItem = Query<IItem>(&other);
    asItem->SetName("renamed");
    EXPECT_EQ(other.GetNameString(), "renamed");
    EXPECT_FALSE(other.IsModifiedPersist()) << "IItem::SetName never marks";
    // The name is already "renamed" through IItem, so this call changes nothing and does not mark.
    // The next one brings a different name and does.
    other.SetName("renamed");
    EXPECT_FALSE(other.IsModifiedPersist());
    other.SetName("again");
    EXPECT_TRUE(other.IsModifiedPersist());

    Bstr name;
    EXPECT_EQ(asItem->GetName(name.Put()), status::kOk);
    EXPECT_EQ(Utf8FromBstr(name.Get()), "again");
    EXPECT_EQ(asItem->GetName(nullptr), status::kBadArgument);
}

TEST(SceneItem, VisibilityStampsOnlyWhenItChanges)
{
    SceneItem item;
    // A new item is visible, so setting it visible again must keep this stamp, and only hiding it
    // may raise the stamp.
    const UINT64 before = item.GetTimeModified(SceneItem::eModsPresentation);
    item.SetVisible(true);
    EXPECT_EQ(item.GetTimeModified(SceneItem::eModsPresentation), before);
    item.SetVisible(false);
    EXPECT_GT(item.GetTimeModified(SceneItem::eModsPresentation), before);

    // Cleared first, so that the flag found afterwards can come only from the SetModified call.
    item.SetModifiedFlag(false);
    item.SetModified(SceneItem::eModsContent);
    EXPECT_TRUE(item.IsModified()) << "from level 2 the element's flag is set";
    EXPECT_FALSE(item.GetFlag(SceneItem::kFlagModifying)) << "flag 30 is set only while that runs";
}

TEST(SceneItem, VisibilityQueryFindsTheOutermostItemThatDiffers)
{
    Section parent;
    auto* child = new Section;
    ASSERT_TRUE(parent.AddChild(child));
    auto* item = new SceneItem;
    // The child and the item are handed over to their sections; the test does not release them
    // itself.
    child->AddItem(item);
    parent.SetVisible(false);

    ObjectContext query(ObjectContext::eParamItemState, /*recurse=*/true);
    // This is the visibility to compare with. The item and the child are visible and agree with
    // it, so the hidden parent is the one that differs, and its address comes back as the result.
    query.m_bFlag = true;
    item->GetContext(query);
    EXPECT_TRUE(query.m_bAnswered);
    EXPECT_EQ(query.m_nResult, reinterpret_cast<LONG_PTR>(&parent));

    ObjectContext plain(ObjectContext::eParamItemState, /*recurse=*/false);
    plain.m_bFlag = false;
    // Without recursion the item speaks for itself: it gives 1 although the outer section is
    // hidden. m_bAnswered stays false here, so a caller cannot use it to tell whether m_nResult
    // was filled.
    item->GetContext(plain);
    EXPECT_EQ(plain.m_nResult, 1);
    EXPECT_FALSE(plain.m_bAnswered);
}

TEST(SceneItem, TypeInterfaceIsASeparateWrapper)
{
    SceneItem item;
    ComPtr<ITypeBasic_SV> type = Query<ITypeBasic_SV>(&item);
    ASSERT_TRUE(type);
    EXPECT_NE(static_cast<void*>(type.Get()), static_cast<void*>(&item.m_xTypeBasic_SV));
    // Since the count stays at 1, the wrapper does not keep the item alive, and the item has to
    // outlast it. Here the wrapper is declared later and so is destroyed first.
    EXPECT_EQ(item.GetRefCount(), 1u) << "the wrapper holds no reference on the item";
    int id = -1;
    EXPECT_EQ(type->GetTypeID(&id), status::kOk);
    EXPECT_EQ(id, eObjTypeNULL);
    Bstr name;
    // Being an item type is not enough to have a name here: eObjTypeViewItem passes IsItem, yet
    // its name is refused.
    EXPECT_EQ(type->GetTypeName(eObjTypeViewItem, name.Put()), status::kBadArgument);
    EXPECT_TRUE(SceneItem::IsItem(eObjTypeViewItem));
    EXPECT_EQ(type->GetTypeName(eObjTypeLabel3D, name.Put()), status::kOk);
    EXPECT_EQ(Utf8FromBstr(name.Get()), "Label3D");
}

// Returns what the item writes in one given stage, at version 23. The result is empty if the item
// has nothing to store in that stage. The archive is closed before the file is detached, so the
// bytes are complete.
std::vector<BYTE> StoreItemBlock(SceneItem& item, ESchema2 stage)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        PC pc(23, stage);
        item.Serialize(pc, ar);
        ar.Close();
    }
    return file.Detach();
}

TEST(SceneItem, ItemBlockTravelsInStageFourteenFromVersionFourteen)
{
    SceneItem written;
    written.SetName("label");
    written.SetVisible(false);
    ComPtr<IUserData> data = Query<IUserData>(&written);
    data->SetData(77);
    data->SetLayerName("walls");
    EXPECT_TRUE(StoreItemBlock(written, eSchema2UserData).empty()) << "other stages write nothing";
    std::vector<BYTE> bytes = StoreItemBlock(written, eSchema2ArchivedItems);

    // The bytes are the same for both versions, so any difference comes from the version alone. It
    // is set in the global as well as in the PC.
    for (const UINT version : {13u, 14u}) {
        SCOPED_TRACE(version);
        uGeomCurSchema2 = version;
        CMemFile in(bytes.data(), bytes.size());
        CArchive ar(&in, CArchive::load);
        PC pc(version, eSchema2ArchivedItems);
        SceneItem read;
        read.Serialize(pc, ar);
        const bool taken = version >= 14;
        EXPECT_EQ(read.GetNameString(), taken ? "label" : "");
        // The stored item was hidden, so a block that is read makes this false, while at version
        // 13 the fresh item keeps its default and stays visible.
        EXPECT_EQ(read.IsVisible(), !taken);
        EXPECT_EQ(read.GetUserData(), taken ? 77 : 0);
        EXPECT_EQ(read.GetLayerName(), taken ? "walls" : "");
    }
    uGeomCurSchema2 = 0;
}

} // namespace
} // namespace svgeom
