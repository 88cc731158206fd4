/*
 * Drives a vertex through VertexOI, the COM-style wrapper that exposes it by IVertex, IElementStd,
 * IElementNet, IObject_SV and IUserData. A test makes a wrapper, takes it over with a first query,
 * calls the interface and then compares both the status code and the vertex behind it. A wrapper
 * without a vertex is used to provoke the unexpected status. Ownership differs by constructor: a
 * wrapper may refer to the vertex, hold a reference to it, or wrap a replica.
 */
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

#include <gtest/gtest.h>

#include <string>

namespace svgeom::testing {
namespace {

/// A wrapper taken over by its first query, as a host holds it.
template <typename I>
ComPtr<I> Wrap(Vertex* v)
{
    // The wrapper starts with a count of zero, so the reference taken by the query is the first
    // one and its release ends the wrapper.
    return Query<I>(new VertexOI(v));
}

TEST(VertexOI, WrapperStartsUncountedAndAnswersItsInterfaces)
{
    Vertex v(1, 2, 3);
    auto* wrapper = new VertexOI(&v);
    EXPECT_EQ(wrapper->GetRefCount(), 0u);
    // Passing true makes GetInterface count the reference, and Adopt takes it over without adding
    // another, so the count is 1 and not 2.
    ComPtr<IVertex> vertex = ComPtr<IVertex>::Adopt(wrapper->GetInterface(true));
    EXPECT_EQ(wrapper->GetRefCount(), 1u);
    EXPECT_TRUE(Query<IElementStd>(vertex.Get()));
    EXPECT_TRUE(Query<IUserData>(vertex.Get()));
    ComPtr<IObject_SV> object = Query<IObject_SV>(vertex.Get());
    ASSERT_TRUE(object);
    EXPECT_EQ(ObjectFromInterfaceAs<Vertex>(object.Get()), &v);
    EXPECT_EQ(VertexOI::GetDimension(object.Get()), 0);
    EXPECT_EQ(VertexOI::GetDimension(nullptr), VertexOI::kNoDimension);

    // Starts non-null so that the failed query can be seen to clear it.
    void* unknown = &v;
    EXPECT_EQ(vertex->QueryInterface(MakeGuid("00000000-1111-2222-3333-444444444444"), &unknown), status::kNoInterface);
    EXPECT_EQ(unknown, nullptr);
    EXPECT_EQ(vertex->QueryInterface(IVertex::kIid, nullptr), status::kBadArgument);
    // A wrapper without a vertex still answers interface queries, but has no object to hand out.
    EXPECT_EQ(ObjectFromInterface(Query<IVertex>(new VertexOI).Get()), nullptr);
}

TEST(VertexOI, RefusesBadArgumentsAndMissingVertices)
{
    Vertex v(1, 2, 3, 0, 0, 1);
    ComPtr<IVertex> wrapped = Wrap<IVertex>(&v);
    ComPtr<IVertex> empty = Query<IVertex>(new VertexOI);
    double x = 0, y = 0, z = 0;
    LONG n = 0;
    struct Case
    {
        const char* name;
        HRESULT got;
        HRESULT expected;
    };
    // The calls run in order while this table is built, before the first comparison. The oversized
    // count 0x10001 would be 1 if cut to 16 bits, and index 1 << 20 would be 0, so both must be
    // refused before any narrowing.
    const Case cases[] = {
        {"point without outputs", wrapped->GetPoint(&x, nullptr, &z), status::kBadArgument},
        {"point without vertex", empty->GetPoint(&x, &y, &z), status::kUnexpected},
        {"moving no vertex", empty->SetPoint(1, 1, 1), status::kUnexpected},
        {"count without output", wrapped->GetNormalCount(nullptr), status::kBadArgument},
        {"count without vertex", empty->GetNormalCount(&n), status::kUnexpected},
        {"zero normals", wrapped->SetNormalCount(0), status::kBadArgument},
        {"negative normals", wrapped->SetNormalCount(-3), status::kBadArgument},
        {"oversized count", wrapped->SetNormalCount(0x10001), status::kBadArgument},
        {"counting no vertex", empty->SetNormalCount(2), status::kUnexpected},
        {"normal beyond the rank", wrapped->GetNormal(5, &x, &y, &z), status::kNotComputable},
        {"negative normal", wrapped->GetNormal(-1, &x, &y, &z), status::kNotComputable},
        {"normal without outputs", wrapped->GetNormal(0, nullptr, &y, &z), status::kBadArgument},
        {"normal without vertex", empty->GetNormal(0, &x, &y, &z), status::kUnexpected},
        {"setting a negative normal", wrapped->SetNormal(-1, 0, 0, 1), status::kBadArgument},
        {"setting a huge normal", wrapped->SetNormal(1 << 20, 0, 0, 1), status::kBadArgument},
        {"setting without vertex", empty->SetNormal(0, 0, 0, 1), status::kUnexpected},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
    // The refused calls left the number of normals alone.
    EXPECT_EQ(v.GetRank(), 1);
}

TEST(VertexOI, ReadsAndWritesPositionAndNormals)
{
    Vertex v(1, 2, 3, 0, 0, 1);
    ComPtr<IVertex> wrapped = Wrap<IVertex>(&v);
    ASSERT_EQ(wrapped->SetPoint(4, 5, 6), status::kOk);
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(wrapped->GetPoint(&x, &y, &z), status::kOk);
    EXPECT_EQ(SMat(x, y, z), SMat(4, 5, 6));

    // The added normal is filled from the existing one, so it reads (0, 0, 1) as well.
    ASSERT_EQ(wrapped->SetNormalCount(2), status::kOk);
    ASSERT_EQ(wrapped->GetNormal(1, &x, &y, &z), status::kOk);
    EXPECT_EQ(SMat(x, y, z), SMat(0, 0, 1));
    // Setting index 3 on two normals grows the count to 4, and (0, 2, 0) is stored with unit
    // length.
    ASSERT_EQ(wrapped->SetNormal(3, 0, 2, 0), status::kOk);
    LONG n = 0;
    ASSERT_EQ(wrapped->GetNormalCount(&n), status::kOk);
    EXPECT_EQ(n, 4);
    ASSERT_EQ(wrapped->GetNormal(3, &x, &y, &z), status::kOk);
    EXPECT_EQ(SMat(x, y, z), SMat(0, 1, 0));
}

// The three coordinates are reached by index or by the names Coord0 to Coord2.
TEST(VertexOI, CoordinatesAsNamedParameters)
{
    Vertex v(1, 2, 3);
    ComPtr<IElementStd> element = Wrap<IElementStd>(&v);
    char name[kElementTextBufferSize] = {};
    for (LONG i = 0; i < 3; ++i) {
        ASSERT_EQ(element->GetParamName(i, name), status::kOk);
        EXPECT_EQ(std::string(name), "Coord" + std::to_string(i));
    }
    EXPECT_EQ(element->GetParamName(3, name), status::kBadIndex);
    LONG index = -1;
    EXPECT_EQ(element->GetParamIndex("Coord2", &index), status::kOk);
    EXPECT_EQ(index, 2);
    // Names are case-sensitive, and an unmatched one is a bad argument to this method.
    EXPECT_EQ(element->GetParamIndex("coord2", &index), status::kBadArgument);
    EXPECT_EQ(element->GetParamIndex("X", &index), status::kBadArgument);

    double value = 0;
    EXPECT_EQ(element->GetNamedParam("Coord1", &value), status::kOk);
    EXPECT_EQ(value, 2.0);
    // Failures are graded here: a name without a number is unknown, while Coord7 has the right
    // form and fails on its index. Setting by a wrong name reports a bad argument instead.
    EXPECT_EQ(element->GetNamedParam("Coord", &value), status::kUnknownName);
    EXPECT_EQ(element->GetNamedParam("Coord7", &value), status::kBadIndex);
    EXPECT_EQ(element->SetNamedParam("Coord0", 5.0), status::kOk);
    EXPECT_EQ(v[0], 5.0);
    EXPECT_EQ(element->SetNamedParam("Pos0", 5.0), status::kBadArgument);
    EXPECT_EQ(element->SetParam(-1, 1.0), status::kBadIndex);
    LONG count = 0;
    EXPECT_EQ(element->GetParamCount(&count), status::kOk);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(element->GetElemType(name), status::kOk);
    EXPECT_STREQ(name, "Vertex");

    ComPtr<IElementStd> empty = Query<IElementStd>(new VertexOI);
    EXPECT_EQ(empty->GetParam(0, &value), status::kUnexpected);
    EXPECT_EQ(empty->SetParam(0, 1.0), status::kUnexpected);
}

TEST(VertexOI, NetModeHandsOutTextsAsBstrs)
{
    Vertex v(1, 2, 3);
    // Net mode is static state, so it is switched on just for making and querying the wrapper, and
    // off again before the first assertion, which could otherwise leave it on for later tests. The
    // interface obtained keeps working afterwards.
    StateBaseLib::SetNet(true);
    ComPtr<IElementNet> net = Wrap<IElementNet>(&v);
    StateBaseLib::SetNet(false);
    ASSERT_TRUE(net);
    BSTR name = nullptr;
    ASSERT_EQ(net->GetParamName(1, &name), status::kOk);
    EXPECT_EQ(Utf8FromBstr(name), "Coord1");
    // The string belongs to the caller, who frees it with SysFreeString.
    SysFreeString(name);
    EXPECT_EQ(net->GetParamName(9, &name), status::kBadIndex);
    BSTR type = nullptr;
    ASSERT_EQ(net->GetElemType(&type), status::kOk);
    EXPECT_EQ(Utf8FromBstr(type), "Vertex");
    SysFreeString(type);
    double value = 0;
    EXPECT_EQ(net->GetNamedParam("Coord2", &value), status::kOk);
    EXPECT_EQ(value, 3.0);
}

TEST(VertexOI, IdentityCopyAndReplica)
{
    Vertex v(1, 2, 3, 0, 1, 0);
    Vertex twinPlace(1, 2, 3);
    ComPtr<IObject_SV> first = Wrap<IObject_SV>(&v);
    ComPtr<IObject_SV> second = Wrap<IObject_SV>(&v);
    ComPtr<IObject_SV> other = Wrap<IObject_SV>(&twinPlace);
    VARIANT_BOOL same = kVariantFalse;
    // Equality means the same vertex, not the same coordinates: two wrappers around v are equal,
    // while twinPlace at the same point is not. The handles of both wrappers agree for the same
    // reason.
    ASSERT_EQ(first->IsEqual(second.Get(), &same), status::kOk);
    EXPECT_EQ(same, kVariantTrue);
    ASSERT_EQ(first->IsEqual(other.Get(), &same), status::kOk);
    EXPECT_EQ(same, kVariantFalse);
    EXPECT_EQ(first->IsEqual(nullptr, &same), status::kBadArgument);
    DWORD_PTR a = 0, b = 0;
    first->GetHandle(&a);
    second->GetHandle(&b);
    EXPECT_EQ(a, b);

    // Copy writes into the target's own vertex, and twinPlace receives v's normal with it.
    ASSERT_EQ(other->Copy(first.Get()), status::kOk);
    EXPECT_EQ(twinPlace.GetRank(), 1);
    ComPtr<IUnknown> notAVertex = Query<IUnknown>(new VertexOI);
    // The source here is a wrapper with no vertex behind it, so there is nothing to copy from.
    EXPECT_EQ(other->Copy(notAVertex.Get()), status::kUnexpected);

    ComPtr<IUnknown> replica;
    ASSERT_EQ(first->Replicate(replica.Put()), status::kOk);
    Vertex* copy = ObjectFromInterfaceAs<Vertex>(replica.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &v);
    // Replicating records the new vertex as the twin of v. The two are separate objects that
    // compare equal by value.
    EXPECT_EQ(v.GetTwin(), copy);
    EXPECT_TRUE(*copy == v);
    EXPECT_EQ(first->Construct(eObjTypeNULL, nullptr), status::kNotImplemented);
}

TEST(VertexOI, UserDataReadsTheDataWord)
{
    Vertex v;
    v.SetData(42);
    ComPtr<IUserData> data = Wrap<IUserData>(&v);
    DWORD_PTR word = 0;
    ASSERT_EQ(data->GetData(&word), status::kOk);
    EXPECT_EQ(word, 42u);
    // The data word can be read through this interface but not written; set it on the vertex
    // itself.
    EXPECT_EQ(data->SetData(1), status::kNotImplemented);
    EXPECT_EQ(Query<IUserData>(new VertexOI)->GetData(&word), status::kUnexpected);
}

TEST(VertexOI, OwningWrapperReleasesItsReplica)
{
    Vertex v(1, 1, 1);
    // Keeps the count above zero when the owning wrapper lets go, since v lives on the stack and
    // must not be deleted by a release.
    v.AddRef();
    {
        ComPtr<IVertex> own = Query<IVertex>(new VertexOI(&v, true));
    }
    EXPECT_EQ(v.GetRefCount(), 1);
    {
        // With 0 instead of true, the wrapper holds a replica of v, which becomes v's twin; the
        // point read through it is still v's.
        ComPtr<IVertex> replica = Query<IVertex>(new VertexOI(&v, 0));
        EXPECT_NE(v.GetTwin(), nullptr);
        double x = 0, y = 0, z = 0;
        replica->GetPoint(&x, &y, &z);
        EXPECT_EQ(x, 1.0);
    }
}

} // namespace
} // namespace svgeom::testing
