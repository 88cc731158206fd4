#include "svgeom/core/mmc.h"

#include "svgeom/foundation/base/qc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace svgeom {
namespace {

/// Stands for the objects a record points to; never dereferenced.
char gTarget[4];
Elemt* const kElem = reinterpret_cast<Elemt*>(&gTarget[0]);
void* const kSource = &gTarget[1];
void* const kObject = &gTarget[2];
Mesh* const kMesh = reinterpret_cast<Mesh*>(&gTarget[3]);

double Address(const void* p)
{
    return static_cast<double>(reinterpret_cast<std::uintptr_t>(p));
}

/// One field of the record: its default, a value that differs from it, and which of `Reset`,
/// `ResetMin` and `Copy` touch it.
struct Field
{
    std::string name;
    std::function<double(const MMC&)> read;
    std::function<void(MMC&)> change;
    double initial;
    bool reset;
    bool resetMin;
    bool copied;
};

const std::vector<Field>& Fields()
{
    static const std::vector<Field> kFields = {
        {"m_eAttrSet", [](const MMC& r) { return r.m_eAttrSet; }, [](MMC& r) { r.m_eAttrSet = eAttrSetMesh; }, 21, true,
         true, true},
        {"m_eValidLevel", [](const MMC& r) { return r.m_eValidLevel; },
         [](MMC& r) { r.m_eValidLevel = eValidLevelMove; }, 0, true, true, true},
        {"m_pElem", [](const MMC& r) { return Address(r.m_pElem); }, [](MMC& r) { r.m_pElem = kElem; }, 0, true, true,
         true},
        {"m_pSource", [](const MMC& r) { return Address(r.m_pSource); }, [](MMC& r) { r.m_pSource = kSource; }, 0, true,
         true, true},
        {"m_pObject", [](const MMC& r) { return Address(r.m_pObject); }, [](MMC& r) { r.m_pObject = kObject; }, 0, true,
         true, true},
        {"m_dValue", [](const MMC& r) { return r.m_dValue; }, [](MMC& r) { r.m_dValue = 2.5; }, 0, true, true, true},
        {"m_nFirst", [](const MMC& r) { return r.m_nFirst; }, [](MMC& r) { r.m_nFirst = 3; }, -1, true, true, true},
        {"m_eElemKind", [](const MMC& r) { return r.m_eElemKind; }, [](MMC& r) { r.m_eElemKind = eElemKindMesh; }, 12,
         true, false, true},
        {"m_eElemKind2", [](const MMC& r) { return r.m_eElemKind2; },
         [](MMC& r) { r.m_eElemKind2 = eElemKindFreeCell; }, 12, true, false, false},
        {"m_pMesh", [](const MMC& r) { return Address(r.m_pMesh); }, [](MMC& r) { r.m_pMesh = kMesh; }, 0, true, false,
         false},
        {"m_eAspect", [](const MMC& r) { return r.m_eAspect; }, [](MMC& r) { r.m_eAspect = eAspectVertices; }, 2, false,
         false, false},
        {"m_nScope", [](const MMC& r) { return r.m_nScope; }, [](MMC& r) { r.m_nScope = eMmcScopeNotice; }, 2, true,
         false, true},
        {"m_eModelElem", [](const MMC& r) { return r.m_eModelElem; }, [](MMC& r) { r.m_eModelElem = eModelElemSelf; },
         0, true, true, true},
        {"m_nAux1", [](const MMC& r) { return r.m_nAux1; }, [](MMC& r) { r.m_nAux1 = 7; }, 0, true, true, true},
        {"m_bKeepInvalid", [](const MMC& r) { return r.m_bKeepInvalid; }, [](MMC& r) { r.m_bKeepInvalid = false; }, 1,
         true, true, true},
        {"m_bAux2", [](const MMC& r) { return r.m_bAux2; }, [](MMC& r) { r.m_bAux2 = true; }, 0, true, true, true},
        {"m_bResetRange", [](const MMC& r) { return r.m_bResetRange; }, [](MMC& r) { r.m_bResetRange = true; }, 0, true,
         true, true},
        {"m_nArg", [](const MMC& r) { return static_cast<double>(r.m_nArg); },
         [](MMC& r) { r.m_nArg = kMmcResetSubtree; }, 0, false, false, false},
        {"m_eCommand", [](const MMC& r) { return r.m_eCommand; }, [](MMC& r) { r.m_eCommand = eMmcCommandCut; }, 0,
         true, true, true},
        {"m_cellRange", [](const MMC& r) { return r.m_cellRange.GetMin(); }, [](MMC& r) { r.m_cellRange.Set(1, 4); },
         kRangeEmptyMin, false, false, false},
        {"m_nSides", [](const MMC& r) { return r.m_nSides; },
         [](MMC& r) { r.m_nSides = kMmcSideFirst | kMmcSideOpposite; }, 0, false, false, false},
        {"m_bClearModified", [](const MMC& r) { return r.m_bClearModified; },
         [](MMC& r) { r.m_bClearModified = false; }, 1, true, false, false},
        {"m_dScale", [](const MMC& r) { return r.m_dScale; }, [](MMC& r) { r.m_dScale = 40.0; }, 0, true, false, false},
        {"m_nAux3", [](const MMC& r) { return r.m_nAux3; }, [](MMC& r) { r.m_nAux3 = 9; }, 6, true, true, true},
        {"m_point", [](const MMC& r) { return r.m_point.X(); }, [](MMC& r) { r.m_point.Set(5, 6); }, 0, false, false,
         false},
        {"m_nAux4", [](const MMC& r) { return r.m_nAux4; }, [](MMC& r) { r.m_nAux4 = 0; }, 1, true, false, true},
        {"m_nCode", [](const MMC& r) { return r.m_nCode; }, [](MMC& r) { r.m_nCode = kMmcCellRangeMarker; }, 0, true,
         true, true},
        {"m_nLast", [](const MMC& r) { return r.m_nLast; }, [](MMC& r) { r.m_nLast = 8; }, -1, true, true, true},
        {"m_nAux5", [](const MMC& r) { return r.m_nAux5; }, [](MMC& r) { r.m_nAux5 = 11; }, 0, true, true, true},
        {"m_nPass", [](const MMC& r) { return r.m_nPass; }, [](MMC& r) { r.m_nPass = kMmcPassInit; }, 0, true, true,
         true},
        {"m_cellSet", [](const MMC& r) { return r.m_cellSet.GetCount(); },
         [](MMC& r) { static_cast<CObList&>(r.m_cellSet).AddTail(static_cast<CObject*>(&r)); }, 0, false, false, false},
        {"m_nAux6", [](const MMC& r) { return r.m_nAux6; }, [](MMC& r) { r.m_nAux6 = 13; }, 0, true, true, true},
    };
    return kFields;
}

void ChangeAll(MMC& record)
{
    for (const Field& field : Fields()) {
        field.change(record);
        ASSERT_NE(field.read(record), field.initial) << field.name << " needs a value of its own";
    }
}

double Changed(const Field& field)
{
    MMC record;
    field.change(record);
    return field.read(record);
}

/// Every field holds its default where `touched` says, and its changed value elsewhere.
void ExpectFields(const MMC& record, bool Field::*touched)
{
    for (const Field& field : Fields()) {
        const double expected = field.*touched ? field.initial : Changed(field);
        EXPECT_EQ(field.read(record), expected) << field.name;
    }
}

TEST(MMC, ANewRecordHoldsEveryDefault)
{
    const MMC record;
    for (const Field& field : Fields()) {
        EXPECT_EQ(field.read(record), field.initial) << field.name;
    }
    EXPECT_TRUE(record.m_cellRange.IsEmpty());
}

TEST(MMC, ResetAndResetMinRestoreTheirColumnsOnly)
{
    MMC reset;
    ChangeAll(reset);
    reset.Reset();
    ExpectFields(reset, &Field::reset);

    MMC resetMin;
    ChangeAll(resetMin);
    resetMin.ResetMin();
    ExpectFields(resetMin, &Field::resetMin);
}

TEST(MMC, ConstructResetsEverything)
{
    MMC record;
    ChangeAll(record);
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
        const double expected = field.copied ? Changed(field) : field.initial;
        EXPECT_EQ(field.read(target), expected) << field.name;
    }
    target.Copy(nullptr);
    EXPECT_EQ(target.m_eAttrSet, eAttrSetMesh);
}

