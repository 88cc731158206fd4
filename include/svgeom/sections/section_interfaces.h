#pragma once
/// The interfaces that a section answers with its own nested parts, beside the frame interfaces
/// of the math library, the arrays and the scene item's. Booleans travel as −1 and 0; a "Std"
/// and a "Net" flavour share one id, and the library-wide Net mode decides which part answers.

#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/property_array_interfaces.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IClipPlane;
struct SVBox;

/// The buffer size that callers of the narrow text methods of `ISectionStd` provide for a name.
constexpr int kSectionNameBufferSize = 256;
/// The buffer size for a section type name.
constexpr int kSectionTypeBufferSize = 152;

struct ISectionStd : IUnknown
{
    static constexpr GUID kIid = kIidISectionStd;
    /// The type name into the caller's buffer.
    virtual HRESULT GetSectionType(char* name) = 0;
    /// The name into the caller's buffer of `kSectionNameBufferSize` bytes, cut to fit.
    virtual HRESULT GetName(char* name) = 0;
    virtual HRESULT SetName(const char* name) = 0;
    virtual HRESULT GetGeomResolution(LONG* resolution) = 0;
    virtual HRESULT SetGeomResolution(LONG resolution) = 0;
    virtual HRESULT GetChildCount(LONG* count) = 0;
    /// The child's section interface; an empty slot gives 0x8000FFFF.
    virtual HRESULT GetChild(LONG index, IUnknown** child) = 0;
    virtual HRESULT GetVisibleFlag(VARIANT_BOOL* visible) = 0;
    /// Shows or hides the section alone, not its subtree.
    virtual HRESULT SetVisible(VARIANT_BOOL visible) = 0;
    /// The parent's section interface; null and 0 without a parent.
    virtual HRESULT GetParent(IUnknown** parent) = 0;
    virtual HRESULT GetItemCount(LONG* count) = 0;
    /// The item's `IItem`.
    virtual HRESULT GetItem(LONG index, IUnknown** item) = 0;

protected:
    ~ISectionStd() = default;
};

/// `ISectionStd` with new strings in place of the caller's buffers.
struct ISectionNet : IUnknown
{
    static constexpr GUID kIid = kIidISectionStd;
    virtual HRESULT GetSectionType(BSTR* name) = 0;
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT SetName(const char* name) = 0;
    virtual HRESULT GetGeomResolution(LONG* resolution) = 0;
    virtual HRESULT SetGeomResolution(LONG resolution) = 0;
    virtual HRESULT GetChildCount(LONG* count) = 0;
    virtual HRESULT GetChild(LONG index, IUnknown** child) = 0;
    virtual HRESULT GetVisibleFlag(VARIANT_BOOL* visible) = 0;
    virtual HRESULT SetVisible(VARIANT_BOOL visible) = 0;
    virtual HRESULT GetParent(IUnknown** parent) = 0;
    virtual HRESULT GetItemCount(LONG* count) = 0;
    virtual HRESULT GetItem(LONG index, IUnknown** item) = 0;

protected:
    ~ISectionNet() = default;
};

struct ISection2 : IUnknown
{
    static constexpr GUID kIid = MakeGuid("6648CD85-98E6-41D2-B898-018098488C31");
    virtual HRESULT GetFrameFlag(VARIANT_BOOL* on) = 0;
    virtual HRESULT SetFrameFlag(VARIANT_BOOL on) = 0;
    /// Shows or hides the section, with `deep` its subtree; with `keepSelf` only the subtree.
    virtual HRESULT Show(VARIANT_BOOL visible, VARIANT_BOOL deep, VARIANT_BOOL keepSelf) = 0;
    virtual HRESULT SetColor(float r, float g, float b) = 0;
    virtual HRESULT Detach() = 0;
    /// Removes and releases every child.
    virtual HRESULT RemoveAll() = 0;
    /// Lets the model delete the object.
    virtual HRESULT RemoveChild(IUnknown* item) = 0;
    /// The section's frame becomes a copy of `frame`.
    virtual HRESULT Relocate(IFrame* frame) = 0;
    /// Saves the section through the data-exchange module.
    virtual HRESULT RunCommand(LONG arg, IUnknown* object, VARIANT_BOOL* done) = 0;

protected:
    ~ISection2() = default;
};

/// Turns an interface of a section back into the section.
struct ISectInverse : IUnknown
{
    static constexpr GUID kIid = MakeGuid("7AD647BE-866A-43A8-A336-F082BBE66115");
    /// The `Section` itself; no reference is added.
    virtual HRESULT GetSection(void** section) = 0;

protected:
    ~ISectInverse() = default;
};

