/*
 * Checks a list of vertex pointers: adding without repeats, counting references, searching by
 * coordinates, geometry over the whole list, removal by flag or normal, and storing members as
 * indices in XML. Many tests use a Listed, which owns the vertices while its list only points at
 * them, and compare the outcome by address and order through Members. Others put vertices made
 * with new straight into lists, because there Clear is meant to delete them. The XML tests pass
 * one callback for writing and one for reading to PersistRoundTrip, which takes the data through
 * text in between.
 */
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/math/point_array.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/segment/vertex_strip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom {
namespace {

/// A list over vertices that the fixture owns.
struct Listed
{
    // Each vertex is allocated separately, so its address stays valid while the vector grows; the
    // list stores that address.
    explicit Listed(std::initializer_list<SMat> points)
    {
        for (const SMat& p : points) {
            vertices.push_back(std::make_unique<Vertex>(p));
            list.AddTail(vertices.back().get());
        }
    }
    Vertex* At(std::size_t i) const { return vertices[i].get(); }

    // Members are destroyed in reverse order, so the list goes first and its pointers never
    // outlive the vertices.
    std::vector<std::unique_ptr<Vertex>> vertices;
    VertexListBase list;
};

// Copies the pointers into a vector so that one comparison covers identity, order and count. Null
// members stay in the result as null.
std::vector<Vertex*> Members(const TWPtrList<Vertex>& list)
{
    std::vector<Vertex*> out;
    for (POSITION p = list.GetHeadPosition(); p;) {
        out.push_back(list.GetNext(p));
    }
    return out;
}

TEST(VertexListBase, StartsEmptyWithItsStatus)
{
    const VertexListBase list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.m_bKeep, 0u);
    EXPECT_EQ(list.m_eStatus, eInitStatusDefault);
    // With no vertices there is no segment to measure, so the sentinel comes back instead of a
    // length.
    EXPECT_EQ(list.GetMinSegmentLength(), VertexListBase::kNoSegmentLength);
    EXPECT_EQ(list.GetAtIndex(0), nullptr);
}

// AddVertex answers the new position, or null if the vertex is already listed. The test mixes it
// with plain list calls, so membership has to follow the list's present content and not just
// earlier AddVertex calls.
TEST(VertexListBase, AddVertexAppendsEachVertexOnce)
{
    Vertex a, b, c, d, e;
    VertexListBase list;
    EXPECT_NE(list.AddVertex(&c), nullptr);
    EXPECT_NE(list.AddVertex(&a), nullptr);
    EXPECT_EQ(list.AddVertex(&c), nullptr);
    EXPECT_NE(list.AddVertex(&b), nullptr);
    EXPECT_EQ(Members(list), (std::vector<Vertex*>{&c, &a, &b}));

    // Changes made around AddVertex are seen: an unlisted vertex may come back, a listed one not.
    list.RemoveHead();
    // The list goes from c, a, b through a, b and b, a, b to b, a. So c may be added again, while
    // b is still listed although its old tail node is gone.
    list.AddHead(&b);
    list.RemoveTail();
    EXPECT_NE(list.AddVertex(&c), nullptr);
    EXPECT_EQ(list.AddVertex(&b), nullptr);
    EXPECT_EQ(Members(list), (std::vector<Vertex*>{&b, &a, &c}));

    // The tail's node may be reused for another vertex: the set still follows.
    list.RemoveTail();
    list.AddTail(&d);
    EXPECT_NE(list.AddVertex(&c), nullptr);
    EXPECT_EQ(list.AddVertex(&d), nullptr);

    // A vertex replaced inside the list, all else kept, is seen as well.
    list.SetAt(list.FindIndex(1), &e);
    EXPECT_NE(list.AddVertex(&a), nullptr);
    EXPECT_EQ(list.AddVertex(&e), nullptr);
    EXPECT_EQ(Members(list), (std::vector<Vertex*>{&b, &e, &d, &c, &a}));

    // So is a vertex taken from the middle while another goes in there: count and ends stay.
    list.RemoveAt(list.Find(&d));
    list.InsertAfter(list.GetHeadPosition(), &d);
    list.RemoveAt(list.Find(&c));
    list.InsertAfter(list.GetHeadPosition(), &c);
    // The order here is b, c, d, e, a. Replacing e by f behind the head gives b, f, c, d, a: again
    // five vertices between the same two ends.
    list.RemoveAt(list.Find(&e));
    Vertex f;
    list.InsertAfter(list.GetHeadPosition(), &f);
    EXPECT_EQ(list.FindPosition(&e), nullptr);
    EXPECT_NE(list.AddVertex(&e), nullptr);
    EXPECT_EQ(list.AddVertex(&f), nullptr);
    EXPECT_EQ(Members(list), (std::vector<Vertex*>{&b, &f, &c, &d, &a, &e}));
}

TEST(VertexListBase, ReferencesAreCountedForTheWholeList)
{
    auto* shared = new Vertex();
    auto* single = new Vertex();
    {
        VertexListBase first;
        first.AddTail(shared);
        VertexListBase second;
        second.AddTail(single);
        // AddTailRef takes a reference for each vertex it appends, whereas AddTail takes none. The
        // count of 2 is the one from creation plus this one.
        second.AddTailRef(&first);
        EXPECT_EQ(shared->GetRefCount(), 2);

        CMapPtrToPtr seen;
        VertexListBase unique;
        unique.ListUnique(shared, seen, true);
        // The second call finds the vertex in the map and does not list it again, yet still takes
        // a reference: one member, but a count of 4.
        unique.ListUnique(shared, seen, true);
        EXPECT_EQ(unique.GetCount(), 1);
        EXPECT_EQ(shared->GetRefCount(), 4);
        unique.Clear();
        // One Clear releases one reference per member, so the count falls from 4 to 3. Listing the
        // vertex again without a new reference lets the next Clear give back the other one, down
        // to 2.
        unique.AddTail(shared);
        unique.Clear();
        EXPECT_EQ(shared->GetRefCount(), 2);
        second.Clear(); // deletes single
        EXPECT_TRUE(second.IsEmpty());
        EXPECT_EQ(shared->GetRefCount(), 1);
        first.Clear(); // the last reference: deletes shared
    }
}

TEST(VertexListBase, CreateAndDetach)
{
    auto* list = new VertexListBase();
    list->Create(3);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetAtIndex(2)->GetPoint(), SMat(0, 0, 0));
    EXPECT_EQ(list->GetAtIndex(3), nullptr);
    // While the mark is set, Detach only clears it and the list lives on. The second Detach finds
    // no mark and deletes the list, which is why it was made with new.
    list->m_bKeep = 1;
    list->Detach();
    EXPECT_EQ(list->m_bKeep, 0u);
    list->Clear();
    list->Detach(); // deletes the list itself
}

