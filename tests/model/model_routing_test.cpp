#include "model_fixture.h"

#include "support/stand_in_module.h"
#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc_codes.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/model/model_search.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

/// The model's reference count, read without changing it.
ULONG RefCount(Model& model)
{
    // Release returns the count after its own decrement, which is the count before AddRef. The
    // model must already be held by someone, or this pair would bring the count to zero.
    model.AddRef();
    return model.Release();
}

/// Whether the interface belongs to `model`: it yields the model back through the object id.
bool BelongsTo(void* answer, Model& model)
{
    return ObjectFromInterface(static_cast<IUnknown*>(answer)) == static_cast<CObject*>(&model);
}

// One interface id with the part expected to answer it.
struct PartRoute
{
    const char* name;
    GUID iid;
    bool asksModel = true; ///< other ids go to the model, the object id included
};

// A part has no count of its own to show here: each answer adds one reference to the model, and
// releasing the part gives it back. Asking twice must yield the same pointer, so callers can
// compare parts by address.
TEST(ModelRouting, EveryPartIdGivesAStablePartOfTheModelAndReferencesBalance)
{
    const PartRoute routes[] = {
        {"IModel", IModel::kIid},
        {"IUnknown", IUnknown::kIid},
        {"IModel2", IModel2::kIid},
        {"IModelEx", IModelEx::kIid},
        {"IArray", IArray::kIid},
        {"IMetrics", IMetrics::kIid},
        {"IMeshMods", IMeshMods::kIid},
        {"ILayers", ILayers::kIid},
        {"IDataSource", IDataSource::kIid},
        {"ISVStack", ISVStack::kIid},
        {"IModelPrivate_SV", IModelPrivate_SV::kIid, false},
    };
    Model model;
    const ULONG before = RefCount(model);
    for (const PartRoute& route : routes) {
        SCOPED_TRACE(route.name);
        void* first = nullptr;
        void* second = nullptr;
        ASSERT_EQ(model.QueryInterface(route.iid, &first), status::kOk);
        EXPECT_EQ(RefCount(model), before + 1) << "the answer holds one reference on the model";
        ASSERT_EQ(model.QueryInterface(route.iid, &second), status::kOk);
        EXPECT_EQ(first, second) << "a part, not a new object";
        // The registration part does not pass other ids on to the model, so the object id fails
        // there and BelongsTo is false. It still holds a reference on the model like the rest.
        EXPECT_EQ(BelongsTo(first, model), route.asksModel);
        static_cast<IUnknown*>(first)->Release();
        static_cast<IUnknown*>(second)->Release();
        EXPECT_EQ(RefCount(model), before);
    }
    void* unknown = nullptr;
    void* modelPart = nullptr;
    model.QueryInterface(IUnknown::kIid, &unknown);
    model.QueryInterface(IModel::kIid, &modelPart);
    // COM identity rests on this: two interfaces belong to the same object if their IUnknown
    // pointers are equal, so the model has to give one fixed pointer for it.
    EXPECT_EQ(unknown, modelPart) << "the model's IUnknown is its IModel part";
    static_cast<IUnknown*>(unknown)->Release();
    static_cast<IUnknown*>(modelPart)->Release();
}

struct FailRoute
{
    const char* name;
    GUID iid;
    HRESULT status;
};

// Ids served by a module that is not present give kUnexpected, while an id that the model does not
// know gives kNoInterface, so a caller can tell the two apart. Neither may leave a reference
// behind.
TEST(ModelRouting, IdsOfAbsentModulesFailWithNothingHandedOut)
{
    const FailRoute routes[] = {
        {"data context", MakeGuid("7608F844-1085-4208-ABCB-BAE36AF4DDB1"), status::kUnexpected},
        {"data context, second id", MakeGuid("7126A905-D9D9-42A9-8E95-6E046EB87E70"), status::kUnexpected},
        {"data context, third id", MakeGuid("7588C295-C914-4B4B-8D28-8A095D25E17F"), status::kUnexpected},
        {"data exchange", MakeGuid("A006385D-67DA-4091-8511-1EB879798C31"), status::kUnexpected},
        {"geometry extension", MakeGuid("E07ECE47-B0C6-41E6-BDF6-F8A9201D55BD"), status::kUnexpected},
        {"geometry extension, second id", MakeGuid("BE0B32E0-6752-4624-AC9F-1A17774E1EE8"), status::kUnexpected},
        {"unknown", MakeGuid("00000000-1111-2222-3333-444444444444"), status::kNoInterface},
    };
    Model model;
    const ULONG before = RefCount(model);
    for (const FailRoute& route : routes) {
        SCOPED_TRACE(route.name);
        // Starts as a non-null value, so the null check below proves that the failed query wrote
        // to it.
        void* out = &model;
        EXPECT_EQ(model.QueryInterface(route.iid, &out), route.status);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(RefCount(model), before);
    }
    EXPECT_EQ(model.QueryInterface(IModel::kIid, nullptr), status::kBadArgument);
}

