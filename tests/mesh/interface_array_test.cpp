/*
 * Drives ArrayOIGeom, a reference-counted array of meshes, through its IArray interface and checks
 * status codes, order and reference counts. By default the array neither adds nor drops references
 * on its meshes; after AdoptElements it holds one for each slot. Items arrive as IUnknown pointers
 * and are accepted only if a mesh stands behind them, so two helpers play an object that is no
 * mesh and an interface that is no library object. A detached array refuses to work until
 * AttachArray gives it storage.
 */
#include "svgeom/core/interface_array.h"
#include "svgeom/mesh/mesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

/// A mesh on the stack, as an array's item. Its creator's reference keeps it alive; the array's
/// own references come and go.
class MeshItem
{
public:
    IUnknown* Item()
    {
        IUnknown* unknown = nullptr;
        m_mesh.QueryInterface(IUnknown::kIid, reinterpret_cast<void**>(&unknown));
        // QueryInterface added a reference; dropping it at once makes the result a borrowed
        // pointer, so Item() can be called any number of times without changing the count.
        m_mesh.Release();
        return unknown;
    }
    /// The references held, read by adding and dropping one.
    ULONG GetRefCount()
    {
        m_mesh.AddRef();
        return m_mesh.Release();
    }
    // Lets Query be used on the item itself, to show that the mesh still answers.
    HRESULT QueryInterface(REFIID iid, void** out) { return m_mesh.QueryInterface(iid, out); }

private:
    Mesh m_mesh;
};

/// A library object that is no mesh.
class NotAMesh : public RefObj
{
public:
    NotAMesh() { SetByVal(true, /*holdReference=*/true); }
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        // Only IUnknown is answered here, by the inner part; a null out and other identifiers go
        // on to RefObj.
        if (out && iid == IUnknown::kIid) {
            *out = static_cast<IUnknown*>(&m_xPart);
            // The caller receives a reference with the pointer.
            AddRef();
            return status::kOk;
        }
        return RefObj::QueryInterface(iid, out);
    }
    IUnknown* Item() { return &m_xPart; }

private:
    // The part calls back into these private methods, so its references and queries are those of
    // the whole object.
    friend class InterfacePart<NotAMesh, IUnknown>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }
    InterfacePart<NotAMesh, IUnknown> m_xPart{this};
};

/// An interface that stands for no library object.
struct ForeignItem : IUnknown
{
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    // The object lives on the stack and is not counted, hence the constant answers.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

class InterfaceArray : public ::testing::Test
{
protected:
    // The new object starts without a reference; the one taken by Query is its first, so it lives
    // as long as m_array.
    InterfaceArray() : m_array(Query<IArray>(new ArrayOIGeom(true, 42))) {}
    int Count()
    {
        // Starts at a value no count can have, so a call that writes nothing is noticed.
        int count = -1;
        EXPECT_EQ(m_array->GetCount(&count), status::kOk);
        return count;
    }