TEST(VertexListBase, CopyAppendsAStripsVertices)
{
    VertexStrip strip;
    for (const SMat& p : {SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0)}) {
        strip.AddPoint(p);
    }
    Vertex first;
    VertexListBase list;
    list.AddTail(&first);
    // Copy appends behind what is there, so the strip's vertex 0 lands at index 1. The null strip
    // adds nothing: 1 + 3 = 4.
    list.Copy(&strip);
    list.Copy(nullptr);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAtIndex(1), strip.GetConnector(0));
    EXPECT_EQ(list.GetTail()->GetPoint(), SMat(2, 0, 0));
    // The list points at the strip's own vertices, not at copies, so the strip is cleared only
    // after the last look at them.
    strip.ClearAll();
}

TEST(VertexListBase, FindVertexByValIsStrictAndCountsSkippedNodes)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 0, 0)};
    const double p[3] = {1, 0, 0};
    unsigned index = 99;
    // Vertices 1 and 2 share a point. Vertex 1 is excluded by address, so 2 is found, and the
    // index still counts the excluded node.
    EXPECT_EQ(l.list.FindVertexByVal(p, l.At(1), &index, 1e-6, nullptr), l.list.FindIndex(2));
    EXPECT_EQ(index, 2u);
    // Exactly tol away is not near enough.
    const double q[3] = {0.5, 0, 0};
    EXPECT_EQ(l.list.FindVertexByVal(q, nullptr, nullptr, 0.5, nullptr), nullptr);
    // The point is 0.5 from all three vertices, so with the wider tolerance the first in list
    // order wins.
    EXPECT_EQ(l.list.FindVertexByVal(q, nullptr, nullptr, 0.5000001, nullptr), l.list.GetHeadPosition());
    // The count starts at the start position.
    EXPECT_EQ(l.list.FindVertexByVal(p, nullptr, &index, 1e-6, l.list.FindIndex(1)), l.list.FindIndex(1));
    EXPECT_EQ(index, 0u);
}

