#pragma once
/// `IArray2`, the indexed collection whose values travel as `VARIANT`s: sections hand out their
/// items through it, models their sections and items, and symmetry lists their symmetries. An
/// interface value stands for an object of this library.

#include "svgeom/core/interface_array.h"
#include "svgeom/foundation/platform/variant.h"

namespace svgeom {

struct IArray2 : IUnknown
{
    static constexpr GUID kIid = kIidArray2;
    virtual HRESULT GetCount(int* count) = 0;
    /// The element at `index`, as an interface value with a reference of its own.
    virtual HRESULT GetAt(int index, VARIANT* value) = 0;
    /// Inserts before `index`; `index` = count appends.
    virtual HRESULT InsertAt(int index, VARIANT* value) = 0;
    virtual HRESULT RemoveAt(int index) = 0;
    virtual HRESULT Add(VARIANT* value) = 0;
    /// The index of the element that is the value's object, −1 when none is.
    virtual HRESULT Find(VARIANT* value, int* index) = 0;
    /// A new element of kind `type` before `index`; a negative index goes before the last element.
    virtual HRESULT InsertNew(int type, int index) = 0;
    /// Cuts the array to `count` elements; growing is not done.
    virtual HRESULT SetCount(int count) = 0;
    virtual HRESULT SetAt(int index, VARIANT* value) = 0;
    virtual HRESULT RemoveAll() = 0;

protected:
    ~IArray2() = default;
};

} // namespace svgeom
