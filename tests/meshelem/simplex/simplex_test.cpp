/*
 * Exercises Simplex itself: corner walks, vertex and side lookup, reversal, validity messages,
 * archive records, vertex lists and replication. A simplex holds three vertex pointers in
 * orientation order, with a normal index for each. Vertices are shared by pointer, so the checks
 * compare addresses, and positions only where a lookup or clone works by value. A vertex's data
 * word can name its twin, which vertex lookup and replication both follow. Validity failures go to
 * the global theState, so those checks clear it before reading it.
 */
#include "svgeom/core/mmc_codes.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace svgeom::testing {
namespace {

// At this level the corners must be present and distinct.
constexpr EValidLevel kLevelTopology = static_cast<EValidLevel>(1);
// This level also compares each normal index with the vertex's rank.
constexpr EValidLevel kLevelCorners = static_cast<EValidLevel>(2);

/// The unit right triangle in the xy plane, counter-clockwise about +z.
struct UnitTriangle
{
    Vertex a{0, 0, 0};
    Vertex b{1, 0, 0};
    Vertex c{0, 1, 0};
    Simplex s{&a, &b, &c};
};

// Entry 0 is the newest error; an empty string stands for no error.
std::string NewestError()
{
    const CString* text = theState.GetErrorText(0);
    return text ? std::string(*text) : std::string();
}

// Formats an address as the validity messages do: eight hex digits of its low 32 bits. On a 64-bit
// platform 0x7ffd12345678 becomes 0x12345678, so the upper half never appears.
std::string Hex(const void* p)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)));
    return text;
}

