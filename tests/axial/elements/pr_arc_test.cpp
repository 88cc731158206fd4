/*
 * Tests profile arcs, whose bend is a function over the knots of a bundle and is read as a
 * curvature or, with the radial flag set, as a radius. The fixture supplies the bundle and ready
 * arcs; the tests then evaluate, edit, undo, split, query and persist them and look their class up
 * in the registry. An arc needs its bundle before it can be evaluated, which also holds for one
 * just loaded from an archive. GetCurvAt gives the curvature in both readings, whereas
 * GetCurvature returns the stored function, which holds radii when the flag is set.
 */
#include "svgeom/axial/elements/pr_arc.h"
#include "svgeom/axial/elements/pr_point.h"
#include "svgeom/axial/profile/bundle.h"
#include "svgeom/axial/profile/patch_info.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/arcs/cm_arc.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"

#include "svgeom/sections/appearance/texture_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace svgeom::testing {
namespace {

/// A bundle over knots 0, 5 and 10, viewed at position 5.
class ArcFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bundle.Init(0.0, 10.0, 2);
        m_bundle.SetCurPosn(5.0);
    }

    /// An arc on the bundle whose function is the constant v.
    std::unique_ptr<CPrArc> MakeArc(double v, bool radial)
    {
        auto arc = std::make_unique<CPrArc>();
        arc->AttachBundle(&m_bundle);
        arc->SetIsRadial(radial);
        arc->Init();
        // The value is stored unconverted, so its meaning depends on the flag: 0.5 is a curvature
        // of 0.5 on a plain arc and a curvature of 2 on a radial one.
        arc->GetCurvature().SetVal(v);
        return arc;
    }

    // The arcs keep a pointer to this bundle. As a fixture member it outlives the arcs that are
    // local to a test body.
    CBundle m_bundle;
};

TEST_F(ArcFixture, RadialArcsConvertTheirRadius)
{
    // The curvature is the reciprocal of the radius, sign included: 1 / -4 = -0.25. Radii next to
    // zero give a huge finite value instead of a division by zero; 1e-11 already falls under that
    // rule, as its plain reciprocal would be 1e11. A radius of exactly 0 counts as positive.
    const struct
    {
        double radius;
        double curvature;
    } kCases[] = {{0.5, 2.0}, {-4.0, -0.25}, {0.0, 1e307}, {-1e-11, -1e307}, {1e-11, 1e307}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.radius);
        EXPECT_DOUBLE_EQ(MakeArc(c.radius, true)->GetCurvAt(5.0, false), c.curvature);
    }
    EXPECT_DOUBLE_EQ(MakeArc(0.5, false)->GetCurvAt(5.0, false), 0.5);
}

TEST_F(ArcFixture, ConstantsWaitForTheBundle)
{
    CPrArc early(0.25);
    // The constant is held back until there are knots to spread it over. Attaching the bundle is
    // enough to finish the function, without a call to Init.
    EXPECT_FALSE(early.GetCurvature().IsInitOK());
    early.AttachBundle(&m_bundle);
    // Positions 2 and 9 lie in different intervals, so the constant has to reach both.
    EXPECT_DOUBLE_EQ(early.GetCurvAt(2.0, false), 0.25);
    EXPECT_DOUBLE_EQ(early.GetCurvAt(9.0, false), 0.25);

    CPrArc radial;
    radial.SetIsRadial(true);
    radial.AttachBundle(&m_bundle);
    radial.Init();
    // A radial arc that was given no value starts from the default radius, since a radius of 0
    // would mean an extreme bend and not a flat edge.
    EXPECT_DOUBLE_EQ(radial.GetCurvature().GetValAt(5.0, false), CPrArc::kDefaultRadius);
}

