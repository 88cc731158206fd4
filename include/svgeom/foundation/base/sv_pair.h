#pragma once
/// A pair of values of one type, such as two list positions; both are value-initialised (none for
/// positions) after construction.

namespace svgeom {

template <typename T>
class SVPair
{
public:
    SVPair() = default;
    SVPair(T a, T b) : first(a), second(b) {}
    SVPair(const SVPair&) = default;
    SVPair& operator=(const SVPair&) = default;
    virtual ~SVPair() = default;

    T first{};
    T second{};
};

} // namespace svgeom
