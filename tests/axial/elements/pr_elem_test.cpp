/*
 * Checks what profile elements share: the reference count that deletes them, the plausibility test
 * on that count, the class name for an edge kind, the default range and the link from a
 * cross-section back to its element.
 */
#include "svgeom/axial/elements/pr_elem.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"

#include <gtest/gtest.h>

namespace svgeom::testing {
namespace {

TEST(PrElem, ReferenceCountDeletesAtZero)
{
    auto* element = new CPrElem;
    EXPECT_EQ(element->GetRefCount(), 1);
    EXPECT_EQ(element->AddRef(), 2);
    EXPECT_EQ(element->Release(), 1);
    EXPECT_EQ(element->GetRefCount(), 1);
    EXPECT_EQ(element->Release(), 0); // deleted; the sanitizers see a second release
}

TEST(PrElem, ImplausibleCountIsNoValidMemoryObject)
{
    // The limit itself still counts as valid and one reference more does not. The loop at the end
    // returns the references one by one, and the last one deletes the element.
    auto* element = new CPrElem;
    while (element->GetRefCount() < CPrElem::kMaxPlausibleRefCount) {
        element->AddRef();
    }
    EXPECT_TRUE(element->IsValidMemoryObject());
    element->AddRef();
    EXPECT_FALSE(element->IsValidMemoryObject());
    while (element->Release() > 0) {
    }
}

TEST(PrElem, ClassNamesByEdgeKind)
{
    EXPECT_STREQ(CPrElem::GetClassName(eLineElemArc), "CPrArc");
    // Kinds without a class of their own, even -1, fall back to the line.
    for (int kind : {0, 2, 7, -1}) {
        EXPECT_STREQ(CPrElem::GetClassName(static_cast<ELineElemType>(kind)), "CPrLine");
    }
}

TEST(PrElem, DefaultsAdmitAllAndCopyOnlyTheBundleOfProfileElements)
{
    CPrElem element;
    RangeR1 range;
    element.GetRangeAt(0.0, nullptr, range);
    EXPECT_TRUE(range.IsExternal() == false && range.GetMin() <= -1e306 && range.GetMax() >= 1e306);

    // The pointer must not be followed while this fake bundle is attached.
    auto* bundle = reinterpret_cast<CBundle*>(&range); // only the pointer is stored
    element.AttachBundle(bundle);
    CPrElem other;
    // Copy answers false although it takes the bundle over, so the result does not tell whether
    // the copy did anything.
    EXPECT_FALSE(other.Copy(&element));
    EXPECT_EQ(other.GetBundle(), bundle);

    CMLine line;
    CPrElem third;
    third.Copy(&line);
    EXPECT_EQ(third.GetBundle(), nullptr);
}

TEST(PrElem, CrossSectionRecordsItsSource)
{
    CPrElem element;
    CMLine cut;
    // A section whose data word was not set has no source.
    EXPECT_EQ(CPrElem::Get3DElem(&cut), nullptr);
    cut.SetData(reinterpret_cast<DWORD_PTR>(&element));
    EXPECT_EQ(CPrElem::Get3DElem(&cut), &element);
}

} // namespace
} // namespace svgeom::testing
