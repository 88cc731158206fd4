/*
 * Checks which fields of a question record survive each way of making, copying or resetting one.
 * `Fill` moves the fields off their initial values, and two helpers look at the record in halves:
 * the question and the answers. The answers fare differently each time: the copy constructor
 * starts them empty, `Copy` leaves the target's own in place, and `Construct` clears the numbers
 * but not the text.
 */
#include "svgeom/core/object_context.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using EParam = ObjectContext::EParam;

/// A record with every field away from its initial value.
void Fill(ObjectContext& ctx)
{
    ctx.m_eParam = ObjectContext::eParamFindObject;
    ctx.m_nResult = ObjectContext::eFindByObjectType;
    ctx.m_nParam = 21;
    ctx.m_dResult = 0.25;
    ctx.m_nResult2 = 99;
    ctx.m_strText = "layer";
    // This flag starts out true, so false is the value that differs.
    ctx.m_bRecurse = false;
    ctx.m_bSkipSelf = true;
    ctx.m_bFlag = true;
    ctx.m_bAnswered = true;
}

// Checks the half that the copy constructor carries over. `m_nResult` belongs to it because it can
// also hold an input, such as the search mode that `Fill` puts there.
void ExpectQuestionOf(const ObjectContext& ctx, EParam code, LONG_PTR result, LONG_PTR param, bool recurse,
                      bool skipSelf, bool flag, bool answered)
{
    EXPECT_EQ(ctx.m_eParam, code);
    EXPECT_EQ(ctx.m_nResult, result);
    EXPECT_EQ(ctx.m_nParam, param);
    EXPECT_EQ(ctx.m_bRecurse, recurse);
    EXPECT_EQ(ctx.m_bSkipSelf, skipSelf);
    EXPECT_EQ(ctx.m_bFlag, flag);
    EXPECT_EQ(ctx.m_bAnswered, answered);
}

// Checks the other half, which a copy-constructed record must have at its initial values.
void ExpectNoAnswer(const ObjectContext& ctx)
{
    EXPECT_EQ(ctx.m_dResult, 0.0);
    EXPECT_EQ(ctx.m_nResult2, 0);
    EXPECT_TRUE(ctx.m_strText.empty());
}

TEST(ObjectContext, ConstructorsStartFromTheInitialValues)
{
    const ObjectContext plain;
    ExpectQuestionOf(plain, ObjectContext::eParamCountSimplexes, 0, 0, true, false, false, false);
    ExpectNoAnswer(plain);

    const ObjectContext coded(ObjectContext::eParamCountSections);
    ExpectQuestionOf(coded, ObjectContext::eParamCountSections, 0, 0, true, false, false, false);

    const ObjectContext flat(ObjectContext::eParamFindSectionById, false);
    ExpectQuestionOf(flat, ObjectContext::eParamFindSectionById, 0, 0, false, false, false, false);
    ExpectNoAnswer(flat);
}

TEST(ObjectContext, ACopyAsksTheSameQuestionWithoutTheAnswers)
{
    ObjectContext source;
    Fill(source);
    const ObjectContext copy(source);
    // The answered flag is copied as true although the answers themselves are not.
    ExpectQuestionOf(copy, ObjectContext::eParamFindObject, ObjectContext::eFindByObjectType, 21, false, true, true,
                     true);
    ExpectNoAnswer(copy);
}

TEST(ObjectContext, CopyKeepsTheRealResultTheSecondWordAndTheText)
{
    ObjectContext source(ObjectContext::eParamCountStrips);
    source.m_nResult = 3;
    ObjectContext target;
    // Filled first so that kept and copied fields can be told apart: the real result must stay
    // 0.25 and not become the source's 0.0, while the answered flag must drop from true to false.
    Fill(target);
    target.Copy(source);
    ExpectQuestionOf(target, ObjectContext::eParamCountStrips, 3, 0, true, false, false, false);
    EXPECT_EQ(target.m_dResult, 0.25);
    EXPECT_EQ(target.m_nResult2, 99);
    EXPECT_EQ(target.m_strText, "layer");
}

TEST(ObjectContext, ConstructResetsAllButTheText)
{
    ObjectContext ctx;
    Fill(ctx);
    ctx.Construct();
    ExpectQuestionOf(ctx, ObjectContext::eParamCountSimplexes, 0, 0, true, false, false, false);
    EXPECT_EQ(ctx.m_dResult, 0.0);
    EXPECT_EQ(ctx.m_nResult2, 0);
    // A record reused after `Construct` still carries its old text.
    EXPECT_EQ(ctx.m_strText, "layer");
}

} // namespace
} // namespace svgeom
