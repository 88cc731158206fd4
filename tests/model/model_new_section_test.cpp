/*
 * Creates sections of a host's own class through a model, once by the user name in the class
 * registry and once by the runtime class. The class has to be registered before its name can be
 * used.
 */
#include "model_fixture.h"

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/sect_info_ex.h"

#include <gtest/gtest.h>

namespace svgeom::test {

/// A section class that a host registers under a user name of its own.
class CatalogueSection : public Section
{
    // Together with the implementing macro below, this supplies the runtime class that
    // RUNTIME_CLASS refers to and that creation needs.
    SVGEOM_DECLARE_DYNCREATE(CatalogueSection)
};
SVGEOM_IMPLEMENT_DYNCREATE(CatalogueSection, Section)

namespace {

TEST(ModelNewSection, TheRegistryNamesTheClassByItsUserName)
{
    theClassRegistry.RegisterClass(RUNTIME_CLASS(CatalogueSection), "Catalogue", "Catalogue Shelf");
    Model model;
    SectInfoEx info(/*byValue=*/true);
    info.m_strClassName = "catalogue shelf";
    // The lookup respects case, so the lower-case name finds no class and nothing is added; the
    // count of 1 further down confirms it.
    EXPECT_EQ(model.NewSection(&info), nullptr);
    EXPECT_EQ(model.NewSection(nullptr), nullptr);

    info.m_strClassName = "Catalogue Shelf";
    Section* made = model.NewSection(&info);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CatalogueSection)));
    EXPECT_EQ(model.GetCurSection(), made);
    EXPECT_EQ(model.GetSectCount(false), 1);
    // This overload returns the new section's index: one section is already listed, so the
    // appended one gets 1. Without a class it returns -1.
    EXPECT_EQ(model.NewSection(RUNTIME_CLASS(CatalogueSection), -1), 1);
    EXPECT_EQ(model.NewSection(static_cast<const CRuntimeClass*>(nullptr), -1), -1);
}

} // namespace
} // namespace svgeom::test
