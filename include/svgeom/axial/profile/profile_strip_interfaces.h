#pragma once
/// What hosts ask of a lofted section's profile strip beyond `IStrip`: its topology edits
/// (`IStripModif`), the regularity of its connectors (`IStripRender`) and its cross-section at an
/// axial position (`IProfiledElement_SV`). Booleans travel as −1 and 0.

#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IStripModif : IUnknown
{
    static constexpr GUID kIid = MakeGuid("287BE209-4C6D-4E9A-BBB4-90021C5AA24F");
    /// Breaks line `index` at the middle of its cross-section at the current position.
    virtual HRESULT BreakAtPoint(int index) = 0;
    virtual HRESULT DeleteElement(int index) = 0;
    virtual HRESULT CloseLoop() = 0;

protected:
    ~IStripModif() = default;
};

struct IStripRender : IUnknown
{
    static constexpr GUID kIid = MakeGuid("D07E372C-E0BD-4637-9231-98626E678B82");
    /// −1 when connector `index` is smooth, else 0.
    virtual HRESULT GetKnotRegularity(int index, int* smooth) = 0;
    virtual HRESULT SetRegularity(int index, int smooth) = 0;

protected:
    ~IStripRender() = default;
};

struct IProfiledElement_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("EBCB835B-CF9C-474F-BCCE-B360A69DCD1D");
    /// The planar cross-section at axial position `t`, as its element interface.
    virtual HRESULT GetCrossection(double t, IUnknown** out) = 0;

protected:
    ~IProfiledElement_SV() = default;
};

} // namespace svgeom
