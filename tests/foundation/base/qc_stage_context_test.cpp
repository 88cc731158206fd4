/*
 * Pins down the state of a default-constructed object and what CopyExInfo moves between two
 * objects: the path and the answer pointer travel, while the stage and file version remain the
 * receiver's own.
 */
#include "svgeom/foundation/base/pc.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(PC, DefaultIsTheObjectRecordStage)
{
    const PC pc;
    EXPECT_EQ(pc.GetStage(), eSchema2ObjectRecord);
    EXPECT_EQ(pc.m_nPendingPosition, PC::kNoPosition);
    EXPECT_EQ(pc.m_pSharedClipPlanes, nullptr);
    EXPECT_EQ(pc.m_pViewAdaptor, nullptr);
    EXPECT_TRUE(pc.m_strExternPath.empty());
}

TEST(PC, VersionGatesBlocksAndExInfoTravels)
{
    PC outer(23, eSchema2ClipPlanes);
    outer.m_strExternPath = "/tmp/part.ext";
    int answer = 0;
    outer.m_pAnswerObject = &answer;

    PC inner(12, eSchema2LateSections);
    inner.CopyExInfo(outer);
    EXPECT_EQ(inner.m_strExternPath, "/tmp/part.ext");
    EXPECT_EQ(inner.m_pAnswerObject, &answer);
    EXPECT_EQ(inner.GetStage(), eSchema2LateSections);
    EXPECT_EQ(inner.GetFileVersion(), 12u);
    // The comparison is inclusive: file version 12 satisfies 12 but not 13.
    EXPECT_TRUE(inner.HasVersion(12));
    EXPECT_FALSE(inner.HasVersion(13));
}

} // namespace
} // namespace svgeom
