// The host interfaces of a mesh: which part answers an id, reading through IMesh and the
// iterators, colours, identity and copies, merging.

#include "mesh/mesh_fixture.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/type_basic_oi.h"
#include "svgeom/mesh/builders/mesh_builder_interface.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <set>

namespace svgeom::test {
namespace {

// The request enters through the mesh object itself, so it takes the same path as a host's query.
// The ComPtr holds the reference that the answer carries and releases it when the test ends.
template <typename I>
ComPtr<I> Ask(Mesh& mesh)
{
    return Query<I>(&mesh);
}

/// Every vertex-list position, walked through the vertex iterator.
std::vector<POSITION> WalkVertices(IMesh* mesh)
{
    ComPtr<IIterator> it;
    EXPECT_EQ(mesh->GetVertexIterator(it.Put()), status::kOk);
    std::vector<POSITION> out;
    POSITION pos = nullptr;
    // A null position marks the end of the walk. GetNext replaces pos in place, so the current
    // position has to be stored before the call; on an empty list the loop body never runs.
    it->GetHeadPosition(&pos);
    while (pos) {
        out.push_back(pos);
        it->GetNext(&pos);
    }
    return out;
}

TEST(MeshInterfaces, EachIdHasItsPartAndReferencesBalance)
{
    Mesh mesh;
    void* p = nullptr;
    // IUnknown is answered by the IMesh part, which gives the mesh one fixed identity pointer. A
    // new mesh counts one reference, so this query raises the count to 2 and the Release below
    // brings it back to 1.
    ASSERT_EQ(mesh.QueryInterface(IUnknown::kIid, &p), status::kOk);
    EXPECT_EQ(p, static_cast<IUnknown*>(mesh.GetMeshInterface()));
    EXPECT_EQ(mesh.m_nMeshRef, 2U);
    static_cast<IUnknown*>(p)->Release();

    // This id yields the CObject address of the mesh and takes no reference: the count stays at 1.
    // A caller must therefore not release what it gets here, unlike the answer to an interface id.
    ASSERT_EQ(mesh.QueryInterface(kIidObjectPointer, &p), status::kOk);
    EXPECT_EQ(p, static_cast<CObject*>(&mesh));
    EXPECT_EQ(mesh.m_nMeshRef, 1U);

    // Each round takes two references, one for the part and one for the IUnknown asked from it,
    // and releases both. A part that counted on its own, or forgot a reference, would leave the
    // mesh's count at something other than 1 after the loop.
    const GUID ids[] = {IMesh::kIid,      IMeshEx::kIid,         IMeshMods::kIid, IMeshTopol::kIid,
                        IMeshAlgor::kIid, IMeshShading_SV::kIid, IObject_SV::kIid};
    for (const GUID& id : ids) {
        ASSERT_EQ(mesh.QueryInterface(id, &p), status::kOk);
        auto* part = static_cast<IUnknown*>(p);
        // Every part answers the others through the mesh, and IUnknown as the IMesh part.
        void* unknown = nullptr;
        ASSERT_EQ(part->QueryInterface(IUnknown::kIid, &unknown), status::kOk);
        EXPECT_EQ(unknown, static_cast<IUnknown*>(mesh.GetMeshInterface()));
        static_cast<IUnknown*>(unknown)->Release();
        part->Release();
    }
    EXPECT_EQ(mesh.m_nMeshRef, 1U);

    // The output starts out non-null, so finding nullptr afterwards proves that a refused query
    // clears it. A null output pointer is a different failure and is reported as a bad argument.
    p = &mesh;
    EXPECT_EQ(mesh.QueryInterface(IIterator::kIid, &p), status::kNoInterface);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(mesh.QueryInterface(IUnknown::kIid, nullptr), status::kBadArgument);
}

TEST(MeshInterfaces, IteratorsAnswerIUnknownWithThemselves)
{
    Mesh mesh;
    ComPtr<IIterator> it;
    ASSERT_EQ(mesh.GetMeshInterface()->GetSimplexIterator(it.Put()), status::kOk);
    // An iterator is its own identity for IUnknown, unlike the mesh parts, which all answer with
    // the IMesh part. Asked for IMesh, it still leads back to the mesh it walks.
    ComPtr<IUnknown> unknown = Query<IUnknown>(it.Get());
    EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(it.Get()));
    ComPtr<IMesh> back = Query<IMesh>(it.Get());
    EXPECT_EQ(back.Get(), mesh.GetMeshInterface());
}

TEST(MeshInterfaces, UnknownIdsGoToTheOuterObject)
{
    // A stand-alone outer object that answers any id with its own address and counts how often it
    // was asked. It lives on the stack, so its reference methods return constants and never
    // destroy it.
    struct Outer : IUnknown
    {
        int asked = 0;
        HRESULT QueryInterface(REFIID, void** out) override
        {
            ++asked;
            *out = this;
            return status::kOk;
        }
        ULONG AddRef() override { return 2; }
        ULONG Release() override { return 1; }
    } outer;
    Mesh mesh;
    // With the outer object attached, an id that the mesh has no part for is passed on to it; the
    // same IIterator id is refused by a mesh that stands alone. The second call, with false,
    // detaches it before either object goes out of scope.
    mesh.AttachOuterUnknown(&outer, true);
    void* p = nullptr;
    EXPECT_EQ(mesh.QueryInterface(IIterator::kIid, &p), status::kOk);
    EXPECT_EQ(p, &outer);
    EXPECT_EQ(outer.asked, 1);
    mesh.AttachOuterUnknown(&outer, false);
}

TEST(MeshInterfaces, NewObjectsComeWithOneReference)
{
    Mesh mesh;
    // These two ids give objects of their own rather than parts of the mesh.
    ComPtr<ITypeBasic_SV> type = Ask<ITypeBasic_SV>(mesh);
    ASSERT_TRUE(type);
    int id = 0;
    type->GetTypeID(&id);
    EXPECT_EQ(id, eObjTypeMesh);
    ComPtr<IMeshBuilder_SV> builder = Ask<IMeshBuilder_SV>(mesh);
    ASSERT_TRUE(builder);
    void* p = &mesh;
    // The builder does not lead back to the mesh: it refuses IMesh and clears the output. AddRef
    // returning 2 shows that the ComPtr held the single reference, and the Release takes back the
    // extra one, leaving the ComPtr's for its destructor.
    EXPECT_EQ(builder->QueryInterface(IMesh::kIid, &p), status::kNoInterface);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(builder->AddRef(), 2U);
    EXPECT_EQ(builder->Release(), 1U);
}

TEST(MeshInterfaces, ReadsCoordinatesNormalsAndCorners)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    IMesh* host = mesh.GetMeshInterface();
    const std::vector<POSITION> vertices = WalkVertices(host);
    ASSERT_EQ(vertices.size(), 8U);

