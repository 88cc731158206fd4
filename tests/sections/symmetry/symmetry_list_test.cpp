/*
 * Checks how a symmetry list counts copies, answers status codes, shares its entries and stores
 * them. The list is driven both through its C++ methods and through interface pointers that take
 * VARIANT arguments and return a status. Counts returned by AddRef and Release show who still
 * holds an entry. The archive tests read stored bytes back, either intact under two schema
 * versions or altered so that loading has to throw.
 */
#include "sections/archive_bytes.h"

#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/sections/clipping/clip_plane.h"
#include "svgeom/sections/section.h"
#include "svgeom/sections/symmetry/axial_symmetry.h"
#include "svgeom/sections/symmetry/mirror_symmetry.h"
#include "svgeom/sections/symmetry/symmetries.h"
#include "svgeom/sections/symmetry/symmetry_interfaces.h"
#include "svgeom/sections/symmetry/translation_symmetry.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

// Overwrites the type tag after the number is stored, so Kind(eSymmAxial, VT_I4) carries a valid
// kind under a tag that Add refuses.
VARIANT Kind(int kind, VARTYPE type = VT_INT)
{
    VARIANT v;
    v.SetInt(kind);
    v.vt = type;
    return v;
}

TEST(SymmetryList, CountsFollowTheEnabledAndVisibleFlags)
{
    Symmetries list;
    EXPECT_EQ(list.GetTotalCopies(), 1);
    EXPECT_FALSE(list.IsEnabledNonTrivial());
    list.AddNew(eSymmAxial, -1)->SetRepeat(3);
    list.AddNew(eSymmTranslation, -1);
    // The copies multiply: a repeat of 3 gives 3 + 1 = 4, and the translation with its default
    // repeat doubles that to 8. The empty list above counts as 1, the original alone.
    EXPECT_EQ(list.GetTotalCopies(), 8);
    Symmetry* third = list.AddNew(eSymmMirror, -1);
    third->SetEnabled(false);
    EXPECT_EQ(list.GetTotalCopies(), 8);
    EXPECT_TRUE(list.IsEnabledNonTrivial());
    EXPECT_EQ(list.GetCount(eTriAny, eTriAny), 3);
    // The first filter tests the enabled flag and the second visibility. Both enabled entries
    // match eTriFalse for visibility, so a new entry starts out hidden.
    EXPECT_EQ(list.GetCount(eTriTrue, eTriFalse), 2);
    EXPECT_EQ(list.GetCount(eTriFalse, eTriAny), 1);
    EXPECT_EQ(list.AddNew(7, -1), nullptr);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.AddNew(eSymmTranslation, 0)->GetType(), eSymmTranslation);
    EXPECT_EQ(list[0]->GetType(), eSymmTranslation);
}