TEST(VertexListBase, FindGeomDuplicatesAnswersTheFirstPair)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0), SMat(1 + 1e-7, 0, 0)};
    EXPECT_EQ(l.list.FindGeomDuplicates(1e-6), RangePos(l.list.FindIndex(1), l.list.FindIndex(2)));
    Listed apart{SMat(0, 0, 0), SMat(1, 0, 0)};
    EXPECT_TRUE(apart.list.FindGeomDuplicates(1e-6).IsEmpty());
    // An empty node is no vertex and is passed over.
    Listed gapped{SMat(0, 0, 0), SMat(1, 0, 0), SMat(1 + 1e-7, 0, 0)};
    // The null node moves the close pair from positions 1 and 2 to 2 and 3.
    gapped.list.InsertBefore(gapped.list.GetHeadPosition(), nullptr);
    EXPECT_EQ(gapped.list.FindGeomDuplicates(1e-6), RangePos(gapped.list.FindIndex(2), gapped.list.FindIndex(3)));
}

TEST(VertexListBase, SortPointsAnswersMatchedPositionsInListOrder)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0), SMat(3, 0, 0)};
    PointArray pts;
    pts.Add(SMat(9, 9, 9)); // stands for the head, not searched
    // A small offset in z still matches the vertex at x = 3. The points come in the order 3, 1,
    // but the answer follows the list: 0, 1, 3.
    pts.Add(SMat(3, 0, 1e-7));
    pts.Add(SMat(1, 0, 0));
    const std::unique_ptr<POSITION[]> sorted = l.list.SortPoints(pts);
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted[0], l.list.FindIndex(0));
    EXPECT_EQ(sorted[1], l.list.FindIndex(1));
    EXPECT_EQ(sorted[2], l.list.FindIndex(3));

    // One point without a vertex makes the whole call answer null; so does an empty array.
    pts.Add(SMat(5, 0, 0));
    EXPECT_EQ(l.list.SortPoints(pts), nullptr);
    EXPECT_EQ(l.list.SortPoints(PointArray()), nullptr);
}

TEST(VertexListBase, GeometryOverTheWholeList)
{
    // The two segments are 5 and 1 long, so the minimum is 1. All z are 2, the value GetAxiPosn
    // answers.
    Listed l{SMat(0, 0, 2), SMat(3, 4, 2), SMat(3, 5, 2)};
    EXPECT_DOUBLE_EQ(l.list.GetMinSegmentLength(), 1.0);
    EXPECT_DOUBLE_EQ(l.list.GetAxiPosn(), 2.0);
    EXPECT_TRUE(l.list.IsVertical());
    // Axes run from 0 to 2, so axis 3 changes nothing.
    l.list.SetAll(3, 7.0);
    EXPECT_EQ(l.At(1)->GetPoint(), SMat(3, 4, 2));
    l.list.SetAll(0, 7.0);
    EXPECT_EQ(l.At(1)->GetPoint(), SMat(7, 4, 2));
    (*l.At(2))[2] = 2.1;
    EXPECT_FALSE(l.list.IsVertical());

    BoxEx box;
    l.list.IncludeInto(box);
    // The box now spans y from 0 to 5 and z from 2 to 2.1 at x = 7, so y = 4.5 is inside and y = 6
    // outside.
    EXPECT_TRUE(box.IsIn(SMat(7, 4.5, 2.05)));
    EXPECT_FALSE(box.IsIn(SMat(7, 6, 2.05)));

    PointSetSV points;
    l.list.GetPoints(points);
    ASSERT_EQ(points.GetCount(), 3);
    EXPECT_EQ(*points.GetTail(), SMat(7, 5, 2.1));
    points.Clear();
}

