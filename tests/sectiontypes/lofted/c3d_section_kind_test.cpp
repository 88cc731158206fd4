// The lofted section's change of kind: the extension kind through the one extension object that
// the section asks the geometry-extension module for and keeps; no kind but those two.

#include "loft_edit_fixture.h"
#include "support/extension_module.h"
#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <memory>

namespace svgeom::test {
namespace {

TEST(LoftKind, TheExtensionKindGoesThroughOneKeptExtensionObject)
{
    // The mesh section and the log stand outside the inner block because they must outlive the
    // section and the module: the count of living extension objects is read after both are gone.
    MeshSection converted;
    ExtensionLog log;
    log.answer = &converted;
    {
        LoftScope scope;
        C3DSection box;
        BuildBox(box);
        EXPECT_EQ(box.SetType(eSectTypeGeomEx, false, nullptr), nullptr) << "no extension module, no extension";
        ExtensionModule module(log);
        // The order matters: the copying call comes first, so record 0 below must carry a set copy
        // flag and record 1 a cleared one.
        for (const bool copy : {true, false}) {
            EXPECT_EQ(box.SetType(eSectTypeGeomEx, copy, nullptr), &converted);
        }
        EXPECT_EQ(log.made, 1) << "the section keeps the extension object it was given";
        // Two records for three calls: the one made before the module existed reached nobody. The
        // assertion stops the test before a wrong count is walked.
        ASSERT_EQ(log.asked.size(), 2U);
        for (std::size_t i = 0; i < log.asked.size(); ++i) {
            const QC& record = log.asked[i];
            EXPECT_EQ(record.m_eKind, eQcModuleOperation);
            EXPECT_EQ(record.m_nSubCode, eQcOpConvertSection);
            EXPECT_EQ(record.m_eObjectType, QC::eQcObjSweptSection);
            EXPECT_EQ(record.m_pObject, &box);
            EXPECT_EQ(record.m_nArg[0], eSectTypeGeomEx);
            EXPECT_EQ(record.m_bFlag[0], i == 0) << "the copy flag";
        }
    }
    EXPECT_EQ(log.alive, 0) << "the section lets its extension object go with it";
}

TEST(LoftKind, NoKindButTheMeshSectionAndTheExtensionKind)
{
    LoftScope scope;
    C3DSection box;
    BuildBox(box);
    for (const ESectType kind : {eSectType3D, eSectTypeSOR, eSectTypePointArray, eSectTypeLine}) {
        SCOPED_TRACE(kind);
        Section* made = box.SetType(kind, false, nullptr);
        EXPECT_EQ(made, nullptr);
        // A section made by mistake belongs to the caller and is released here; the box itself
        // lives on the stack and must not be.
        if (made && made != &box) {
            made->Release();
        }
    }
}

} // namespace
} // namespace svgeom::test
