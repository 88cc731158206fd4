#pragma once
/// The interfaces of the debug object (its drawing interface is `IDraw` and its attribute stack `ISVStack`, shared with
/// the sections): its control channel, an immediate-mode drawing interface, standard shapes, a typed property context,
/// an attribute stack and two object factories. Every method answers a status, 0 on success.

#include "svgeom/core/bus_interface_ids.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/variant.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/line/line_strip_interfaces.h"

namespace svgeom {

/// The debug channel: dumps objects to the current stream and controls the streams.
struct I3DProbe : IUnknown
{
    static constexpr GUID kIid = kIidI3DProbe;
    /// A section is dumped under `key`; a model is dumped section by section. `dumpNow` writes the
    /// stream at once (any non-zero value for a section, -1 for a model); `transient` -1 marks the
    /// section to be dropped before the next dump.
    virtual HRESULT DumpObject(IUnknown* object, void* key, short dumpNow, short transient) = 0;
    virtual HRESULT Dump() = 0;
    virtual HRESULT AttachStream(const char* name) = 0;
    virtual HRESULT CloseStream(const char* name) = 0;
    virtual HRESULT BeginSession() = 0;
    virtual HRESULT BeginDump() = 0;
    virtual HRESULT BlockDump(short lock) = 0;

protected:
    ~I3DProbe() = default;
};

/// Standard shapes added to the stream in the current frame.
struct IDrawUtil : IUnknown
{
    static constexpr GUID kIid = MakeGuid("F40A7C62-52BC-49B3-9E7F-5F2718BA8792");
    /// The standard cylinder, disk, sphere and box of the model, in the current matrix.
    virtual HRESULT Cylinder(double r0, double r1, double h) = 0;
    virtual HRESULT Disk(double r0, double r1) = 0;
    virtual HRESULT Sphere(double radius) = 0;
    virtual HRESULT SetResolution(int resolution) = 0;
    virtual HRESULT GetResolution(int* resolution) = 0;
    virtual HRESULT Box(double a, double b, double c, int unused) = 0;
    virtual HRESULT Rectangle(double width, double height, int outline) = 0;

protected:
    ~IDrawUtil() = default;
};

/// A small typed property context; only property index 0 exists.
struct ISVContext : IUnknown
{
    static constexpr GUID kIid = MakeGuid("90072361-7E9F-454C-961C-75678D5F0DB8");
    virtual HRESULT GetPropertyCount(int type, int* count) = 0;
    virtual HRESULT GetInt(int index, int* value) = 0;
    virtual HRESULT SetInt(int index, int value) = 0;
    virtual HRESULT GetDouble(int index, double* value) = 0;
    virtual HRESULT SetDouble(int index, double value) = 0;
    virtual HRESULT GetBool(int index, short* value) = 0;
    virtual HRESULT SetBool(int index, short value) = 0;
    virtual HRESULT GetString(int index, BSTR* value) = 0;
    virtual HRESULT SetString(int index, const char* value) = 0;
    virtual HRESULT GetReserved() = 0;
    virtual HRESULT SetReserved() = 0;

protected:
    ~ISVContext() = default;
};

/// Creates objects by their object-type number.
struct ITWObjGenerator : IUnknown
{
    static constexpr GUID kIid = kIidITWObjGenerator;
    virtual HRESULT Create(int type, IUnknown** out) = 0;
    virtual HRESULT Create2(int type, VARIANT* out) = 0;
    virtual HRESULT Create3(int type, void* argument) = 0;

protected:
    ~ITWObjGenerator() = default;
};

/// Creates surface-of-revolution sections from a parameter record.
struct ISORSectionGenerator : IUnknown
{
    static constexpr GUID kIid = MakeGuid("38B04A5A-238E-4A85-B6CB-1AB0E2055227");
    virtual HRESULT Create(const void* parameters, IUnknown** out) = 0;

protected:
    ~ISORSectionGenerator() = default;
};

} // namespace svgeom