    double x = 0;
    double y = 0;
    double z = 0;
    for (POSITION pos : vertices) {
        ASSERT_EQ(host->GetVertexCoords(pos, &x, &y, &z), status::kOk);
        // The cube has side 1 with a corner at the origin, so each coordinate is exactly 0 or 1
        // and can be compared without a tolerance. The normals come from a normalisation and are
        // compared by their squared length.
        EXPECT_TRUE((x == 0 || x == 1) && (y == 0 || y == 1) && (z == 0 || z == 1));
        ASSERT_EQ(host->GetNormal(pos, &x, &y, &z), status::kOk);
        EXPECT_NEAR(x * x + y * y + z * z, 1.0, 1e-12);
    }
    EXPECT_EQ(host->GetVertexCoords(vertices[0], nullptr, &y, &z), status::kBadArgument);
    EXPECT_EQ(host->GetVertexCoords(nullptr, &x, &y, &z), status::kBadArgument);

    ComPtr<IIterator> simplexes;
    host->GetSimplexIterator(simplexes.Put());
    LONG count = 0;
    simplexes->GetCount(&count);
    EXPECT_EQ(count, 12);
    POSITION s = nullptr;
    // The walk runs from the tail with GetPrev, so that the backward direction is covered too; it
    // also ends on a null position.
    simplexes->GetTailPosition(&s);
    std::set<POSITION> seen;
    for (; s; simplexes->GetPrev(&s)) {
        POSITION c[3] = {};
        ASSERT_EQ(host->GetSimplexVertexes(s, &c[0], &c[1], &c[2]), status::kOk);
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(c[k], nullptr);
            // The corner positions belong to the mesh's vertex list and must lead to the very
            // Vertex objects that the triangle holds, in the same corner order. The 12 triangles
            // give 36 corners, which fall together to 8 distinct positions in the set.
            EXPECT_EQ(mesh.m_listVtx.GetAt(c[k]), mesh.GetAt(s)->GetVtx(k));
            seen.insert(c[k]);
        }
    }
    EXPECT_EQ(seen.size(), 8U);
    // Stepping on from a null position is refused, so a caller has to test the position before it
    // asks for the next one.
    POSITION none = nullptr;
    EXPECT_EQ(simplexes->GetNext(&none), status::kBadArgument);
}