TEST(ModelRouting, ObjectPointerErrorListAndNewAdapters)
{
    Model model;
    const ULONG before = RefCount(model);
    void* out = nullptr;
    ASSERT_EQ(model.QueryInterface(kIidObjectPointer, &out), status::kOk);
    // This answer is the object's own address and not a counted interface. It must not be
    // released, or the model would lose a reference that belongs to someone else.
    EXPECT_EQ(out, static_cast<CObject*>(&model));
    EXPECT_EQ(RefCount(model), before) << "the object pointer adds no reference";

    ComPtr<IError_SV> errors = Query<IError_SV>(&model);
    ComPtr<IError_SV> stateErrors = Query<IError_SV>(&theState);
    ASSERT_TRUE(errors);
    EXPECT_EQ(errors.Get(), stateErrors.Get()) << "the global error list answers";

    ComPtr<IArray2> adapter = Query<IArray2>(&model);
    ComPtr<IArray2> otherAdapter = Query<IArray2>(&model);
    ASSERT_TRUE(adapter && otherAdapter);
    EXPECT_NE(adapter.Get(), otherAdapter.Get()) << "each IArray2 request makes a new adapter";
    // The section is added after the adapter was made. The count of 1 shows that the adapter reads
    // the live array and not a copy taken at creation.
    model.AddSection(Named("A"), -1, false);
    LONG count = 0;
    EXPECT_EQ(adapter->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 1) << "the adapter shows the section array";

    ComPtr<IModelSearch_SV> first = Query<IModelSearch_SV>(&model);
    ComPtr<IModelSearch_SV> second = Query<IModelSearch_SV>(&model);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get()) << "each request makes a new search object";
}

/// An outside persistence interface that counts its references.
class OutsideModelEx : public IModelEx
{
public:
    HRESULT QueryInterface(REFIID, void** out) override
    {
        *out = nullptr;
        return status::kNoInterface;
    }
    ULONG AddRef() override { return ++m_nRefs; }
    ULONG Release() override { return --m_nRefs; }
    HRESULT Load(char*) override { return status::kOk; }
    HRESULT Save(char*) override { return status::kOk; }
    HRESULT LoadEx(char*, LONG) override { return status::kOk; }
    HRESULT SaveEx(char*, IUnknown*) override { return status::kOk; }
    HRESULT LoadFromBuffer(SAFEARRAY**, LONG) override { return status::kOk; }
    HRESULT SaveToBuffer(SAFEARRAY**, LONG) override { return status::kOk; }
    HRESULT SetPersistModified(VARIANT_BOOL) override { return status::kOk; }
    HRESULT IsModified(VARIANT_BOOL*) override { return status::kOk; }

    ULONG m_nRefs = 0;
};

// While an outside interface is attached, it answers for IModelEx both on the model and on a part
// handed out earlier. Detaching with null brings the model's own part back.
TEST(ModelRouting, AnOutsideModelExTakesThePlaceOfThePartWhileAttached)
{
    // Declared before the model so that it is destroyed after it; the model may hold a reference
    // to it until then.
    OutsideModelEx outside;
    Model model;
    ComPtr<IModelEx> own = Query<IModelEx>(&model);
    ASSERT_TRUE(own);
    model.AttachModelExInterface(&outside);
    // Taken as a baseline, so the test does not fix how many references the attachment itself
    // holds. The two queries must add exactly 2 and give them back at the end of the scope.
    const ULONG held = outside.m_nRefs;
    {
        ComPtr<IModelEx> fromModel = Query<IModelEx>(&model);
        ComPtr<IModelEx> fromPart = Query<IModelEx>(own.Get());
        EXPECT_EQ(fromModel.Get(), &outside);
        EXPECT_EQ(fromPart.Get(), &outside) << "the part asks the model";
        EXPECT_EQ(outside.m_nRefs, held + 2);
    }
    EXPECT_EQ(outside.m_nRefs, held);
    model.AttachModelExInterface(nullptr);
    EXPECT_EQ(Query<IModelEx>(&model).Get(), own.Get());
    EXPECT_EQ(outside.m_nRefs, 0u);
}

