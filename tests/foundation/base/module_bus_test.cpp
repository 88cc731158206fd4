/*
 * Checks how modules reach each other by id. A requester hands a record to the module registered
 * under the id the record carries, and the answer comes back inside the record. EchoModule plays
 * the answering side and counts what it receives. The cases also cover ids that nobody holds,
 * modules that replace each other, layers attached to an object, and the list of a module's users.
 */
#include "svgeom/foundation/base/dyna_module.h"
#include "svgeom/foundation/base/object_ex.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

// Ids of test modules only, so that no module of the library stands in the way.
constexpr GUID kTestModule = MakeGuid("0B7A61B4-6C2E-4E0F-9D4A-2A6C0F3D1E01");
// No module is registered under this id. The last test builds one with it but does not register
// it.
constexpr GUID kAbsentModule = MakeGuid("0B7A61B4-6C2E-4E0F-9D4A-2A6C0F3D1E02");
constexpr GUID kRequester = MakeGuid("0B7A61B4-6C2E-4E0F-9D4A-2A6C0F3D1E03");
constexpr GUID kSomeInterface = MakeGuid("0B7A61B4-6C2E-4E0F-9D4A-2A6C0F3D1E04");

/// Answers what it is asked and remembers what it received.
class EchoModule : public DynaModule
{
public:
    explicit EchoModule(int answer) : DynaModule(kTestModule), m_answer(answer) {}

    bool Execute(QC& record) override
    {
        // Counted before the kind is looked at, so records that stay unanswered count too.
        ++m_received;
        if (record.m_eKind != eQcQuery) {
            return DynaModule::Execute(record);
        }
        record.m_nArg[0] = m_answer;
        record.m_bFlag[0] = true;
        return true;
    }
    bool Execute(OpC& operation) override
    {
        // Delivery and answer are separate: the call returns true for any operation that arrives,
        // and the flag tells whether it was one this module knows.
        operation.m_bAnswered = operation.Is("Texture", "Update");
        return true;
    }
    bool Upgrade(CObject* object, QC& /*record*/) override { return object != nullptr; }
    HRESULT GetInterface(QC& record) override
    {
        // The interface id is a pointer that a record may leave null, so it is tested before it is
        // compared.
        if (!record.m_pInterfaceID || *record.m_pInterfaceID != kSomeInterface) {
            return status::kNoInterface;
        }
        // Points into the module, so the result is good only while the module lives.
        record.m_pResult = &m_answer;
        return status::kOk;
    }

    int m_received = 0;
    // Owned here, so the bare pointer that callers receive ends with the module.
    std::unique_ptr<ObjectEx> m_layer;

protected:
    ObjectEx* GetObjectEx(CObject* object, QC& record) override
    {
        // The layer is made on the first request that sets flag 0. Later requests get the same
        // one, whatever object they pass.
        if (!m_layer && record.m_bFlag[0]) {
            m_layer = std::make_unique<ObjectEx>();
            m_layer->AttachOwner(object);
        }
        return m_layer.get();
    }

private:
    int m_answer;
};

TEST(DynaModule, DeliversRecordsToTheModuleOfTheirId)
{
    DynaModule requester(kRequester);
    EchoModule module(42);
    AFX_EXTENSION_MODULE extension;
    // Start registers the module, which is why the requester can find it. The requester calls
    // neither Start nor Register, as sending needs neither.
    ASSERT_TRUE(module.Start(extension));
    EXPECT_TRUE(extension.bInitialized);
    EXPECT_EQ(requester.GetDependency(&kTestModule), &module);

    QC query(&kTestModule);
    query.m_eKind = eQcQuery;
    EXPECT_TRUE(requester.Execute(query));
    EXPECT_EQ(query.m_nArg[0], 42);
    EXPECT_TRUE(query.m_bFlag[0]);

    QC other(&kTestModule);
    other.m_eKind = eQcCreateObject;
    EXPECT_FALSE(requester.Execute(other)); // received, not answered: no endless loop back
    EXPECT_EQ(module.m_received, 2);

    OpC operation(&kTestModule, "Texture", "Update");
    EXPECT_TRUE(requester.Execute(operation));
    EXPECT_TRUE(operation.m_bAnswered);

    QC request(&kTestModule, &kSomeInterface);
    EXPECT_EQ(requester.GetInterface(request), status::kOk);
    EXPECT_NE(request.m_pResult, nullptr);
    EXPECT_TRUE(requester.Upgrade(&requester, request));
}