TEST(MeshInterfaces, AVertexWithoutNormalsLeavesTheOutputsAlone)
{
    Mesh mesh;
    POSITION pos = nullptr;
    // The vertex belongs to no triangle and so has no normal to give. The sevens are markers: x
    // still being 7 after the failed call shows that it wrote nothing, while the coordinates can
    // be read all the same.
    mesh.m_xMeshAlgor.AddVertex(1, 2, 3, &pos);
    double x = 7;
    double y = 7;
    double z = 7;
    EXPECT_EQ(mesh.GetMeshInterface()->GetNormal(pos, &x, &y, &z), status::kNotComputable);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(mesh.GetMeshInterface()->GetVertexCoords(pos, &x, &y, &z), status::kOk);
    EXPECT_EQ(z, 3);
}

TEST(MeshInterfaces, TheVertexIteratorBuildsTheList)
{
    Mesh mesh;
    AddCube(mesh);
    // AddCube adds triangles without listing their vertices. Asking for the vertex iterator fills
    // the list from the triangles' corners, so the count is 8 and not 0.
    ASSERT_TRUE(mesh.m_listVtx.IsEmpty());
    ComPtr<IIterator> it;
    mesh.GetMeshInterface()->GetVertexIterator(it.Put());
    LONG count = 0;
    ASSERT_EQ(it->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(it->GetCount(nullptr), status::kBadArgument);
}

TEST(MeshInterfaces, IsValidClearsTheErrorListAndChecks)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    VARIANT_BOOL valid = 0;
    EXPECT_EQ(mesh.GetMeshInterface()->IsValid(nullptr), status::kBadArgument);
    ASSERT_EQ(mesh.GetMeshInterface()->IsValid(&valid), status::kOk);
    EXPECT_EQ(valid, kVariantTrue);
    // A repeated triangle makes the mesh invalid.
    const Simplex* first = mesh.GetHead();
    mesh.AddTriangle(first->GetVtx(0), first->GetVtx(1), first->GetVtx(2));
    mesh.GetMeshInterface()->IsValid(&valid);
    EXPECT_EQ(valid, kVariantFalse);
}

