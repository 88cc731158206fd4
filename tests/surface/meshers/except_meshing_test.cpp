/*
 * Checks the exception that meshing code throws: the values it starts with, how two of them
 * compare, and whether its type and fields survive a clone and rethrow. The cases share no state,
 * so they can run in any order.
 */
#include "svgeom/surface/meshers/except_meshing.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(ExceptMeshing, DefaultsAndCauses)
{
    const ExceptMeshing plain;
    EXPECT_EQ(plain.GetCause(), ExceptMeshing::eCauseNone);
    EXPECT_EQ(plain.GetCorner(), ExceptMeshing::kNoCorner);
    EXPECT_EQ(plain.GetPrPoint(), nullptr);
    EXPECT_FALSE(plain.IsFreeCell());

    const ExceptMeshing coded(ExceptMeshing::eCauseNoProgress, 7u);
    EXPECT_EQ(coded.GetCause(), ExceptMeshing::eCauseNoProgress);
    // The code goes in as unsigned 7u and is compared here with the signed literal 7.
    EXPECT_EQ(coded.m_nCode, 7);
    const ExceptMeshing folded = ExceptMeshing::Folded(2);
    EXPECT_EQ(folded.GetMessage(), "Folded surface");
    EXPECT_EQ(folded.GetClassName(), "CellBase");
    EXPECT_EQ(folded.GetFunction(), "CalcCornerNormals()");
    EXPECT_EQ(folded.GetCause(), ExceptMeshing::eCauseFolded);
    EXPECT_EQ(folded.GetCorner(), 2);
    EXPECT_EQ(ExceptMeshing::InvalidCrossLoop().GetCause(), ExceptMeshing::eCauseInvalidCrossLoop);
}

TEST(ExceptMeshing, SameOnlyWhenEveryFieldAgrees)
{
    const ExceptMeshing base(ExceptMeshing::eCauseFrontCrossing);
    ExceptMeshing corner(base);
    corner.m_nCorner = 2;
    ExceptMeshing freeCell(base);
    freeCell.m_nFreeCell = 1;
    ExceptMeshing point(base);
    // The object's own address serves as a non-null pointer value; no CPrPoint lives there, so it
    // may be compared but not dereferenced.
    point.m_pPrPoint = reinterpret_cast<CPrPoint*>(&point);
    const ExceptMeshing cause(ExceptMeshing::eCauseNoProgress);
    const GeometryException geometric{std::string()};

    EXPECT_TRUE(base.IsTheSameAs(&base));
    // The argument is a plain GeometryException, and a match is expected even though base carries
    // a cause.
    EXPECT_TRUE(base.IsTheSameAs(&geometric));
    EXPECT_FALSE(base.IsTheSameAs(nullptr));
    // Each entry departs from base in a single field, so a comparison that ignored that field
    // would fail on that entry.
    for (const ExceptMeshing* other : std::initializer_list<const ExceptMeshing*>{&corner, &freeCell, &point, &cause}) {
        EXPECT_FALSE(base.IsTheSameAs(other));
    }
}

TEST(ExceptMeshing, SurvivesCloneAndRethrowAsItself)
{
    ExceptMeshing thrown(ExceptMeshing::eCauseFolded);
    thrown.m_nCorner = 3;
    const std::unique_ptr<Exception> kept = thrown.Clone();
    try {
        // Caught through the base class reference, so a clone or rethrow that sliced the object
        // would make the dynamic_cast below yield null.
        kept->Rethrow();
    } catch (const GeometryException& caught) {
        const auto* meshing = dynamic_cast<const ExceptMeshing*>(&caught);
        ASSERT_NE(meshing, nullptr);
        EXPECT_EQ(meshing->GetCorner(), 3);
        EXPECT_TRUE(meshing->IsTheSameAs(&thrown));
    }
}

} // namespace
} // namespace svgeom
