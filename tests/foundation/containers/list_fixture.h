#pragma once
// Elements for the list tests. `Item` puts its CObject part behind another base, so that a list which
// stored the wrong address would show it.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/plist.h"

#include <memory>
#include <string>
#include <vector>

namespace svgeom::test {

struct Tag
{
    virtual ~Tag() = default;
    int tag = 0x5A5A;
};

struct Item : Tag, CObject
{
    explicit Item(char n = '?', int* destroyed = nullptr) : name(n), m_destroyed(destroyed) {}
    ~Item() override
    {
        if (m_destroyed) {
            ++*m_destroyed;
        }
    }
    char name;

private:
    int* m_destroyed;
};

/// Items named a, b, c, ... owned by the fixture.
struct Items
{
    explicit Items(int count)
    {
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<Item>(static_cast<char>('a' + i)));
        }
    }
    Item* operator[](char name) const { return owned[static_cast<std::size_t>(name - 'a')].get(); }
    std::vector<std::unique_ptr<Item>> owned;
};

/// The names of a list's elements in order, '-' for none.
template <typename List>
std::string Names(const List& list)
{
    std::string names;
    for (POSITION p = list.GetHeadPosition(); p;) {
        const Item* item = list.GetNext(p);
        names += item ? item->name : '-';
    }
    return names;
}

/// Fills a list with the named items, in order.
template <typename List>
void Fill(List& list, const Items& items, const std::string& names)
{
    for (const char name : names) {
        list.AddTail(items[name]);
    }
}

} // namespace svgeom::test