TEST(DynaModule, UnansweredWithoutAModule)
{
    DynaModule requester(kRequester);
    QC record(&kAbsentModule, &kSomeInterface);
    record.m_eKind = eQcCreateObject;
    record.m_eObjectType = QC::eQcObjMaterial;
    record.m_bFlag[0] = true;
    EXPECT_FALSE(requester.Execute(record));
    EXPECT_EQ(record.m_pResult, nullptr);
    // With no module to ask, the status is still kOk and only the null result shows that nothing
    // was found. Callers must check both.
    EXPECT_EQ(requester.GetInterface(record), status::kOk);
    EXPECT_EQ(record.m_pResult, nullptr);
    EXPECT_EQ(requester.UpgradeObject(&requester, record), nullptr);
    EXPECT_FALSE(requester.Upgrade(&requester, record));
    OpC operation(&kAbsentModule, "Persistance", "SaveAs");
    EXPECT_FALSE(requester.Execute(operation));
    EXPECT_FALSE(operation.m_bAnswered);

    // This record carries no id at all, unlike the one above, whose id is merely unknown.
    QC unaddressed;
    EXPECT_FALSE(requester.Execute(unaddressed));
    EXPECT_EQ(requester.GetDependency(nullptr), nullptr);
    EXPECT_EQ(requester.GetDependency(&kAbsentModule), nullptr);
}

TEST(DynaModule, ALaterModuleUnderTheSameIdReplacesOne)
{
    DynaModule requester(kRequester);
    QC query(&kTestModule);
    query.m_eKind = eQcQuery;

    EchoModule fallback(1);
    // KeepExisting succeeds here because the id is free. The same call by lateDefault fails while
    // the host holds it.
    ASSERT_TRUE(fallback.Register(DynaModule::ERegistration::KeepExisting));
    {
        EchoModule host(2);
        // The replaced module is set aside, not forgotten: it returns once the host is destroyed.
        ASSERT_TRUE(host.Register(DynaModule::ERegistration::Replace));
        EXPECT_FALSE(fallback.IsRegistered());
        EchoModule lateDefault(3);
        EXPECT_FALSE(lateDefault.Register(DynaModule::ERegistration::KeepExisting));

        EXPECT_TRUE(requester.Execute(query));
        EXPECT_EQ(query.m_nArg[0], 2);
        EXPECT_EQ(fallback.m_received, 0);
    }
    // The host's module is gone: the one it replaced answers again.
    query.Construct();
    // Construct keeps the address but clears the kind, so the kind has to be set again.
    query.m_eKind = eQcQuery;
    EXPECT_TRUE(requester.Execute(query));
    EXPECT_EQ(query.m_nArg[0], 1);

    fallback.Unregister();
    EXPECT_FALSE(requester.Execute(query));
}

TEST(DynaModule, UpgradeObjectCreatesOnlyWhenAsked)
{
    DynaModule requester(kRequester);
    EchoModule module(0);
    ASSERT_TRUE(module.Register(DynaModule::ERegistration::Replace));

    QC record(&kTestModule);
    EXPECT_EQ(requester.UpgradeObject(&requester, record), nullptr);
    record.m_bFlag[0] = true;
    ObjectEx* layer = requester.UpgradeObject(&requester, record);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetOwner(), &requester);
    // With the flag cleared, nothing new may be created, yet the layer made before is still found.
    record.m_bFlag[0] = false;
    EXPECT_EQ(requester.UpgradeObject(&requester, record), layer);
    EXPECT_FALSE(layer->Execute(record));
}

TEST(DynaModule, UsersAreListedOnceAndLeaveWhenDestroyed)
{
    DynaModule shapes(kAbsentModule);
    auto user = std::make_unique<DynaModule>(kRequester);
    // Adding the same user again or a null one changes nothing, so one entry remains.
    shapes.AddUser(user.get());
    shapes.AddUser(user.get());
    shapes.AddUser(nullptr);
    ASSERT_EQ(shapes.GetUsers().size(), 1u);
    // A destroyed user takes itself off the list, which would otherwise keep a dangling pointer.
    user.reset();
    EXPECT_TRUE(shapes.GetUsers().empty());
}

} // namespace
} // namespace svgeom
