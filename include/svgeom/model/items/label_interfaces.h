#pragma once
/// The interfaces of a text label: its text (`IText`), its font (`ITWFont`) and the label as a
/// whole (`ILabel3D_SV`).

#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"

namespace svgeom {

struct IText : IUnknown
{
    static constexpr GUID kIid = MakeGuid("4968C48B-2DBE-4111-81C7-6CD0C83DE3F0");
    virtual HRESULT SetText(const char* text) = 0;
    /// A new string that the caller frees.
    virtual HRESULT GetText(BSTR* text) = 0;

protected:
    ~IText() = default;
};

struct ITWFont : IUnknown
{
    static constexpr GUID kIid = MakeGuid("30471922-74DA-4671-8B3C-EE1537F06F98");
    /// The size in points.
    virtual HRESULT SetSize(int points) = 0;
    virtual HRESULT GetSize(int* points) = 0;
    virtual HRESULT SetFaceName(const char* name) = 0;
    virtual HRESULT GetFaceName(BSTR* name) = 0;
    virtual HRESULT GetColor(float* r, float* g, float* b) = 0;
    /// Components outside [0, 1] give 0x8002000F and change nothing.
    virtual HRESULT SetColor(float r, float g, float b) = 0;
    virtual HRESULT Reserved1() = 0;
    virtual HRESULT Reserved2() = 0;

protected:
    ~ITWFont() = default;
};

/// Getters given a null pointer do nothing and answer 0.
struct ILabel3D_SV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("054E0B01-1EAE-4E88-8353-73EA8EE56483");
    virtual HRESULT GetText(IText** text) = 0;
    virtual HRESULT GetFont(ITWFont** font) = 0;
    virtual HRESULT ShowBorder(short on) = 0;
    virtual HRESULT GetShowBorder(short* on) = 0;
    virtual HRESULT ShowPointer(short on) = 0;
    virtual HRESULT GetShowPointer(short* on) = 0;
    virtual HRESULT ShowText(short on) = 0;
    virtual HRESULT GetShowText(short* on) = 0;
    /// The border's line style (`ILineStyle`).
    virtual HRESULT GetBorderStyle(IUnknown** style) = 0;
    virtual HRESULT GetOrientation(float* orientation) = 0;
    virtual HRESULT SetOrientation(float orientation) = 0;

protected:
    ~ILabel3D_SV() = default;
};

} // namespace svgeom
