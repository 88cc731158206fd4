#pragma once
/// The small vocabulary shared by the strips and their member types: three-valued answers, the
/// answers of a guarded modification, how a new element is created, and how a strip ends the life
/// of a member it drops.

#include <cstdint>
#include <type_traits>

namespace svgeom {

/// A three-valued answer: −1 undetermined (or refused), 0 false, 1 true.
enum ETri : std::int32_t
{
    eTriUndef = -1,
    eTriFalse = 0,
    eTriTrue = 1,
};

/// The answer of a guarded modification. Values below `eModsNone` that a member's own `Modify`
/// gives are passed through unchanged.
enum EModsResult : std::int32_t
{
    eModsRejected = -1, ///< the change was rejected and rolled back
    eModsNone = 0,      ///< nothing changed
    eModsChanged = 1,
};

/// Which ends a newly created element brings along.
enum ELineCreate : std::int32_t
{
    eLineCreateNoEnds = 0,    ///< no end points of its own (a closing element)
    eLineCreateStart = 1,     ///< a new start point (replication)
    eLineCreateEnd = 2,       ///< a new end point
    eLineCreateBothEnds = 3,  ///< new start and end points
    eLineCreateOwnedEnds = 4, ///< new start and end points that the element owns and destroys
};

/// Whether the strips release a member type instead of destroying it. A member type whose objects
/// are reference counted (its `Release` drops a reference and destroys at zero) specialises this
/// as true; the strips then call `Release` wherever they would otherwise destroy the member.
template <typename T>
struct IsCountedStripMember : std::false_type
{};

/// Ends the strip's hold on a member it drops for good: `Release` for a counted member type,
/// `delete` otherwise. Nothing for null.
template <typename T>
void DestroyStripMember(T* member)
{
    if (member == nullptr) {
        return;
    }
    if constexpr (IsCountedStripMember<T>::value) {
        member->Release();
    } else {
        delete member;
    }
}

} // namespace svgeom
