#pragma once
/// The interfaces through which a list is handed to a client: `IList` answers elements, `IIterator`
/// walks positions. Positions are the owner's node positions; an iterator does not answer elements,
/// which are read through the owner's interfaces.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/plist.h"

namespace svgeom {

struct IIterator : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1324419D-0B45-430C-AB43-4CF1BBCD2B1E");
    /// The element count.
    virtual HRESULT GetCount(LONG* count) = 0;
    /// The head position, none for an empty list.
    virtual HRESULT GetHeadPosition(POSITION* position) = 0;
    /// Moves the position to the next node, none after the tail; a none position is a bad argument.
    virtual HRESULT GetNext(POSITION* position) = 0;
    virtual HRESULT GetTailPosition(POSITION* position) = 0;
    virtual HRESULT GetPrev(POSITION* position) = 0;

protected:
    ~IIterator() = default;
};

struct IList : IUnknown
{
    static constexpr GUID kIid = MakeGuid("0CCE4523-EA6E-4ACA-B184-A44047F574E2");
    /// The list's iterator, with a reference added; `status::kUnexpected` when the list has none.
    virtual HRESULT GetIterator(IIterator** iterator) = 0;
    /// The element object at the position, no reference added; a none out-pointer writes nothing.
    virtual HRESULT GetAt(POSITION position, CObject** object) = 0;

protected:
    ~IList() = default;
};

} // namespace svgeom
