#pragma once
/// The reference-counted object. Its count starts at 0: the first `QueryInterface` that hands out
/// an interface takes it to 1, and the `Release` that brings it back to 0 destroys the object. An
/// object held by value (a member, or on the stack) is counted but never destroyed by `Release`.

#include "sv_object.h"
#include "svgeom/foundation/platform/com.h"

#include <atomic>

namespace svgeom {

class RefObj : public SVObject
{
    SVGEOM_DECLARE_DYNAMIC(RefObj)
public:
    RefObj() = default;
    /// A copy starts uncounted and is held as the new object's holder decides.
    RefObj(const RefObj& other) : SVObject(other) {}
    /// The count and the by-value mark belong to the object, not to its value.
    RefObj& operator=(const RefObj&) { return *this; }
    ~RefObj() override = default;

    /// The root answers only the private object-pointer id, with itself and no reference added.
    /// A null `out` gives `status::kBadArgument`; an unknown id nulls `out` and gives
    /// `status::kNoInterface`.
    virtual HRESULT QueryInterface(REFIID iid, void** out);
    /// Drops one reference and answers the count left. At 0 the object destroys itself unless it
    /// is held by value. Releasing an object whose count is already 0 destroys it too: its creator
    /// lets go of an object that nobody queried.
    virtual ULONG Release();
    virtual ULONG AddRef();

    ULONG GetRefCount() const { return m_nRef.load(); }
    /// Marks the object as held by value. With `holdReference` the holder keeps one reference, so
    /// that a query and its release on a stack object balance without reaching 0.
    void SetByVal(bool byValue, bool holdReference);
    bool IsByVal() const { return m_bByVal; }

private:
    std::atomic<ULONG> m_nRef{0};
    bool m_bByVal = false;
};

/// Hands out a new object through its first query; an object that refuses is destroyed.
template <typename T, typename Out>
HRESULT HandOutNew(T* object, REFIID iid, Out** out)
{
    const HRESULT answer = object->QueryInterface(iid, reinterpret_cast<void**>(out));
    if (answer != status::kOk) {
        object->Release();
    }
    return answer;
}

} // namespace svgeom
