/*
 * Declares a COM interface of pure virtual methods, each reporting success or failure through its
 * HRESULT.
 */
#pragma once
/// `IModelEx`: a model's persistence to files and memory, and its modified flag.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/types.h"

namespace svgeom {

struct SAFEARRAY;

// Declaration order fixes the vtable slots after those of IUnknown, so reordering or inserting
// methods breaks callers already built against kIid.
struct IModelEx : IUnknown
{
    static constexpr GUID kIid = MakeGuid("5BD94CBB-BD54-44BB-B384-4440836D4665");
    virtual HRESULT Load(char* path) = 0;
    virtual HRESULT Save(char* path) = 0;
    virtual HRESULT LoadEx(char* path, LONG unused) = 0;
    virtual HRESULT SaveEx(char* path, IUnknown* object) = 0;
    virtual HRESULT LoadFromBuffer(SAFEARRAY** buffer, LONG option) = 0;
    virtual HRESULT SaveToBuffer(SAFEARRAY** buffer, LONG option) = 0;
    virtual HRESULT SetPersistModified(VARIANT_BOOL modified) = 0;
    virtual HRESULT IsModified(VARIANT_BOOL* modified) = 0;

protected:
    // Protected, so outside code cannot delete through an IModelEx pointer and gives up its
    // reference with Release.
    ~IModelEx() = default;
};

} // namespace svgeom