TEST(MMC, ConstructorsSetTheirFieldsOverTheDefaults)
{
    QC command;
    const MMC fromCommand(command);
    EXPECT_EQ(fromCommand.m_eAttrSet, eAttrSetFromCommand);
    EXPECT_EQ(fromCommand.m_pSource, &command);
    EXPECT_EQ(fromCommand.m_eAspect, eAspectMesh);

    const MMC frameSet(eAttrSetFrame, eValidLevelEdit, eModelElemSelf);
    EXPECT_EQ(frameSet.m_eAttrSet, eAttrSetFrame);
    EXPECT_EQ(frameSet.m_eValidLevel, eValidLevelEdit);
    EXPECT_EQ(frameSet.m_eModelElem, eModelElemSelf);
    EXPECT_EQ(frameSet.m_nFirst, kMmcNoCell);
    EXPECT_EQ(frameSet.m_nAux3, MMC::kAux3Default);

    EXPECT_TRUE(frameSet.IsKindOf(RUNTIME_CLASS(MMC)));
    EXPECT_STREQ(frameSet.GetRuntimeClass()->m_lpszClassName, "MMC");
    EXPECT_FALSE(frameSet.IsSerializable());
}

TEST(MMC, IsValidWhenTheRecordCarriesAnything)
{
    EXPECT_FALSE(MMC().IsValid());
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
        std::memcpy(&(record.*flag), &garbage, 1);
        EXPECT_FALSE(record.IsValidMemoryObject());
    }
}

} // namespace
} // namespace svgeom