TEST(MeshInterfaces, ColoursNeedAColouredFormat)
{
    Mesh mesh;
    POSITION pos = nullptr;
    mesh.m_xMeshAlgor.AddVertex(0, 0, 0, &pos);
    ComPtr<IMeshShading_SV> shading = Ask<IMeshShading_SV>(mesh);
    // The vertex exists but has no room for a colour, which is reported differently from a null
    // position. Callers can thus tell a wrong mesh format from a wrong argument.
    EXPECT_EQ(shading->SetVertexColor(pos, 1, 2, 3, 4), status::kLockNotTaken);
    EXPECT_EQ(shading->SetVertexColor(nullptr, 1, 2, 3, 4), status::kBadArgument);
    VARIANT_BOOL shaded = kVariantTrue;
    shading->IsShaded(&shaded);
    EXPECT_EQ(shaded, kVariantFalse);

    mesh.SetShading(true);
    shading->IsShaded(&shaded);
    EXPECT_EQ(shaded, kVariantTrue);
    // The position is read again from the list after the change of format instead of reusing the
    // one taken before it.
    pos = mesh.m_listVtx.GetHeadPosition();
    ASSERT_EQ(shading->SetVertexColor(pos, 0x11, 0x22, 0x33, 0x44), status::kOk);
    BYTE rgba[4] = {};
    ASSERT_EQ(shading->GetVertexColor(pos, &rgba[0], &rgba[1], &rgba[2], &rgba[3]), status::kOk);
    EXPECT_EQ(rgba[0], 0x11);
    EXPECT_EQ(rgba[3], 0x44);
    // A vertex added by the host takes the coloured format.
    POSITION second = nullptr;
    mesh.m_xMeshAlgor.AddVertex(1, 0, 0, &second);
    EXPECT_NE(VertexDword::FromVertex(mesh.m_listVtx.GetAt(second)), nullptr);

    LONG mode = -1;
    // Mode 2 is not kept: it reads back as 0, whereas mode 1 reads back unchanged. The −1 put into
    // the variable beforehand shows that the getter really writes it.
    shading->SetShadingMode(2);
    shading->GetShadingMode(&mode);
    EXPECT_EQ(mode, 0);
    shading->SetShadingMode(1);
    shading->GetShadingMode(&mode);
    EXPECT_EQ(mode, 1);
    shading->DisableShading();
    EXPECT_FALSE(mesh.GetFormat().IsColor());
}

TEST(MeshInterfaces, ObjectIdentityIsTheObjectPart)
{
    Mesh mesh;
    IObject_SV* object = mesh.GetObjectInterface();
    VARIANT_BOOL same = 0;
    object->IsEqual(object, &same);
    EXPECT_EQ(same, kVariantTrue);
    // Equality compares interface pointers, not the mesh behind them: the IMesh part of the same
    // mesh counts as different from its object part. The handle is likewise the address of the
    // object part.
    object->IsEqual(mesh.GetMeshInterface(), &same);
    EXPECT_EQ(same, kVariantFalse);
    DWORD_PTR handle = 0;
    object->GetHandle(&handle);
    EXPECT_EQ(handle, reinterpret_cast<DWORD_PTR>(object));
    EXPECT_EQ(object->Construct(eObjTypeMesh, nullptr), status::kNotImplemented);
    EXPECT_EQ(object->Execute("x", nullptr, nullptr), status::kNotImplemented);
}

TEST(MeshInterfaces, CopyAndReplicateAreDeep)
{
    Mesh source;
    BuildCubeThroughInterfaces(source, IMeshMods::eModeCrease);
    // Marked on the source so that the copy can be seen to carry the closed state along with the
    // triangles.
    source.SetClosed(eTriTrue);
    {
        Mesh target;
        AddCube(target); // replaced, and destroyed by the copy
        // The triangles and their vertices must be new objects. The target is destroyed at the end
        // of this block, so anything it shared with the source would be freed under it, and the
        // later checks read the source again.
        ASSERT_EQ(target.GetObjectInterface()->Copy(source.GetMeshInterface()), status::kOk);
        EXPECT_EQ(target.GetCount(), 12);
        EXPECT_NE(target.GetHead(), source.GetHead());
        EXPECT_NE(target.GetHead()->GetVtx(0), source.GetHead()->GetVtx(0));
        EXPECT_EQ(target.IsClosed(), eTriTrue);
        EXPECT_NEAR(AuditMesh(target).signedVolume, 1.0, 1e-12);
    }
    IUnknown* copy = nullptr;
    // Replicate hands over the new mesh with one reference, which the caller owns. Looking up the
    // Mesh behind the interface adds none, so the single Release further down is enough to destroy
    // it.
    ASSERT_EQ(source.GetObjectInterface()->Replicate(&copy), status::kOk);
    auto* replica = ObjectFromInterfaceAs<Mesh>(copy);
    ASSERT_NE(replica, nullptr);
    EXPECT_EQ(replica->m_nMeshRef, 1U);
    EXPECT_EQ(replica->GetCount(), 12);
    EXPECT_NE(replica->GetHead(), source.GetHead());
    copy->Release(); // destroys the replica; the source keeps its own triangles
    EXPECT_NEAR(AuditMesh(source).signedVolume, 1.0, 1e-12);

    // An object that refuses each id, so Copy finds no mesh behind it. That is reported as
    // unexpected, and null as a bad argument.
    struct NotAnObject : IUnknown
    {
        HRESULT QueryInterface(REFIID, void** out) override
        {
            *out = nullptr;
            return status::kNoInterface;
        }
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
    } stranger;
    EXPECT_EQ(source.GetObjectInterface()->Copy(&stranger), status::kUnexpected);
    EXPECT_EQ(source.GetObjectInterface()->Copy(nullptr), status::kBadArgument);
}

