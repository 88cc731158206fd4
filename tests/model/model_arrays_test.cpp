/*
 * Tests the interfaces through which a host works on a Model: the section array, the two item
 * arrays, layers and several small services. The helpers wrap objects as interface pointers or
 * VARIANTs the way a host would hold them. Many checks count references, because a listed entry
 * holds one and the host's pointer another. For that reason a test releases its creation reference
 * once a wrapper holds the object. Removal, cutting and a release by another client must all leave
 * lists and counts in step.
 */
#include "model_fixture.h"

#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/geo2d/record_set_interface.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/label_interfaces.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

// The returned pointer keeps its own reference, so the item survives when the caller releases the
// creation reference.
ComPtr<IUnknown> ItemOf(SceneItem* item)
{
    ComPtr<IUnknown> result;
    item->QueryInterface(IItem::kIid, result.PutVoid());
    return result;
}

// Detach gives up the reference without releasing it and AdoptUnknown takes it without adding one,
// so the VARIANT ends up holding exactly one.
VARIANT ValueOf(SceneItem* item)
{
    VARIANT value;
    value.AdoptUnknown(ItemOf(item).Detach());
    return value;
}

void PutOnLayer(SceneItem* item, const char* layer)
{
    // A failed ASSERT leaves this helper alone; the calling test runs on.
    ASSERT_EQ(Query<IUserData>(item)->SetLayerName(layer), status::kOk);
}

/// The "Items" or "ItemArray" part of a model.
ComPtr<IArray2> ItemArray(Model& model, const char* property)
{
    // GetProperty hands out the part with a reference, which Adopt takes over without adding
    // another. The cast to IArray2 is unchecked, so the helper suits just the two property names
    // used here.
    IUnknown* part = nullptr;
    model.GetProperty(const_cast<char*>(property), &part);
    return ComPtr<IArray2>::Adopt(static_cast<IArray2*>(part));
}