TEST_F(ArcFixture, FlatAndReversedArcs)
{
    auto radial = MakeArc(3.0, true);
    radial->MakeFlat();
    // No finite radius is perfectly flat, so a radial arc settles for 900, a curvature of about
    // 0.0011. The plain arc below reaches exactly 0.
    EXPECT_DOUBLE_EQ(radial->GetCurvature().GetValAt(5.0, false), 900.0);
    auto plain = MakeArc(0.3, false);
    plain->Reverse(); // the bulge stays on the same side of the reversed chord
    EXPECT_DOUBLE_EQ(plain->GetCurvAt(5.0, false), -0.3);
    plain->Reverse(true);
    EXPECT_DOUBLE_EQ(plain->GetCurvAt(5.0, false), 0.3);
    plain->MakeFlat();
    EXPECT_DOUBLE_EQ(plain->GetCurvAt(5.0, false), 0.0);
    EXPECT_FALSE(plain->MakeValid()); // already flat
}

TEST_F(ArcFixture, CurvatureEditsAndTheirUndo)
{
    auto radial = MakeArc(2.0, true);
    // A curvature of 0 has no finite radius, so a radial arc refuses it and keeps its 2.
    EXPECT_EQ(radial->SetCurvatureAt(5.0, 0.0, false), eModsRejected);
    EXPECT_DOUBLE_EQ(radial->GetCurvature().GetValAt(5.0, false), 2.0);
    EXPECT_EQ(radial->SetCurvatureAt(5.0, 0.25, false), eModsChanged);
    // The edit is given as a curvature but stored as a radius: 1 / 0.25 = 4.
    EXPECT_DOUBLE_EQ(radial->GetCurvature().GetValAt(5.0, false), 4.0);
    EXPECT_TRUE(radial->IsModified());
    radial->PopModified();
    EXPECT_DOUBLE_EQ(radial->GetCurvature().GetValAt(5.0, false), 2.0);

    // A section without bend asks for curvature 0 again, and both overloads have to refuse it.
    CMArc straight(C2DPoint(0, 0), C2DPoint(4, 0), 0.0);
    EXPECT_EQ(radial->SetCrossectionAt(5.0, static_cast<const Elemt*>(&straight)), eModsRejected);
    EXPECT_EQ(radial->SetCrossectionAt(5.0, straight), eModsRejected);
    EXPECT_DOUBLE_EQ(radial->GetCurvature().GetValAt(5.0, false), 2.0);
}

// A checked curvature edit that would make the arc unable to span its ends is taken back alone:
// the edit pending from before keeps its values and its modified state.
TEST_F(ArcFixture, ARefusedCheckedEditKeepsTheEditBeforeIt)
{
    // The two ends lie 4 apart at each position, which gives the checked edit a chord to measure
    // against.
    CPrPoint p(eCoordCartesian, eLineElemLine, &m_bundle);
    CPrPoint q(eCoordCartesian, eLineElemLine, &m_bundle);
    p.Init(false);
    q.Init(false);
    p.Set(0.0, 0.0);
    q.Set(4.0, 0.0);
    CPrArc arc;
    arc.AttachBundle(&m_bundle);
    arc.SetP(&p);
    arc.SetQ(&q);
    arc.Init();
    arc.GetCurvature().SetVal(0.1);
    // Makes the constant 0.1 the unmodified state, to which PopModified returns at the end.
    arc.SetModifiedFlag(false);
    // Samples the middle of both intervals and the knot between them, so that a change leaking out
    // of the edited interval shows up.
    const auto values = [&arc] {
        const CProfile& f = arc.GetCurvature();
        return std::vector<double>{f.GetValAt(2.5, false), f.GetValAt(5.0, false), f.GetValAt(7.5, false)};
    };
    ASSERT_EQ(arc.SetCurvatureAt(2.5, 0.2, false), eModsChanged);
    const std::vector<double> pending = values();
    // A bend of 1 cannot span a chord of 4.
    EXPECT_EQ(arc.SetCurvatureAt(7.5, 1.0, true), eModsRejected);
    // A curvature of 1 is a circle of diameter 2, too small for the chord. Taking that edit back
    // must not fall through to the 0.1 saved by the first edit, so the values from before the call
    // are compared.
    EXPECT_EQ(values(), pending);
    EXPECT_TRUE(arc.IsModified());
    arc.PopModified();
    EXPECT_EQ(values(), (std::vector<double>{0.1, 0.1, 0.1}));
    // The ends are stack objects that the arc does not own, so it lets go of them before it is
    // destroyed.
    arc.SetP(nullptr);
    arc.SetQ(nullptr);
}

