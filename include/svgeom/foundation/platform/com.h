#pragma once
/// COM-style interfaces: the root interface, interface ids, the template that gives nested parts
/// their reference counting, one smart pointer and `Query<I>(object)`.
///
/// An interface is an abstract class with its methods in slot order and its id as `kIid`. A part
/// `XName` implementing `IName` lives inside its owner and forwards `AddRef`, `Release` and
/// `QueryInterface` to it. Asked for `kIidObjectPointer`, an object of this library answers with its
/// root `CObject` (no reference added); the receiver checks the class.

#include "object.h"
#include "status.h"
#include "types.h"

#include <utility>

namespace svgeom {

using ULONG = std::uint32_t;

struct IUnknown
{
    static constexpr GUID kIid = MakeGuid("00000000-0000-0000-C000-000000000046");
    virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

/// The private id through which an interface pointer yields the library object behind it.
constexpr GUID kIidObjectPointer = MakeGuid("6A7F5542-C2BD-480D-97B1-B90F2129774F");

/// The library object behind an interface pointer, or null (no reference is added).
inline CObject* ObjectFromInterface(IUnknown* unknown)
{
    void* object = nullptr;
    if (!unknown || unknown->QueryInterface(kIidObjectPointer, &object) != status::kOk) {
        return nullptr;
    }
    return static_cast<CObject*>(object);
}

/// The library object behind an interface pointer when it is of class T, else null.
template <typename T>
T* ObjectFromInterfaceAs(IUnknown* unknown)
{
    CObject* object = ObjectFromInterface(unknown);
    return object && object->IsKindOf(T::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}

/// Owns one reference to an interface.
template <typename I>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    /// Adopts `p` without adding a reference.
    static ComPtr Adopt(I* p)
    {
        ComPtr result;
        result.m_p = p;
        return result;
    }
    /// Shares `p`, adding a reference.
    static ComPtr Share(I* p)
    {
        if (p) {
            p->AddRef();
        }
        return Adopt(p);
    }
    ComPtr(const ComPtr& other) : m_p(other.m_p)
    {
        if (m_p) {
            m_p->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~ComPtr() { Reset(); }

    void Reset()
    {
        if (I* p = std::exchange(m_p, nullptr)) {
            p->Release();
        }
    }
    I* Get() const { return m_p; }
    I* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    /// The slot for an out-parameter; releases what was held.
    I** Put()
    {
        Reset();
        return &m_p;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    I* Detach() { return std::exchange(m_p, nullptr); }

private:
    I* m_p = nullptr;
};

/// Asks `object` for interface I; null when it does not answer.
template <typename I, typename From>
ComPtr<I> Query(From* object)
{
    ComPtr<I> result;
    if (object) {
        object->QueryInterface(I::kIid, result.PutVoid());
    }
    return result;
}

/// The nested interface part: implements I's reference counting and lookup by forwarding to
/// `Owner::ExternalAddRef`, `ExternalRelease` and `ExternalQueryInterface`.
/// An interface that several owners carry declares its part once, as a template over the owner
/// beside the interface (`AxisPart`, `FramePart`); each owner defines that part's slots by explicit
/// specialisation in its own source, a slot after those that it calls.
template <typename Owner, typename I>
class InterfacePart : public I
{
public:
    explicit InterfacePart(Owner* owner) : m_pOwner(owner) {}
    InterfacePart(const InterfacePart&) = delete;
    InterfacePart& operator=(const InterfacePart&) = delete;

    HRESULT QueryInterface(REFIID iid, void** out) override { return m_pOwner->ExternalQueryInterface(iid, out); }
    ULONG AddRef() override { return m_pOwner->ExternalAddRef(); }
    ULONG Release() override { return m_pOwner->ExternalRelease(); }
    Owner* GetOwner() const { return m_pOwner; }

protected:
    /// The answer of a part that gives only itself, for I's id and `IUnknown`, adding a reference.
    HRESULT QueryThisOnly(REFIID iid, void** out)
    {
        if (!out) {
            return status::kBadArgument;
        }
        if (iid != I::kIid && iid != IUnknown::kIid) {
            *out = nullptr;
            return status::kNoInterface;
        }
        *out = static_cast<I*>(this);
        AddRef();
        return status::kOk;
    }
    /// The answer of a part that gives itself for I's id and `IUnknown` and leaves every other id
    /// to its owner's `QueryInterface`.
    HRESULT QueryThisOrOwner(REFIID iid, void** out)
    {
        if (!out) {
            return status::kBadArgument;
        }
        if (iid == I::kIid || iid == IUnknown::kIid) {
            *out = static_cast<I*>(this);
            AddRef();
            return status::kOk;
        }
        return m_pOwner->QueryInterface(iid, out);
    }

    Owner* m_pOwner;
};

} // namespace svgeom
