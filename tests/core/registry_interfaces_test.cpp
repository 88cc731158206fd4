/*
 * Checks the class registry through its COM-style interfaces and its ownership rules. It covers
 * reference counting on a registry that lives on the stack, interface queries, deletion by type
 * name, the attached extension layer, the release of both kinds of record, and the reset done by
 * `Init`. Two small counted classes report their destruction through a flag that belongs to the
 * test, so it can still be read once the object is gone.
 */
#include "registry_fixture.h"

#include "svgeom/core/registry/class_registry_constructor.h"

#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

class CountedLayer : public ObjectEx
{
public:
    // The flag is written from the destructor, so it has to outlive the layer.
    explicit CountedLayer(bool* destroyed) : m_destroyed(destroyed) {}
    ~CountedLayer() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

TEST(ClassRegistryInterfaces, CountsWithoutEverDestroyingItself)
{
    ClassRegistry registry;
    EXPECT_EQ(registry.AddRef(), 2u);
    EXPECT_EQ(registry.Release(), 1u);
    // Reaching zero does not destroy the registry, which is on the stack. The next `AddRef` brings
    // the count back to 1, where the sum further down starts.
    EXPECT_EQ(registry.Release(), 0u);
    EXPECT_EQ(registry.AddRef(), 1u);

    // Starts out non-null so that the failed query can be seen to clear it.
    void* out = &registry;
    EXPECT_EQ(registry.QueryInterface(ITypeManager::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(registry.QueryInterface(MakeGuid("00000000-0000-0000-0000-0000000000AB"), &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);

    ComPtr<ITypeManager> manager = Query<ITypeManager>(&registry);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager.Get(), registry.GetTypeManager());
    ComPtr<IUnknown> unknown = Query<IUnknown>(manager.Get());
    EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(registry.GetTypeManager()));
    // 1 for the registry itself, 1 for `manager` and 1 for `unknown`; this call makes it 4.
    EXPECT_EQ(registry.AddRef(), 4u); // two interfaces held
    registry.Release();
}

TEST(ClassRegistryInterfaces, DeleteObjectsTakesOnlyVertexTypeNames)
{
    ClassRegistry registry;
    ITypeManager* manager = registry.GetTypeManager();
    CPtrArray slots;
    slots.Add(nullptr);
    slots.Add(nullptr);
    // An empty name, another type and the wrong case: names must match exactly.
    const CString kRefused[] = {"", "Simplex", "vertex"};
    for (const CString& name : kRefused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(manager->DeleteObjects(&slots, &name), status::kBadArgument);
    }
    const CString vertex = "Vertex";
    EXPECT_EQ(manager->DeleteObjects(nullptr, &vertex), status::kBadArgument);
    EXPECT_EQ(manager->DeleteObjects(&slots, nullptr), status::kBadArgument);
    // Null slots are skipped.
    EXPECT_EQ(manager->DeleteObjects(&slots, &vertex), status::kOk);
    const CString extended = "VertDataExt";
    EXPECT_EQ(manager->DeleteObjects(&slots, &extended), status::kOk);
    // The array keeps its length; the call deals with the objects, not with the slots.
    EXPECT_EQ(slots.GetSize(), 2);
}

TEST(ClassRegistryInterfaces, OwnsItsExtensionLayerAndCountsInstances)
{
    // Compared relative to this value, since the counter is shared by all registries in the
    // process.
    const int before = ClassRegistry::m_nInstance;
    bool destroyed = false;
    {
        ClassRegistry registry;
        EXPECT_EQ(ClassRegistry::m_nInstance, before + 1);
        EXPECT_EQ(registry.GetEx(), nullptr);
        // Allocated on the heap because the registry takes ownership and deletes the layer in its
        // destructor.
        auto* layer = new CountedLayer(&destroyed);
        registry.AttachExLayer(layer);
        EXPECT_EQ(registry.GetEx(), layer);
        EXPECT_EQ(registry.GetMapped(layer), nullptr);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ClassRegistry::m_nInstance, before);
}

/// A section record stand-in: a counted object that tells when it goes.
class CountedRecord : public RefObj
{
public:
    // Takes the reference that the registry later gives back, so the release in `RemoveAll` is the
    // last one and destroys the record.
    explicit CountedRecord(bool* destroyed) : m_destroyed(destroyed) { AddRef(); }
    ~CountedRecord() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

TEST(ClassRegistryInterfaces, RemoveAllReleasesBothKindsOfRecord)
{
    bool sectionGone = false;
    ClassRegistry registry;
    ClassInfo* kept = registry.RegisterClass(RUNTIME_CLASS(RegShape));
    // Without this second reference `RemoveAll` would drop the last one, and the count could not
    // be read afterwards.
    kept->AddRef(); // a holder besides the registry
    registry.GetSectionInfo()->SetAt("RegShape", new CountedRecord(&sectionGone));
    registry.RemoveAll();
    EXPECT_TRUE(sectionGone);
    EXPECT_TRUE(registry.IsEmpty());
    EXPECT_TRUE(registry.GetSectionInfo()->IsEmpty());
    EXPECT_EQ(kept->GetRefCount(), 1u);
    // Gives back the test's own reference, the only one left.
    kept->Release();
}

TEST(VirtConstructor, KindsAndTheirDefaults)
{
    VirtConstructor plain;
    EXPECT_EQ(plain.m_eType, eConstrucVertex);
    EXPECT_TRUE(plain.m_strFormat.empty());
    // 3 and -1 are not kinds it can construct; the result is null, whether the kind comes from the
    // constructor or from the call.
    VirtConstructor unknown(static_cast<EConstrucType>(3));
    EXPECT_EQ(unknown.Construct(), nullptr);
    EXPECT_EQ(unknown.Construct(static_cast<EConstrucType>(-1), 0, nullptr, nullptr), nullptr);
}

TEST(ClassRegistryInterfaces, InitRegistersOnlyTheRootElement)
{
    ClassRegistry registry;
    // Registered first to show that `Init` starts from an empty registry: the count is 1
    // afterwards, not 2.
    registry.RegisterClass(RUNTIME_CLASS(RegShape));
    registry.Init();
    EXPECT_EQ(registry.GetCount(), 1);
    const ClassInfo* root = registry.Find(CString("RootElem"));
    ASSERT_NE(root, nullptr);
    // The root is registered under a name of its own, which differs from the runtime class `Elemt`
    // that it stands for.
    EXPECT_EQ(root->GetRTClass(), RUNTIME_CLASS(Elemt));
    EXPECT_EQ(root->GetUserName(), "Root element");
}

} // namespace
} // namespace svgeom::test
