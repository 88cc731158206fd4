#pragma once
/// The interface of an indexed collection of library objects, and `ArrayOIGeom`, the stand-alone
/// array that hands a list of meshes to a host.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/ptr_array.h"

namespace svgeom {

/// An indexed collection; items stand for objects of this library, and indices count from 0.
struct IArray : IUnknown
{
    static constexpr GUID kIid = MakeGuid("87A89B4E-86EE-421D-AC6E-727D8984AC82");
    virtual HRESULT GetCount(int* count) = 0;
    /// The element at `index` as the array's element interface, with a reference added.
    virtual HRESULT GetAt(int index, IUnknown** item) = 0;
    /// Inserts before `index`; `index` = count appends.
    virtual HRESULT InsertAt(int index, IUnknown* item) = 0;
    virtual HRESULT RemoveAt(int index) = 0;
    virtual HRESULT Add(IUnknown* item) = 0;
    /// The index of the last element that is the item's object, −1 when none is.
    virtual HRESULT Find(IUnknown* item, int* index) = 0;
    virtual HRESULT RemoveAll() = 0;

protected:
    ~IArray() = default;
};

/// The position of the element of `array` whose object is `item`'s (the last such one), −1 when
/// none is, or when either is null.
int zglFindObj(IArray* array, IUnknown* item);

/// The id of the base library's second array interface, which `ArrayOIGeom` answers through a wrapper.
constexpr GUID kIidArray2 = MakeGuid("183F9350-6DE4-4546-8117-0E0E81242D26");

struct VARIANT;

/// An indexed collection whose elements travel as values: interfaces of library objects, or kinds
/// of new elements as integers. Each implementation says which values it takes.
struct IArray2 : IUnknown
{
    static constexpr GUID kIid = kIidArray2;
    virtual HRESULT GetCount(LONG* count) = 0;
    virtual HRESULT GetAt(LONG index, VARIANT* value) = 0;
    virtual HRESULT InsertAt(LONG index, VARIANT* value) = 0;
    virtual HRESULT RemoveAt(LONG index) = 0;
    virtual HRESULT Add(VARIANT* value) = 0;
    virtual HRESULT Find(VARIANT* value, LONG* index) = 0;
    /// A new element of `type` before `index`.
    virtual HRESULT InsertNew(LONG type, LONG index) = 0;
    /// Cuts the collection to `count` elements; growing is not done.
    virtual HRESULT SetCount(LONG count) = 0;
    virtual HRESULT SetAt(LONG index, VARIANT* value) = 0;
    virtual HRESULT RemoveAll() = 0;

protected:
    ~IArray2() = default;
};

/// Meshes handed out as `IArray`. The array neither holds references to its meshes nor destroys them,
/// unless it adopted them (`AdoptElements`): then it holds one reference on each mesh it lists.
class ArrayOIGeom : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(ArrayOIGeom)
public:
    /// With `ownArray` the object makes an empty array of its own; without, it has none until one
    /// is attached. `kind` is kept for the creator.
    explicit ArrayOIGeom(bool ownArray, int kind = 0);
    ~ArrayOIGeom() override;

    CPtrArray* GetArray() const { return m_pArray; }
    /// The meshes in the array are new ones that only it holds: it releases them when it goes.
    /// From then on it holds a reference on every mesh it lists: `Add` and `InsertAt` take one,
    /// `RemoveAt` and `RemoveAll` drop the removed meshes' ones.
    void AdoptElements() { m_bOwnElements = true; }
    /// Attaches a caller's array, which the object does not own; the array it owned is destroyed.
    void AttachArray(CPtrArray* array);
    int GetKind() const { return m_nKind; }

    /// `IArray` and `IUnknown` with its part, `IArray2` through a new wrapper.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    /// The mesh behind an interface pointer, or null when it names no mesh. Defined with the mesh.
    static CObject* MeshFromInterface(IUnknown* item);
    /// The interface through which a listed mesh is handed out, with a reference added; null and
    /// 0x8000FFFF for a slot that holds no mesh. Defined with the mesh.
    static HRESULT QueryListedMesh(CObject* element, IUnknown** item);
    /// Drops the array's reference on a listed mesh. Defined with the mesh.
    static void ReleaseListedMesh(CObject* element);
    /// Takes a reference on a mesh that joins the array. Defined with the mesh.
    static void AddRefListedMesh(CObject* element);
    /// Lists the mesh at index, with the array's reference when it holds its meshes.
    void InsertListed(int index, CObject* mesh);
    /// Unlists slots first to first + count − 1, dropping the array's references when it holds its
    /// meshes.
    void RemoveListed(int first, int count);

    class XArray : public InterfacePart<ArrayOIGeom, IArray>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetCount(int* count) override;
        HRESULT GetAt(int index, IUnknown** item) override;
        HRESULT InsertAt(int index, IUnknown* item) override;
        HRESULT RemoveAt(int index) override;
        HRESULT Add(IUnknown* item) override;
        HRESULT Find(IUnknown* item, int* index) override;
        HRESULT RemoveAll() override;

    private:
        CPtrArray* Array() const { return m_pOwner->m_pArray; }
    };
    friend class InterfacePart<ArrayOIGeom, IArray>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XArray m_xArray{this};
    CPtrArray* m_pArray = nullptr;
    bool m_bOwnArray = false;    ///< the array was made here and goes with the object
    bool m_bOwnElements = false; ///< the meshes listed go with the object
    int m_nKind = 0;
};

} // namespace svgeom
