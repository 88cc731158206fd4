#pragma once
/// The strip structure of an axial profile, a profile strip or a section: its knots and elements
/// (`IStrip`) and the edits of its topology (`IStripTopol`). Booleans travel as −1 and 0.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

/// The answer of a strip method that an implementer does not provide.
inline constexpr HRESULT kStripNotImplemented = 120;
/// A boolean as the strip interfaces pass it.
inline constexpr int kStripTrue = -1;
inline constexpr int kStripFalse = 0;

struct IStrip : IUnknown
{
    static constexpr GUID kIid = MakeGuid("2D2C0BC3-28FE-4886-8591-1426C3CA2098");
    /// The number of connectors (knots).
    virtual HRESULT GetKnotCount(int* count) = 0;
    /// The element (`element` set) or the connector at `index`, as the element interface.
    virtual HRESULT GetElement(int index, int element, IUnknown** out) = 0;
    virtual HRESULT IsClosed(int* closed) = 0;

protected:
    ~IStrip() = default;
};

struct IStripTopol : IUnknown
{
    static constexpr GUID kIid = MakeGuid("3092747C-E7E6-40AB-B6CD-6D16E90C2E86");
    virtual HRESULT Break(int index) = 0;
    virtual HRESULT Delete(int index, int element) = 0;
    /// `type` is a segment type: 1 line, 2 arc.
    virtual HRESULT SetType(int index, int type) = 0;
    virtual HRESULT CloseLoop() = 0;
    virtual HRESULT Add(double x, double y, int atEnd) = 0;
    virtual HRESULT DeleteAll() = 0;

protected:
    ~IStripTopol() = default;
};

} // namespace svgeom
