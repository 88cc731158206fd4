/*
 * Checks the `MMC` record field by field from one table. A row of `Fields` holds how to read a
 * field, how to change it, its default, and bits for which of `Reset`, `ResetMin` and `Copy` touch
 * it. `ChangeAll` and `ExpectFields` walk that table, so the tests of construction, resetting and
 * copying share one description. The other tests cover the constructors, the two validity checks,
 * and how a receiver finds the element and the part a record names. The table is built once and
 * only read; the records are local to each test.
 */
#include "svgeom/core/mmc.h"

#include "svgeom/foundation/base/qc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

/// Stands for the objects a record points to; never dereferenced.
char gTarget[4];
// Four distinct addresses, one byte apart, so that a value landing in the wrong pointer field
// shows up as a different number.
Elemt* const kElem = reinterpret_cast<Elemt*>(&gTarget[0]);
void* const kSource = &gTarget[1];
void* const kObject = &gTarget[2];
Mesh* const kMesh = reinterpret_cast<Mesh*>(&gTarget[3]);

/// Each field read as a number, so that one table holds them all.
double Value(double value)
{
    return value;
}
// Null reads as 0, which is the default the table gives for pointer fields. The conversion to
// double is exact for addresses up to 2^53.
double Value(const void* pointer)
{
    return static_cast<double>(reinterpret_cast<std::uintptr_t>(pointer));
}
// Only the minimum is compared: an empty range reads as `kRangeEmptyMin`, one set to (1, 4) reads
// as 1. Tests that care about emptiness ask `IsEmpty` as well.
double Value(const RangeR1& range)
{
    return range.GetMin();
}
// X alone stands for the point, so a change has to move X to be noticed: (5, 6) reads as 5 against
// the default 0.
double Value(const C2DPoint& point)
{
    return point.X();
}
double Value(const CellSet& cells)
{
    return cells.GetCount();
}

/// Which of `Reset`, `ResetMin` and `Copy` touch a field.
enum Column : unsigned
{
    // No bit set, so every mask test fails: neither reset restores the field and `Copy` does not
    // carry it.
    kKept = 0,
    kReset = 1,
    kResetMin = 2,
    kCopied = 4,
    kAll = kReset | kResetMin | kCopied,
};

/// One field of the record: its default, a change away from it, and the columns that touch it.
struct Field
{
    Field(std::string n, std::function<double(const MMC&)> get, std::function<void(MMC&)> set, double value,
          unsigned touched)
        : name(std::move(n)), read(std::move(get)), change(std::move(set)), initial(value), columns(touched)
    {}

    std::string name;
    std::function<double(const MMC&)> read;
    std::function<void(MMC&)> change;
    // Held as a double like the result of `Value`, so flags and enumerators are given by number:
    // true is 1.
    double initial;
    unsigned columns;
};

