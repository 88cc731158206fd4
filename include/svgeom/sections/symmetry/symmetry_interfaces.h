#pragma once
/// The interfaces through which a host edits a section's symmetries and their list.

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

/// The kind of a symmetry.
enum ESymmType : int
{
    eSymmAxial = 1,
    eSymmMirror = 2,
    eSymmTranslation = 3,
};

/// The slots that every symmetry interface shares; flags travel as VARIANT_BOOL.
struct ISymmetry : IUnknown
{
    /// Writes the kind name; the longest takes 12 characters with its terminator.
    virtual HRESULT GetType(char* name) = 0;
    virtual HRESULT IsEnabled(VARIANT_BOOL* enabled) = 0;
    virtual HRESULT Enable(VARIANT_BOOL enable) = 0;
    virtual HRESULT GetRepeat(LONG* repeat) = 0;
    virtual HRESULT SetRepeat(LONG repeat) = 0;
    virtual HRESULT IsVisible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT SetVisible(VARIANT_BOOL visible) = 0;
    virtual HRESULT SetIncludeChildren(VARIANT_BOOL include) = 0;
    virtual HRESULT GetIncludeChildren(VARIANT_BOOL* include) = 0;

protected:
    ~ISymmetry() = default;
};

struct ISymmetryStd : ISymmetry
{
    static constexpr GUID kIid = MakeGuid("88AE6AEE-6280-4A9F-9FE3-FF2331857A1A");

protected:
    ~ISymmetryStd() = default;
};

/// `ISymmetryStd` with the kind name as a BSTR; the same id, answered in Net mode.
struct ISymmetryNet : IUnknown
{
    static constexpr GUID kIid = ISymmetryStd::kIid;
    virtual HRESULT GetType(BSTR* name) = 0;
    virtual HRESULT IsEnabled(VARIANT_BOOL* enabled) = 0;
    virtual HRESULT Enable(VARIANT_BOOL enable) = 0;
    virtual HRESULT GetRepeat(LONG* repeat) = 0;
    virtual HRESULT SetRepeat(LONG repeat) = 0;
    virtual HRESULT IsVisible(VARIANT_BOOL* visible) = 0;
    virtual HRESULT SetVisible(VARIANT_BOOL visible) = 0;
    virtual HRESULT SetIncludeChildren(VARIANT_BOOL include) = 0;
    virtual HRESULT GetIncludeChildren(VARIANT_BOOL* include) = 0;

protected:
    ~ISymmetryNet() = default;
};

/// A further id that symmetries answer as `ISymmetryStd`.
constexpr GUID kIidSymmetryAlias = MakeGuid("A73C2F06-7251-4DDE-9C5D-7B5F16CC61B5");
/// The id under which the Net adapter answers itself.
constexpr GUID kIidSymmetryNetAdapter = MakeGuid("E410C1F8-619A-4D7D-B591-32E55CE2D682");

/// The axial symmetry's own view: its setters store without telling the section.
struct IAxialSymmetry : ISymmetry
{
    static constexpr GUID kIid = MakeGuid("70CD5E71-8E0A-4CB6-A7F2-77DF0A124D09");
    virtual HRESULT GetAngle(double* angle) = 0;
    virtual HRESULT SetAngle(double angle) = 0;

protected:
    ~IAxialSymmetry() = default;
};

struct ISymmetries : IUnknown
{
    static constexpr GUID kIid = MakeGuid("8C34EA28-E95B-49EC-9763-3AC8CB5F092D");
    virtual HRESULT GetCount(LONG* count) = 0;
    /// The entry's `ISymmetryStd` (or, in Net mode, `ISymmetryNet`) interface.
    virtual HRESULT GetSymmetry(LONG index, IUnknown** symmetry) = 0;

protected:
    ~ISymmetries() = default;
};

} // namespace svgeom
