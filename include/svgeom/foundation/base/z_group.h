#pragma once
/// Arithmetic in the cyclic group of the integers modulo n: corner and side indices that wrap.
/// Inline, as meshes wrap a corner index at every step.

namespace svgeom {

class ZGroup
{
public:
    /// `i` reduced into 0 .. n - 1, negative values included; 0 when n is not positive.
    static int Factorize(int n, int i)
    {
        if (n <= 0) {
            return 0;
        }
        const int r = i % n;
        return r < 0 ? r + n : r;
    }
    /// The next index after `i`, wrapping to 0.
    static void Increment(int n, int& i) { i = Factorize(n, i + 1); }
    /// The index before `i`, wrapping to n - 1.
    static void Decrement(int n, int& i) { i = Factorize(n, i - 1); }
};

} // namespace svgeom
