/*
 * Tests the copying of axial points and pieces into their legacy counterparts. Points hand over
 * knot and value, also when called through the base class; pieces hand over link, flags and
 * selection, while the caller supplies the legacy end points. A null target is accepted by the
 * calls tested with one.
 */
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_line.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point_s1.h"
#include "svgeom/foundation/legacy/og_axial_elements.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

TEST(AxialPointsToLegacy, EachKindGivesItsKnotAndValue)
{
    CAxiPoint scalar(2);
    scalar.SetVal(-3.5, false);
    CAxiPointS1 angle(1);
    angle.SetVal(1.25, false);
    CAxiPointBase bare(4);

    OG::AxiPoint legacyScalar;
    scalar.CopyToOg(&legacyScalar);
    EXPECT_EQ(legacyScalar.GetKnot(), 2);
    EXPECT_EQ(legacyScalar.GetVal(), -3.5);

    OG::AxiPointS1 legacyAngle;
    angle.CopyToOg(&legacyAngle);
    EXPECT_EQ(legacyAngle.GetKnot(), 1);
    EXPECT_DOUBLE_EQ(legacyAngle.GetAngle(), 1.25);

    // Through the base's form, each point still writes its own value.
    OG::AxiPoint throughBase;
    static_cast<const CAxiPointBase&>(scalar).CopyToOg(static_cast<OG::AxiPointBase*>(&throughBase));
    EXPECT_EQ(throughBase.GetVal(), -3.5);

    OG::AxiPointBase legacyBare;
    bare.CopyToOg(&legacyBare);
    EXPECT_EQ(legacyBare.GetKnot(), 4);

    // The casts choose the overload; the check is only that a null target does no harm.
    scalar.CopyToOg(static_cast<OG::AxiPoint*>(nullptr));
    angle.CopyToOg(static_cast<OG::AxiPointS1*>(nullptr));
}

TEST(AxialLinesToLegacy, EachPieceGivesItsElementPartLinkAndTheGivenPoints)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CAxiLine> piece;
    };
    Case cases[] = {
        {"scalar line", std::make_unique<CAxiLine>(eScalarR1, 3, eLineCreateOwnedEnds)},
        {"angle line", std::make_unique<CAxiLine>(eScalarS1, 1, eLineCreateOwnedEnds)},
        {"arc", std::make_unique<CAxiArc>(eScalarR1, 2, eLineCreateOwnedEnds)},
        {"pointless line", std::make_unique<CAxiLine>(5)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bits 0 and 31 are the two ends of a 32-bit word and add up to 0x80000001, so a flag lost
        // at either end shows.
        c.piece->SetFlag(0, true);
        c.piece->SetFlag(31, true);
        c.piece->SetSelected(true);
        OG::AxiPoint start;
        OG::AxiPoint end;
        OG::AxiLine legacy;
        // The legacy line must refer to these very points, as the address checks show. That holds
        // even for the piece that has no points of its own.
        c.piece->CopyToOg(&legacy, &start, &end);
        EXPECT_EQ(legacy.GetLink(), c.piece->GetLink());
        EXPECT_EQ(legacy.GetStart(), &start);
        EXPECT_EQ(legacy.GetEnd(), &end);
        EXPECT_EQ(legacy.GetFlags(), 0x80000001U);
        EXPECT_TRUE(legacy.IsSelected());
        c.piece->CopyToOg(nullptr, &start, &end);
    }
}

} // namespace
} // namespace svgeom