TEST(MeshInterfaces, MergeMovesOrCopiesAndNeverLosesTriangles)
{
    Mesh mesh;
    IMeshEx* ex = mesh.GetMeshEx();
    // A mesh cannot be merged into itself; with the move flag set it would be emptying the list it
    // is filling.
    EXPECT_EQ(ex->Merge(mesh.GetMeshInterface(), Mesh::kListAll, kVariantTrue, 0, 0), status::kBadArgument);
    EXPECT_EQ(ex->Merge(nullptr, 0, 0, 0, 0), status::kBadArgument);

    Mesh copied;
    AddCube(copied);
    // Without the move flag the triangles are duplicated: both meshes have 12 and their first
    // triangles are different objects.
    ASSERT_EQ(ex->Merge(copied.GetMeshInterface(), 0, 0, 0, 0), status::kOk);
    EXPECT_EQ(mesh.GetCount(), 12);
    EXPECT_EQ(copied.GetCount(), 12);
    EXPECT_NE(mesh.GetHead(), copied.GetHead());

    Mesh moved;
    AddCube(moved);
    // A move whose flags name no list still takes every triangle before the source is emptied.
    ASSERT_EQ(ex->Merge(moved.GetMeshInterface(), 0, kVariantTrue, 0, 0), status::kOk);
    // The 12 copied and the 12 moved triangles add up. Both cubes lie in the same place with the
    // same orientation, so their signed volumes add to 2 instead of cancelling.
    EXPECT_EQ(mesh.GetCount(), 24);
    EXPECT_TRUE(moved.IsEmpty());
    EXPECT_NEAR(AuditMesh(mesh).signedVolume, 2.0, 1e-12);
}

TEST(MeshInterfaces, WrappersAndPositionsOfSingleElements)
{
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    IMeshEx* ex = mesh.GetMeshEx();
    // Index 5 lies within the cube's 8 vertices, as index 7 below lies within its 12 triangles.
    // Each element is wrapped and then looked up again, and must come back to the position it
    // started from.
    const POSITION vpos = mesh.m_listVtx.FindIndex(5);
    ComPtr<IVertex> vertex;
    ASSERT_EQ(ex->GetVertex(vpos, vertex.Put()), status::kOk);
    POSITION found = nullptr;
    ASSERT_EQ(ex->GetVertexPosition(vertex.Get(), &found), status::kOk);
    EXPECT_EQ(found, vpos);
    // The position output is optional here: null is accepted and the call succeeds.
    EXPECT_EQ(ex->GetVertexPosition(vertex.Get(), nullptr), status::kOk);
    EXPECT_EQ(ex->GetVertex(nullptr, vertex.Put()), status::kBadArgument);

    const POSITION spos = mesh.FindIndex(7);
    ComPtr<ISimplex> simplex;
    ASSERT_EQ(ex->GetSimplex(spos, simplex.Put()), status::kOk);
    ASSERT_EQ(ex->GetSimplexPosition(simplex.Get(), &found), status::kOk);
    EXPECT_EQ(found, spos);
    // A valid interface that wraps no simplex is told apart from a bad argument.
    EXPECT_EQ(ex->GetSimplexPosition(mesh.GetMeshInterface(), &found), status::kUnexpected);
    VARIANT_BOOL upgraded = kVariantTrue;
    ex->IsUpgraded(&upgraded);
    EXPECT_EQ(upgraded, kVariantFalse);
}

