/*
 * Checks how a module object follows the models registered with it: the first one starts the
 * library and becomes the main model, and the role passes on when that model leaves. Each test
 * registers addresses from the fixture's array with the fixture's own module, then reads back the
 * main model and the list.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/model/model.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <vector>

namespace svgeom {
namespace {

// A module object of the test's own keeps a list of real models, which it tells when they become
// main; the models also register themselves with the library's module object.
class ModelList : public ::testing::Test
{
protected:
    Model* Stand(int i) { return &m_models[i]; }

    std::vector<Model*> Listed() const
    {
        std::vector<Model*> models;
        for (POSITION p = m_module.GetModels().GetHeadPosition(); p;) {
            models.push_back(m_module.GetModels().GetNext(p));
        }
        return models;
    }

    // Members are destroyed in reverse order, so the module goes before the models whose addresses
    // its list may still hold.
    Model m_models[4];
    DynaModuleC m_module;
};

TEST_F(ModelList, WithoutModelsTheLazyStartWaits)
{
    // With no model registered InitInstance answers 0 and starts nothing; the first RegisterModel
    // call does that.
    EXPECT_EQ(m_module.InitInstance(), 0);
    EXPECT_FALSE(m_module.IsStarted());
    EXPECT_EQ(m_module.GetMainModel(), nullptr);
}

TEST_F(ModelList, FirstModelStartsTheLibraryAndIsMain)
{
    Model* a = Stand(0);
    m_module.RegisterModel(a, true);
    EXPECT_TRUE(m_module.IsStarted());
    EXPECT_TRUE(dynaModuleGeom.AreClassesRegistered());
    EXPECT_EQ(m_module.GetMainModel(), a);
    EXPECT_TRUE(a->IsMainModel());
}

TEST_F(ModelList, MainModelMovesAsModelsComeAndGo)
{
    Model* a = Stand(0);
    Model* b = Stand(1);
    Model* c = Stand(2);
    m_module.RegisterModel(a, true);
    m_module.RegisterModel(b, true);
    EXPECT_EQ(m_module.GetMainModel(), a);

    // Removing the main model hands the role to b, the one still listed, and the flags of both
    // models change with it.
    m_module.RegisterModel(a, false);
    EXPECT_EQ(m_module.GetMainModel(), b);
    EXPECT_FALSE(a->IsMainModel());
    EXPECT_TRUE(b->IsMainModel());
    m_module.RegisterModel(b, false);
    EXPECT_EQ(m_module.GetMainModel(), nullptr);
    EXPECT_TRUE(Listed().empty());

    m_module.RegisterModel(c, true);
    EXPECT_EQ(m_module.GetMainModel(), c);
}

TEST_F(ModelList, RemovingAnotherModelKeepsTheMain)
{
    Model* a = Stand(0);
    Model* b = Stand(1);
    m_module.RegisterModel(a, true);
    m_module.RegisterModel(b, true);
    m_module.RegisterModel(b, false);
    EXPECT_EQ(m_module.GetMainModel(), a);
    // Stand(3) was not registered, so removing it must leave both the list and the main model
    // alone.
    m_module.RegisterModel(Stand(3), false);
    EXPECT_EQ(m_module.GetMainModel(), a);
    EXPECT_EQ(Listed(), std::vector<Model*>{a});
}

TEST_F(ModelList, ModelIsListedOnceAndNullIsIgnored)
{
    Model* a = Stand(0);
    Model* b = Stand(1);
    m_module.RegisterModel(a, true);
    m_module.RegisterModel(b, true);
    // Registering a again neither adds an entry nor moves it: the list stays a, b.
    m_module.RegisterModel(a, true);
    m_module.RegisterModel(nullptr, true);
    m_module.RegisterModel(nullptr, false);
    EXPECT_EQ(Listed(), (std::vector<Model*>{a, b}));
    EXPECT_EQ(m_module.GetMainModel(), a);
}

} // namespace
} // namespace svgeom
