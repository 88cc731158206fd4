/*
 * Builds fans of triangles around one centre vertex and checks how a VertexProxyAnaliser sorts
 * them into groups of triangles joined by edges at that vertex. Fans owns the vertices and
 * triangles, while its list only refers to them, in an order each test picks. A test points
 * m_pSimplexes at that list, calls Compile with a seed triangle and 0, then reads the groups or
 * the map of placed triangles.
 */
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/simplex/simplex_list.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_proxy_analiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace svgeom::testing {
namespace {

/// Fans of consistently oriented triangles around one centre vertex; a fan of n triangles over a
/// rim of n vertices is closed, over n + 1 open.
struct Fans
{
    Vertex centre{0, 0, 0};
    std::vector<std::unique_ptr<Vertex>> rim;
    std::vector<std::unique_ptr<Simplex>> owned;
    SimplexList list;

    /// n triangles around the centre, in the plane z = height, closed or open.
    void AddFan(int n, bool closed, double height)
    {
        // Each call starts its own stretch of rim vertices, so two fans have no vertex but the
        // centre in common and therefore no edge.
        const int first = static_cast<int>(rim.size());
        const int count = closed ? n : n + 1;
        for (int i = 0; i < count; ++i) {
            // An open fan divides the circle into n + 2 steps but uses n of them: for n = 3 the
            // rim lies at 0, 72, 144 and 216 degrees, which leaves a gap of two steps.
            const double angle = 2.0 * M_PI * i / (closed ? n : n + 2);
            rim.push_back(std::make_unique<Vertex>(std::cos(angle), std::sin(angle), height));
        }
        for (int i = 0; i < n; ++i) {
            Vertex* a = rim[first + i].get();
            // The remainder takes the last triangle of a closed fan back to the first rim vertex;
            // in an open fan i + 1 stays below count, so nothing wraps.
            Vertex* b = rim[first + (i + 1) % count].get();
            owned.push_back(std::make_unique<Simplex>(&centre, a, b));
        }
    }
    /// The list in a scrambled order, so that groups have to merge.
    void List(const std::vector<int>& order)
    {
        for (int i : order) {
            list.AddTail(owned[i].get());
        }
    }
    // The list is emptied while the triangles it points to still exist, because members are
    // destroyed only after this body.
    ~Fans() { list.RemoveAll(); }
};

TEST(VertexProxyAnaliser, AClosedFanIsOneSheetWhateverTheOrder)
{
    Fans f;
    f.AddFan(6, true, 0.0);
    f.List({0, 3, 1, 5, 2, 4});
    for (int seed : {0, 3, 5}) {
        VertexProxyAnaliser analiser;
        analiser.m_pSimplexes = &f.list;
        analiser.Compile(f.owned[seed].get(), 0);
        ASSERT_EQ(analiser.GetGroupCount(), 1) << seed;
        EXPECT_EQ(analiser.GetGroups().GetHead()->GetCount(), 6);
        // Consecutive members share the edge through the centre, traversed in opposite directions.
        SimplexList* group = analiser.GetGroups().GetHead();
        Vertex* pair[2];
        Vertex* previousBefore = nullptr;
        for (POSITION p = group->GetHeadPosition(); p;) {
            analiser.GetProxyVertices(group->GetNext(p), pair);
            if (previousBefore) {
                // Holds between neighbours only if the group is ordered around the centre, not in
                // the scrambled order of the list.
                EXPECT_EQ(pair[0], previousBefore);
            }
            previousBefore = pair[1];
        }
    }
}

TEST(VertexProxyAnaliser, TwoFansTouchingAtTheVertexAreTwoSheets)
{
    Fans f;
    f.AddFan(4, true, 0.0);
    f.AddFan(3, false, 1.0);
    f.List({4, 0, 5, 2, 6, 1, 3});
    // The seeds are a triangle of the closed fan and the two end triangles of the open one, which
    // are 4 and 6 in owned.
    for (int seed : {0, 4, 6}) {
        VertexProxyAnaliser analiser;
        analiser.m_pSimplexes = &f.list;
        analiser.Compile(f.owned[seed].get(), 0);
        EXPECT_EQ(analiser.GetGroupCount(), 2) << seed;
    }
}

TEST(VertexProxyAnaliser, StopsWhenTheFirstGroupCloses)
{
    Fans f;
    f.AddFan(4, true, 0.0);
    f.AddFan(2, false, 1.0);
    f.List({0, 1, 2, 3, 4, 5});
    // With true, the closed ring of triangles 0 to 3 ends the work, so triangle 4 of the second
    // fan is never entered in m_mapPlaced.
    VertexProxyAnaliser analiser(true);
    analiser.m_pSimplexes = &f.list;
    analiser.Compile(f.owned[0].get(), 0);
    EXPECT_EQ(analiser.GetGroupCount(), 1);
    EXPECT_EQ(analiser.m_mapPlaced.count(f.owned[4].get()), 0U);
}

TEST(VertexProxyAnaliser, ClearKeepsThePlacedSimplexes)
{
    Fans f;
    f.AddFan(3, true, 0.0);
    f.List({0, 1, 2});
    VertexProxyAnaliser analiser;
    analiser.m_pSimplexes = &f.list;
    analiser.Compile(f.owned[0].get(), 0);
    analiser.Clear();
    EXPECT_EQ(analiser.GetGroupCount(), 0);
    analiser.Compile(f.owned[0].get(), 0);
    ASSERT_EQ(analiser.GetGroupCount(), 1);
    // Triangles 1 and 2 still count as placed after Clear, so the second Compile forms a group of
    // the seed alone instead of all three.
    EXPECT_EQ(analiser.GetGroups().GetHead()->GetCount(), 1);
}

TEST(VertexProxyAnaliser, ACounterpartKeepsASimplexOutOfItsTwinsGroup)
{
    Fans f;
    f.AddFan(2, false, 0.0);
    f.List({0, 1});
    VertexProxyAnaliser analiser;
    analiser.m_pSimplexes = &f.list;
    analiser.m_pContext = &f;
    // Captures nothing, so it converts to a plain function pointer and has to reach the fans
    // through m_pContext. It names triangle 0 as counterpart of triangle 1, which splits two
    // triangles that share an edge and would otherwise form one group.
    analiser.m_pfnCounterpart = [](Simplex* s, void* context) {
        auto* fans = static_cast<Fans*>(context);
        return s == fans->owned[1].get() ? fans->owned[0].get() : nullptr;
    };
    analiser.Compile(f.owned[0].get(), 0);
    EXPECT_EQ(analiser.GetGroupCount(), 2);
}

} // namespace
} // namespace svgeom::testing