    // Declared before the array, so the meshes outlive it.
    MeshItem m_meshes[3];
    ComPtr<IArray> m_array;
};

TEST_F(InterfaceArray, InsertsAppendsAndFindsTheLastSlot)
{
    ASSERT_TRUE(m_array);
    EXPECT_EQ(m_array->Add(m_meshes[0].Item()), status::kOk);
    EXPECT_EQ(m_array->InsertAt(1, m_meshes[1].Item()), status::kOk); // at the count: appends
    // The slots now hold meshes 1, 0, 1, so the search below finds mesh 1 in slots 0 and 2 and
    // must answer the later one.
    EXPECT_EQ(m_array->InsertAt(0, m_meshes[1].Item()), status::kOk);
    EXPECT_EQ(m_array->InsertAt(4, m_meshes[2].Item()), status::kBadIndex);
    EXPECT_EQ(m_array->InsertAt(-1, m_meshes[2].Item()), status::kBadIndex);
    EXPECT_EQ(Count(), 3);

    int index = -5;
    EXPECT_EQ(m_array->Find(m_meshes[1].Item(), &index), status::kOk);
    EXPECT_EQ(index, 2);
    // Not finding an item is no error: the call succeeds and the index is -1.
    EXPECT_EQ(m_array->Find(m_meshes[2].Item(), &index), status::kOk);
    EXPECT_EQ(index, -1);

    ComPtr<IUnknown> item;
    EXPECT_EQ(m_array->GetAt(1, item.Put()), status::kOk);
    EXPECT_EQ(item.Get(), m_meshes[0].Item());
    // Reading outside the range is a bad argument, whereas inserting or removing there is a bad
    // index.
    EXPECT_EQ(m_array->GetAt(3, item.Put()), status::kBadArgument);
    EXPECT_EQ(m_array->GetAt(-1, item.Put()), status::kBadArgument);
    EXPECT_EQ(m_array->GetAt(0, nullptr), status::kBadArgument);
}

TEST_F(InterfaceArray, RemovingLeavesTheMeshesAlive)
{
    for (MeshItem& mesh : m_meshes) {
        m_array->Add(mesh.Item());
    }
    // Unlike InsertAt, RemoveAt has no use for an index equal to the count.
    EXPECT_EQ(m_array->RemoveAt(3), status::kBadIndex);
    EXPECT_EQ(m_array->RemoveAt(0), status::kOk);
    int index = 0;
    m_array->Find(m_meshes[2].Item(), &index);
    // Mesh 2 moved down from slot 2 when slot 0 was removed.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(m_array->RemoveAll(), status::kOk);
    EXPECT_EQ(Count(), 0);
    for (MeshItem& mesh : m_meshes) {
        EXPECT_EQ(mesh.GetRefCount(), 1u); // the array added and dropped no reference
        EXPECT_TRUE(Query<IUnknown>(&mesh));
    }
}

// An array that holds its meshes (a split's parts) holds every mesh it lists, also one a host adds:
// it goes with its own reference and no other.
TEST(InterfaceArrayAdopting, HoldsEveryMeshItLists)
{
    MeshItem meshes[2];
    auto* object = new ArrayOIGeom(true, 42);
    // Switched on before the first item is added, so that every slot has a reference of its own to
    // drop later.
    object->AdoptElements();
    ComPtr<IArray> array = Query<IArray>(object);
    ASSERT_TRUE(array);
    EXPECT_EQ(array->Add(meshes[0].Item()), status::kOk);
    EXPECT_EQ(array->InsertAt(0, meshes[1].Item()), status::kOk);
    // One reference is the creator's and one the array's.
    EXPECT_EQ(meshes[0].GetRefCount(), 2u);
    EXPECT_EQ(meshes[1].GetRefCount(), 2u);
    // The insertion at 0 put mesh 1 in front, so this drops the array's hold on mesh 1 and leaves
    // mesh 0 alone.
    EXPECT_EQ(array->RemoveAt(0), status::kOk);
    EXPECT_EQ(meshes[1].GetRefCount(), 1u);
    EXPECT_EQ(array->RemoveAll(), status::kOk);
    EXPECT_EQ(meshes[0].GetRefCount(), 1u);
    EXPECT_EQ(array->Add(meshes[1].Item()), status::kOk);
    array.Reset(); // the array goes with the reference it took
    EXPECT_EQ(meshes[1].GetRefCount(), 1u);
    EXPECT_TRUE(Query<IUnknown>(&meshes[1]));
}

TEST_F(InterfaceArray, RefusesMissingArgumentsAndForeignItems)
{
    ForeignItem foreign;
    int index = 0;
    EXPECT_EQ(m_array->Add(nullptr), status::kBadArgument);
    // A null item is a bad argument, but one with no mesh behind it is unexpected; the two codes
    // stay distinct in Add, InsertAt and Find.
    EXPECT_EQ(m_array->Add(&foreign), status::kUnexpected);
    EXPECT_EQ(m_array->InsertAt(0, nullptr), status::kBadArgument);
    EXPECT_EQ(m_array->InsertAt(0, &foreign), status::kUnexpected);
    EXPECT_EQ(m_array->Find(nullptr, &index), status::kBadArgument);
    EXPECT_EQ(m_array->Find(m_meshes[0].Item(), nullptr), status::kBadArgument);
    EXPECT_EQ(m_array->Find(&foreign, &index), status::kUnexpected);
    // A library object that is no mesh is refused like a foreign one.
    NotAMesh other;
    EXPECT_EQ(m_array->Add(other.Item()), status::kUnexpected);
    EXPECT_EQ(m_array->InsertAt(0, other.Item()), status::kUnexpected);
    EXPECT_EQ(m_array->GetCount(nullptr), status::kBadArgument);
    EXPECT_EQ(Count(), 0);
}

TEST(InterfaceArrayDetached, EveryMethodAnswersThatNoArrayIsAttached)
{
    auto* object = new ArrayOIGeom(false);
    // Asks the object itself, which hands out its interface even without an array; the interface's
    // own QueryInterface below refuses.
    ComPtr<IArray> array = Query<IArray>(object);
    ASSERT_TRUE(array);
    MeshItem mesh;
    int value = 0;
    IUnknown* item = nullptr;
    EXPECT_EQ(array->GetCount(nullptr), status::kUnexpected); // before the missing argument
    EXPECT_EQ(array->GetAt(0, &item), status::kUnexpected);
    EXPECT_EQ(array->InsertAt(5, nullptr), status::kUnexpected);
    EXPECT_EQ(array->RemoveAt(0), status::kUnexpected);
    EXPECT_EQ(array->Add(mesh.Item()), status::kUnexpected);
    EXPECT_EQ(array->Find(mesh.Item(), &value), status::kUnexpected);
    EXPECT_EQ(array->RemoveAll(), status::kUnexpected);
    EXPECT_EQ(array->AddRef(), static_cast<ULONG>(status::kUnexpected));
    // The one method here that looks at its argument first: a null out is reported before the
    // absent array.
    EXPECT_EQ(array->QueryInterface(IArray::kIid, nullptr), status::kBadArgument);
    void* out = nullptr;
    EXPECT_EQ(array->QueryInterface(IArray::kIid, &out), status::kUnexpected);

    CPtrArray meshes;
    object->AttachArray(&meshes);
    EXPECT_EQ(array->Add(mesh.Item()), status::kOk);
    // The items go into the caller's own array, not into a copy.
    EXPECT_EQ(meshes.GetSize(), 1);
    EXPECT_EQ(object->GetKind(), 0);
}

TEST(InterfaceArrayQuery, AnswersItsPartForArrayAndUnknown)
{
    auto* object = new ArrayOIGeom(true, 42);
    ComPtr<IArray> array = Query<IArray>(object);
    EXPECT_EQ(object->GetKind(), 42);
    ComPtr<IUnknown> unknown = Query<IUnknown>(array.Get());
    EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(array.Get()));
    // One reference each for array and unknown, which are the same pointer.
    EXPECT_EQ(object->GetRefCount(), 2u);
    EXPECT_EQ(ObjectFromInterface(array.Get()), object);

    // Preset to a non-null pointer to show that a refused query clears it.
    void* out = array.Get();
    EXPECT_EQ(object->QueryInterface(MakeGuid("00000000-0000-0000-0000-0000000000AB"), &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(object->QueryInterface(IArray::kIid, nullptr), status::kBadArgument);
}

} // namespace
} // namespace svgeom
