// Watched pointers to mesh elements: every watch on an element turns null when it is destroyed, a
// watch moved to another element or dropped is no longer told, and an element made later at the
// same address is not taken for the one that went.

#include "svgeom/meshelem/element_watch.h"
#include "svgeom/meshelem/simplex/simplex.h"
#include "svgeom/meshelem/vertex/vertex.h"

#include <gtest/gtest.h>

#include <new>

namespace svgeom {
namespace {

TEST(ElementWatch, EveryWatchOnAnElementTurnsNullWhenItGoes)
{
    auto* first = new Simplex;
    auto* second = new Simplex;
    Watched<Simplex> a(first);
    Watched<Simplex> b(first);
    Watched<Simplex> moved(first);
    moved.Reset(second);
    EXPECT_EQ(a.Get(), first);
    delete first;
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_EQ(moved.Get(), second) << "a watch moved to another element is not told";
    {
        Watched<Simplex> dropped(second);
    }
    delete second;
    EXPECT_EQ(moved.Get(), nullptr);
}

TEST(ElementWatch, AnElementMadeLaterAtTheSameAddressIsNotTheOneThatWent)
{
    alignas(Vertex) unsigned char storage[sizeof(Vertex)];
    auto* gone = new (storage) Vertex;
    Watched<Vertex> watch(gone);
    gone->~Vertex();
    auto* later = new (storage) Vertex;
    EXPECT_EQ(watch.Get(), nullptr);
    Watched<Vertex> fresh(later);
    EXPECT_EQ(fresh.Get(), later);
    later->~Vertex();
    EXPECT_EQ(fresh.Get(), nullptr);
}

} // namespace
} // namespace svgeom
