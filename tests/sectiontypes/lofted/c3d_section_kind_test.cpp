// The lofted section's change of kind: the extension kind through the one extension object that
// the section asks the geometry-extension module for and keeps; no kind but those two.

#include "loft_edit_fixture.h"
#include "svgeom/core/registry/class_registry_kinds.h"
#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <memory>
#include <vector>

namespace svgeom::test {
namespace {

/// What the stand-in extension module saw: the objects it made and the records they were asked.
struct ExtensionLog
{
    int made = 0;
    int alive = 0;
    std::vector<QC> asked;
    Section* answer = nullptr;
};

/// An extension object that notes every record and answers it with the log's section.
class NotingExtension : public ObjectEx
{
public:
    explicit NotingExtension(ExtensionLog& log) : m_log(log)
    {
        ++m_log.made;
        ++m_log.alive;
        AddRef();
    }
    ~NotingExtension() override { --m_log.alive; }
    NotingExtension(const NotingExtension&) = delete;
    NotingExtension& operator=(const NotingExtension&) = delete;

    bool Execute(QC& record) override
    {
        m_log.asked.push_back(record);
        record.m_pResult = m_log.answer;
        return true;
    }

private:
    ExtensionLog& m_log;
};

/// Takes the geometry-extension module's place while it lives: each upgrade makes a new object.
class ExtensionModule : public DynaModule
{
public:
    explicit ExtensionModule(ExtensionLog& log) : DynaModule(DMID_GEOMEX), m_log(log)
    {
        if ((m_pDefault = DynaModule::Find(DMID_GEOMEX)) != nullptr) {
            m_pDefault->Unregister();
        }
        Register(ERegistration::Replace);
    }
    ~ExtensionModule() override
    {
        Unregister();
        if (m_pDefault) {
            m_pDefault->Register(ERegistration::KeepExisting);
        }
    }
    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

protected:
    ObjectEx* GetObjectEx(CObject* /*object*/, QC& /*record*/) override { return new NotingExtension(m_log); }

private:
    ExtensionLog& m_log;
    DynaModule* m_pDefault = nullptr;
};

TEST(LoftKind, TheExtensionKindGoesThroughOneKeptExtensionObject)
{
    MeshSection converted;
    ExtensionLog log;
    log.answer = &converted;
    {
        LoftScope scope;
        C3DSection box;
        BuildBox(box);
        EXPECT_EQ(box.SetType(eSectTypeGeomEx, false, nullptr), nullptr) << "no extension module, no extension";
        ExtensionModule module(log);
        for (const bool copy : {true, false}) {
            EXPECT_EQ(box.SetType(eSectTypeGeomEx, copy, nullptr), &converted);
        }
        EXPECT_EQ(log.made, 1) << "the section keeps the extension object it was given";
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
        if (made && made != &box) {
            made->Release();
        }
    }
}

} // namespace
} // namespace svgeom::test
