/*
 * Drives a model through its COM-style interfaces and compares the answers with the state of the
 * Model object behind them. Many tests start from a shared scene of two sections and one label,
 * obtain the interfaces a host would hold with ItemOf, and turn answers back into sections with
 * SectionBehind. Foreign stands in for an object the library cannot resolve, so that its status
 * code can be told apart from the one for a null argument. Reference counts are compared before
 * and after calls, because host and model hold the same objects.
 */
#include "model_fixture.h"

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/model/items/label3d.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace svgeom::test {
namespace {

/// A section with geometry that copies itself, for the search of the first section that is not
/// empty and for copies.
class Solid : public Section
{
public:
    explicit Solid(const char* name) { SetName(name); }
    // Claims content without having any geometry; this is what makes FindItem choose this section
    // over a plain, empty one.
    bool IsEmpty() override { return false; }
    // The caller receives the new object's creation reference. Only the name is carried over;
    // children and state are not.
    Section* Replicate(QC* /*record*/) override { return new Solid(GetNameString().c_str()); }
};

/// An interface that stands for no object of this library.
class Foreign : public IUnknown
{
public:
    // Refuses any id, even that of IUnknown, and clears the out-pointer as COM requires of a
    // failed query.
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The count is constant because the instances live on a test's stack, so a Release must never
    // delete them.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

/// An interface of a section or item, with the reference that the query added.
ComPtr<IUnknown> ItemOf(SceneItem* item)
{
    ComPtr<IUnknown> result;
    // The query adds the reference and the ComPtr releases it, so a temporary ItemOf(...) in a
    // call lasts until that statement ends.
    item->QueryInterface(IItem::kIid, result.PutVoid());
    return result;
}

/// The section behind an answer of the model's interfaces, or null.
Section* SectionBehind(IUnknown* answer)
{
    return ObjectFromInterfaceAs<Section>(answer);
}

struct TwoSectionsOneItem
{
    // Members are initialised before this body runs, so the sections and the label already exist
    // here. Their creation references are left to the model; the tests do not release them.
    TwoSectionsOneItem()
    {
        model.AddSection(a, -1, false);
        model.AddSection(b, -1, false);
        model.AddItem(label, true);
    }
    // Declared first and therefore destroyed last: the interface pointers below give back their
    // references while the model still exists.
    Model model;
    Section* a = Named("A");
    Section* b = Named("B");
    Label3D* label = new Label3D();
    ComPtr<IModel> iModel = Query<IModel>(&model);
    ComPtr<IModel2> iModel2 = Query<IModel2>(&model);
};

TEST(ModelInterface, CountsAndAccessByIndex)
{
    TwoSectionsOneItem scene;
    LONG count = 0;
    EXPECT_EQ(scene.iModel->GetSectionCount(&count), status::kOk);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(scene.iModel->GetItemCount(&count), status::kOk);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(scene.iModel->GetSectionCount(nullptr), status::kBadArgument);

    ComPtr<IUnknown> out;
    EXPECT_EQ(scene.iModel->GetSection(1, out.Put()), status::kOk);
    EXPECT_EQ(SectionBehind(out.Get()), scene.b);
    // Valid indexes run from 0 to count - 1, so with two sections both 2 and -1 are refused.
    EXPECT_EQ(scene.iModel->GetSection(2, out.Put()), status::kBadIndex);
    EXPECT_EQ(scene.iModel->GetSection(-1, out.Put()), status::kBadIndex);
    EXPECT_EQ(scene.iModel->GetItem(0, out.Put()), status::kOk);
    EXPECT_EQ(out.Get(), ItemOf(scene.label).Get());
    EXPECT_EQ(scene.iModel->GetItem(1, out.Put()), status::kBadIndex);
    // Index 1 is out of range as well, yet the call succeeds: the null out-pointer takes
    // precedence over the index.
    EXPECT_EQ(scene.iModel->GetItem(1, nullptr), status::kOk) << "a null out-pointer does nothing";
    // Unlike GetSection, GetSect gives the label at index 0, so its numbering covers items too.
    // One item and two sections make three entries, and index 3 lies past the end.
    EXPECT_EQ(scene.iModel2->GetSect(0, out.Put()), status::kOk);
    EXPECT_EQ(out.Get(), ItemOf(scene.label).Get());
    EXPECT_EQ(scene.iModel2->GetSect(3, out.Put()), status::kBadIndex);
    for (LONG any : {0, 7, -3}) {
        EXPECT_EQ(scene.iModel->Reserved(any), status::kNotImplemented);
    }
}

TEST(ModelInterface, TheCurrentSection)
{
    TwoSectionsOneItem scene;
    // A value that is not null shows that the call itself writes the null. The pointer is never
    // dereferenced.
    IUnknown* out = reinterpret_cast<IUnknown*>(&scene);
    EXPECT_EQ(scene.iModel2->GetCurSection(&out), status::kOk);
    EXPECT_EQ(out, nullptr) << "no current section";

    ComPtr<IUnknown> b = ItemOf(scene.b);
    EXPECT_EQ(scene.iModel2->SetCurSection(b.Get()), status::kOk);
    EXPECT_EQ(scene.model.GetCurSection(), scene.b);
    // A refused argument must leave the current section as it was, which the next line checks.
    EXPECT_EQ(scene.iModel2->SetCurSection(ItemOf(scene.label).Get()), status::kBadArgument) << "not a section";
    EXPECT_EQ(scene.model.GetCurSection(), scene.b);
    ComPtr<IUnknown> current;
    EXPECT_EQ(scene.iModel2->GetCurSection(current.Put()), status::kOk);
    EXPECT_EQ(SectionBehind(current.Get()), scene.b);
    // Null is a valid argument here and clears the current section.
    EXPECT_EQ(scene.iModel2->SetCurSection(nullptr), status::kOk);
    EXPECT_EQ(scene.model.GetCurSection(), nullptr);
}

TEST(ModelInterface, AddHoldsOneReferenceForEachListing)
{
    Model model;
    ComPtr<IModel2> iModel2 = Query<IModel2>(&model);
    Section* section = Named("S");
    // The section starts with the creator's reference and this query adds the host's; after the
    // Release below, the host's alone keeps it alive.
    ComPtr<IUnknown> host = ItemOf(section);
    section->Release(); // the host's interface is now the only reference
    const ULONG before = section->GetRefCount();
    // Through the interface the model takes a reference of its own, hence before + 1, whereas the
    // direct Model::AddSection is handed the creator's. The added section also becomes current.
    EXPECT_EQ(iModel2->Add(host.Get()), status::kOk);
    EXPECT_EQ(model.GetCurSection(), section);
    EXPECT_EQ(section->GetRefCount(), before + 1);
    // Adding a listed section again succeeds but changes neither the list nor the count; an extra
    // reference here would never be given back.
    EXPECT_EQ(iModel2->Add(host.Get()), status::kOk);
    EXPECT_EQ(model.GetSectCount(false), 1) << "listed once";
    EXPECT_EQ(section->GetRefCount(), before + 1);

    Foreign foreign;
    EXPECT_EQ(iModel2->Add(nullptr), status::kBadArgument);
    // Null and an unknown object are told apart: kBadArgument for the first, kUnexpected for the
    // second. Remove, at the end of this test, answers kBadArgument for an unknown object.
    EXPECT_EQ(iModel2->Add(&foreign), status::kUnexpected);

    auto* label = new Label3D();
    ComPtr<IUnknown> labelHost = ItemOf(label);
    label->Release();
    EXPECT_EQ(iModel2->AddItem(labelHost.Get()), status::kOk);
    EXPECT_EQ(iModel2->AddItem(labelHost.Get()), status::kOk);
    LONG items = 0;
    Query<IModel>(&model)->GetItemCount(&items);
    EXPECT_EQ(items, 1);
    EXPECT_EQ(label->GetRefCount(), 2u) << "the host's and the listing's";
    EXPECT_EQ(iModel2->Remove(labelHost.Get()), status::kOk);
    // A second release here would take the host's last reference and destroy the label that the
    // next line reads.
    EXPECT_EQ(iModel2->Remove(labelHost.Get()), status::kOk) << "a second removal leaves the host's object";
    EXPECT_EQ(label->GetRefCount(), 1u);
    EXPECT_EQ(iModel2->Remove(&foreign), status::kBadArgument);
}

TEST(ModelInterface, AddCopyOfTheCurrentSection)
{
    TwoSectionsOneItem scene;
    auto* solid = new Solid("solid");
    scene.model.AddSection(solid, -1, false);
    Foreign foreign;
    ComPtr<IUnknown> copy;
    // The same foreign object is refused now and accepted once a section is current, so the first
    // argument has to be non-null but is not what gets copied.
    EXPECT_EQ(scene.iModel2->AddCopy(&foreign, copy.Put()), status::kUnexpected) << "nothing current";
    scene.model.SetCurSection(solid);
    EXPECT_EQ(scene.iModel2->AddCopy(&foreign, copy.Put()), status::kOk);
    ASSERT_NE(SectionBehind(copy.Get()), nullptr);
    EXPECT_NE(SectionBehind(copy.Get()), solid);
    // A, B and the solid make three; the copy is the fourth.
    EXPECT_EQ(scene.model.GetSectCount(false), 4);
    EXPECT_EQ(scene.iModel2->AddCopy(nullptr, copy.Put()), status::kBadArgument);
}

TEST(ModelInterface, FindItemServesOneKeyAndReachesNestedSections)
{
    Model model;
    Section* empty = Named("empty");
    auto* child = new Solid("child");
    model.AddSection(empty, -1, false);
    // The only section with content sits one level down, so a search of the top level alone would
    // miss it.
    empty->AddChild(child, -1);
    ComPtr<IModel2> iModel2 = Query<IModel2>(&model);

    // Both values of the fourth number lead to the same answer, the first section that is not
    // empty.
    for (std::int32_t fourth : {1, -1}) {
        SCOPED_TRACE(fourth);
        const ModelFindKey key{{0, 0, 0, fourth}};
        ComPtr<IUnknown> found;
        EXPECT_EQ(iModel2->FindItem(&key, found.Put()), status::kOk);
        EXPECT_EQ(SectionBehind(found.Get()), child);
    }
    const ModelFindKey other{{0, 0, 0, 2}};
    // An unsupported key still returns kOk, so a caller can tell that nothing was found only by
    // the out-pointer keeping its old value. This marker makes that visible.
    IUnknown* untouched = reinterpret_cast<IUnknown*>(&model);
    EXPECT_EQ(iModel2->FindItem(&other, &untouched), status::kOk);
    EXPECT_EQ(untouched, reinterpret_cast<IUnknown*>(&model));
    EXPECT_EQ(iModel2->FindItem(nullptr, &untouched), status::kBadArgument);
}

TEST(ModelInterface, FindDetachAndJoinTakeOnlyObjectsOfThisLibrary)
{
    TwoSectionsOneItem scene;
    Section* child = Named("child");
    scene.a->AddChild(child, -1);
    Foreign foreign;
    // Starts at a value that is not the expected answer, so that the 1 below must have been
    // written by the call.
    LONG index = 7;
    EXPECT_EQ(scene.iModel2->FindSection(ItemOf(scene.b).Get(), kVariantFalse, &index), status::kOk);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(scene.iModel2->FindSection(&foreign, kVariantFalse, &index), status::kUnexpected);
    EXPECT_EQ(scene.iModel2->FindSection(nullptr, kVariantFalse, &index), status::kBadArgument);

    // The child leaves A and goes to the end of the top level, behind B, instead of next to its
    // former parent.
    EXPECT_EQ(scene.iModel2->Detach(ItemOf(child).Get()), status::kOk);
    EXPECT_EQ(TopNames(scene.model), (std::vector<std::string>{"A", "B", "child"}));
    EXPECT_EQ(scene.iModel2->Detach(&foreign), status::kUnexpected);
    // Detach accepts null and does nothing, while both join calls refuse it.
    EXPECT_EQ(scene.iModel2->Detach(nullptr), status::kOk);
    EXPECT_EQ(scene.iModel2->JoinCurSection(nullptr, kVariantFalse), status::kBadArgument);
    EXPECT_EQ(scene.iModel2->JoinCurSection(&foreign, kVariantFalse), status::kUnexpected);
    EXPECT_EQ(scene.iModel2->JoinToCur(nullptr, kVariantFalse), status::kBadArgument);
    EXPECT_EQ(scene.iModel2->JoinToCur(&foreign, kVariantFalse), status::kUnexpected);
}

TEST(ModelInterface, NameAndAddedItems)
{
    TwoSectionsOneItem scene;
    // The interface takes a plain char*, so the cast is needed; it also means that SetName must
    // not write to the text, as this is a string literal.
    EXPECT_EQ(scene.iModel2->SetName(const_cast<char*>("Shelf")), status::kOk);
    Bstr name;
    EXPECT_EQ(scene.iModel2->GetName(name.Put()), status::kOk);
    EXPECT_EQ(name.ToUtf8(), "Shelf");
    // A null name is accepted and leaves the model with an empty one.
    EXPECT_EQ(scene.iModel2->SetName(nullptr), status::kOk);
    EXPECT_EQ(scene.model.GetName(), "");
    EXPECT_EQ(scene.iModel2->GetName(nullptr), status::kBadArgument);

    ComPtr<IUnknown> item;
    // This type creates nothing, which counts as an error only when the caller asks for the new
    // item; without an out-pointer the same request returns kOk.
    EXPECT_EQ(scene.iModel2->AddNewItem(eObjTypeNULL, item.Put()), status::kBadArgument) << "nothing created";
    EXPECT_EQ(scene.iModel2->AddNewItem(eObjTypeNULL, nullptr), status::kOk);
    EXPECT_EQ(scene.iModel2->RemoveAll(), status::kOk);
    EXPECT_EQ(scene.model.GetSectCount(false), 0);
}

TEST(ModelInterface, SaveWritesTheModelFileAndReportsAFailedWrite)
{
    TwoSectionsOneItem scene;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "svgeom-model-save-test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "shelf.glm").string();
    EXPECT_EQ(scene.iModel->Save(const_cast<char*>(path.c_str())), status::kOk);
    EXPECT_TRUE(std::filesystem::exists(path));
    // The folder "missing" is never created, so the file cannot be opened for writing, and Save
    // has to report that instead of creating the folder.
    const std::string unreachable = (folder / "missing" / "shelf.glm").string();
    EXPECT_EQ(scene.iModel->Save(const_cast<char*>(unreachable.c_str())), 2);
    EXPECT_EQ(scene.iModel->Save(nullptr), status::kBadArgument);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace svgeom::test
