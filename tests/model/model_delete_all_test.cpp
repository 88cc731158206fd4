#include "model_fixture.h"

#include "support/stand_in_module.h"
#include "svgeom/foundation/base/module_ids.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

using Names = std::vector<std::string>;

/// The geometry-extension module as far as kinds go: a section whose name begins with "mesh" is a
/// mesh section, any other is a plain group.
class MeshKinds : public StandInModule
{
public:
    MeshKinds() : StandInModule(DMID_GEOMEX) {}
    bool Execute(QC& record) override
    {
        auto* section = static_cast<Section*>(record.m_pObject);
        const bool kindQuery = record.m_eKind == eQcQuery && record.m_eObjectType == QC::eQcObjAny &&
                               static_cast<DWORD>(record.m_nArg[1]) == qc_guard::kGeomExSectType;
        if (!kindQuery || !section || section->GetNameString().rfind("mesh", 0) != 0) {
            return false;
        }
        record.m_nArg[0] = eSectTypeMesh;
        record.m_bFlag[0] = true;
        return true;
    }
    using StandInModule::Execute;
};

/// Mesh A {mesh B, group C {mesh D}} and group E {mesh F}.
struct NestedMeshes
{
    NestedMeshes()
    {
        model.AddSection(a, -1, false);
        model.AddSection(e, -1, false);
        a->AddChild(b, -1);
        a->AddChild(c, -1);
        c->AddChild(d, -1);
        e->AddChild(f, -1);
    }
    MeshKinds kinds;
    Model model;
    Section* a = Named("mesh A");
    Section* b = Named("mesh B");
    Section* c = Named("group C");
    Section* d = Named("mesh D");
    Section* e = Named("group E");
    Section* f = Named("mesh F");
};

TEST(ModelDeleteAll, MeshSectionsGoAtEveryLevelAsked)
{
    NestedMeshes scene;
    HostRef hostD(scene.d);
    EXPECT_EQ(scene.model.DeleteAll(eObjTypeMeshSection, 2), 5);
    EXPECT_EQ(TopNames(scene.model), (Names{"group E"}));
    EXPECT_EQ(scene.model.GetSectCount(true), 1);
    EXPECT_EQ(scene.d->GetParent(), nullptr);
}

TEST(ModelDeleteAll, TheLevelBoundsTheSearch)
{
    struct Case
    {
        int level;
        int deleted;
        int left;
    };
    // Level 0 deletes top-level meshes only (A with its family of three); level 1 also the children
    // of the other top-level sections (F), but not D inside A's group once A goes as a whole.
    const Case cases[] = {{0, 4, 2}, {1, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        NestedMeshes scene;
        EXPECT_EQ(scene.model.DeleteAll(eObjTypeMeshSection, c.level), c.deleted);
        EXPECT_EQ(scene.model.GetSectCount(true), c.left);
    }
    NestedMeshes scene;
    EXPECT_EQ(scene.model.DeleteAll(eObjTypeMeshSection, -1), 0);
    EXPECT_EQ(scene.model.DeleteAll(eObjTypeNULL, 2), 0);
    EXPECT_EQ(scene.model.GetSectCount(true), 6);
}

TEST(ModelDeleteAll, TheHostInterfaceReachesNestedMeshesWithItsFlag)
{
    struct Case
    {
        VARIANT_BOOL nested;
        LONG deleted;
        int left;
    };
    // With the flag every mesh goes (A with B, C and D, then F); without it only the top level.
    const Case cases[] = {{kVariantTrue, 5, 1}, {kVariantFalse, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nested);
        NestedMeshes scene;
        ComPtr<IModel2> model = Query<IModel2>(&scene.model);
        ASSERT_TRUE(model);
        LONG count = -1;
        EXPECT_EQ(model->DeleteAll(eObjTypeMeshSection, c.nested, &count), status::kOk);
        EXPECT_EQ(count, c.deleted);
        EXPECT_EQ(scene.model.GetSectCount(true), c.left);
    }
    NestedMeshes scene;
    ComPtr<IModel2> model = Query<IModel2>(&scene.model);
    EXPECT_EQ(model->DeleteAll(eObjTypeMeshSection, kVariantTrue, nullptr), status::kOk) << "no count asked";
    EXPECT_EQ(TopNames(scene.model), (Names{"group E"}));
}

} // namespace
} // namespace svgeom::test