TEST(SymmetryList, ArrayInterfaceAnswersTheStatusOfEachSlot)
{
    Symmetries list;
    IArray2* array = list.GetArrayInterface();
    VARIANT axial = Kind(eSymmAxial);
    VARIANT unknownKind = Kind(7);
    VARIANT wrongType = Kind(eSymmAxial, VT_I4);
    EXPECT_EQ(array->Add(&axial), status::kOk);
    EXPECT_EQ(array->Add(&wrongType), status::kBadArgument);
    EXPECT_EQ(array->Add(&unknownKind), status::kBadArgument);
    // With one entry in the list, index 1 is refused although it equals the size; appending takes
    // -1.
    EXPECT_EQ(array->InsertAt(1, &axial), status::kBadIndex);
    EXPECT_EQ(array->InsertAt(-1, &axial), status::kOk);
    EXPECT_EQ(array->InsertNew(eSymmMirror, 0), status::kOk);
    EXPECT_EQ(array->InsertNew(0, 0), status::kBadArgument);
    EXPECT_EQ(list[0]->GetType(), eSymmMirror);
    LONG count = 0;
    EXPECT_EQ(array->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 3);
    // SetCount can keep or cut the list but not grow it: from three entries, 4 is not implemented,
    // 3 changes nothing and 2 leaves two, after which index 2 is out of range.
    EXPECT_EQ(array->SetCount(4), status::kNotImplemented);
    EXPECT_EQ(array->SetCount(3), status::kOk);
    EXPECT_EQ(array->SetCount(-1), status::kBadArgument);
    EXPECT_EQ(array->SetCount(2), status::kOk);
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(array->RemoveAt(2), status::kBadIndex);

    IUnknown* entry = nullptr;
    EXPECT_EQ(list.GetInterface()->GetSymmetry(-1, &entry), status::kBadIndex);
    EXPECT_EQ(list.GetInterface()->GetSymmetry(0, nullptr), status::kBadArgument);
    VARIANT value;
    EXPECT_EQ(array->GetAt(5, &value), status::kUnexpected);
    ASSERT_EQ(array->GetAt(1, &value), status::kOk);
    ASSERT_EQ(value.vt, VT_UNKNOWN);
    LONG index = 42;
    EXPECT_EQ(array->Find(&value, &index), status::kOk);
    EXPECT_EQ(index, 1);

    Symmetries other;
    other.AddNew(eSymmTranslation, -1);
    VARIANT stranger;
    ASSERT_EQ(other.GetArrayInterface()->GetAt(0, &stranger), status::kOk);
    // Find answers kOk on a miss too and leaves the index alone, so a caller has to preset it to
    // tell a miss from a hit; 42 plays that part here.
    index = 42;
    EXPECT_EQ(array->Find(&stranger, &index), status::kOk);
    EXPECT_EQ(index, 42);
    EXPECT_EQ(array->SetAt(0, &stranger), status::kOk);
    EXPECT_EQ(list[0], other[0]);
    // Three holders share the entry by now, this list, the other list and the VARIANT, so one more
    // reference makes 4. The Release below gives it back.
    EXPECT_EQ(list[0]->AddRef(), 4U);
    list[0]->Release();
    VARIANT notAnObject = Kind(eSymmAxial);
    EXPECT_EQ(array->SetAt(0, &notAnObject), status::kBadArgument);
    EXPECT_EQ(array->RemoveAll(), status::kOk);
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(SymmetryList, TheListIsNeverDestroyedByItsCounter)
{
    Symmetries list;
    ISymmetries* face = nullptr;
    ASSERT_EQ(list.QueryInterface(ISymmetries::kIid, reinterpret_cast<void**>(&face)), status::kOk);
    // The first Release pairs with the QueryInterface; the second is surplus and still answers 2.
    // The list is a local object, so its counter must not be able to delete it.
    EXPECT_EQ(face->Release(), 2U);
    EXPECT_EQ(face->Release(), 2U);
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(list.QueryInterface(IAxis::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
}

TEST(SymmetryList, ASymmetryThatOutlivesItsListTellsItsFormerSectionNothing)
{
    struct Case
    {
        const char* name;
        bool setIntoSecondSection;
    };
    for (const Case& c : {Case{"held by the host", false}, Case{"set into a second section's list", true}}) {
        SCOPED_TRACE(c.name);
        auto* first = new Section;
        // The first section's list holds the entry in both cases. The second case also sets it
        // into another section's list, and that section then becomes the owner.
        Symmetry* symmetry = first->GetSymmetries().AddNew(eSymmAxial, -1);
        symmetry->AddRef(); // the host's reference
        Section* owner = first;
        if (c.setIntoSecondSection) {
            auto* second = new Section;
            second->GetSymmetries().AddNew(eSymmMirror, -1);
            IUnknown* face = nullptr;
            ASSERT_EQ(symmetry->QueryInterface(ISymmetryStd::kIid, reinterpret_cast<void**>(&face)), status::kOk);
            VARIANT item; // holds the reference of the request until it goes
            item.vt = VT_UNKNOWN;
            item.punkVal = face;
            IArray2* array = nullptr;
            ASSERT_EQ(second->GetSymmetries().QueryInterface(IArray2::kIid, reinterpret_cast<void**>(&array)),
                      status::kOk);
            EXPECT_EQ(array->SetAt(0, &item), status::kOk);
            array->Release();
            EXPECT_EQ(symmetry->GetOwner(), second);
            owner = second;
        }
        // The owning section goes first, while in the second case the other list still holds the
        // symmetry. The owner has to be null once both are gone, or the edit below would reach a
        // destroyed section.
        owner->Release();
        if (owner != first) {
            first->Release();
        }
        EXPECT_EQ(symmetry->GetOwner(), nullptr);
        // An edit after the section went notifies nobody.
        symmetry->SetRepeat(symmetry->GetRepeat() + 1);
        EXPECT_EQ(symmetry->Release(), 0U);
    }
}

TEST(SymmetryList, ReplicasKeepEveryFlag)
{
    Symmetries source;
    auto* shift = static_cast<TranslationSymmetry*>(source.AddNew(eSymmTranslation, -1));
    shift->SetTranslation(SMat(1, 2, 3));
    shift->SetIncludeChildren(false);
    shift->SetRepeat(4);
    shift->SetEnabled(false);
    source.AddNew(eSymmMirror, -1);

    Symmetries copy;
    copy.Copy(source);
    ASSERT_EQ(copy.GetSize(), 2);
    ASSERT_NE(copy[0], source[0]);
    auto* replica = static_cast<TranslationSymmetry*>(copy[0]);
    EXPECT_EQ(replica->GetType(), eSymmTranslation);
    EXPECT_FALSE(replica->GetIncludeChildrenFlag());
    EXPECT_FALSE(replica->IsEnabled());
    EXPECT_EQ(replica->GetRepeat(), 4);
    EXPECT_EQ(replica->GetTranslation()[2], 3.0);
    EXPECT_TRUE(copy[1]->IsReversing());
    EXPECT_EQ(replica->AddRef(), 2U);
    replica->Release();
}

// Sets the global schema version for one scope and restores it on the way out, also when an
// assertion returns early or an exception passes. The old value is saved in the initialiser,
// before the body overwrites it.
struct SchemaVersion
{
    explicit SchemaVersion(UINT version) : saved(uGeomCurSchema2) { uGeomCurSchema2 = version; }
    ~SchemaVersion() { uGeomCurSchema2 = saved; }
    UINT saved;
};

TEST(SymmetryList, SurvivesTheArchiveWithItsStagedFlags)
{
    Symmetries list;
    auto* axial = static_cast<AxialSymmetry*>(list.AddNew(eSymmAxial, -1));
    axial->SetRepeat(5);
    axial->SetAxis(Lineal(SMat(1, 2, 3), SMat(0, 1, 0)));
    axial->SetIncludeChildren(false);
    static_cast<TranslationSymmetry*>(list.AddNew(eSymmTranslation, -1))->SetTranslation(SMat(0, 0, 7));
    PC stage(23, eSchema2ClipPlanes);
    const auto bytes = test::StoreBytes([&](CArchive& ar) {
        list.Serialize(ar);
        list.Serialize(stage, ar);
    });

    // The same bytes are read under both versions. The flag was stored as false: version 23 brings
    // that back, whereas under version 4 the entry reports true.
    for (const UINT version : {23U, 4U}) {
        SCOPED_TRACE(version);
        SchemaVersion schema(version);
        Symmetries loaded;
        test::LoadBytes(bytes, [&](CArchive& ar) {
            loaded.Serialize(ar);
            PC reading(version, eSchema2ClipPlanes);
            loaded.Serialize(reading, ar);
        });
        ASSERT_EQ(loaded.GetSize(), 2);
        auto* back = static_cast<AxialSymmetry*>(loaded[0]);
        ASSERT_EQ(back->GetType(), eSymmAxial);
        EXPECT_EQ(back->GetRepeat(), 5);
        EXPECT_DOUBLE_EQ(back->GetAngle(), axial->GetAngle());
        EXPECT_EQ(back->GetAxis().GetOrigin()[2], 3.0);
        EXPECT_EQ(back->GetIncludeChildrenFlag(), version < 5);
        EXPECT_EQ(static_cast<TranslationSymmetry*>(loaded[1])->GetTranslation()[2], 7.0);
    }
}

TEST(SymmetryList, LoadingRefusesWhatNoListCouldHold)
{
    // A negative repeat, written as the body of a translation.
    Symmetries list;
    list.AddNew(eSymmTranslation, -1);
    auto bytes = test::StoreBytes([&](CArchive& ar) { list.Serialize(ar); });
    Symmetries good;
    test::LoadBytes(bytes, [&](CArchive& ar) { good.Serialize(ar); });
    ASSERT_EQ(good.GetSize(), 1);

    struct Case
    {
        const char* name;
        std::function<void(Symmetries&)> fill;
    };
    const Case cases[] = {
        {"negative repeat",
         [](Symmetries& l) {
             auto* s = new TranslationSymmetry;
             s->SetRepeat(0);
             l.Add(s);
         }},
        {"too many copies",
         [](Symmetries& l) {
             // By the product rule this makes 2001 × 2001 × 2001, about 8.0 billion copies, more
             // than a 32-bit int can count.
             for (int i = 0; i < 3; ++i) {
                 l.AddNew(eSymmTranslation, -1)->SetRepeat(2000);
             }
         }},
        {"an entry held twice",
         [](Symmetries& l) {
             Symmetry* s = l.AddNew(eSymmMirror, -1);
             // Add takes over a reference rather than adding one, so a second slot for the same
             // entry needs its own AddRef first.
             s->AddRef();
             l.Add(s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Symmetries source;
        c.fill(source);
        auto damaged = test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
        if (std::string(c.name) == "negative repeat") {
            // The repeat count is the last word of the entry's base fields, before its vector.
            const std::size_t at = damaged.size() - 2 - 3 * sizeof(double) - 4;
            // The four bytes lie low byte first, so byte 3 carries the sign bit, and 0x80 there
            // makes the count negative. The position is counted from the end: 2 closing bytes, 24
            // of vector and 4 of count, hence size − 30.
            damaged[at + 3] = 0x80;
        }
        Symmetries loaded;
        test::LoadBytes(damaged, [&](CArchive& ar) { EXPECT_THROW(loaded.Serialize(ar), CArchiveException); });
    }

    // An entry of another class.
    ClipPlane stranger;
    // A count of one is followed by an object of the wrong class; the load has to throw and leave
    // the list empty.
    const auto wrongClass = test::StoreBytes([&](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteObject(&stranger);
        ar.WriteObject(nullptr);
    });
    Symmetries loaded;
    test::LoadBytes(wrongClass, [&](CArchive& ar) { EXPECT_THROW(loaded.Serialize(ar), CArchiveException); });
    EXPECT_EQ(loaded.GetSize(), 0);
}

} // namespace
} // namespace svgeom
