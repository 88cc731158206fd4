/*
 * Checks how class records are registered, found, iterated, selected and used to create objects.
 * Registry tests fill a local ClassRegistry and compare record pointers, so they show which record
 * was found as well as that one was. Records are keyed by run-time class name, while the short and
 * user names are extra labels with lookups of their own. The segment and section-name checks call
 * static functions and need no registered classes.
 */
#include "registry_fixture.h"

#include "svgeom/foundation/geo2d/arcs/cm_arc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace svgeom::test {
namespace {

// The expectations rest on one chain of derivation: RegSolid derives from RegShape, and RegBox
// from RegSolid.
const CRuntimeClass* const kShape = RUNTIME_CLASS(RegShape);
const CRuntimeClass* const kSolid = RUNTIME_CLASS(RegSolid);
const CRuntimeClass* const kBox = RUNTIME_CLASS(RegBox);

TEST(ClassRegistry, RegistersOnceUnderTheRunTimeName)
{
    ClassRegistry registry;
    ClassInfo* plain = registry.RegisterClass(kShape);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetShortName(), "RegShape");
    EXPECT_EQ(plain->GetUserName(), "RegShape");
    EXPECT_EQ(plain->GetRefCount(), 1u);

    // The run-time class alone decides what counts as a duplicate. New names do not make a second
    // record, and the first record stays in place.
    EXPECT_EQ(registry.RegisterClass(kShape, "Other", "Other"), nullptr);
    EXPECT_EQ(registry.GetInfo("RegShape"), plain);
    EXPECT_EQ(registry.RegisterClass(nullptr), nullptr);

    // An empty user name falls back to the short name. The key is still "RegSolid", so
    // IsRegistered does not accept "SolidShort".
    ClassInfo* named = registry.RegisterClass(kSolid, "SolidShort", "");
    EXPECT_EQ(named->GetUserName(), "SolidShort");
    EXPECT_TRUE(registry.IsRegistered("RegSolid"));
    EXPECT_FALSE(registry.IsRegistered("SolidShort"));
    EXPECT_EQ(registry.GetRTClass(CString("RegSolid")), kSolid);
    // Of the four registration calls, the duplicate and the null class added nothing.
    EXPECT_EQ(registry.GetCount(), 2);
}

TEST(ClassRegistry, FindsByShortNameInBucketOrder)
{
    // Both keys carry the short name "MeshSection"; bucket 6 comes before bucket 16 whatever the
    // order of insertion, and within one bucket the newest entry comes first.
    for (const bool pointArrayFirst : {false, true}) {
        SCOPED_TRACE(pointArrayFirst);
        ClassRegistry registry;
        // The two records describe different classes, so the pointer returned by Find shows which
        // key was reached first. The registry takes the records over, and the test does not delete
        // them.
        auto* meshBase = new ClassInfo(kShape, "MeshSection", "Mesh");
        auto* pointArray = new ClassInfo(kSolid, "MeshSection", "Points");
        if (pointArrayFirst) {
            registry.SetAt("PointArraySection", pointArray, false);
        }
        registry.SetAt("MeshSectBase", meshBase, false);
        if (!pointArrayFirst) {
            registry.SetAt("PointArraySection", pointArray, false);
        }
        EXPECT_EQ(registry.Find(CString("MeshSection")), meshBase);
    }

    ClassRegistry registry;
    // With the short name and the bucket equal, only the order of insertion can decide between
    // these two.
    auto* older = new ClassInfo(kShape, "Same", "");
    auto* newer = new ClassInfo(kSolid, "Same", "");
    registry.SetAt("RegAd", older, false);
    registry.SetAt("RegAu", newer, false); // same bucket as "RegAd"
    EXPECT_EQ(registry.Find(CString("Same")), newer);
    // Short names are compared with regard to case.
    EXPECT_EQ(registry.Find(CString("same")), nullptr);
}

TEST(ClassRegistry, FindsTheNearestRegisteredBase)
{
    ClassRegistry registry;
    // Only the root of the chain is registered. Find wants an exact match and fails for the box,
    // while FindEx climbs from RegBox past the unregistered RegSolid to RegShape.
    ClassInfo* shape = registry.RegisterClass(kShape);
    EXPECT_EQ(registry.Find(kShape), shape);
    EXPECT_EQ(registry.Find(kBox), nullptr);
    EXPECT_EQ(registry.FindEx(kBox), shape);
    // Neither Elemt nor a base of it has a record here, so the climb ends with null.
    EXPECT_EQ(registry.FindEx(RUNTIME_CLASS(Elemt)), nullptr);
    EXPECT_EQ(registry.FindEx(nullptr), nullptr);
}

TEST(ClassRegistry, CopiesTheShortNameOnlyWhenItFits)
{
    ClassRegistry registry;
    registry.RegisterClass(kShape, "Shape", "");
    char buffer[8];
    // The fill makes a write by a failed call visible: a refused copy must leave the buffer alone,
    // not cut the name short.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_FALSE(registry.GetShortName("RegShape", buffer, 5)); // "Shape" needs six bytes
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_FALSE(registry.GetShortName("Unknown", buffer, sizeof buffer));
    // Six is the exact fit, five letters and the terminating zero.
    ASSERT_TRUE(registry.GetShortName("RegShape", buffer, 6));
    EXPECT_STREQ(buffer, "Shape");
}