TEST(VertexListBase, FlagsAndRemovals)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0)};
    l.list.SetVertexFlags(0);
    l.At(1)->SetFlag(Vertex::eFlagUser, true);
    l.list.Remove(Vertex::eFlagUser, true);
    EXPECT_EQ(Members(l.list), (std::vector<Vertex*>{l.At(0), l.At(2)}));

    l.At(0)->SetRank(1, false);
    l.At(0)->SetNormal(0, 0, 0, -1);
    l.At(2)->SetRank(1, false);
    l.At(2)->SetNormal(0, 0, 0, 1);
    // A vertex goes when its normal points along the given direction: the one with normal +z is
    // removed, the one with -z stays.
    l.list.RemoveInvisible(SMat(0, 0, 1));
    EXPECT_EQ(Members(l.list), (std::vector<Vertex*>{l.At(0)}));
}

TEST(VertexListBase, StoreIndeciesInDataOrInTheIndexMap)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0)};
    l.list.StoreIndecies(true);
    EXPECT_EQ(l.At(2)->GetData(), 2u);
    // The marker 77 shows that the second mode puts indices into the list's map and leaves the
    // vertex data alone.
    l.At(2)->SetData(77);
    l.list.StoreIndecies(false);
    EXPECT_EQ(l.At(2)->GetData(), 77u);
    EXPECT_TRUE(l.list.IsIndexMapOK());
    EXPECT_EQ(l.list.GetIndex(l.At(1)), 1);
}

/// Stores through `write` under a root element, reparses the text and loads through `read`.
template <typename Write, typename Read>
void PersistRoundTrip(Write write, Read read)
{
    XmlDocument written;
    PC storing;
    storing.m_eDirection = PC::eDirectionWriting;
    PCEx out(&storing, &written, nullptr);
    // An ASSERT in a helper leaves only the helper, so after a failure here the calling test still
    // runs on.
    ASSERT_TRUE(out.PushElement("D"));
    write(out);
    out.PopElement();

    XmlDocument loaded;
    ASSERT_TRUE(loaded.Load(written.Save()));
    PC loading;
    loading.m_eDirection = PC::eDirectionReading;
    PCEx in(&loading, &loaded, nullptr);
    // Reading starts on the root element, the same "D" that the writer was inside, so both
    // callbacks work at the same level.
    in.Push(loaded.GetRoot());
    read(in);
}

TEST(VertexListBase, SublistsTravelAsIndices)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 0, 0)};
    Vertex stranger;
    TWPtrList<Vertex> sub;
    sub.AddTail(l.At(2));
    // This vertex is not in the list and has no index there; it comes back as null and keeps its
    // place between the others.
    sub.AddTail(&stranger);
    sub.AddTail(l.At(0));
    PersistRoundTrip([&](PCEx& pc) { l.list.PersistSublist(pc, sub); },
                     [&](PCEx& pc) {
                         TWPtrList<Vertex> read;
                         // Loading must replace what the target list held before, so this entry
                         // may not survive.
                         read.AddTail(&stranger);
                         l.list.PersistSublist(pc, read);
                         EXPECT_EQ(Members(read), (std::vector<Vertex*>{l.At(2), nullptr, l.At(0)}));
                     });
}

TEST(VertexListBase, LoadedIndicesOutOfRangeGiveNullMembers)
{
    Listed l{SMat(0, 0, 0), SMat(1, 0, 0)};
    PersistRoundTrip(
        [](PCEx& pc) {
            // Of two vertices, index 1 is the last valid one. 2 is one past the end, -7 is below
            // the range and 0x7FFFFFFF is the largest INT32; each becomes a null member in its
            // place.
            std::vector<INT32> damaged = {1, 2, -7, 0x7FFFFFFF};
            PCExBase::PersistDataIntAuto(pc, "VI", damaged, 1);
        },
        [&](PCEx& pc) {
            TWPtrList<Vertex> read;
            l.list.PersistSublist(pc, read);
            EXPECT_EQ(Members(read), (std::vector<Vertex*>{l.At(1), nullptr, nullptr, nullptr}));
        });
}

TEST(VertexListBase, AnEmptySublistWritesNothing)
{
    Listed l{SMat(0, 0, 0)};
    PersistRoundTrip(
        [&](PCEx& pc) {
            TWPtrList<Vertex> empty;
            l.list.PersistSublist(pc, empty);
            EXPECT_FALSE(pc.GetCurElem().GetChild("VI"));
        },
        [](PCEx&) {});
}

} // namespace
} // namespace svgeom
