// The model's list of flat projections: what it drops, what it keeps and what it adds.

#include "model_fixture.h"
#include "svgeom/foundation/geo2d/scene_item2d.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/plist.h"
#include "svgeom/sections/export/context_projection.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

/// A flat item that counts how many of its kind are alive.
class CountedItem : public SceneItem2D
{
public:
    explicit CountedItem(bool kept)
    {
        SetKept(kept);
        ++s_nAlive;
    }
    ~CountedItem() override { --s_nAlive; }
    static inline int s_nAlive = 0;
};

/// A section that projects to a new item that its holder is asked to keep.
class ProjectingSection : public Section
{
public:
    SceneItem2D* CreateProjection(MFrame& /*frame*/, ContextProjection* /*context*/) override
    {
        return new CountedItem(/*kept=*/true);
    }
};

TEST(ModelProjection, NewProjectionsReplaceTheOnesThatAreNotKept)
{
    {
        Model model;
        model.AddSection(new ProjectingSection, -1, false);
        model.AddSection(Named("flat"), -1, false);
        auto* kept = new CountedItem(/*kept=*/true);
        auto* dropped = new CountedItem(/*kept=*/false);
        CPtrList projections;
        projections.AddTail(dropped);
        projections.AddTail(kept);
        MFrame frame;
        ContextProjection context;
        EXPECT_EQ(context.m_nIndex, -1);
        model.Project(frame, projections, &context);
        ASSERT_EQ(projections.GetCount(), 2) << "the kept one and the section's new one";
        EXPECT_EQ(projections.GetHead(), kept);
        auto* added = static_cast<SceneItem2D*>(projections.GetTail());
        EXPECT_FALSE(added->IsKept()) << "a new projection is not kept";
        EXPECT_EQ(CountedItem::s_nAlive, 2);

        model.Project(frame, projections, nullptr);
        ASSERT_EQ(projections.GetCount(), 2) << "the last new one made way for the next";
        EXPECT_EQ(CountedItem::s_nAlive, 2);
        for (POSITION pos = projections.GetHeadPosition(); pos;) {
            static_cast<SceneItem2D*>(projections.GetNext(pos))->Release();
        }
    }
    EXPECT_EQ(CountedItem::s_nAlive, 0);
}

} // namespace
} // namespace svgeom::test
