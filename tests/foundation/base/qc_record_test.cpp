/*
 * Checks the records that modules exchange. A QC starts blank, is filled by the sender, and can be
 * wiped with Construct for another use under the same address; IsBlank decides what counts as
 * wiped. The other cases check the numbering of object types, that ids and guards cannot be
 * confused, and that an OpC is recognised by its two names.
 */
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/opc_names.h"
#include "svgeom/foundation/base/qc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace svgeom {
namespace {

// The module id is left out on purpose, since Construct keeps it. A field added to QC needs a
// check here too, or a Construct that forgets it would go unnoticed.
bool IsBlank(const QC& r)
{
    for (double v : r.m_dValue) {
        if (v != 0.0) {
            return false;
        }
    }
    // The pointer and number arguments are walked together, with kPointerCount as the bound for
    // both.
    for (int i = 0; i < QC::kPointerCount; ++i) {
        if (r.m_pArg[i] || r.m_nArg[i] != 0) {
            return false;
        }
    }
    for (bool flag : r.m_bFlag) {
        if (flag) {
            return false;
        }
    }
    return !r.m_pInterfaceID && !r.m_pObject && r.m_eObjectType == QC::eQcObjNone && !r.m_pResult && !r.m_pResult2 &&
           r.m_eKind == eQcNone && r.m_nSubCode == 0 && r.m_uGuard == 0 && !r.m_bReplicate && r.m_uDone == 0;
}

TEST(QC, StartsBlankAndConstructKeepsOnlyTheModule)
{
    QC unaddressed;
    EXPECT_EQ(unaddressed.m_pModuleID, nullptr);
    EXPECT_TRUE(IsBlank(unaddressed));

    // Only lends a non-null address to the pointer fields.
    int subject = 0;
    QC r(&DMID_GRAPHICS, &DMID_VIEWSV);
    r.m_eKind = eQcCreateObject;
    r.m_eObjectType = QC::eQcObjMaterial;
    r.m_pObject = &subject;
    r.m_pResult = &subject;
    r.m_pResult2 = &subject;
    r.m_nSubCode = eQcOpSetColor;
    r.m_uGuard = qc_guard::kViewTypeID;
    // Elements past the first are set in the arrays, so clearing element 0 alone would not be
    // enough.
    r.m_dValue[4] = 1.5;
    r.m_bFlag[2] = true;
    r.m_bReplicate = true;
    r.m_uDone = 7;
    r.m_pArg[4] = &subject;
    r.m_nArg[4] = -3;
    // Proves that IsBlank notices a filled record, without which the check after Construct would
    // say little.
    ASSERT_FALSE(IsBlank(r));

    // Of the two ids given to the constructor, the module id stays and the interface id is
    // cleared.
    r.Construct();
    EXPECT_TRUE(IsBlank(r));
    EXPECT_TRUE(r.IsAddressedTo(DMID_GRAPHICS));
    EXPECT_FALSE(r.IsAddressedTo(DMID_GEOM));
}

TEST(QC, ObjectTypesConvertToTheRecordNumbering)
{
    EXPECT_EQ(QC::EObjectTypeToQc(eObjTypeViewItem), QC::eQcObjViewItem);
    for (EObjectType item : {eObjTypeViewItem, eObjTypeLabel3D, eObjTypeViewPoint, eObjTypeSmartLabel}) {
        EXPECT_NE(QC::EObjectTypeToQc(item), QC::eQcObjModel) << item;
    }
    EXPECT_EQ(QC::EObjectTypeToQc(eObjTypeBRepObject2), 39);
    EXPECT_EQ(QC::EObjectTypeToQc(eObjTypeNULL), QC::eQcObjNone);
}

TEST(QC, ModuleIdsAndGuardsAreDistinct)
{
    const GUID* ids[] = {&DMID_GEOM,   &DMID_GEOMEX, &DMID_DATAEXC, &DMID_GRAPHICS,
                         &DMID_VIEWSV, &DMID_SV_OCC, &DMID_SOLVANE, &DMID_MESHLIB};
    // Compares the ids by value and the pointers by address: the two agree only if an id equals
    // itself and none of the others.
    for (const GUID* a : ids) {
        for (const GUID* b : ids) {
            EXPECT_EQ(*a == *b, a == b);
        }
    }
    const DWORD guards[] = {qc_guard::kGeomExSectType,    qc_guard::kBRepSectType, qc_guard::kViewSectType,
                            qc_guard::kViewTypeID,        qc_guard::kGeomExTypeID, qc_guard::kBRepTypeID,
                            qc_guard::kGeomExTypeIDRetry, qc_guard::kTempPath,     qc_guard::kBRepSection,
                            qc_guard::kSplitMesh,         qc_guard::kDeleteByType, qc_guard::kArchiveItems,
                            qc_guard::kFindItem,          qc_guard::kExtractMesh,  qc_guard::kConvertSection,
                            qc_guard::kDebugProbe,        qc_guard::kTextureRefs,  qc_guard::kRefineMesh};
    for (DWORD a : guards) {
        // Zero is the guard of a blank record, so a guard of that value would look like none at
        // all.
        EXPECT_NE(a, 0u);
        // Each value finds itself once; a second hit would mean that two guards share a number.
        EXPECT_EQ(std::count(std::begin(guards), std::end(guards), a), 1);
    }
}

TEST(OpC, NamesTheOperation)
{
    OpC op(&DMID_DATAEXC, opc_name::kPersistance, opc_name::kSaveAs);
    EXPECT_TRUE(op.Is("Persistance", "SaveAs"));
    // Names must match in full: "Save" is only the beginning of "SaveAs".
    EXPECT_FALSE(op.Is("Persistance", "Save"));
    EXPECT_FALSE(op.Is("Texture", "SaveAs"));
    EXPECT_FALSE(op.m_bAnswered);
    EXPECT_EQ(op.m_pArg[0], nullptr);
    // The form without a module id leaves the operation unaddressed.
    EXPECT_EQ(OpC("Texture", "UpdateTextureFromPerVertexColor").m_pModuleID, nullptr);
}

} // namespace
} // namespace svgeom