TEST(MeshInterfaces, ARemovedVertexGoesWithItsNodeOrStaysOnItsTriangles)
{
    // A vertex that nothing used was kept by nobody, and a corner taken off the list was never
    // freed with its mesh (the sanitizer run holds the latter).
    Mesh mesh;
    BuildCubeThroughInterfaces(mesh, IMeshMods::eModeCrease);
    POSITION spare = nullptr;
    ASSERT_EQ(mesh.GetMeshTopol()->AddVertex(&spare), status::kOk);
    const POSITION corner = mesh.m_listVtx.GetHeadPosition();
    Vertex* spareVertex = mesh.m_listVtx.GetAt(spare);
    Vertex* cornerVertex = mesh.m_listVtx.GetAt(corner);
    // The wrappers hold the vertices, so that their references can be read afterwards.
    ComPtr<IVertex> spareWrapper;
    ComPtr<IVertex> cornerWrapper;
    ASSERT_EQ(mesh.GetMeshEx()->GetVertex(spare, spareWrapper.Put()), status::kOk);
    ASSERT_EQ(mesh.GetMeshEx()->GetVertex(corner, cornerWrapper.Put()), status::kOk);
    // The counts are taken with the wrappers already holding their references, so the later
    // differences come from the removals alone and both vertices stay readable to the end.
    const auto spareRefs = spareVertex->GetRefCount();
    const auto cornerRefs = cornerVertex->GetRefCount();
    const int listed = mesh.m_listVtx.GetCount();
    ASSERT_EQ(mesh.GetMeshTopol()->RemoveVertex(spare), status::kOk);
    ASSERT_EQ(mesh.GetMeshTopol()->RemoveVertex(corner), status::kOk);
    // The cube's 8 vertices and the spare one make 9 entries, of which 7 remain. The corner leaves
    // the list although triangles still use it.
    EXPECT_EQ(mesh.m_listVtx.GetCount(), listed - 2);
    EXPECT_EQ(spareVertex->GetRefCount(), spareRefs - 1) << "the list let the spare vertex go";
    EXPECT_EQ(cornerVertex->GetRefCount(), cornerRefs) << "the corner stays on its triangles";
    // The corner's reference must go now, when its triangles do. Its count did not drop when it
    // left the list, so a missing release here would keep the vertex alive after the mesh.
    mesh.ClearLists();
    EXPECT_EQ(cornerVertex->GetRefCount(), cornerRefs - 1) << "clearing the mesh let the corner go";
}

TEST(MeshInterfaces, RequestsThatNoModuleAnswers)
{
    Mesh mesh;
    AddCube(mesh);
    IMeshEx* ex = mesh.GetMeshEx();
    ComPtr<IArray2> parts;
    ComPtr<IUnknown> positions;
    // Set to true beforehand: a failed split leaves the flag alone, so its value means something
    // only after success.
    VARIANT_BOOL multiple = kVariantTrue;
    // The default module splits nothing.
    EXPECT_EQ(ex->Split(parts.Put(), positions.Put(), &multiple), status::kUnexpected);
    EXPECT_FALSE(parts);
    EXPECT_EQ(multiple, kVariantTrue);
    EXPECT_EQ(ex->Refine(2), status::kOk);
    EXPECT_EQ(ex->Extract(nullptr, nullptr, 0, 0, 0, mesh.GetMeshInterface(), 0), status::kBadArgument);

    IMeshAlgor* algor = &mesh.m_xMeshAlgor;
    EXPECT_EQ(algor->Build(1.0F, 2.0F, 30.0F), status::kOk);
    float angle = 30.0F;
    ASSERT_EQ(algor->GetCreaseAngle(nullptr, nullptr, &angle), status::kOk);
    EXPECT_NEAR(angle, 30.0F, 1e-4F); // through radians and back, in single precision
    // Each output may be null, even all three at once, and the call still succeeds.
    EXPECT_EQ(algor->GetCreaseAngle(nullptr, nullptr, nullptr), status::kOk);
}

} // namespace
} // namespace svgeom::test