/// Answered by a section's extension object of the geometry-extension module; section types
/// without one refuse it.
constexpr GUID kIidExtensionObject = MakeGuid("0210EA1B-5503-4DC9-8EB0-12A40B853492");

/// Saves and restores an object's state; 0 addresses the frame.
struct ISVStack : IUnknown
{
    static constexpr GUID kIid = MakeGuid("D3E2ED43-99C3-4935-BA83-6BF9083972FF");
    virtual HRESULT Push(LONG what) = 0;
    virtual HRESULT Pop(LONG what) = 0;

protected:
    ~ISVStack() = default;
};

/// The colours of a section's material by kind: 0 ambient, 1 diffuse, 2 specular, 3 shininess.
struct IMaterial : IUnknown
{
    static constexpr GUID kIid = MakeGuid("2B618C81-3F5D-48FF-810A-CAA769E72133");
    virtual HRESULT GetColor(int kind, float* r, float* g, float* b) = 0;
    virtual HRESULT SetColor(int kind, float r, float g, float b) = 0;
    virtual HRESULT GetAlpha(int kind, float* alpha) = 0;
    virtual HRESULT SetAlpha(int kind, float alpha) = 0;
    virtual HRESULT GetShininess(float* shininess) = 0;
    virtual HRESULT SetShininess(float shininess) = 0;

protected:
    ~IMaterial() = default;
};

/// The six clip planes of a section.
struct IClipArray : IUnknown
{
    static constexpr GUID kIid = MakeGuid("D7F3B37E-CE19-4205-BE11-EE5BCF60BB2A");
    virtual HRESULT IsEnabled(int index, VARIANT_BOOL* enabled) = 0;
    virtual HRESULT Enable(int index, VARIANT_BOOL on) = 0;
    virtual HRESULT GetClipPlane(int index, IClipPlane** plane) = 0;

protected:
    ~IClipArray() = default;
};

/// Distances, dimensions and proximity of an object.
struct IMetrics : IUnknown
{
    static constexpr GUID kIid = MakeGuid("3A17DDD6-F142-4F67-98B7-56C65F01CE38");
    virtual HRESULT Distance(IUnknown* other, LONG param, LONG* result, double* distance) = 0;
    /// The global box as three lower and three upper values.
    virtual HRESULT GetDimensions(double* lower, double* upper) = 0;
    virtual HRESULT GetPointLocation(double* point, LONG* location) = 0;
    virtual HRESULT IsClose(IUnknown* other, double tolerance, LONG param, VARIANT_BOOL* close) = 0;

protected:
    ~IMetrics() = default;
};

struct IMetrics2 : IUnknown
{
    static constexpr GUID kIid = MakeGuid("1FAEFCB1-F3C8-4D37-A37D-04E76CDB80E3");
    /// The local box clipped by `clip`.
    virtual HRESULT GetLocalDimensions(SVBox* clip, SVBox* result) = 0;
    /// The distance to another object and, when asked, the nearest points on both.
    virtual HRESULT Distance(IUnknown* other, double* nearestHere, double* nearestThere, double* distance) = 0;
    virtual HRESULT DistanceToPoint(double* point, double* nearest, double* distance) = 0;

protected:
    ~IMetrics2() = default;
};

/// The legacy entity interface that older callers still speak.
struct IEntity_OG : IUnknown
{
    static constexpr GUID kIid = MakeGuid("9D12AAAE-48C2-454D-9B05-DD987D68D87D");
    virtual HRESULT GetEntityType(BSTR* type) = 0;
    virtual HRESULT GetName(BSTR* name) = 0;
    virtual HRESULT SetName(const char* name) = 0;
    virtual HRESULT GetChildCount(int* count) = 0;
    virtual HRESULT GetChild(int index, void** child) = 0;
    virtual HRESULT AddNewItem(EObjectType type, void** item) = 0;
    virtual HRESULT FindChild(IUnknown* object, short deep, int* index) = 0;
    virtual HRESULT IsVisible(short* visible) = 0;
    virtual HRESULT SetVisible(short on) = 0;
    virtual HRESULT Show(short visible, short deep, short keepSelf) = 0;
    virtual HRESULT IsFrameVisible(short* visible) = 0;
    virtual HRESULT SetFrameFlag(short on) = 0;
    virtual HRESULT SetColor(float r, float g, float b) = 0;
    virtual HRESULT Detach() = 0;
    virtual HRESULT RemoveAll() = 0;
    virtual HRESULT RemoveChild(IUnknown* object) = 0;

protected:
    ~IEntity_OG() = default;
};

} // namespace svgeom
