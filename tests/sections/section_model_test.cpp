#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A model with two top-level sections; the second has three children.
struct Scene
{
    Scene()
    {
        model.AddSection(first, -1);
        model.AddSection(second, -1);
        for (Section*& child : children) {
            child = new Section;
            EXPECT_TRUE(second->AddChild(child));
        }
    }
    Model model;
    Section* first = new Section;
    Section* second = new Section;
    Section* children[3] = {};
};

TEST(SectionModel, ChildrenJoinTheModelOfTheirParent)
{
    Scene scene;
    EXPECT_EQ(scene.children[2]->GetModel(), &scene.model);
    CArray<int> path;
    ASSERT_TRUE(scene.children[2]->GetTreeIndexList(path));
    EXPECT_EQ(path, (CArray<int>{1, 2}));
}

TEST(SectionModel, DeletingATopLevelSectionLeavesItToTheModel)
{
    Scene scene;
    EXPECT_EQ(scene.first->Delete(true), nullptr);
    EXPECT_EQ(scene.model.FindSection(scene.second, false), 0);
}

TEST(SectionModel, RemovingChildrenClearsTheModelsCurrentSections)
{
    Scene scene;
    scene.model.SetCurSection(scene.children[1]);
    scene.model.SetCurSectPersistent(scene.children[1]);
    EXPECT_EQ(scene.second->m_xSection2.RemoveAll(), status::kOk);
    EXPECT_EQ(scene.model.GetCurSection(), nullptr);
    EXPECT_EQ(scene.model.GetCurSectPersistent(), nullptr) << "nothing is left pointing into the removed subtree";
    EXPECT_EQ(scene.second->GetChildCount(false), 0);
}

TEST(SectionModel, RemovingOneChildClearsWhatPointsIntoIt)
{
    Scene scene;
    auto* grandchild = new Section;
    scene.children[0]->AddChild(grandchild);
    scene.model.SetCurSectPersistent(grandchild);
    EXPECT_EQ(scene.second->m_xArray.RemoveAt(0), status::kOk);
    EXPECT_EQ(scene.model.GetCurSectPersistent(), nullptr);
    EXPECT_EQ(scene.second->GetChildCount(false), 2);
}

} // namespace
} // namespace svgeom