// Builds one row. The member's name becomes the text shown on failure, and `change` is pasted into
// a lambda as a statement, so it must call the record `r`. A comma in it has to stand inside
// parentheses, as in `Set(1, 4)`, or the preprocessor would take it for another argument.
#define MMC_FIELD(member, initial, columns, change)                                                                    \
    Field(                                                                                                             \
        #member, [](const MMC& r) { return Value(r.member); }, [](MMC& r) { change; }, initial, columns)

const std::vector<Field>& Fields()
{
    // A local static is built on the first call, so it does not depend on the order in which
    // globals are initialised. A new field of the record needs a row here; without one, none of
    // the table-driven tests look at it.
    static const std::vector<Field> kFields = {
        MMC_FIELD(m_eAttrSet, 21, kAll, r.m_eAttrSet = eAttrSetMesh),
        MMC_FIELD(m_eValidLevel, 0, kAll, r.m_eValidLevel = eValidLevelMove),
        MMC_FIELD(m_pElem, 0, kAll, r.m_pElem = kElem),
        MMC_FIELD(m_pSource, 0, kAll, r.m_pSource = kSource),
        MMC_FIELD(m_pObject, 0, kAll, r.m_pObject = kObject),
        MMC_FIELD(m_dValue, 0, kAll, r.m_dValue = 2.5),
        MMC_FIELD(m_nFirst, -1, kAll, r.m_nFirst = 3),
        MMC_FIELD(m_eElemKind, 12, kReset | kCopied, r.m_eElemKind = eElemKindMesh),
        MMC_FIELD(m_eElemKind2, 12, kReset, r.m_eElemKind2 = eElemKindFreeCell),
        MMC_FIELD(m_pMesh, 0, kReset, r.m_pMesh = kMesh),
        MMC_FIELD(m_eAspect, 2, kKept, r.m_eAspect = eAspectVertices),
        MMC_FIELD(m_nScope, 2, kReset | kCopied, r.m_nScope = eMmcScopeNotice),
        MMC_FIELD(m_eModelElem, 0, kAll, r.m_eModelElem = eModelElemSelf),
        MMC_FIELD(m_nAux1, 0, kAll, r.m_nAux1 = 7),
        MMC_FIELD(m_bKeepInvalid, 1, kAll, r.m_bKeepInvalid = false),
        MMC_FIELD(m_bAux2, 0, kAll, r.m_bAux2 = true),
        MMC_FIELD(m_bResetRange, 0, kAll, r.m_bResetRange = true),
        MMC_FIELD(m_nArg, 0, kKept, r.m_nArg = kMmcResetSubtree),
        MMC_FIELD(m_eCommand, 0, kAll, r.m_eCommand = eMmcCommandCut),
        MMC_FIELD(m_cellRange, kRangeEmptyMin, kKept, r.m_cellRange.Set(1, 4)),
        MMC_FIELD(m_nSides, 0, kKept, r.m_nSides = kMmcSideFirst | kMmcSideOpposite),
        MMC_FIELD(m_bClearModified, 1, kReset, r.m_bClearModified = false),
        MMC_FIELD(m_dScale, 0, kReset, r.m_dScale = 40.0),
        MMC_FIELD(m_nAux3, 6, kAll, r.m_nAux3 = 9),
        MMC_FIELD(m_point, 0, kKept, r.m_point.Set(5, 6)),
        MMC_FIELD(m_nAux4, 1, kReset | kCopied, r.m_nAux4 = 0),
        MMC_FIELD(m_nCode, 0, kAll, r.m_nCode = kMmcCellRangeMarker),
        MMC_FIELD(m_nLast, -1, kAll, r.m_nLast = 8),
        MMC_FIELD(m_nAux5, 0, kAll, r.m_nAux5 = 11),
        MMC_FIELD(m_nPass, 0, kAll, r.m_nPass = kMmcPassInit),
        MMC_FIELD(m_cellSet, 0, kKept, static_cast<CObList&>(r.m_cellSet).AddTail(static_cast<CObject*>(&r))),
        MMC_FIELD(m_nAux6, 0, kAll, r.m_nAux6 = 13),
    };
    return kFields;
}

// Changes every field in the table and proves that each change can be seen. If a changed field
// still read as its default, a reset that skipped it would pass unnoticed. A failed `ASSERT_NE`
// leaves only this function; the calling test goes on.
void ChangeAll(MMC& record)
{
    for (const Field& field : Fields()) {
        field.change(record);
        ASSERT_NE(field.read(record), field.initial) << field.name << " needs a value of its own";
    }
}

// Takes the expected value from a fresh record given the same change, so the table need not state
// it a second time.
double Changed(const Field& field)
{
    MMC record;
    field.change(record);
    return field.read(record);
}

/// Every field holds its default where `touched` says, and its changed value elsewhere.
void ExpectFields(const MMC& record, Column touched)
{
    for (const Field& field : Fields()) {
        // For `kResetMin` (2), `m_nScope` has columns 5, and 5 & 2 is 0, so its changed value must
        // still be there. `m_eAttrSet` has columns 7, and 7 & 2 is not 0, so it must be back at
        // 21.
        const double expected = (field.columns & touched) ? field.initial : Changed(field);
        EXPECT_EQ(field.read(record), expected) << field.name;
    }
}

TEST(MMC, ANewRecordHoldsEveryDefault)
{
    const MMC record;
    for (const Field& field : Fields()) {
        EXPECT_EQ(field.read(record), field.initial) << field.name;
    }
    // The table compares only the minimum of the range, so emptiness is asked for separately.
    EXPECT_TRUE(record.m_cellRange.IsEmpty());
}

TEST(MMC, ResetAndResetMinRestoreTheirColumnsOnly)
{
    MMC reset;
    ChangeAll(reset);
    reset.Reset();
    ExpectFields(reset, kReset);

    // A second record, because `Reset` has already restored the fields that `ResetMin` is expected
    // to leave changed.
    MMC resetMin;
    ChangeAll(resetMin);
    resetMin.ResetMin();
    ExpectFields(resetMin, kResetMin);
}

TEST(MMC, ConstructResetsEverything)
{
    MMC record;
    ChangeAll(record);
    // Unlike the two resets, this also restores the `kKept` fields: `m_eAspect`, which survives
    // `Reset`, must be back at 2.
    record.Construct();
    for (const Field& field : Fields()) {
        EXPECT_EQ(field.read(record), field.initial) << field.name;
    }
    EXPECT_TRUE(record.m_cellRange.IsEmpty());
}

TEST(MMC, CopyCarriesWhatHappenedAndWhereButNoResult)
{
    MMC source;
    ChangeAll(source);
    MMC target;
    target.Copy(&source);
    for (const Field& field : Fields()) {
        // The mask works the other way round than in `ExpectFields`: a set bit means the changed
        // value arrived from the source, and a clear one means the target kept its own default.
        const double expected = (field.columns & kCopied) ? Changed(field) : field.initial;
        EXPECT_EQ(field.read(target), expected) << field.name;
    }
    // A null source is accepted and leaves the record alone, so the value from the first copy is
    // still there.
    target.Copy(nullptr);
    EXPECT_EQ(target.m_eAttrSet, eAttrSetMesh);
}

TEST(MMC, ConstructorsSetTheirFieldsOverTheDefaults)
{
    QC command;
    const MMC fromCommand(command);
    EXPECT_EQ(fromCommand.m_eAttrSet, eAttrSetFromCommand);
    // The record holds the command's address and not a copy, so the command has to outlive any use
    // of this pointer.
    EXPECT_EQ(fromCommand.m_pSource, &command);
    EXPECT_EQ(fromCommand.m_eAspect, eAspectMesh);

    const MMC frameSet(eAttrSetFrame, eValidLevelEdit, eModelElemSelf);
    EXPECT_EQ(frameSet.m_eAttrSet, eAttrSetFrame);
    EXPECT_EQ(frameSet.m_eValidLevel, eValidLevelEdit);
    EXPECT_EQ(frameSet.m_eModelElem, eModelElemSelf);
    // Fields that the constructor does not take still get their defaults, the -1 and 6 of the
    // table.
    EXPECT_EQ(frameSet.m_nFirst, kMmcNoCell);
    EXPECT_EQ(frameSet.m_nAux3, MMC::kAux3Default);

    EXPECT_TRUE(frameSet.IsKindOf(RUNTIME_CLASS(MMC)));
    EXPECT_STREQ(frameSet.GetRuntimeClass()->m_lpszClassName, "MMC");
    EXPECT_FALSE(frameSet.IsSerializable());
}

TEST(MMC, IsValidWhenTheRecordCarriesAnything)
{
    EXPECT_FALSE(MMC().IsValid());
    // Any one of these fields is enough. Each is set alone on a fresh record, so no carrier can
    // hide that another is not looked at.
    const std::function<void(MMC&)> kCarriers[] = {
        [](MMC& r) { r.m_eValidLevel = eValidLevelEdit; },
        [](MMC& r) { r.m_eAttrSet = eAttrSetTexture; },
        [](MMC& r) { r.m_pElem = kElem; },
        [](MMC& r) { r.m_pSource = kSource; },
        [](MMC& r) { r.m_pObject = kObject; },
        [](MMC& r) { r.m_eElemKind = eElemKindFreeCell; },
        [](MMC& r) { r.m_nScope = eMmcScopeAtPosition; },
    };
    for (const auto& carry : kCarriers) {
        MMC record;
        carry(record);
        EXPECT_TRUE(record.IsValid());
    }
    // An argument and a model element do not make a record valid, not even together.
    MMC commandOnly;
    commandOnly.m_nArg = 5;
    commandOnly.m_eModelElem = eModelElemSection;
    EXPECT_FALSE(commandOnly.IsValid());
}

TEST(MMC, IsValidMemoryObjectChecksEachFlag)
{
    EXPECT_TRUE(MMC().IsValidMemoryObject());
    bool MMC::*const kFlags[] = {&MMC::m_bKeepInvalid, &MMC::m_bClearModified, &MMC::m_bAux2, &MMC::m_bResetRange};
    for (bool MMC::*flag : kFlags) {
        MMC record;
        const unsigned char garbage = 2;
        // Assigning 2 to a bool would turn it into true, so the byte is written directly. A fresh
        // record for each flag shows that each one is checked by itself.
        std::memcpy(&(record.*flag), &garbage, 1);
        EXPECT_FALSE(record.IsValidMemoryObject());
    }
}

TEST(MMC, AReceiverFindsTheElementAndThePartInEitherField)
{
    Elemt named;
    Elemt other;
    MMC record;
    EXPECT_EQ(record.GetElement(), nullptr);
    record.m_pObject = &named;
    EXPECT_EQ(record.GetElement(), &named) << "the object field, while the element field is empty";
    record.m_pElem = &other;
    EXPECT_EQ(record.GetElement(), &other) << "the element field wins";

    // One record and one question: what the command word and the model element hold, which part is
    // asked for, and whether the record names it.
    struct Case
    {
        const char* name;
        EMmcCommand command;
        EModelElem modelElem;
        EModelElem asked;
        bool named;
    };
    // The command word is looked at first, and the model element counts when the command is
    // `eMmcCommandNone`. In the seventh row the model element matches the question, but the
    // command names something else, so the answer is no.
    const Case cases[] = {
        {"point in the command word", eMmcCommandMakeValidPoint, eModelElemNone, eModelElemProfilePoint, true},
        {"point in the model element", eMmcCommandNone, eModelElemProfilePoint, eModelElemProfilePoint, true},
        {"element in the model element", eMmcCommandNone, eModelElemProfileElement, eModelElemProfileElement, true},
        {"cap in the command word", eMmcCommandCut, eModelElemNone, eModelElemFreeCell, true},
        {"cap in the model element", eMmcCommandNone, eModelElemFreeCell, eModelElemFreeCell, true},
        {"another part", eMmcCommandNone, eModelElemProfilePoint, eModelElemProfileElement, false},
        {"the command word wins", eMmcCommandMakeValidLine, eModelElemProfilePoint, eModelElemProfilePoint, false},
        {"nothing named", eMmcCommandNone, eModelElemNone, eModelElemProfilePoint, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MMC asked;
        asked.m_eCommand = c.command;
        asked.m_eModelElem = c.modelElem;
        EXPECT_EQ(asked.NamesPart(c.asked), c.named);
    }
}

} // namespace
} // namespace svgeom
