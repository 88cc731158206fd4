/*
 * Checks how the geometry module passes requests over the bus that links the library's modules. A
 * request names its target by GUID, and dynaModuleGeom hands it to the module registered under
 * that id or returns it unanswered. RecordingModule takes the place of a target, notes what
 * arrives and answers with a recognisable pointer and status. BusWithoutModules does the opposite
 * and empties the given places for a while. Registration is shared by the whole process, so both
 * affect every request made while they are in place.
 */
#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace svgeom {
namespace {

// A status that the tests compare on return, to show that the answer of the target module comes
// back unchanged.
constexpr HRESULT kTestStatus = 7;
/// An interface that the module object does not answer itself.
constexpr GUID kIidOther = MakeGuid("0F4C7D1E-2B3A-4C5D-8E9F-A0B1C2D3E4F5");

/// A module of the suite that notes every record it receives, answers them all and puts a mark
/// into the result slot.
class RecordingModule : public DynaModule
{
public:
    // Replace makes this object the receiver even where a default module already holds the id.
    explicit RecordingModule(const GUID& id) : DynaModule(id) { Register(ERegistration::Replace); }

    bool Execute(QC& record) override
    {
        // The copy is stored before the answer is written, so it shows the record as it arrived.
        m_records.push_back(record);
        record.m_pResult = &m_mark;
        return true;
    }
    bool Execute(OpC& operation) override
    {
        m_operations.push_back(operation.m_strOperation);
        operation.m_bAnswered = true;
        return true;
    }
    HRESULT GetInterface(QC& record) override
    {
        m_records.push_back(record);
        record.m_pResult = &m_mark;
        return kTestStatus;
    }

