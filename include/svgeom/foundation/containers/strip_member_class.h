#pragma once
/// Run-time class tests of strip members: whether an object is of a strip's element or connector
/// type, and the checked conversion to it.

#include "svgeom/foundation/platform/object.h"

#include <type_traits>

namespace svgeom {

/// The run-time class of member type T, taken once from a temporary T (a member type need not
/// declare a class of its own; it then answers its base's).
template <typename T>
const CRuntimeClass* StripMemberClass()
{
    static const CRuntimeClass* const memberClass = T().GetRuntimeClass();
    return memberClass;
}

/// Whether the object is of member type T or of a class derived from it.
template <typename T>
bool IsStripMember(const CObject* object)
{
    return object != nullptr && object->IsKindOf(StripMemberClass<T>());
}

/// The member as a T, or null when it is not one.
template <typename T, typename E>
T* StripMemberCast(E* member)
{
    if constexpr (std::is_convertible_v<E*, T*>) {
        return member;
    } else if constexpr (std::is_base_of_v<E, T>) {
        return IsStripMember<T>(member) ? static_cast<T*>(member) : nullptr;
    } else {
        return nullptr;
    }
}

} // namespace svgeom