TEST(ClassRegistry, CreatesObjectsByRunTimeAndShortName)
{
    ClassRegistry registry;
    registry.RegisterClass(kSolid, "Solid", "");
    // RegBox has no record in this registry, so creation by run-time name does not depend on one.
    // The caller owns the new object, hence the unique_ptr.
    std::unique_ptr<Elemt> byName(registry.CreateObject("RegBox"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->GetRuntimeClass(), kBox);
    EXPECT_EQ(registry.CreateObject(""), nullptr);
    EXPECT_EQ(registry.CreateObject("NoSuchClass"), nullptr);
    EXPECT_EQ(registry.CreateObject("RegTester"), nullptr); // not an element

    // Creation by short name does go through a record, which supplies the class. A run-time name
    // such as "RegSolid" is therefore not accepted here, although its class is registered.
    std::unique_ptr<CObject> byShort(registry.CreateObjectShort("Solid"));
    ASSERT_NE(byShort, nullptr);
    EXPECT_EQ(byShort->GetRuntimeClass(), kSolid);
    EXPECT_EQ(registry.CreateObjectShort(nullptr), nullptr);
    EXPECT_EQ(registry.CreateObjectShort(""), nullptr);
    EXPECT_EQ(registry.CreateObjectShort("RegSolid"), nullptr);
}

TEST(ClassRegistry, CreatesOneTesterPerRecord)
{
    ClassRegistry registry;
    registry.RegisterClass(kShape, "Shape", "");
    registry.RegisterClass(kBox, "Box", "");
    // A tester class is attached to an existing record, and RegSolid has none yet.
    EXPECT_FALSE(registry.RegisterTester("RegSolid", RUNTIME_CLASS(RegTester)));
    EXPECT_EQ(registry.CreateTester("Shape"), nullptr);
    ASSERT_TRUE(registry.RegisterTester("RegShape", RUNTIME_CLASS(RegTester)));

    // The first call creates the tester and later calls return the same object. The test must not
    // delete it, as the caller does not own it.
    CObject* tester = registry.CreateTester("Shape");
    ASSERT_NE(tester, nullptr);
    EXPECT_TRUE(tester->IsKindOf(RUNTIME_CLASS(RegTester)));
    EXPECT_EQ(registry.CreateTester("Shape"), tester);
    EXPECT_EQ(registry.CreateTester("Box"), nullptr); // the box's own record has no tester class
    EXPECT_EQ(registry.CreateTester(""), nullptr);
}

TEST(ClassRegistry, ActualClassIsTheMostSpecificRegisteredOne)
{
    ClassRegistry registry;
    registry.RegisterClass(kShape);
    registry.RegisterClass(kSolid);
    RegBox box;
    RegShape shape;
    // The box's own class is not registered, so its nearest registered class is RegSolid. RegShape
    // is refused although the box derives from it too.
    EXPECT_FALSE(registry.IsActualClass(&box, kShape)); // RegSolid describes it better
    EXPECT_TRUE(registry.IsActualClass(&box, kSolid));
    EXPECT_TRUE(registry.IsActualClass(&shape, kShape));
    EXPECT_FALSE(registry.IsActualClass(nullptr, kShape));
    EXPECT_FALSE(registry.IsActualClass(&shape, nullptr));
}

TEST(ClassRegistry, NextInfoRunsCyclicallyInIterationOrder)
{
    ClassRegistry registry;
    // An empty registry has no record to offer, whereas a filled one answers an unknown name with
    // its first record.
    EXPECT_EQ(registry.GetNextInfo("RegShape"), nullptr);
    registry.RegisterClass(kShape);
    registry.RegisterClass(kSolid);
    registry.RegisterClass(kBox);

    // The expected order is read from the registry itself, so the test does not depend on how the
    // names hash.
    std::vector<ClassInfo*> order;
    for (const auto& entry : registry) {
        order.push_back(static_cast<ClassInfo*>(entry.value));
    }
    ASSERT_EQ(order.size(), 3u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CString name = order[i]->GetRTClass()->m_lpszClassName;
        // The remainder closes the cycle: with three records, index 2 leads to (2 + 1) % 3 = 0,
        // the first one.
        EXPECT_EQ(registry.GetNextInfo(name), order[(i + 1) % order.size()]);
    }
    EXPECT_EQ(registry.GetNextInfo("Unknown"), order.front());

    // Among the classes derived from the solid, the next after one is the other.
    ClassInfo* next = registry.GetNextRelative(kSolid, kSolid);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetRTClass(), kBox);
    // A null second argument gives null. It does not start the cycle from the front as an unknown
    // name does in GetNextInfo.
    EXPECT_EQ(registry.GetNextRelative(kSolid, nullptr), nullptr);
}