    std::vector<QC> m_records;
    std::vector<CString> m_operations;
    // Only the address matters: a result equal to &m_mark proves that this very module answered.
    int m_mark = 0;
};

TEST(Bus, RegisteredModuleReceivesItsRecords)
{
    RecordingModule extension(DMID_GEOMEX);
    QC record(&DMID_GEOMEX);
    record.m_eKind = eQcModuleOperation;
    record.m_nSubCode = eQcOpSplitMesh;
    record.m_uGuard = qc_guard::kSplitMesh;

    EXPECT_TRUE(dynaModuleGeom.Execute(record));
    ASSERT_EQ(extension.m_records.size(), 1u);
    EXPECT_EQ(extension.m_records[0].m_nSubCode, eQcOpSplitMesh);
    // Kind, sub code and guard have to reach the target as the sender set them.
    EXPECT_EQ(extension.m_records[0].m_uGuard, qc_guard::kSplitMesh);
    EXPECT_EQ(record.m_pResult, &extension.m_mark);

    OpC operation(&DMID_GEOMEX, "Texture", "UpdateTextureFromPerVertexColor");
    EXPECT_TRUE(dynaModuleGeom.Execute(operation));
    EXPECT_TRUE(operation.m_bAnswered);
    EXPECT_EQ(extension.m_operations, std::vector<CString>{"UpdateTextureFromPerVertexColor"});

    QC request(&DMID_GEOMEX, &kIidOther);
    EXPECT_EQ(dynaModuleGeom.GetInterface(request), kTestStatus);
    EXPECT_EQ(request.m_pResult, &extension.m_mark);
}

/// Takes the library's default modules off the bus while it lives, as a host without them sees it.
class BusWithoutModules
{
public:
    explicit BusWithoutModules(std::initializer_list<const GUID*> ids)
    {
        for (const GUID* id : ids) {
            // An id without a module is skipped, so only modules that were really removed are put
            // back later.
            if (DynaModule* module = DynaModule::Find(*id)) {
                module->Unregister();
                m_taken.push_back(module);
            }
        }
    }
    ~BusWithoutModules()
    {
        for (DynaModule* module : m_taken) {
            // KeepExisting leaves a module in place that has registered under the same id in the
            // meantime.
            module->Register(DynaModule::ERegistration::KeepExisting);
        }
    }
    // A copy would register the same modules a second time when it is destroyed.
    BusWithoutModules(const BusWithoutModules&) = delete;
    BusWithoutModules& operator=(const BusWithoutModules&) = delete;

private:
    std::vector<DynaModule*> m_taken;
};

TEST(Bus, WithoutModulesRequestsComeBackUnanswered)
{
    const BusWithoutModules bare{&DMID_GEOMEX, &DMID_GRAPHICS, &DMID_DATAEXC,
                                 &DMID_VIEWSV, &DMID_SV_OCC,   &DMID_MESHLIB};
    for (const GUID* id : {&DMID_GEOMEX, &DMID_GRAPHICS, &DMID_DATAEXC, &DMID_VIEWSV, &DMID_SV_OCC, &DMID_MESHLIB}) {
        QC record(id);
        record.m_eKind = eQcQuery;
        record.m_nSubCode = eQcQueryConnectivity;
        EXPECT_FALSE(dynaModuleGeom.Execute(record));
        EXPECT_EQ(record.m_pResult, nullptr);
        // An unanswered request must also leave the record's result and flag as they were, since a
        // caller may read them.
        EXPECT_FALSE(record.m_bFlag[0]);
        EXPECT_EQ(dynaModuleGeom.UpgradeObject(&dynaModuleGeom, record), nullptr);

        OpC operation(id, "Persistance", "SaveAs");
        EXPECT_FALSE(dynaModuleGeom.Execute(operation));
        EXPECT_FALSE(operation.m_bAnswered);
    }
    // With the graphics module off the bus there is nobody to make a texture, and the caller gets
    // null.
    EXPECT_EQ(dynaModuleGeom.CreateTexture(), nullptr);
}

TEST(Bus, TextureComesFromTheGraphicsModule)
{
    RecordingModule graphics(DMID_GRAPHICS);
    // The pointer returned is really the address of an int, so it is compared as a plain address
    // and never used as a texture.
    EXPECT_EQ(static_cast<void*>(dynaModuleGeom.CreateTexture()), &graphics.m_mark);
    ASSERT_EQ(graphics.m_records.size(), 1u);
    EXPECT_EQ(graphics.m_records[0].m_eKind, eQcCreateObject);
    EXPECT_EQ(graphics.m_records[0].m_eObjectType, QC::eQcObjTexture);
}

TEST(Bus, OwnRecordsAreNeverPassedOn)
{
    // This module registers under the geometry module's own id. Requests for that id must be
    // handled inside, even when the answer is no, and so none may turn up here.
    RecordingModule impostor(DMID_GEOM);
    QC createModel(&DMID_GEOM);
    createModel.m_eKind = eQcCreateObject;
    createModel.m_eObjectType = QC::eQcObjModel;
    EXPECT_FALSE(dynaModuleGeom.Execute(createModel));
    EXPECT_EQ(createModel.m_pResult, nullptr);

    char buffer[64];
    // The fill makes any write visible: the request is refused, so the first byte has to stay 'x'.
    std::memset(buffer, 'x', sizeof buffer);
    QC streamName(&DMID_GEOM);
    streamName.m_eKind = eQcQuery;
    streamName.m_nSubCode = eQcQueryDebugStreamName;
    streamName.m_bFlag[0] = true;
    streamName.m_nArg[0] = 10;
    // For this query the result slot is an input and points at the buffer the name would go into.
    streamName.m_pResult = buffer;
    EXPECT_FALSE(dynaModuleGeom.Execute(streamName));
    EXPECT_EQ(buffer[0], 'x');

    EXPECT_TRUE(impostor.m_records.empty());
}

TEST(Bus, InterfaceRequests)
{
    // A record without a target id is refused even though it names an interface.
    QC unaddressed;
    unaddressed.m_pInterfaceID = &kIidI3DProbe;
    EXPECT_EQ(dynaModuleGeom.GetInterface(unaddressed), status::kNoInterface);

    QC unknownSection(&DMID_GEOM, &kIidISectionStd);
    // No section type answers to 41, so the request fails and the argument slot stays null.
    unknownSection.m_nArg[0] = 41;
    EXPECT_EQ(dynaModuleGeom.GetInterface(unknownSection), status::kNoInterface);
    EXPECT_EQ(unknownSection.m_pArg[0], nullptr);

    QC unknownId(&DMID_GEOMEX, &kIidOther);
    // A status of kOk does not mean that an object was found; the caller has to look at m_pResult
    // as well.
    EXPECT_EQ(dynaModuleGeom.GetInterface(unknownId), status::kOk);
    EXPECT_EQ(unknownId.m_pResult, nullptr);
}

TEST(Bus, ObjectGeneratorComesFromTheHostControlModule)
{
    RecordingModule host(DMID_SOLVANE);
    // The request is addressed to the geometry module itself, yet for this interface it is passed
    // to the module under DMID_SOLVANE, whose status and result come back unchanged.
    QC request(&DMID_GEOM, &kIidITWObjGenerator);
    EXPECT_EQ(dynaModuleGeom.GetInterface(request), kTestStatus);
    EXPECT_EQ(request.m_pResult, &host.m_mark);
}

} // namespace
} // namespace svgeom