// Slot zero of an interface table is QueryInterface, and the parts differ in how they answer it.
// IModel2 passes IUnknown on and gets the IModel part, an item array answers with itself, and the
// query client and the registration part refuse.
TEST(ModelRouting, SlotZeroOfTheParts)
{
    Model model;
    ComPtr<IModel2> model2 = Query<IModel2>(&model);
    ComPtr<IModel> modelPart = Query<IModel>(&model);
    void* out = nullptr;
    ASSERT_EQ(model2->QueryInterface(IUnknown::kIid, &out), status::kOk);
    EXPECT_EQ(out, modelPart.Get()) << "IUnknown of another part is the IModel part";
    static_cast<IUnknown*>(out)->Release();

    IUnknown* items = nullptr;
    ASSERT_EQ(model.GetProperty(const_cast<char*>("Items"), &items), status::kOk);
    ASSERT_EQ(items->QueryInterface(IUnknown::kIid, &out), status::kOk);
    EXPECT_EQ(out, items) << "an item array is its own IUnknown";
    static_cast<IUnknown*>(out)->Release();
    IUnknown* itemArray = nullptr;
    ASSERT_EQ(model.GetProperty(const_cast<char*>("ItemArray"), &itemArray), status::kOk);
    EXPECT_NE(itemArray, items) << "\"Items\" and \"ItemArray\" are two parts";
    items->Release();
    itemArray->Release();

    const ULONG before = RefCount(model);
    out = &model;
    EXPECT_EQ(model.GetQueryClient()->QueryInterface(IUnknown::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr) << "the query client does not ask the model";
    ComPtr<IModelPrivate_SV> registration = Query<IModelPrivate_SV>(&model);
    EXPECT_EQ(registration->QueryInterface(IModel::kIid, &out), status::kNoInterface);
    // The one extra reference is held by registration. The two refused queries added none.
    EXPECT_EQ(RefCount(model), before + 1);
}

/// The data-exchange module: a data context of its own that answers one id.
class DataExchange : public StandInModule
{
public:
    DataExchange() : StandInModule(DMID_DATAEXC) { m_context.SetByVal(true, true); }
    // The base handles each request first, and the test later reads the records from m_records.
    // Creation requests alone are answered here, with the address of a member, so the context must
    // not be freed through that pointer.
    bool Execute(QC& record) override
    {
        StandInModule::Execute(record);
        if (record.m_eKind != eQcCreateObject) {
            return false;
        }
        record.m_pResult = &m_context;
        return true;
    }
    using StandInModule::Execute;
    RefObj m_context;
};

// Two different context ids are asked for, but the module must be told to create an object just
// once. The first id fixes the object type, and the context made for it also serves the second id.
TEST(ModelRouting, TheFirstDataContextIdDecidesTheContextThatServesAll)
{
    // Outlives the model in the inner scope, because the model keeps a pointer to the context
    // inside this module.
    DataExchange module;
    {
        Model model;
        void* out = nullptr;
        model.QueryInterface(MakeGuid("7126A905-D9D9-42A9-8E95-6E046EB87E70"), &out);
        model.QueryInterface(MakeGuid("7588C295-C914-4B4B-8D28-8A095D25E17F"), &out);
        EXPECT_EQ(model.GetDataContext(), &module.m_context);
        ASSERT_EQ(model.QueryInterface(kIidObjectPointer, &out), status::kOk);
    }
    int creations = 0;
    for (const QC& record : module.m_records) {
        if (record.m_eKind == eQcCreateObject) {
            ++creations;
            EXPECT_EQ(record.m_eObjectType, static_cast<QC::EObjecType>(4));
        }
    }
    EXPECT_EQ(creations, 1);
}

} // namespace
} // namespace svgeom::test
