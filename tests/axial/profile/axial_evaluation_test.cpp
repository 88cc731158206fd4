/*
 * Evaluates an arc and an angle line on a hand-filled base and compares the global allocation
 * counter before and after, then asks the class registry and the point factory which class belongs
 * to which kind. The base must be current while the pieces are evaluated, so a scope object holds
 * it for the whole test.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_point_s1.h"
#include "svgeom/core/registry/class_registry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace svgeom {
namespace {

TEST(AxialEvaluation, AllocatesNothing)
{
    CAxiBase base;
    test::FillBase(base, {0, 10});
    const AxiBaseScope scope(&base);
    CAxiArc arc(eScalarR1, 0, eLineCreateOwnedEnds);
    arc.GetStartPoint()->SetVal(2, false);
    arc.GetEndPoint()->SetVal(2, false);
    arc.SetCurv(-0.1, false);
    CAxiLine angle(eScalarS1, 0, eLineCreateOwnedEnds);
    // As plain numbers 3 and -3 lie 6 apart, but as angles only 2π − 6 ≈ 0.28, so this line spans
    // the seam at ±π.
    angle.GetStartPoint()->SetVal(3, false);
    angle.GetEndPoint()->SetVal(-3, false);
    double sum = arc.GetFuncVal(5, false); // the first call may settle the work arc

    const std::size_t before = test::AllocationCount();
    for (int i = 0; i <= 100; ++i) {
        const double x = 0.1 * i;
        sum += arc.GetFuncVal(x, false) + arc.GetDerivativeAt(x) + angle.GetFuncVal(x, true);
        sum += angle.GetDerivativeAt(x);
    }
    EXPECT_EQ(test::AllocationCount(), before);
    // A NaN or infinity from one of the 101 positions would survive in the sum.
    EXPECT_TRUE(std::isfinite(sum));
}

TEST(AxialEvaluation, TheRegistryKnowsTheAxialPieces)
{
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, RUNTIME_CLASS(CAxiArc)), RUNTIME_CLASS(CAxiLine));
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentArc, RUNTIME_CLASS(CAxiLine)), RUNTIME_CLASS(CAxiArc));
    std::unique_ptr<CAxiPointBase> angle(CreateAxiPointByType(eScalarS1));
    EXPECT_EQ(angle->GetValueType(), eScalarS1);
    EXPECT_EQ(CreateAxiPointByType(static_cast<EScalarType>(5)), nullptr);
}

} // namespace
} // namespace svgeom
