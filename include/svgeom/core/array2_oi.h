#pragma once
/// `Array2OI` presents an `IArray` as an `IArray2`: elements travel as values holding their
/// interfaces. It holds a reference on the array while it lives. A new adapter has reference count
/// 0 and is taken over by its first query.

#include "interface_array.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class Array2OI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(Array2OI)
public:
    /// A new adapter over `array`, asked for `IArray2` into `out`; its status. A null array or
    /// `out` gives 0x8002000F.
    static HRESULT Create(IArray* array, void** out);

    ~Array2OI() override;
    Array2OI(const Array2OI&) = delete;
    Array2OI& operator=(const Array2OI&) = delete;

    /// `IArray2` and `IUnknown` with a reference added.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    explicit Array2OI(IArray* array);

    class XArray2 : public InterfacePart<Array2OI, IArray2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetAt(LONG index, VARIANT* value) override;
        HRESULT InsertAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAt(LONG index) override;
        HRESULT Add(VARIANT* value) override;
        HRESULT Find(VARIANT* value, LONG* index) override;
        /// The array makes no elements of its own: 120.
        HRESULT InsertNew(LONG type, LONG index) override;
        /// Removes elements from the end; growing is not done (120).
        HRESULT SetCount(LONG count) override;
        HRESULT SetAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAll() override;
    };
    friend class InterfacePart<Array2OI, IArray2>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    /// The interface a value holds, or null when it holds none.
    static IUnknown* UnknownOf(const VARIANT* value);

    IArray* m_pArray;
    XArray2 m_xArray2{this};
};

} // namespace svgeom