TEST_F(ArcFixture, SplitHalvesKeepTexture)
{
    auto arc = MakeArc(0.1, false);
    auto* texture = new TextureBase();
    arc->AttachTexture(texture);
    CPrArc other;
    CBundle second;
    arc->Split(5.0, 1, &other);
    EXPECT_EQ(other.GetTexture(false), texture);
    // One reference comes from new and one from each half. The halves let go first, so the final
    // Release brings the count to 0.
    EXPECT_EQ(texture->GetRefCount(), 3u) << "both halves hold the texture";
    EXPECT_FALSE(other.IsRadial());
    other.AttachTexture(nullptr);
    arc->AttachTexture(nullptr);
    EXPECT_EQ(texture->Release(), 0u);
}

TEST_F(ArcFixture, OneParameterNamedAfterTheFunction)
{
    auto arc = MakeArc(0.2, false);
    auto elem = Query<IElemStd>(arc.get());
    ASSERT_TRUE(elem);
    int count = 0;
    EXPECT_EQ(elem->GetParamCount(&count), status::kOk);
    EXPECT_EQ(count, 1);
    char name[kElementTextBufferSize];
    EXPECT_EQ(elem->GetParamName(0, name), status::kOk);
    EXPECT_STREQ(name, "Curvature");
    EXPECT_EQ(elem->GetParamName(1, name), status::kBadIndex);
    double value = 0;
    EXPECT_EQ(elem->GetParam(0, &value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 0.2);
    int result = -1;
    EXPECT_EQ(elem->SetParam(0, 0.3, &result), status::kOk);
    // The result word tells a change, 1, from setting the value already there, 0; the status is
    // kOk for both.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(elem->SetParam(0, 0.3, &result), status::kOk);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(elem->GetNamedParam("Curvature", &value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 0.3);
    EXPECT_EQ(elem->GetElemType(name), status::kOk);
    EXPECT_STREQ(name, "2DArc");

    arc->SetIsRadial(true); // renames without converting
    EXPECT_EQ(elem->GetParamName(0, name), status::kOk);
    // The parameter is named after the function's current reading, so switching the flag makes the
    // old name unknown at once, also through an interface queried earlier.
    EXPECT_STREQ(name, "Radius");
    EXPECT_DOUBLE_EQ(arc->GetCurvature().GetValAt(5.0, false), 0.3);
    int index = -1;
    // The same unknown name gives kBadArgument here but kUnknownName from the profiles interface
    // below.
    EXPECT_EQ(elem->GetParamIndex("Curvature", &index), status::kBadArgument);
    auto profiles = Query<IProfiles>(arc.get());
    ASSERT_TRUE(profiles);
    void* out = nullptr;
    EXPECT_EQ(profiles->GetNamedProfile("Curvature", &out), status::kUnknownName);
    ComPtr<IUnknown> strip;
    EXPECT_EQ(profiles->GetNamedProfile("Radius", strip.PutVoid()), status::kOk);
    EXPECT_TRUE(strip);
}

TEST_F(ArcFixture, RangeCountsAndBadIndices)
{
    auto plain = MakeArc(0.2, false);
    auto range = Query<IRangeParam>(plain.get());
    ASSERT_TRUE(range);
    int count = 0;
    EXPECT_EQ(range->GetRangeCount(0, &count), status::kOk);
    EXPECT_EQ(count, 1);
    double low = 0;
    double high = 0;
    // The first index picks the parameter and the second one of its ranges; a plain arc has one of
    // each, so index 1 is refused in either place.
    EXPECT_EQ(range->GetRange(0, 1, &low, &high), status::kBadIndex);
    EXPECT_EQ(range->GetRange(1, 0, &low, &high), status::kBadIndex);
    EXPECT_EQ(range->GetRange(0, 0, nullptr, &high), status::kBadArgument);
    EXPECT_EQ(range->GetRangeCount(0, nullptr), status::kBadArgument);

    plain->SetIsRadial(true);
    // The count does not look at the parameter index, so 7 is accepted. A radial arc has two
    // ranges where a plain one has a single range.
    EXPECT_EQ(range->GetRangeCount(7, &count), status::kOk);
    EXPECT_EQ(count, 2);
}

TEST_F(ArcFixture, ArchiveKeepsFunctionAndRadialFlag)
{
    auto arc = MakeArc(2.5, true);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(arc.get());
        // Closing flushes what the archive still buffers; Detach would otherwise miss the last
        // bytes.
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    ASSERT_GE(bytes.size(), 5u);
    const std::vector<BYTE> tail(bytes.end() - 5, bytes.end());
    EXPECT_EQ(tail, (std::vector<BYTE>{1, 0, 0, 0, 1})); // the radial word, then the initialised byte

    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    // Read through the base pointer, so that the class has to come from the archive's own record.
    CPrElem* loaded = nullptr;
    ar >> loaded;
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetRuntimeClass(), RUNTIME_CLASS(CPrArc));
    auto* back = static_cast<CPrArc*>(loaded);
    EXPECT_TRUE(back->IsRadial());
    // The initialised byte is written as 1, yet a loaded arc counts as uninitialised until it has
    // a bundle. After that the stored radius gives 1 / 2.5 = 0.4.
    EXPECT_FALSE(back->IsInit());
    back->AttachBundle(&m_bundle);
    EXPECT_DOUBLE_EQ(back->GetCurvAt(5.0, false), 0.4);
    EXPECT_EQ(loaded->Release(), 0);
}

