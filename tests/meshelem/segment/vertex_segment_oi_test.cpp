/*
 * Checks the reference-counted wrapper that shows a mesh edge through interfaces: what it answers,
 * how references add up, and which status comes back for bad arguments, for a wrapper with no edge
 * behind it and for methods without an implementation. The edge comes from a fixture that owns it,
 * and wrappers are released through the smart pointers that Query returns. Those pointers are
 * declared after the fixture, so the edge outlives the wrappers.
 */
#include "svgeom/meshelem/segment/vertex_segment.h"
#include "svgeom/meshelem/segment/vertex_segment_oi.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_interface.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

/// A border edge p→q whose one triangle sits in slot 0.
struct BorderEdge
{
    BorderEdge()
    {
        segment = new VertexSegment(&p, &q);
        // Ownership goes through the plain edge alone; the segment is held as a raw pointer and
        // never deleted here.
        edge.reset(segment->GetBase());
        segment->SetSides(&triangle, nullptr);
    }
    // Members are destroyed in reverse order, so the edge and the triangle go before the vertices
    // whose addresses they hold.
    Vertex p{0, 0, 0}, q{1, 0, 0}, a{0, 1, 0};
    Simplex triangle{&p, &q, &a};
    VertexSegment* segment;
    std::unique_ptr<VertexSegmentBase> edge;
};

ComPtr<IEdge_SV> Wrap(VertexSegment* segment)
{
    // A new wrapper starts with no references, so the returned pointer is its only owner.
    return Query<IEdge_SV>(new VertexSegmentOI(segment, nullptr));
}

