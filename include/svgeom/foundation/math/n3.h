#pragma once
/// Three integers: a cell index of a 3D grid.

namespace svgeom {

struct N3
{
    int n[3] = {0, 0, 0};

    constexpr N3() = default;
    constexpr N3(int i, int j, int k) : n{i, j, k} {}
    int& operator[](int a) { return n[a]; }
    int operator[](int a) const { return n[a]; }
    friend constexpr bool operator==(const N3& a, const N3& b)
    {
        return a.n[0] == b.n[0] && a.n[1] == b.n[1] && a.n[2] == b.n[2];
    }
};

} // namespace svgeom
