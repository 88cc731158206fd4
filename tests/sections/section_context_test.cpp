/*
 * Sends queries, settings and command records to small section trees and checks what comes back. A
 * query enters at the head and its answer collects in the context's result field; its code decides
 * whether the walk goes on to further sections or stops at the first answer. Settings go in
 * through Set and commands through Execute, whose return value tells whether the record was
 * accepted.
 */
#include "svgeom/core/object_context.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/symmetry.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

/// A section type that owns `m_triangles` triangles and counts the queries it sees.
class CountingSection : public Section
{
public:
    explicit CountingSection(LONG_PTR triangles = 0) : m_triangles(triangles) {}
    void GetContext(ObjectContext& context) override
    {
        ++m_queries;
        if (context.m_eParam == ObjectContext::eParamCountSimplexes && context.m_bFlag) {
            // Adds to the result instead of setting it, so that the counts of several sections and
            // the caller's starting value are all kept.
            context.m_nResult += m_triangles;
            return;
        }
        Section::GetContext(context);
    }
    LONG_PTR m_triangles;
    int m_queries = 0;
};

TEST(SectionContext, TrianglesCountTheFamilyTimesItsCopies)
{
    CountingSection head(10);
    head.AddChild(new CountingSection(5));
    Symmetry* step = head.GetSymmetries().AddNew(eSymmTranslation, -1);
    ASSERT_NE(step, nullptr);
    // One repeat means two instances, the original and one copy. With 10 + 5 triangles per
    // instance and a factor of two for the plane, the gain is 2 * 2 * 15 = 60, so the result is
    // 160.
    step->SetRepeat(1);
    head.GetClipArray()[0].SetEnabledFlag(true);

    ObjectContext query(ObjectContext::eParamCountSimplexes, /*recurse=*/true);
    query.m_nResult = 100;
    head.GetContext(query);
    EXPECT_EQ(query.m_nResult, 100 + 4 * 15) << "two copies, doubled by the enabled clip plane";
}

TEST(SectionContext, WalksStopWhereTheirCodesSay)
{
    CountingSection head;
    auto* first = new CountingSection;
    auto* second = new CountingSection;
    head.AddChild(first);
    head.AddChild(second);

    // This has to be the first query of the test: m_queries is not reset, and a later walk through
    // the children would raise it above the expected 0.
    ObjectContext nonMesh(ObjectContext::eParamAnyNonMesh, /*recurse=*/true);
    head.GetContext(nonMesh);
    EXPECT_EQ(nonMesh.m_nResult, 1);
    EXPECT_EQ(first->m_queries, 0) << "the first section that answers ends the walk";

    // Both names contain the searched text without being equal to it, so part of a name is enough
    // for a match. The later match replaces the earlier one in the result.
    first->SetName("left panel");
    second->SetName("right panel");
    ObjectContext byName(ObjectContext::eParamFindSectionByName, /*recurse=*/true);
    const char* text = "panel";
    byName.m_nParam = reinterpret_cast<LONG_PTR>(text);
    head.GetContext(byName);
    EXPECT_EQ(byName.m_nResult, reinterpret_cast<LONG_PTR>(second)) << "a name search goes on after a find";

    // With the same id on both children, only the order of the walk decides which one is returned.
    first->SetHash(7);
    second->SetHash(7);
    ObjectContext byId(ObjectContext::eParamFindSectionById, /*recurse=*/true);
    byId.m_nParam = 7;
    head.GetContext(byId);
    EXPECT_EQ(byId.m_nResult, reinterpret_cast<LONG_PTR>(first)) << "an id search ends at the first find";

    second->GetClipArray()[2].SetEnabledFlag(true);
    ObjectContext anyPlane(ObjectContext::eParamAnyClipPlane, /*recurse=*/true);
    head.GetContext(anyPlane);
    EXPECT_EQ(anyPlane.m_nResult, 1) << "a child's plane answers";

    ObjectContext sampler(ObjectContext::eParamSampler, /*recurse=*/true);
    head.GetContext(sampler);
    EXPECT_FALSE(sampler.m_bAnswered) << "a section without extent leaves the sampler unanswered";
}

TEST(SectionContext, ResolutionRangeIsReadAndClamped)
{
    Section low;
    low.SetResolution(2);
    Section high;
    high.SetResolution(12);
    for (Section* section : {&low, &high}) {
        ObjectContext clamp(ObjectContext::eParamResolutionRange, /*recurse=*/false);
        // The result field carries the lower bound in and the parameter the upper one: 2 is raised
        // to 3 and 12 is lowered to 10.
        clamp.m_nResult = 3;
        clamp.m_nParam = 10;
        section->Set(clamp);
    }
    EXPECT_EQ(low.GetSimplPDim(), 3);
    EXPECT_EQ(high.GetSimplPDim(), 10);
}

TEST(SectionContext, RemovalByKindChecksItsRecord)
{
    Section head;
    QC record(&DMID_GEOM);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpDeleteByType;
    record.m_eObjectType = QC::eQcObjAny;
    record.m_pObject = &head;
    record.m_nArg[0] = 1;
    record.m_nArg[1] = eSectTypeMesh;
    record.m_nArg[2] = static_cast<std::int32_t>(qc_guard::kDeleteByType);
    record.m_nArg[4] = 0;
    EXPECT_FALSE(head.Execute(record)) << "a maximum depth below 1";
    // With the depth raised from 0 to 2 the record is accepted. Success means that the command
    // ran, not that a child was removed.
    record.m_nArg[4] = 2;
    head.AddChild(new Section);
    EXPECT_TRUE(head.Execute(record));
    EXPECT_EQ(head.GetChildCount(false), 1) << "no child is of that kind";
    record.m_nArg[2] = 0;
    EXPECT_FALSE(head.Execute(record)) << "a wrong guard";
    record.m_pModuleID = &DMID_GEOMEX;
    EXPECT_FALSE(head.Execute(record)) << "another module's record";
}

TEST(SectionContext, ColourCommandAndTheNothingCommand)
{
    Section section;
    // The three components are exact binary fractions, so the colours can be compared without a
    // tolerance.
    section.m_xSection2.SetColor(0.25F, 0.5F, 0.75F);
    GLColor own;
    section.GetColorSet().GetColor(own, GLColorSet::eColorOwn);
    EXPECT_EQ(own, GLColor(0.25F, 0.5F, 0.75F));
    QC nothing(&DMID_GEOM);
    nothing.m_eKind = eQcModuleOperation;
    nothing.m_nSubCode = eQcOpNothing;
    EXPECT_TRUE(section.Execute(nothing));
}

} // namespace
} // namespace svgeom