TEST_F(ArcFixture, XmlKeepsFunctionAndRadialFlag)
{
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Profile");
        MakeArc(-0.125, true)->PersistXML(writing);
        // Depth 1 is the Profile element alone: PersistXML has to close what it opens, or the next
        // element would end up inside the arc's.
        EXPECT_EQ(writing.GetDepth(), 1u);
    }
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    CPrArc back;
    back.AttachBundle(&m_bundle);
    back.PersistXML(reading);
    EXPECT_EQ(reading.GetDepth(), 1u);
    EXPECT_TRUE(back.IsRadial());
    // The function's name follows from the flag that was read, and the curvature below from the
    // stored radius: 1 / -0.125 = -8.
    EXPECT_EQ(back.GetCurvature().GetName(), "Radius");
    EXPECT_DOUBLE_EQ(back.GetCurvAt(5.0, false), -8.0);
}

TEST(PrArc, EdgesByKindAndByName)
{
    for (const auto& [kind, record] :
         {std::pair{ePrLineLine, RUNTIME_CLASS(CPrLine)}, std::pair{ePrLineArc, RUNTIME_CLASS(CPrArc)}}) {
        CPrLine* edge = CreatePrLineByType(kind);
        ASSERT_NE(edge, nullptr);
        EXPECT_EQ(edge->GetRuntimeClass(), record);
        EXPECT_EQ(edge->Release(), 0);
    }
    // The kind picks the class, while the class passed in names the family to search; an arc class
    // therefore leads back to the line as well.
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentArc, RUNTIME_CLASS(CPrLine)), RUNTIME_CLASS(CPrArc));
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, RUNTIME_CLASS(CPrArc)), RUNTIME_CLASS(CPrLine));
    // User names are found regardless of case, unlike the parameter names above.
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2darc", RUNTIME_CLASS(CPrLine)), RUNTIME_CLASS(CPrArc));

    PatchInfo info;
    info.m_nPatchType = eLineElemArc;
    CPrLine* patch = CPrLine::CreatePatch(info);
    EXPECT_EQ(patch->GetPatchType(), eLineElemArc);
    EXPECT_STREQ(patch->GetName(), "Arc Patch");
    // The record asks for a start point, which the strip that takes the edge would own.
    ASSERT_NE(patch->GetP(), nullptr);
    EXPECT_EQ(patch->GetQ(), nullptr);
    // No strip takes this edge, so the test releases the start point itself. It does so first,
    // because the patch is the way to reach it.
    EXPECT_EQ(patch->GetP()->Release(), 0);
    EXPECT_EQ(patch->Release(), 0);
}

} // namespace
} // namespace svgeom::testing
