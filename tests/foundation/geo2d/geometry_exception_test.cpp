/*
 * Checks that a GeometryException keeps its message, origin and numbers when cloned, rethrown and
 * compared.
 */
#include "svgeom/foundation/geo2d/geometry_exception.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(GeometryException, CarriesItsTextsAndComparesByContent)
{
    GeometryException failure(GeometryException::eOutOfRange, "Requested point is outside the segment", "LineGeod",
                              "GetPointAtDist");
    failure.m_nCode = 1;
    failure.m_dValue = 4.5;
    EXPECT_STREQ(failure.what(), "Requested point is outside the segment (LineGeod::GetPointAtDist)");
    EXPECT_FALSE(failure.IsTheSameAs(nullptr));

    // Clone returns a base pointer, so the cast below proves that the derived type was kept.
    const std::unique_ptr<Exception> kept = failure.Clone();
    const auto* copy = dynamic_cast<const GeometryException*>(kept.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsTheSameAs(&failure));
    GeometryException other = failure;
    // Changing 4.5 to 5 alone makes the two unequal, although all the texts still match.
    other.m_dValue = 5;
    EXPECT_FALSE(other.IsTheSameAs(&failure));

    try {
        // Rethrow must throw the full derived type; a copy sliced to Exception would miss the
        // handler below.
        kept->Rethrow();
    } catch (const GeometryException& caught) {
        EXPECT_EQ(caught.m_nCode, 1);
        EXPECT_EQ(caught.GetClassName(), "LineGeod");
    }

    // A new origin replaces the class and function names but leaves the message alone.
    other.SetOrigin(GeometryException::eOutOfRange, "CLnLine", "UpdateMeshEdgeMethod");
    EXPECT_EQ(other.GetFunction(), "UpdateMeshEdgeMethod");
    EXPECT_EQ(other.GetMessage(), "Requested point is outside the segment");
    EXPECT_STREQ(GeometryException("Cant mesh").what(), "Cant mesh");
}

} // namespace
} // namespace svgeom
