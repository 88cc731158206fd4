#pragma once
/// The interfaces through which hosts reach the elements of a mesh and the other objects of the
/// library: identity and copying (`IObject_SV`), a caller's data word (`IUserData`), an element
/// as named numeric parameters (`IElementStd` and `IElementNet`) and a vertex (`IVertex`).
///
/// Every method after the three of `IUnknown` returns a status (`status::`); results come back
/// through pointer arguments and booleans are `VARIANT_BOOL`.

#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IObject_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("27AECDF5-2BCD-4E5A-B732-DA832B6F1209");
    /// Whether other stands for the same underlying object.
    virtual HRESULT IsEqual(IUnknown* other, VARIANT_BOOL* pSame) = 0;
    /// An identity value of the underlying object.
    virtual HRESULT GetHandle(DWORD_PTR* pHandle) = 0;
    /// This object takes the values of another object of the same kind.
    virtual HRESULT Copy(IUnknown* src) = 0;
    /// A new object that copies this one.
    virtual HRESULT Replicate(IUnknown** ppCopy) = 0;
    /// Makes an object of the given kind.
    virtual HRESULT Construct(EObjectType type, IUnknown** ppResult) = 0;
    /// Runs a named command with properties read by name.
    virtual HRESULT Execute(const char* command, IUnknown* properties, VARIANT_BOOL* pDone) = 0;

protected:
    ~IObject_SV() = default;
};

/// The `IObject_SV` part of an owner. Its slots are declared here once; the owner befriends the
/// part and defines each slot in its own source (`template <> HRESULT ObjectSvPart<Owner>::Copy`).
template <typename Owner>
class ObjectSvPart : public InterfacePart<Owner, IObject_SV>
{
public:
    using InterfacePart<Owner, IObject_SV>::InterfacePart;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT IsEqual(IUnknown* other, VARIANT_BOOL* same) override;
    HRESULT GetHandle(DWORD_PTR* handle) override;
    HRESULT Copy(IUnknown* src) override;
    HRESULT Replicate(IUnknown** copy) override;
    HRESULT Construct(EObjectType type, IUnknown** result) override;
    HRESULT Execute(const char* command, IUnknown* properties, VARIANT_BOOL* done) override;
};

struct IUserData : IUnknown
{
    static constexpr GUID kIid = MakeGuid("3CF8586E-5F87-4EAF-B221-3571E361556C");
    virtual HRESULT GetData(DWORD_PTR* p) = 0;
    virtual HRESULT SetData(DWORD_PTR data) = 0;
    /// The name of the layer the object belongs to.
    virtual HRESULT GetLayerName(BSTR* p) = 0;
    virtual HRESULT SetLayerName(const char* name) = 0;

protected:
    ~IUserData() = default;
};

/// The id shared by `IElementStd` and `IElementNet`: an object answers it with its Net part
/// while the base library's Net mode is on, and with its Std part otherwise.
constexpr GUID kIidElement = MakeGuid("39C6B29E-EC14-4B88-AA47-F46E3D5D2B1A");

/// The size of the buffers that receive a parameter name or an element type.
constexpr int kElementTextBufferSize = 64;

/// An element as numbered and named parameters; texts go into a caller's buffer.
struct IElementStd : IUnknown
{
    static constexpr GUID kIid = kIidElement;
    virtual HRESULT GetParamCount(LONG* n) = 0;
    virtual HRESULT GetParam(LONG i, double* v) = 0;
    virtual HRESULT SetParam(LONG i, double v) = 0;
    virtual HRESULT GetNamedParam(const char* name, double* v) = 0;
    virtual HRESULT SetNamedParam(const char* name, double v) = 0;
    virtual HRESULT GetParamName(LONG i, char* buffer) = 0;
    virtual HRESULT GetParamIndex(const char* name, LONG* i) = 0;
    virtual HRESULT GetElemType(char* buffer) = 0;

protected:
    ~IElementStd() = default;
};

/// The same element with its texts handed out as new BSTRs.
struct IElementNet : IUnknown
{
    static constexpr GUID kIid = kIidElement;
    virtual HRESULT GetParamCount(LONG* n) = 0;
    virtual HRESULT GetParam(LONG i, double* v) = 0;
    virtual HRESULT SetParam(LONG i, double v) = 0;
    virtual HRESULT GetNamedParam(const char* name, double* v) = 0;
    virtual HRESULT SetNamedParam(const char* name, double v) = 0;
    virtual HRESULT GetParamName(LONG i, BSTR* name) = 0;
    virtual HRESULT GetParamIndex(const char* name, LONG* i) = 0;
    virtual HRESULT GetElemType(BSTR* type) = 0;

protected:
    ~IElementNet() = default;
};

/// The `IElementStd` part of an owner that writes its own parameters. Its slots are declared here
/// once; the owner befriends the part and defines each slot in its own source
/// (`template <> HRESULT ElementOwnPart<Owner>::GetParam`). It answers what the owner answers.
template <typename Owner>
class ElementOwnPart : public InterfacePart<Owner, IElementStd>
{
public:
    using InterfacePart<Owner, IElementStd>::InterfacePart;
    HRESULT GetParamCount(LONG* n) override;
    HRESULT GetParam(LONG i, double* v) override;
    HRESULT SetParam(LONG i, double v) override;
    HRESULT GetNamedParam(const char* name, double* v) override;
    HRESULT SetNamedParam(const char* name, double v) override;
    HRESULT GetParamName(LONG i, char* buffer) override;
    HRESULT GetParamIndex(const char* name, LONG* i) override;
    HRESULT GetElemType(char* buffer) override;
};

struct IVertex : IUnknown
{
    static constexpr GUID kIid = MakeGuid("F283F885-44AA-4DA2-9559-A89092879900");
    virtual HRESULT GetPoint(double* x, double* y, double* z) = 0;
    virtual HRESULT SetPoint(double x, double y, double z) = 0;
    virtual HRESULT GetNormalCount(LONG* n) = 0;
    virtual HRESULT SetNormalCount(LONG n) = 0;
    virtual HRESULT GetNormal(LONG i, double* x, double* y, double* z) = 0;
    virtual HRESULT SetNormal(LONG i, double x, double y, double z) = 0;

protected:
    ~IVertex() = default;
};

} // namespace svgeom
