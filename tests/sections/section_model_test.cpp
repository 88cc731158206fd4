/*
 * Follows what a model knows about its sections when they are removed, detached or moved. The
 * model has two current pointers, the current section and the persistent one, and both may point
 * deep into a subtree that is taken out. A removal has to clear what points there and cut the
 * subtree's links to the model, whereas a move to the top level has to keep both. Scene builds the
 * common tree, and reference counts show who still owns a section after a step.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
            // EXPECT is used because gtest's ASSERT macros return from the function and cannot
            // stand in a constructor.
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
    // The path reads from the top down: second is top-level section 1, and the child sits in its
    // slot 2.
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
    // The pointer aims one level below the removed slot, so clearing has to cover the whole
    // subtree and not just the child that is removed.
    scene.model.SetCurSectPersistent(grandchild);
    EXPECT_EQ(scene.second->m_xArray.RemoveAt(0), status::kOk);
    EXPECT_EQ(scene.model.GetCurSectPersistent(), nullptr);
    EXPECT_EQ(scene.second->GetChildCount(false), 2);
}

/// The ways a host takes a child out of its tree without going through the model. Those that do
/// not release the child hand the slot's reference to the caller.
struct ChildRemoval
{
    const char* name;
    void (*remove)(Section* parent, Section* child);
    bool releases;
};

// Lambdas without captures convert to the plain function pointer. A new entry needs the right
// releases value, since the test balances the reference counts by it.
const ChildRemoval kChildRemovals[] = {
    {"RemoveChild", [](Section* parent, Section* child) { parent->RemoveChild(child); }, false},
    {"RemoveChildren deep", [](Section* parent, Section*) { parent->RemoveChildren(true); }, true},
    {"RemoveChildren shallow", [](Section* parent, Section*) { parent->RemoveChildren(false); }, true},
    {"Detach", [](Section*, Section* child) { child->Detach(); }, false},
    {"Delete", [](Section*, Section* child) { child->Delete(false); }, false},
    {"IArray::RemoveAt", [](Section* parent, Section* child) { parent->m_xArray.RemoveAt(parent->FindChild(child)); },
     true},
};

TEST(SectionModel, AChildTakenOutOfItsTreeLeavesNothingPointingAtIt)
{
    for (const ChildRemoval& removal : kChildRemovals) {
        for (const bool stored : {false, true}) {
            SCOPED_TRACE(std::string(removal.name) + (stored ? ", stored current" : ", current"));
            auto scene = std::make_unique<Scene>();
            Section* child = scene->children[1];
            auto* grandchild = new Section;
            child->AddChild(grandchild);
            grandchild->AddRef(); // a deep removal lets it go as well
            if (stored) {
                scene->model.SetCurSectPersistent(grandchild);
            } else {
                scene->model.SetCurSection(grandchild);
            }
            // The slot holds 1 and this makes 2. Either the removal releases the slot's reference
            // or the test does, which leaves 1 in both cases.
            child->AddRef();
            removal.remove(scene->second, child);
            if (!removal.releases) {
                child->Release();
            }
            EXPECT_EQ(child->GetRefCount(), 1u) << "the host's reference is the only one left";
            // When the stored section goes, the removed child's former parent becomes current;
            // when a merely current one goes, nothing is current.
            EXPECT_EQ(scene->model.GetCurSection(), stored ? scene->second : nullptr);
            EXPECT_EQ(scene->model.GetCurSectPersistent(), nullptr);
            // Answers false and yet leaves the model's first section current.
            EXPECT_FALSE(scene->model.UpdatePropertyCurSect());
            EXPECT_EQ(scene->model.GetCurSection(), scene->first);
            EXPECT_EQ(child->GetParent(), nullptr);
            EXPECT_EQ(grandchild->GetModel(), nullptr);
            scene.reset();
            // Neither the former parent nor the model is reached any more.
            EXPECT_TRUE(child->AddChild(new Section));
            EXPECT_EQ(child->GetFamilyHead(), child);
            // Where the removal was not deep, the child still holds the grandchild and lets it go
            // here, so the release after this one is the grandchild's last in each case.
            child->Release();
            grandchild->Release();
        }
    }
}

TEST(SectionModel, AChildThatAnswersTheRemovalQueryIsReleased)
{
    Scene scene;
    Section* child = scene.children[0];
    child->AddRef();
    ObjectContext query(ObjectContext::eParamIsNotMesh, /*recurse=*/true);
    scene.second->RemoveChildren(query);
    // Ends at 1 although three children are removed, so it is not a count of them.
    EXPECT_EQ(query.m_nParam, 1);
    EXPECT_EQ(scene.second->GetChildCount(false), 0);
    EXPECT_EQ(child->GetRefCount(), 1u) << "only the host holds it";
    EXPECT_EQ(child->GetModel(), nullptr);
    child->Release();
}

TEST(SectionModel, ASectionMovedToTheTopLevelStaysCurrent)
{
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored current" : "current");
        Scene scene;
        auto* grandchild = new Section;
        scene.children[0]->AddChild(grandchild);
        scene.model.SetCurSection(grandchild);
        if (stored) {
            scene.model.SetCurSectPersistent(grandchild);
        }
        // Top-level sections go from 2 to 3, with the grandchild still below the moved one.
        // Detaching the current section then lifts the grandchild out too, giving 4.
        scene.model.Detach(scene.children[0]);
        EXPECT_EQ(scene.model.GetSectCount(false), 3);
        EXPECT_EQ(scene.model.GetCurSection(), grandchild);
        EXPECT_EQ(scene.model.GetCurSectPersistent(), stored ? grandchild : nullptr);
        EXPECT_EQ(grandchild->GetModel(), &scene.model);
        scene.model.DetachCurSection();
        EXPECT_EQ(scene.model.GetSectCount(false), 4);
        EXPECT_EQ(scene.model.GetCurSection(), grandchild);
        EXPECT_EQ(scene.model.GetCurSectPersistent(), stored ? grandchild : nullptr);
    }
}

} // namespace
} // namespace svgeom