TEST(Simplex, CornerWalksAndNeighbours)
{
    UnitTriangle t;
    Vertex foreign(5, 5, 5);
    int i = 2;
    // The walk returns the corner at i and then steps i, wrapping from 2 to 0 forwards and from 0
    // to 2 backwards.
    EXPECT_EQ(t.s.GetNextCorn(i), &t.c);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(t.s.GetPrevCorn(i), &t.a);
    EXPECT_EQ(i, 2);
    i = 3;
    EXPECT_EQ(t.s.GetNextCorn(i), nullptr);
    // An index out of range yields null and is left unchanged.
    EXPECT_EQ(i, 3);
    // Vtx falls back to corner 0 for a bad index; it does not wrap, which would give 7 mod 3 = 1.
    EXPECT_EQ(t.s.Vtx(7), t.s.Vtx(0));

    // True asks for the corner after the given one, false for the one before.
    EXPECT_EQ(t.s.GetVertex(&t.a, true), &t.b);
    EXPECT_EQ(t.s.GetVertex(&t.a, false), &t.c);
    EXPECT_EQ(t.s.GetVertex(&foreign, true), nullptr);
    EXPECT_EQ(t.s.GetNextCorner(&t.c, true), 0);
    // A vertex that is not a corner also yields 0, so this result alone does not tell whether it
    // was found.
    EXPECT_EQ(t.s.GetNextCorner(&foreign, false), 0);
    EXPECT_EQ(t.s.GetThirdVertex(&t.a, &t.c), &t.b);
    EXPECT_EQ(t.s.GetThirdVertex(nullptr, &t.c), nullptr);
    // Side 0 runs from corner 0 to corner 1, which leaves corner 2 opposite.
    EXPECT_EQ(t.s.GetOppisiteVertex(0), &t.c);

    i = 0;
    EXPECT_TRUE(t.s.AdvanceCornIndex(&t.c, i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(t.s.AdvanceCornIndex(&foreign, i));
    // The result is the corner that was replaced; b is gone after the first call, so the second
    // finds none.
    EXPECT_EQ(t.s.ReplaceVtx(&t.b, &foreign), 1);
    EXPECT_EQ(t.s.ReplaceVtx(&t.b, &foreign), -1);
}

TEST(Simplex, FindsVerticesByIdentityTwinAndPosition)
{
    UnitTriangle t;
    // Placed far from the triangle, so only b's data word can lead to it, never its position.
    Vertex twin(9, 9, 9);
    t.b.SetData(reinterpret_cast<DWORD_PTR>(&twin));
    Vertex samePlace(0, 1, 0);
    EXPECT_EQ(t.s.FindVertex(&t.c, eInitStatusFull), 2);
    EXPECT_EQ(t.s.FindVertex(&twin, eInitStatusLinked), 1);
    EXPECT_EQ(t.s.FindVertex(&twin, eInitStatusFull), -1);
    // The linked status also accepts a corner at the same position, whereas the full status
    // compares pointers alone.
    EXPECT_EQ(t.s.FindVertex(&samePlace, eInitStatusLinked), 2);
    EXPECT_EQ(t.s.FindVertex(&samePlace, eInitStatusFull), -1);
    EXPECT_EQ(t.s.FindVertex(nullptr, eInitStatusNone), -1);

    // Beyond the tolerance asked for, the nearest corner still counts within 1e-7.
    const double near[3] = {1.0 + 5e-8, 0, 0};
    const double far[3] = {1.0 + 2e-7, 0, 0};
    EXPECT_EQ(t.s.FindVertexByVal(near, 1e-12), 1);
    EXPECT_EQ(t.s.FindVertexByVal(far, 1e-12), -1);
    EXPECT_EQ(t.s.FindVertexByVal(far, 1e-6), 1);
}

TEST(Simplex, SidesSharedWithANeighbour)
{
    UnitTriangle t;
    Vertex d(1, 1, 0);
    Simplex good(&t.c, &t.b, &d); // crosses side b -> c as c -> b
    Simplex flipped(&t.b, &t.c, &d);
    // Side 1 runs from corner 1 to corner 2, here b to c.
    EXPECT_EQ(t.s.FindSharedSide(&good), 1);
    // A simplex does not count as its own neighbour.
    EXPECT_EQ(t.s.FindSharedSide(&t.s), -1);
    EXPECT_TRUE(t.s.IsNeighbourOrientationOK(&good));
    // Neighbours are consistently oriented when they cross the shared side in opposite directions;
    // this one also runs b to c.
    EXPECT_FALSE(t.s.IsNeighbourOrientationOK(&flipped));

    bool forward = false;
    EXPECT_EQ(t.s.FindSide(&t.b, &t.c, &forward), 1);
    EXPECT_TRUE(forward);
    EXPECT_EQ(t.s.FindSide(&t.c, &t.b, &forward), 1);
    EXPECT_FALSE(forward);
    EXPECT_EQ(t.s.FindSide(&t.a, &d, &forward), -1);

    int there = -1;
    // Corner a is not in the neighbour, so b is the first match, at corner 1 in both.
    EXPECT_EQ(t.s.FindSharedVertex(&good, &there), 1);
    EXPECT_EQ(there, 1);
}

TEST(Simplex, ReversingTwiceRestoresCornersAndIndices)
{
    UnitTriangle t;
    t.s.SetNormalIndecies(0, 1, 2);
    // Corner 0 stays in place while corners 1 and 2 change places together with their normal
    // indices, which turns the normal to -z.
    t.s.Reverse();
    EXPECT_EQ(t.s.GetVtx(1), &t.c);
    EXPECT_EQ(t.s.GetNormalIndex(1), 2);
    SMat n;
    ASSERT_TRUE(t.s.GetFaceNormal(n));
    EXPECT_DOUBLE_EQ(n[2], -1.0);
    t.s.SwapOrientation();
    EXPECT_EQ(t.s.GetVtx(0), &t.a);
    EXPECT_EQ(t.s.GetVtx(1), &t.b);
    EXPECT_EQ(t.s.GetNormalIndex(2), 2);
}

TEST(Simplex, ValidityReportsTheFirstFault)
{
    Vertex a(0, 0, 0);
    Vertex b(1, 0, 0);
    const struct
    {
        const char* name;
        Simplex s;
        std::string message;
    } cases[] = {
        {"empty", Simplex(), "NULL vertex at corner 0\n"},
        {"corner 2 empty", Simplex(&a, &b, nullptr), "NULL vertex at corner 2\n"},
        {"a b a", Simplex(&a, &b, &a), "Duplicated vertex  " + Hex(&a) + "  at corners 0 and  2\n"},
        {"a b b", Simplex(&a, &b, &b), "Duplicated vertex  " + Hex(&b) + "  at corners 1 and  2\n"},
    };
    // Taken by reference because the message contains the simplex's own address; a copied case
    // would have another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        theState.ClearErrors();
        // With reporting off the verdict is the same but no error is recorded.
        EXPECT_FALSE(c.s.IsValid(kLevelTopology, false));
        EXPECT_FALSE(theState.IsError());
        EXPECT_FALSE(c.s.IsValid(kLevelTopology, true));
        // Checking stops at the first fault, so the empty simplex with three null corners still
        // adds a single error.
        EXPECT_EQ(theState.GetErrorCount(), 1);
        EXPECT_EQ(NewestError(), "Simplex " + Hex(&c.s) + " is invalid. " + c.message);
    }
    theState.ClearErrors();
}

TEST(Simplex, NormalIndexBeyondTheRankFailsOnlyAtLevelTwo)
{
    UnitTriangle t;
    t.s.SetNormalIndex(1, 3);
    // While a vertex has no normals its index is not checked, so 3 passes.
    EXPECT_TRUE(t.s.IsValid(kLevelCorners, true)); // no normals at all
    // With two normals only the indices 0 and 1 remain valid at b.
    t.b.SetRank(2, false);
    EXPECT_TRUE(t.s.IsValid(kLevelTopology, true));
    theState.ClearErrors();
    EXPECT_FALSE(t.s.IsValid(kLevelCorners, true));
    EXPECT_EQ(NewestError(), "Simplex " + Hex(&t.s) +
                                 " is invalid. m_btNormalInd[1] is 3, which is an invalid index because count of "
                                 "normals at the corner is 2\n");
    theState.ClearErrors();
}

TEST(Simplex, ArchiveRecordRoundTripsAndRefusesForeignPositions)
{
    UnitTriangle t;
    t.s.SetNormalIndecies(2, 0, 1);
    // Ordered differently from the corners, so that a table position cannot be mistaken for a
    // corner number.
    CArray<Vertex*> table = {&t.c, &t.a, &t.b};
    CMemFile file;
    {
        // The inner block ends the archive's life, which flushes its buffer into the file before
        // the bytes are read.
        CArchive ar(&file, CArchive::store);
        EXPECT_TRUE(t.s.Serialize(ar, table));
        Vertex stray(3, 3, 3);
        Simplex withStray(&t.a, &stray, &t.b);
        EXPECT_TRUE(withStray.Serialize(ar, table));
    }
    const std::span<const BYTE> written = file.GetBytes();
    std::vector<BYTE> bytes(written.begin(), written.end());

    // The mapped form writes the same bytes, a vertex listed twice at its first position.
    CArray<Vertex*> twice = {&t.c, &t.a, &t.b, &t.a};
    Simplex::TablePositions positions;
    // Vertex a stands at 1 and 3, and the map keeps 1, as a search from the front would.
    Simplex::MapTablePositions(twice, positions);
    CMemFile mapped;
    {
        CArchive ar(&mapped, CArchive::store);
        t.s.Store(ar, positions);
    }
    const std::span<const BYTE> mappedBytes = mapped.GetBytes();
    EXPECT_TRUE(std::equal(mappedBytes.begin(), mappedBytes.end(), bytes.begin(), bytes.begin() + 15));
    ASSERT_EQ(bytes.size(), 2 * Simplex::GetStorageSizeUpperEstim());
    const std::vector<BYTE> first(bytes.begin(), bytes.begin() + 15);
    // A record is three normal index bytes followed by three 4-byte positions, low byte first.
    // Corners a, b, c stand at 1, 2, 0 in the table, and the total is 3 + 12 = 15 bytes.
    EXPECT_EQ(first, (std::vector<BYTE>{2, 0, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    // The second record starts at 15, and its corner 1 follows 3 index bytes and one 4-byte
    // position.
    EXPECT_EQ(bytes[15 + 7], 0xFF); // the stray vertex is written as -1

    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    Simplex loaded;
    // Loading turns positions back into pointers, so it needs the same table in the same order as
    // storing.
    EXPECT_TRUE(loaded.Serialize(ar, table));
    EXPECT_EQ(loaded.GetVtx(0), &t.a);
    EXPECT_EQ(loaded.GetVtx(2), &t.c);
    EXPECT_EQ(loaded.GetNormalIndex(0), 2);
    Simplex broken;
    // Corner 0 is already set when position -1 is refused, so a failed load leaves the simplex
    // partly filled.
    EXPECT_FALSE(broken.Serialize(ar, table));
    EXPECT_EQ(broken.GetVtx(0), &t.a);
    EXPECT_EQ(broken.GetVtx(1), nullptr);
}

TEST(Simplex, FlagsAndVertexMaps)
{
    UnitTriangle t;
    t.s.SetSelected(true);
    t.s.SetFlag(Simplex::ByteToFlag(7), true);
    EXPECT_TRUE(t.s.IsSelected());
    // Setting the second flag keeps the first, and both show in the value 3.
    EXPECT_EQ(t.s.GetFlags(), 3);

    Vertex a2(0, 0, 1);
    Vertex c2(0, 1, 1);
    CMapPtrToPtr map = {{&t.a, &a2}, {&t.c, &c2}};
    t.s.SwapVertexes(map);
    EXPECT_EQ(t.s.GetVtx(0), &a2);
    EXPECT_EQ(t.s.GetVtx(1), &t.b);
    EXPECT_EQ(t.s.GetVtx(2), &t.c); // the walk stops at corner 1
}

TEST(Simplex, BatchInsertionOrdersAsInsertingOneByOne)
{
    // The vertices of an array lie in pointer order.
    Vertex v[8];
    // The numbers are indices into v, so numeric order is also pointer order. The batch in
    // inserted goes into a list that starts as listed.
    struct Case
    {
        const char* name;
        std::vector<int> listed;
        std::vector<int> inserted;
        std::vector<int> expected;
    };
    // In the merged case 6 is already present, 2 goes before 4, 0 goes to the head, the second 2
    // is dropped and 7, with nothing larger, goes to the tail.
    const Case cases[] = {
        {"into an empty list, repeats once", {}, {2, 0, 2}, {0, 2}},
        {"merged into an ordered list", {1, 4, 6}, {6, 2, 0, 2, 7}, {0, 1, 2, 4, 6, 7}},
        {"a repeat in the list stays", {1, 1, 4}, {1, 3}, {1, 1, 3, 4}},
        // Each goes before the first larger one from the head, wherever that stands.
        {"into a list out of order", {5, 1}, {3, 0, 6}, {0, 3, 5, 1, 6}},
        {"nothing to insert", {3, 2}, {}, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTypedPtrList<CObList, Vertex*> list;
        for (int i : c.listed) {
            list.AddTail(&v[i]);
        }
        std::vector<Vertex*> inserted;
        for (int i : c.inserted) {
            inserted.push_back(&v[i]);
        }
        Simplex::InsertOrdered(list, inserted);
        std::vector<int> got;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            // Subtracting the array's start turns the pointer back into its index.
            got.push_back(static_cast<int>(list.GetNext(pos) - v));
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST(Simplex, ListsEachVertexOnceAndClearsNothing)
{
    UnitTriangle t;
    Vertex d(1, 1, 0);
    Simplex other(&t.c, &t.b, &d);
    CTypedPtrList<CObList, Vertex*> marked;
    t.s.ListVertices(marked, false);
    // Vertices b and c already carry the listed flag, so only d is added: 3 + 1 = 4.
    other.ListVertices(marked, false);
    EXPECT_EQ(marked.GetCount(), 4);
    EXPECT_TRUE(d.GetFlag(Vertex::eFlagListed));

    CTypedPtrList<CObList, Vertex*> ordered;
    // The flags set above are still on, yet all four vertices are listed again: ordered mode finds
    // repeats by their place in the list and not by the flag.
    t.s.ListVertices(ordered, true);
    other.ListVertices(ordered, true);
    ASSERT_EQ(ordered.GetCount(), 4);
    const Vertex* previous = nullptr;
    for (POSITION pos = ordered.GetHeadPosition(); pos;) {
        const Vertex* v = ordered.GetNext(pos);
        // Strictly ascending order also proves there are no repeats. std::less is used because a
        // plain < between separate objects gives no guaranteed order.
        EXPECT_TRUE(std::less<const Vertex*>()(previous, v));
        previous = v;
    }
}

TEST(Simplex, ReplicaMovesToTwinsAndClonesTheRest)
{
    UnitTriangle t;
    Vertex twin(0, 0, 0);
    // Only a has a twin, so corner 0 must reuse it while corners 1 and 2 need clones.
    t.a.SetData(reinterpret_cast<DWORD_PTR>(&twin));
    t.s.SetNormalIndecies(0, 0, 0);
    Simplex* replica = t.s.Replicate();
    EXPECT_EQ(replica->GetVtx(0), &twin);
    ASSERT_NE(replica->GetVtx(1), &t.b);
    // The original's data word now names the clone, so a neighbour replicated next would share it.
    EXPECT_EQ(t.b.GetTwin(), replica->GetVtx(1));
    EXPECT_EQ(replica->GetVtx(2)->GetPoint(), t.c.GetPoint());
    // The clones are the test's to release, and this comes before the delete because they are
    // reached through the replica. Corner 0 is the twin on the stack and must not be released.
    replica->GetVtx(1)->Release();
    replica->GetVtx(2)->Release();
    delete replica;

    // Here all three corners are clones, so each one is released.
    Simplex* deep = t.s.Replicate2();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(deep->GetVtx(i), t.s.GetVtx(i));
        EXPECT_EQ(deep->GetVtx(i)->GetPoint(), t.s.GetVtx(i)->GetPoint());
        deep->GetVtx(i)->Release();
    }
    delete deep;
}

} // namespace
} // namespace svgeom::testing