TEST(ClassRegistry, SelectionsShareTheRecords)
{
    ClassRegistry registry;
    ClassInfo* shape = registry.RegisterClass(kShape);
    ClassInfo* solid = registry.RegisterClass(kSolid);
    ClassInfo* box = registry.RegisterClass(kBox);
    // This class lies outside the chain, so a selection that took in every record would be noticed
    // by its count.
    registry.RegisterClass(RUNTIME_CLASS(RegTester));
    {
        ClassRegistry derived;
        registry.SelectDerivedClasses(kSolid, derived);
        EXPECT_EQ(derived.GetCount(), 2);
        EXPECT_EQ(derived.GetInfo("RegBox"), box);
        // One reference belongs to the main registry and one to the selection. The check has to
        // come before the second selection, which also takes in the box.
        EXPECT_EQ(box->GetRefCount(), 2u);

        ClassRegistry related;
        registry.SelectRelatedClasses(kSolid, related);
        // Related classes are the bases and the derived classes together with the class itself:
        // shape, solid and box, but not the tester.
        EXPECT_EQ(related.GetCount(), 3);
        EXPECT_EQ(related.GetInfo("RegShape"), shape);
    }
    // Both selections have been destroyed and gave back their references, leaving the one held by
    // the main registry.
    EXPECT_EQ(box->GetRefCount(), 1u);
    EXPECT_EQ(solid->GetRefCount(), 1u);

    CPtrArray array;
    // The null entry shows that the array is emptied before it is filled. If it stayed, the size
    // would be 4 and the loop below would use a null record.
    array.Add(nullptr);
    registry.SelectRelatedClasses(kBox, array);
    EXPECT_EQ(array.GetSize(), 3);
    for (int i = 0; i < array.GetSize(); ++i) {
        // The box ends the chain, so its relatives are its bases and itself, and IsDerivedFrom
        // accepts the class itself.
        EXPECT_TRUE(kBox->IsDerivedFrom(static_cast<ClassInfo*>(array.GetAt(i))->GetRTClass()));
    }
}

TEST(ClassRegistry, SegmentClassesOfThePlaneLineFamily)
{
    const CRuntimeClass* line = RUNTIME_CLASS(CMLine);
    const CRuntimeClass* arc = RUNTIME_CLASS(CMArc);
    // The second argument only selects the family. Passing the arc class with the line type still
    // gives the line class.
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, arc), line);
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentArc, arc), arc);
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(static_cast<CMLine::ESegmentType>(3), arc), nullptr);
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, nullptr), nullptr);
    // RegShape belongs to no segment family, so even a valid type finds nothing.
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, kShape), nullptr);

    // Case is ignored in these names but spaces are not, which is why "2D Line" fails below.
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2DLINE", arc), line);
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2dArc", line), arc);
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2D Line", line), nullptr);
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2dline", nullptr), nullptr);
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2dline", kShape), nullptr);
}

TEST(ClassRegistry, SectionKindsAndTheirShortNames)
{
    const std::pair<ESectType, const char*> kNames[] = {
        {eSectType3D, "3DSection"},           {eSectTypeSOR, "SORSection"},
        {eSectTypeMesh, "MeshSection"},       {eSectTypeSegmentStrip, "SegmentStrip"},
        {static_cast<ESectType>(5), nullptr}, {eSectTypePipe, nullptr},
    };
    for (const auto& [kind, name] : kNames) {
        SCOPED_TRACE(kind);
        const char* shortName = ClassRegistry::GetSectionShortName(kind);
        // A null name is replaced by the text "null" on both sides, so that no CString is built
        // from a null pointer and a mismatch prints readably.
        EXPECT_EQ(shortName ? CString(shortName) : CString("null"), name ? CString(name) : CString("null"));
    }

    ClassRegistry registry;
    // The section kind supplies the short name "SORSection", and the last argument becomes the
    // user name.
    ClassInfo* sor = registry.RegisterSection(kSolid, eSectTypeSOR, "Surface Of Revolution");
    ASSERT_NE(sor, nullptr);
    EXPECT_EQ(registry.Find(CString("SORSection")), sor);
    EXPECT_EQ(sor->GetUserName(), "Surface Of Revolution");
    // A kind without a short name is refused before a record for the box is made.
    EXPECT_EQ(registry.RegisterSection(kBox, static_cast<ESectType>(5), "Other"), nullptr);
    EXPECT_FALSE(registry.IsRegistered("RegBox"));

    // A section record needs a class record first.
    EXPECT_EQ(registry.RegisterSection(CString(""), 2, true, 3, true), nullptr);
    EXPECT_EQ(registry.RegisterSection(CString("RegBox"), 2, true, 3, true), nullptr);
    EXPECT_EQ(registry.GetSectionInfo(static_cast<ESectType>(5)), nullptr);
}

TEST(ClassRegistry, ObjectTypesConvertUnchanged)
{
    // Values pass through without clamping or rejection, so -3 comes back as -3.
    for (const int value : {0, 1, 43, 44, -3}) {
        EXPECT_EQ(static_cast<int>(intToObjectType(value)), value);
    }
}

} // namespace
} // namespace svgeom::test
