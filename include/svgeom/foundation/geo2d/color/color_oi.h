#pragma once
/// A colour handed to a host: `IColorSV` over a colour that lives in another object. A new
/// wrapper has reference count 0 and is taken over by its first query. It holds a reference on the
/// sink it tells of changes, which keeps the colour's owner alive while the wrapper lives.

#include "svgeom/foundation/base/notify_sv.h"
#include "svgeom/foundation/base/ref_obj.h"

namespace svgeom {

class GLColor;

/// An RGBA colour of four floats in [0, 1].
struct IColorSV : IUnknown
{
    static constexpr GUID kIid = MakeGuid("DB0199C1-E348-4EBE-9AEC-1C17FAFEA8EA");
    virtual HRESULT GetColor(float* r, float* g, float* b, float* a) = 0;
    /// Components outside [0, 1] give 0x8002000F and change nothing.
    virtual HRESULT SetColor(float r, float g, float b, float a) = 0;

protected:
    ~IColorSV() = default;
};

class ColorOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(ColorOI)
public:
    /// Wraps `color`, which must outlive the wrapper; `sink` (may be null) is told of every change.
    ColorOI(GLColor* color, INotifySV* sink);
    ~ColorOI() override;
    ColorOI(const ColorOI&) = delete;
    ColorOI& operator=(const ColorOI&) = delete;

    /// `IColorSV` and `IUnknown` answer the colour part, with a reference added.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XColor : public InterfacePart<ColorOI, IColorSV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetColor(float* r, float* g, float* b, float* a) override;
        HRESULT SetColor(float r, float g, float b, float a) override;
    };
    friend class InterfacePart<ColorOI, IColorSV>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    GLColor* m_pColor;
    INotifySV* m_pSink;
    XColor m_xColor{this};
};

} // namespace svgeom
