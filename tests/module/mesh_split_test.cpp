// Splitting a mesh through a module that finds its parts.

#include "mesh/mesh_fixture.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/map_oi.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/ptr_array.h"
#include "svgeom/mesh/mesh.h"

#include "svgeom/foundation/platform/variant.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

/// Takes the geometry-extension module's place and splits a mesh into its first six triangles and
/// the rest, each part sharing the whole's triangles.
class Splitter : public DynaModule
{
public:
    Splitter() : DynaModule(DMID_GEOMEX)
    {
        if ((m_pDefault = DynaModule::Find(DMID_GEOMEX)) != nullptr) {
            m_pDefault->Unregister();
        }
        Register(ERegistration::Replace);
    }
    ~Splitter() override
    {
        Unregister();
        if (m_pDefault) {
            m_pDefault->Register(ERegistration::KeepExisting);
        }
    }
    bool Execute(QC& record) override
    {
        if (record.m_eKind != eQcModuleOperation || record.m_nSubCode != eQcOpSplitMesh ||
            record.m_uGuard != qc_guard::kSplitMesh) {
            return false;
        }
        auto* whole = static_cast<Mesh*>(record.m_pObject);
        auto* parts = static_cast<CPtrArray*>(record.m_pArg[0]);
        auto* first = new Mesh();
        auto* rest = new Mesh();
        int i = 0;
        for (POSITION pos = whole->GetHeadPosition(); pos; ++i) {
            (i < 6 ? first : rest)->AddTail(whole->GetNext(pos));
        }
        parts->Add(first);
        parts->Add(rest);
        return true;
    }

private:
    DynaModule* m_pDefault = nullptr;
};

TEST(MeshSplit, PartsAreCopiedAndTheWholeKeepsItsTriangles)
{
    Splitter splitter;
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    IMeshEx* ex = mesh.GetMeshEx();
    VARIANT_BOOL multiple = 0;
    ASSERT_EQ(ex->Split(nullptr, nullptr, &multiple), status::kOk);
    EXPECT_EQ(multiple, kVariantTrue);

    ComPtr<IArray2> parts;
    ComPtr<IUnknown> positions;
    const HRESULT hr = ex->Split(parts.Put(), positions.Put(), nullptr);
    auto* map = ObjectFromInterfaceAs<MapOI>(positions.Get());
    ASSERT_NE(map, nullptr);
    // Each position of a part's copy names the position of its source triangle in the whole.
    EXPECT_EQ(map->GetMap()->size(), 12U);
    for (const auto& [copy, source] : *map->GetMap()) {
        EXPECT_TRUE(mesh.Contains(static_cast<POSITION>(source)));
    }
    ASSERT_EQ(hr, status::kOk);
    LONG count = 0;
    parts->GetCount(&count);
    EXPECT_EQ(count, 2);
    // A host keeps a part with a reference of its own; the array lets go of the rest with itself.
    VARIANT first;
    ASSERT_EQ(parts->GetAt(0, &first), status::kOk);
    parts.Reset();
    auto* kept = ObjectFromInterfaceAs<Mesh>(first.punkVal);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetCount(), 6);
    first.Clear();
    EXPECT_EQ(mesh.GetCount(), 12);
    EXPECT_NEAR(AuditMesh(mesh).signedVolume, 1.0, 1e-12);
}

} // namespace
} // namespace svgeom::test