TEST(VertexSegmentOI, AnswersItsInterfacesAndTheSegmentItself)
{
    BorderEdge f;
    auto* wrapper = new VertexSegmentOI(f.segment, nullptr);
    ComPtr<IUnknown> unknown = Query<IUnknown>(wrapper);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(wrapper->GetRefCount(), 1u);
    ComPtr<IEdge_SV> edge = Query<IEdge_SV>(unknown.Get());
    EXPECT_EQ(static_cast<IUnknown*>(edge.Get()), unknown.Get()) << "IUnknown is the edge part";
    ComPtr<IObject_SV> object = Query<IObject_SV>(edge.Get());
    ASSERT_TRUE(object);
    EXPECT_EQ(wrapper->GetRefCount(), 3u);

    // This identifier yields the wrapped object itself, not an interface, so the result must not
    // be released.
    void* raw = nullptr;
    EXPECT_EQ(object->QueryInterface(kIidObjectPointer, &raw), status::kOk);
    EXPECT_EQ(raw, static_cast<CObject*>(f.segment));
    EXPECT_EQ(wrapper->GetRefCount(), 3u) << "the object pointer adds no reference";
    // A non-null start value shows that a refused query clears the output.
    raw = &raw;
    EXPECT_EQ(edge->QueryInterface(IVertex::kIid, &raw), status::kNoInterface);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(edge->QueryInterface(IEdge_SV::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(object->QueryInterface(IEdge_SV::kIid, nullptr), status::kBadArgument);
}

TEST(VertexSegmentOI, EndsAndAdjacentTriangles)
{
    BorderEdge f;
    ComPtr<IEdge_SV> edge = Wrap(f.segment);
    ComPtr<IUnknown> vertex;
    EXPECT_EQ(edge->GetEndVertex(2, vertex.Put()), status::kBadArgument);
    EXPECT_EQ(edge->GetEndVertex(1, nullptr), status::kBadArgument);
    ASSERT_EQ(edge->GetEndVertex(1, vertex.Put()), status::kOk);
    EXPECT_EQ(ObjectFromInterfaceAs<Vertex>(vertex.Get()), &f.q);

    ComPtr<IUnknown> simplex;
    EXPECT_EQ(edge->GetAdjacent(1, simplex.Put()), status::kOk);
    EXPECT_FALSE(simplex) << "no triangle on side 1";
    ASSERT_EQ(edge->GetAdjacent(0, simplex.Put()), status::kOk);
    EXPECT_TRUE(Query<ISimplex>(simplex.Get()));
    EXPECT_EQ(edge->GetAdjacent(3, simplex.Put()), status::kBadArgument);
    // With no place for a result the index is not looked at, so even 3 succeeds; GetEndVertex
    // instead rejects a null output.
    EXPECT_EQ(edge->GetAdjacent(3, nullptr), status::kOk);

    VARIANT_BOOL internal = kVariantTrue;
    EXPECT_EQ(edge->IsInternal(&internal), status::kOk);
    EXPECT_EQ(internal, kVariantFalse);
    EXPECT_EQ(edge->IsInternal(nullptr), status::kOk);
}

TEST(VertexSegmentOI, WrappersOfOneEdgeAreEqual)
{
    BorderEdge f;
    ComPtr<IObject_SV> first = Query<IObject_SV>(Wrap(f.segment).Get());
    ComPtr<IObject_SV> second = Query<IObject_SV>(Wrap(f.segment).Get());
    VARIANT_BOOL same = kVariantFalse;
    ASSERT_EQ(first->IsEqual(second.Get(), &same), status::kOk);
    EXPECT_EQ(same, kVariantTrue);
    DWORD_PTR h1 = 0, h2 = 0;
    first->GetHandle(&h1);
    second->GetHandle(&h2);
    EXPECT_EQ(h1, h2);
    // The handle is the address of the plain edge, which both wrappers share.
    EXPECT_EQ(h1, reinterpret_cast<DWORD_PTR>(f.edge.get()));

    f.segment->Bifurcate();
    ComPtr<IObject_SV> ofSecond = Query<IObject_SV>(Wrap(f.segment->GetInstance(1)).Get());
    same = kVariantFalse;
    EXPECT_EQ(first->IsEqual(ofSecond.Get(), &same), status::kOk);
    EXPECT_EQ(same, kVariantTrue) << "both layers of a bifurcated edge";

    BorderEdge other;
    ComPtr<IObject_SV> third = Query<IObject_SV>(Wrap(other.segment).Get());
    EXPECT_EQ(first->IsEqual(third.Get(), &same), status::kOk);
    EXPECT_EQ(same, kVariantFalse);
    // A null partner is a bad argument whether or not there is room for the answer.
    EXPECT_EQ(first->IsEqual(nullptr, &same), status::kBadArgument);
    EXPECT_EQ(first->IsEqual(nullptr, nullptr), status::kBadArgument);
    ComPtr<IObject_SV> empty = Query<IObject_SV>(new VertexSegmentOI());
    EXPECT_EQ(first->IsEqual(empty.Get(), &same), status::kUnexpected) << "no object behind it";
}

TEST(VertexSegmentOI, StatusesOfAnEmptyWrapperAndUnimplementedMethods)
{
    ComPtr<IEdge_SV> edge = Query<IEdge_SV>(new VertexSegmentOI());
    ComPtr<IObject_SV> object = Query<IObject_SV>(edge.Get());
    ComPtr<IUnknown> out;
    VARIANT_BOOL b = 0;
    DWORD_PTR handle = 0;
    // The index and the output are valid here, so the status comes from the missing edge alone.
    EXPECT_EQ(edge->GetEndVertex(0, out.Put()), status::kUnexpected);
    EXPECT_EQ(edge->GetAdjacent(0, out.Put()), status::kUnexpected);
    EXPECT_EQ(edge->IsInternal(&b), status::kUnexpected);
    EXPECT_EQ(object->IsEqual(edge.Get(), &b), status::kUnexpected);
    EXPECT_EQ(object->GetHandle(&handle), status::kUnexpected);
    // These report not implemented rather than unexpected, even though no edge is behind the
    // wrapper.
    EXPECT_EQ(object->Copy(edge.Get()), status::kNotImplemented);
    EXPECT_EQ(object->Replicate(out.Put()), status::kNotImplemented);
    EXPECT_EQ(object->Construct(EObjectType{}, out.Put()), status::kNotImplemented);
    EXPECT_EQ(object->Execute("Run", nullptr, &b), status::kNotImplemented);
}

} // namespace
} // namespace svgeom