TEST(ModelSectionArray, InsertAppendsAndRefusesASectionListedTwice)
{
    Model model;
    Section* a = Named("A");
    Section* child = Named("child");
    model.AddSection(a, -1, false);
    a->AddChild(child, -1);
    ComPtr<IArray> sections = Query<IArray>(&model);
    Section* b = Named("B");
    ComPtr<IUnknown> host = ItemOf(b);
    // From here the host's pointer holds the one reference to B, which makes the counts below easy
    // to follow.
    b->Release();

    // Indices count the top level alone. With A as the one entry, 1 is the end and 2 is out of
    // range, and the nested child does not matter.
    EXPECT_EQ(sections->InsertAt(2, host.Get()), status::kBadIndex) << "past the count";
    EXPECT_EQ(sections->InsertAt(1, host.Get()), status::kOk) << "at the count appends";
    EXPECT_EQ(TopNames(model), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(b->GetRefCount(), 2u) << "the host's and the listing's";
    EXPECT_EQ(model.GetCurSection(), nullptr) << "the current section does not change";
    EXPECT_EQ(sections->InsertAt(0, host.Get()), status::kBadArgument) << "already at the top level";
    // The temporary pointer lives until the end of the full expression, long enough for the call.
    EXPECT_EQ(sections->InsertAt(0, ItemOf(child).Get()), status::kBadArgument) << "nested in this model";
    // A, its child and B: this count includes nested sections.
    EXPECT_EQ(model.GetSectCount(true), 3);

    int count = 0;
    EXPECT_EQ(sections->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 2);
    ComPtr<IUnknown> out;
    // GetAt reports a bad index as kBadArgument, whereas InsertAt and RemoveAt use kBadIndex.
    EXPECT_EQ(sections->GetAt(-1, out.Put()), status::kBadArgument);
    EXPECT_EQ(sections->GetAt(2, out.Put()), status::kBadArgument);
    int index = 0;
    EXPECT_EQ(sections->Find(host.Get(), &index), status::kOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(sections->RemoveAt(1), status::kOk);
    EXPECT_EQ(b->GetRefCount(), 1u) << "the host keeps its section";
    // A is the one entry left, so index 1 is now past the end.
    EXPECT_EQ(sections->RemoveAt(1), status::kBadIndex);
}

TEST(ModelSectionArray, AnItemAddedAsASectionJoinsTheItemsWithAWarning)
{
    Model model;
    ComPtr<IArray> sections = Query<IArray>(&model);
    auto* label = new Label3D();
    ComPtr<IUnknown> host = ItemOf(label);
    label->Release();
    EXPECT_EQ(sections->Add(host.Get()), status::kOk);
    EXPECT_EQ(model.GetItems().GetSize(), 1);
    // One reference is held by the host's pointer and one by the item list.
    EXPECT_EQ(label->GetRefCount(), 2u);
    // Errors collect in the global state, so the count of one relies on an empty list at the
    // start, and the test clears it again at the end.
    ComPtr<IError_SV> errors = Query<IError_SV>(&theState);
    int count = 0;
    errors->GetCount(&count);
    EXPECT_EQ(count, 1) << "the warning alone";
    Bstr text;
    errors->GetErrorAt(0, text.Put());
    EXPECT_NE(text.ToUtf8().find("Non sections should be added via Items property"), std::string::npos);
    theState.ClearErrors();
}

TEST(ModelItemArrays, EachEntryHoldsOneReferenceAndTheTwoPartsHandOutDifferently)
{
    Model model;
    ComPtr<IArray2> items = ItemArray(model, "Items");
    ComPtr<IArray2> itemArray = ItemArray(model, "ItemArray");
    ASSERT_TRUE(items && itemArray);
    auto* label = new Label3D();
    VARIANT value = ValueOf(label);
    label->Release();

    EXPECT_EQ(items->InsertAt(1, &value), status::kBadIndex);
    EXPECT_EQ(items->InsertAt(0, &value), status::kOk);
    // Both parts work on the model's one item list, and the same label may be listed twice.
    EXPECT_EQ(itemArray->Add(&value), status::kOk);
    EXPECT_EQ(label->GetRefCount(), 3u) << "the host's and one for each entry";

    VARIANT got;
    EXPECT_EQ(items->GetAt(0, &got), status::kOk);
    EXPECT_EQ(got.punkVal, Query<IText>(label).Get()) << "\"Items\" hands a label out as IText";
    EXPECT_EQ(itemArray->GetAt(0, &got), status::kOk);
    EXPECT_EQ(got.punkVal, ItemOf(label).Get()) << "\"ItemArray\" as IItem";
    // Drops the reference of the fetched value, which would otherwise add one to the counts below.
    got.Clear();

    // Removes the entry that was added through the other part.
    EXPECT_EQ(items->RemoveAt(1), status::kOk);
    EXPECT_EQ(label->GetRefCount(), 2u);
    // Begins at a value that Find cannot return, so the 0 must have been written.
    LONG index = -5;
    EXPECT_EQ(items->Find(&value, &index), status::kOk);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(items->RemoveAll(), status::kOk);
    // The remaining reference is the one in the VARIANT, which also keeps the label valid for the
    // next check.
    EXPECT_EQ(label->GetRefCount(), 1u);
    EXPECT_EQ(label->GetModel(), nullptr) << "no longer listed, the label forgets the model";

    VARIANT number;
    number.SetInt(3);
    // A VARIANT that holds a number is no item, and it is refused like a null pointer.
    EXPECT_EQ(items->Add(&number), status::kBadArgument);
    EXPECT_EQ(items->Add(nullptr), status::kBadArgument);
}

TEST(ModelItemArrays, NewItemsAndCutsThatNotify)
{
    Model model;
    Listener listener;
    model.RegisterClient(&listener, kAllCodes);
    ComPtr<IArray2> items = ItemArray(model, "Items");
    ComPtr<IArray2> itemArray = ItemArray(model, "ItemArray");
    // On an empty list -1 simply inserts the first item.
    EXPECT_EQ(items->InsertNew(1, -1), status::kOk);
    EXPECT_EQ(items->InsertNew(1, 0), status::kOk);
    // 7 is no kind of item that can be made here. The next call has a good kind, but index 3 is
    // past the count of 2.
    EXPECT_EQ(items->InsertNew(7, 0), status::kBadArgument);
    EXPECT_EQ(items->InsertNew(1, 3), status::kBadIndex);
    LONG count = 0;
    items->GetCount(&count);
    EXPECT_EQ(count, 2);
    // SetCount can shorten the list but not lengthen it.
    EXPECT_EQ(items->SetCount(3), status::kNotImplemented);

    // Forgets what the insertions reported, so that the cuts are heard by themselves.
    listener.heard.clear();
    EXPECT_EQ(items->SetCount(1), status::kOk);
    EXPECT_TRUE(listener.heard.empty()) << "\"Items\" cuts silently";
    EXPECT_EQ(itemArray->SetCount(0), status::kOk);
    EXPECT_FALSE(listener.heard.empty()) << "\"ItemArray\" tells of the cut";
    // The listener is declared after the model and so destroyed before it. Registering it with no
    // codes keeps the model from calling a dead object.
    model.RegisterClient(&listener, 0);
}

TEST(ModelLayers, VisibilityCountsAndCollections)
{
    Model model;
    auto* shown = new Label3D();
    auto* hidden = new Label3D();
    auto* other = new Label3D();
    model.AddItem(shown, true);
    model.AddItem(hidden, true);
    model.AddItem(other, true);
    PutOnLayer(shown, "walls");
    PutOnLayer(hidden, "walls");
    hidden->SetVisible(false);
    ComPtr<ILayers> layers = Query<ILayers>(&model);

    // Neither 7 is a possible answer, so each check shows that the call wrote its output.
    VARIANT_BOOL uniform = 7;
    LONG anyVisible = 7;
    EXPECT_EQ(layers->GetAllVisible(const_cast<char*>("walls"), &uniform, &anyVisible), status::kOk);
    // One label of the layer is shown and one is hidden, so the layer is not uniform although
    // something in it is visible.
    EXPECT_EQ(uniform, 0);
    EXPECT_EQ(anyVisible, 1);
    EXPECT_EQ(layers->GetAllVisible(const_cast<char*>("roof"), &uniform, &anyVisible), status::kOk);
    // A layer without items has nothing that disagrees, so it counts as uniform, with nothing
    // visible.
    EXPECT_EQ(uniform, kVariantTrue);
    EXPECT_EQ(anyVisible, 0);

    LONG count = 0;
    EXPECT_EQ(layers->GetCount(const_cast<char*>("walls"), &count), status::kOk);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(layers->GetCount(const_cast<char*>("Walls"), &count), status::kOk);
    EXPECT_EQ(count, 0) << "names compare with their case";

    EXPECT_EQ(layers->SetAllVisible(const_cast<char*>("walls"), kVariantFalse), status::kOk);
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_TRUE(other->IsVisible()) << "another layer stays";

    // The model's address is just a mark and must not be called through. For a layer without items
    // GetItems succeeds but leaves the output alone, so callers should set it to null beforehand.
    IUnknown* untouched = reinterpret_cast<IUnknown*>(&model);
    EXPECT_EQ(layers->GetItems(const_cast<char*>("roof"), &untouched), status::kOk);
    EXPECT_EQ(untouched, reinterpret_cast<IUnknown*>(&model));
    EXPECT_EQ(layers->GetAllVisible(nullptr, &uniform, &anyVisible), status::kBadArgument);

    // The items of a layer, in list order, in an array that holds them.
    ComPtr<IUnknown> collected;
    ASSERT_EQ(layers->GetItems(const_cast<char*>("walls"), collected.Put()), status::kOk);
    ComPtr<IArray> walls = Query<IArray>(collected.Get());
    ASSERT_TRUE(walls);
    int wallCount = 0;
    walls->GetCount(&wallCount);
    ASSERT_EQ(wallCount, 2);
    ComPtr<IUnknown> firstWall;
    ASSERT_EQ(walls->GetAt(0, firstWall.Put()), status::kOk);
    EXPECT_EQ(ObjectFromInterface(firstWall.Get()), shown);
    // Taken while the collected array and firstWall each hold a reference to the label.
    const ULONG held = shown->GetRefCount();
    firstWall.Reset();
    // The next two pointers refer to the same array, and it lets go of its labels when both are
    // gone.
    walls.Reset();
    collected.Reset();
    EXPECT_EQ(shown->GetRefCount(), held - 2) << "the array and the entry let go";
}

/// The records of a table of layers, each its one field.
std::vector<std::string> LayerNames(IRecordSet& table)
{
    // Reads field 0 of each record in table order, so that a test can compare names and order in
    // one step. A failed call is reported, but the loop goes on.
    LONG count = 0;
    EXPECT_EQ(table.GetRecordCount(&count), status::kOk);
    std::vector<std::string> names;
    for (LONG i = 0; i < count; ++i) {
        Bstr name;
        EXPECT_EQ(table.GetStringAt(i, 0, name.Put()), status::kOk);
        names.push_back(name.ToUtf8());
    }
    return names;
}

/// The width of the table's one field, after checking its description.
LONG LayerFieldWidth(IRecordSet& table)
{
    // Checks that there is one field, with the expected type and title, and returns the width,
    // which varies with the names.
    LONG fields = 0;
    EXPECT_EQ(table.GetFieldCount(&fields), status::kOk);
    EXPECT_EQ(fields, 1);
    LONG type = 0;
    LONG width = 0;
    Bstr name;
    EXPECT_EQ(table.GetFieldInfo(0, &type, &width, name.Put()), status::kOk);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(name.ToUtf8(), "Layer name");
    return width;
}

TEST(ModelLayers, TheTableOfLayersNamesEachLayerOnceInOrderOfFirstUse)
{
    Model model;
    ComPtr<ILayers> layers = Query<ILayers>(&model);
    std::vector<Label3D*> labels;
    for (int i = 0; i < 5; ++i) {
        labels.push_back(new Label3D());
        model.AddItem(labels.back(), true);
    }
    {
        ComPtr<IUnknown> answer;
        ASSERT_EQ(layers->EnumLayers(answer.Put()), status::kOk);
        ComPtr<IRecordSet> table = Query<IRecordSet>(answer.Get());
        ASSERT_TRUE(table);
        // Five labels without a layer share the empty name and make a single record. The width is
        // then 0 + 1.
        EXPECT_EQ(LayerNames(*table.Get()), std::vector<std::string>{""}) << "no object has a layer";
        EXPECT_EQ(LayerFieldWidth(*table.Get()), 1);
    }
    // The second label stays without a layer, so the empty name takes its place in the order. The
    // second "walls" adds no record, which leaves four records for five labels.
    const char* placed[] = {"walls", "", "roof", "walls", "cellar"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        PutOnLayer(labels[i], placed[i]);
    }
    ComPtr<IUnknown> answer;
    ASSERT_EQ(layers->EnumLayers(answer.Put()), status::kOk);
    ComPtr<IRecordSet> table = Query<IRecordSet>(answer.Get());
    ASSERT_TRUE(table);
    EXPECT_EQ(LayerNames(*table.Get()), (std::vector<std::string>{"walls", "", "roof", "cellar"}));
    // The longest name has 6 characters, so the width is 6 + 1 = 7.
    EXPECT_EQ(LayerFieldWidth(*table.Get()), 7) << "\"cellar\" and one more";

    Bstr text;
    // Records run from 0 to 3 and the one field is 0, so record 4 and field 1 are both out of
    // range.
    EXPECT_EQ(table->GetStringAt(4, 0, text.Put()), status::kBadIndex);
    EXPECT_EQ(table->GetStringAt(0, 1, text.Put()), status::kBadIndex);
    EXPECT_EQ(table->GetRecordCount(nullptr), status::kBadArgument);
    EXPECT_EQ(layers->EnumLayers(nullptr), status::kBadArgument);

    // The items of a layer come in a plain array, which is no table.
    ComPtr<IUnknown> walls;
    ASSERT_EQ(layers->GetItems(const_cast<char*>("walls"), walls.Put()), status::kOk);
    EXPECT_FALSE(Query<IRecordSet>(walls.Get()));
}

TEST(ModelServices, SmallServiceInterfaces)
{
    Model model;
    ComPtr<IModelEx> modelEx = Query<IModelEx>(&model);
    VARIANT_BOOL modified = 7;
    // Setting true and then false shows that the flag follows the value in both directions.
    for (VARIANT_BOOL set : {kVariantTrue, kVariantFalse}) {
        EXPECT_EQ(modelEx->SetPersistModified(set), status::kOk);
        EXPECT_EQ(modelEx->IsModified(&modified), status::kOk);
        EXPECT_EQ(modified, set);
    }
    EXPECT_EQ(modelEx->IsModified(nullptr), status::kBadArgument);

    ComPtr<IMeshMods> mods = Query<IMeshMods>(&model);
    EXPECT_EQ(mods->FixupNormals(1.0, 2.0), status::kBadArgument) << "no sections";
    // These calls answer the same whatever they are given, so null arguments will do here.
    const HRESULT others[] = {mods->SetVertexCoords(nullptr, 0, 0, 0),
                              mods->SetNormal(nullptr, 0, 0, 0),
                              mods->Offset(1.0),
                              mods->Clear(),
                              mods->ClearLayer(0),
                              mods->Begin(),
                              mods->End(0),
                              mods->SwapOrientation(),
                              mods->ToLocal(nullptr),
                              mods->ToGlobal(nullptr)};
    for (HRESULT hr : others) {
        EXPECT_EQ(hr, status::kNotImplemented);
    }
    model.AddSection(Named("A"), -1, false);
    // One section is enough for the call to be accepted, whatever it holds.
    EXPECT_EQ(mods->FixupNormals(1.0, 2.0), status::kOk);

    ComPtr<IDataSource> data = Query<IDataSource>(&model);
    // Starts as a non-null mark, so the null below shows that GetTable clears its output even
    // though it finds no table.
    IUnknown* table = reinterpret_cast<IUnknown*>(&model);
    VARIANT_BOOL exists = 7;
    EXPECT_EQ(data->GetTable(0, &table, &exists), status::kOk);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(exists, 0);
    // The cast is needed because the literal does not fit a signed 32-bit value.
    EXPECT_EQ(data->DropTable(0), static_cast<HRESULT>(0x8002802B));

    ComPtr<ISVStack> stack = Query<ISVStack>(&model);
    EXPECT_EQ(stack->Push(1), status::kOk);
    EXPECT_EQ(stack->Push(0), status::kOk);
    EXPECT_EQ(stack->Pop(0), status::kOk);

    ComPtr<IMetrics> metrics = Query<IMetrics>(&model);
    double lower[3] = {};
    double upper[3] = {};
    // Both corners are required; one null pointer refuses the call.
    EXPECT_EQ(metrics->GetDimensions(lower, nullptr), status::kBadArgument);
    // Takes out the section added above, so that the dimensions are those of an empty model.
    model.RemoveAll();
    EXPECT_EQ(metrics->GetDimensions(lower, upper), status::kOk);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(lower[axis], 0.0) << "an empty model spans the unit box";
        EXPECT_EQ(upper[axis], 1.0);
    }
    EXPECT_EQ(metrics->Distance(nullptr, 0, nullptr, nullptr), status::kNotImplemented);
}

/// A query client of the host, on whose behalf a last reference goes.
class HostClient : public IQueryClient
{
public:
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The client lives on the stack and is not counted; it has to outlast the calls that name it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT OnAfterQuery(REFIID, void**, HRESULT) override { return status::kOk; }
    HRESULT OnDelete(SceneItem*, IQueryClient*) override { return status::kOk; }
};

TEST(ModelServices, ASectionWhoseLastReferenceAnotherClientReleasesLeavesTheTopLevel)
{
    Model model;
    Section* kept = Named("kept");
    Section* gone = Named("gone");
    model.AddSection(kept, -1, false);
    // The last argument makes this section the current one, so its loss forces the model to choose
    // another.
    model.AddSection(gone, -1, true);
    HostClient host;
    // The model's listing holds the only reference, and it is given up here on behalf of the host.
    // The model must drop the entry itself, and the pointer must not be used afterwards.
    gone->Release(&host);
    EXPECT_EQ(TopNames(model), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(model.GetCurSection(), kept) << "the next section becomes current";

    auto* label = new Label3D();
    VARIANT value = ValueOf(label);
    label->Release();
    ComPtr<IArray2> items = ItemArray(model, "Items");
    items->InsertAt(0, &value);
    // With the host's VARIANT empty, the list entry holds the last reference.
    value.Clear();
    EXPECT_EQ(model.GetItems().GetSize(), 1);
    // Gives up the entry's reference from outside, as with the section above.
    label->Release(&host);
    EXPECT_EQ(model.GetItems().GetSize(), 0) << "an item that goes leaves the item list";

    IQueryClient* own = model.GetQueryClient();
    // Called directly, with the model's own client as the one releasing, so no reference is lost
    // and "kept" stays alive. The model takes this as a removal it is already carrying out and
    // leaves its list alone.
    EXPECT_EQ(own->OnDelete(kept, own), status::kOk);
    EXPECT_EQ(TopNames(model), (std::vector<std::string>{"kept"})) << "the model's own release changes nothing";
}

} // namespace
} // namespace svgeom::test
