/*
 * Exercises SimplexOI, the reference-counted COM-style wrapper around a Simplex, through its
 * ISimplex and IObject_SV interfaces. Each wrapper is created with new at a count of zero and
 * handed to Query, whose ComPtr holds the reference that keeps it alive. The checks cover
 * interface lookup, status codes for bad arguments and empty wrappers, equality, copying and
 * replication. The wrapped triangles mostly live on the stack, while replicas belong to their
 * wrappers.
 */
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_oi.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_oi.h"

#include <gtest/gtest.h>

namespace svgeom::testing {
namespace {

// Corners a and b carry a +z normal and c has none, so one triangle serves both the successful and
// the failing normal queries. In a test it is declared before the interface pointers, so it is
// destroyed after the wrappers that point at it.
struct Wrapped
{
    Vertex a{0, 0, 0, 0, 0, 1};
    Vertex b{1, 0, 0, 0, 0, 1};
    Vertex c{0, 1, 0};
    Simplex s{&a, &b, &c};
};

TEST(SimplexOI, StartsUncountedAndAnswersItsInterfaces)
{
    Wrapped w;
    auto* wrapper = new SimplexOI(&w.s, nullptr);
    EXPECT_EQ(wrapper->GetRefCount(), 0u);
    // This is the first reference; from here the raw wrapper pointer is valid only as long as an
    // interface pointer holds the object.
    ComPtr<ISimplex> simplex = Query<ISimplex>(wrapper);
    ASSERT_TRUE(simplex);
    EXPECT_EQ(wrapper->GetRefCount(), 1u);
    // The temporary pointer gives its reference back at the end of the statement, so only simplex
    // and object are counted below.
    EXPECT_TRUE(Query<IUnknown>(simplex.Get()));
    ComPtr<IObject_SV> object = Query<IObject_SV>(simplex.Get());
    EXPECT_TRUE(object);
    EXPECT_EQ(wrapper->GetRefCount(), 2u);
    // Without a mesh that keeps its topological layer there is no way to the neighbours.
    void* part = &w;
    EXPECT_EQ(simplex->QueryInterface(ISimplexEx_SV::kIid, &part), status::kNoInterface);
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(simplex->QueryInterface(IVertex::kIid, &part), status::kNoInterface);
    EXPECT_EQ(simplex->QueryInterface(ISimplex::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(ObjectFromInterface(simplex.Get()), static_cast<CObject*>(&w.s));
    // None of the refused queries left a reference behind.
    EXPECT_EQ(wrapper->GetRefCount(), 2u);
}

TEST(SimplexOI, CornersAndNormals)
{
    Wrapped w;
    w.s.SetNormalIndecies(0, 0, 0);
    ComPtr<ISimplex> simplex = Query<ISimplex>(new SimplexOI(&w.s, nullptr));
    int n = 0;
    EXPECT_EQ(simplex->GetVertexCount(&n), status::kOk);
    EXPECT_EQ(n, 3);
    double x = 0;
    double y = 0;
    double z = 0;
    EXPECT_EQ(simplex->GetFaceNormal(&x, &y, &z), status::kOk);
    EXPECT_EQ(z, 1.0);
    EXPECT_EQ(simplex->GetNormal(1, &x, &y, &z), status::kOk);
    EXPECT_EQ(z, 1.0);
    // Corners run from 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(simplex->GetNormal(3, &x, &y, &z), status::kBadArgument);
    EXPECT_EQ(simplex->GetNormal(0, nullptr, &y, &z), status::kBadArgument);
    EXPECT_EQ(simplex->GetNormal(2, &x, &y, &z), status::kNotComputable); // c has no normal
    // The index is stored without comparing it with the number of normals at b, which is one.
    EXPECT_EQ(simplex->SetNormalIndex(1, 4), status::kOk);
    EXPECT_EQ(simplex->GetNormalIndex(1, &n), status::kOk);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(simplex->GetNormalIndex(-1, &n), status::kBadArgument);
    EXPECT_EQ(simplex->SetNormalIndex(3, 0), status::kBadArgument);
    POSITION pos = nullptr;
    EXPECT_EQ(simplex->GetVertexPosition(0, &pos), status::kUnexpected); // no mesh
    // The output pointer is tested before the mesh: the same wrapper now answers bad argument
    // instead of unexpected.
    EXPECT_EQ(simplex->GetVertexPosition(0, nullptr), status::kBadArgument);
}

TEST(SimplexOI, EmptyWrapperAnswersUnexpected)
{
    ComPtr<ISimplex> simplex = Query<ISimplex>(new SimplexOI);
    int n = 0;
    // The count needs no simplex, so even an empty wrapper answers it.
    EXPECT_EQ(simplex->GetVertexCount(&n), status::kOk);
    double v = 0;
    EXPECT_EQ(simplex->GetFaceNormal(&v, &v, &v), status::kUnexpected);
    EXPECT_EQ(simplex->GetNormalIndex(0, &n), status::kUnexpected);
    ComPtr<IObject_SV> object = Query<IObject_SV>(simplex.Get());
    DWORD_PTR handle = 0;
    EXPECT_EQ(object->GetHandle(&handle), status::kUnexpected);
    // A null output is accepted even here, where a real one gets kUnexpected.
    EXPECT_EQ(object->GetHandle(nullptr), status::kOk);
    IUnknown* copy = nullptr;
    EXPECT_EQ(object->Replicate(&copy), status::kUnexpected);
}

TEST(SimplexOI, TwoWrappersOfOneSimplexAreEqual)
{
    Wrapped w;
    Wrapped other;
    ComPtr<IObject_SV> first = Query<IObject_SV>(new SimplexOI(&w.s, nullptr));
    ComPtr<IObject_SV> second = Query<IObject_SV>(new SimplexOI(&w.s, nullptr));
    ComPtr<IObject_SV> third = Query<IObject_SV>(new SimplexOI(&other.s, nullptr));
    // The interface pointers differ, so equality has to come from the simplex behind them.
    EXPECT_NE(first.Get(), second.Get());
    VARIANT_BOOL same = 0;
    EXPECT_EQ(first->IsEqual(second.Get(), &same), status::kOk);
    // In COM a true VARIANT_BOOL is -1, not 1.
    EXPECT_EQ(same, -1);
    EXPECT_EQ(first->IsEqual(third.Get(), &same), status::kOk);
    EXPECT_EQ(same, 0);
    EXPECT_EQ(first->IsEqual(nullptr, &same), status::kBadArgument);
    DWORD_PTR h1 = 0;
    DWORD_PTR h2 = 0;
    first->GetHandle(&h1);
    second->GetHandle(&h2);
    // The handle identifies the wrapped simplex, not the wrapper.
    EXPECT_EQ(h1, h2);
    EXPECT_EQ(first->Construct(EObjectType{}, nullptr), status::kNotImplemented);
    EXPECT_EQ(first->Execute(nullptr, nullptr, nullptr), status::kNotImplemented);
}

TEST(SimplexOI, CopyTakesValuesOnlyFromAnotherTriangle)
{
    Wrapped target;
    Wrapped source;
    // Moves one corner and changes one index, so that the copy shows in the target.
    source.b.SetPoint(SMat(2, 0, 0));
    source.s.SetNormalIndecies(0, 1, 0);
    ComPtr<IObject_SV> to = Query<IObject_SV>(new SimplexOI(&target.s, nullptr));
    ComPtr<IObject_SV> from = Query<IObject_SV>(new SimplexOI(&source.s, nullptr));
    EXPECT_EQ(to->Copy(from.Get()), status::kOk);
    EXPECT_EQ(target.b.GetPoint(), SMat(2, 0, 0));
    EXPECT_EQ(target.s.GetNormalIndex(1), 1);
    // Copy writes into the target's own vertices; its corner pointers stay as they were.
    EXPECT_EQ(target.s.GetVtx(1), &target.b);

    // A vertex wrapper is no triangle: its object must not be read as one.
    Vertex v(5, 5, 5);
    ComPtr<IObject_SV> vertex = Query<IObject_SV>(new VertexOI(&v));
    EXPECT_EQ(to->Copy(vertex.Get()), status::kUnexpected);
    EXPECT_EQ(target.a.GetPoint(), SMat(0, 0, 0));
    // A null source is no error and leaves nothing to copy.
    EXPECT_EQ(to->Copy(nullptr), status::kOk);
}

TEST(SimplexOI, AReplicaAndTheCornersMadeForItBelongToItsWrapper)
{
    // The replica and its corner clones were left to nobody, and each vertex kept naming its clone.
    Wrapped w;
    ComPtr<IObject_SV> object = Query<IObject_SV>(new SimplexOI(&w.s, nullptr));
    // Replication can use a vertex's data word to name its clone, so the words are saved here to
    // check that they are put back. A word left set would let the second replica pick up the first
    // one's corners.
    DWORD_PTR words[3] = {};
    for (int i = 0; i < 3; ++i) {
        words[i] = w.s.GetVtx(i)->GetData();
    }
    IUnknown* copy = nullptr;
    ASSERT_EQ(object->Replicate(&copy), status::kOk);
    // Adopt takes over the reference that Replicate returned without adding another. The cast
    // relies on the returned pointer being that of the IObject_SV interface.
    ComPtr<IObject_SV> replica = ComPtr<IObject_SV>::Adopt(static_cast<IObject_SV*>(copy));
    IUnknown* second = nullptr;
    ASSERT_EQ(object->Replicate(&second), status::kOk);
    ComPtr<IObject_SV> other = ComPtr<IObject_SV>::Adopt(static_cast<IObject_SV*>(second));
    auto* s = static_cast<Simplex*>(ObjectFromInterface(replica.Get()));
    auto* t = static_cast<Simplex*>(ObjectFromInterface(other.Get()));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s, &w.s);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(s->GetVtx(i), w.s.GetVtx(i));
        EXPECT_NE(s->GetVtx(i), t->GetVtx(i)) << "each replica has corners of its own";
        EXPECT_EQ(s->GetVtx(i)->GetPoint(), w.s.GetVtx(i)->GetPoint());
        EXPECT_EQ(w.s.GetVtx(i)->GetData(), words[i]);
    }
    // Releasing the wrappers frees the replicas and their corners (the sanitizer run holds it).
}

} // namespace
} // namespace svgeom::testing
