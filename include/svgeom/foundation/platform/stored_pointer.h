#pragma once
/// How the typed views of the framework's lists and arrays keep an element pointer in an untyped slot.
/// Object containers keep the `CObject` part of the element, so that the archive form and the object
/// accessors see the object itself also where the element class has several bases; plain pointer
/// containers keep the pointer as it is. Both convert back exactly.

#include "object.h"

#include <type_traits>

namespace svgeom {

/// Answers whether a loaded object may stand in an object container; null objects are always legal.
using ObjectFilter = bool (*)(const CObject* object);

/// True when the object is an Element (for a filter of loaded objects).
template <typename Element>
bool IsObjectOf(const CObject* object)
{
    return dynamic_cast<const Element*>(object) != nullptr;
}

template <typename Element, bool kAsObject>
struct StoredPointer
{
    static void* ToStored(Element* element)
    {
        if constexpr (kAsObject) {
            static_assert(std::is_base_of_v<CObject, Element>, "an object container holds CObject classes");
            return static_cast<CObject*>(element);
        } else {
            return const_cast<std::remove_cv_t<Element>*>(element);
        }
    }
    static Element* FromStored(void* stored)
    {
        if constexpr (kAsObject) {
            return static_cast<Element*>(static_cast<CObject*>(stored));
        } else {
            return static_cast<Element*>(stored);
        }
    }
};

} // namespace svgeom
