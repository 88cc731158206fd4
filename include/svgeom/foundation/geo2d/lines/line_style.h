#pragma once
/// The style of a drawn line: its colour and its width, and the wrapper through which a host reads
/// and changes a style that lives in another object.

#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"

namespace svgeom {

class LineStyleBase
{
public:
    LineStyleBase() = default;
    LineStyleBase(const GLColor& color, float width) : m_color(color), m_fWidth(width) {}

    const GLColor& GetColor() const { return m_color; }
    void SetColor(const GLColor& color) { m_color = color; }
    float GetWidth() const { return m_fWidth; }
    void SetWidth(float width) { m_fWidth = width; }

    bool operator==(const LineStyleBase&) const = default;

private:
    GLColor m_color;
    float m_fWidth = 1.0F;
};

/// A line style: colour components and width.
struct ILineStyle : IUnknown
{
    static constexpr GUID kIid = MakeGuid("5F4341D3-F989-4170-8BBE-C8D4B99CD6AC");
    virtual HRESULT GetColor(float* r, float* g, float* b) = 0;
    /// Components outside [0, 1] give 0x8002000F and change nothing.
    virtual HRESULT SetColor(float r, float g, float b) = 0;
    virtual HRESULT GetWidth(float* width) = 0;
    /// A negative width gives 0x8002000F and changes nothing.
    virtual HRESULT SetWidth(float width) = 0;

protected:
    ~ILineStyle() = default;
};

/// `ILineStyle` over a style that lives in another object. A new wrapper has reference count 0
/// and is taken over by its first query; it holds a reference on the style's owner while it lives.
class LineStyleOI : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(LineStyleOI)
public:
    LineStyleOI(LineStyleBase* style, IUnknown* owner);
    ~LineStyleOI() override;
    LineStyleOI(const LineStyleOI&) = delete;
    LineStyleOI& operator=(const LineStyleOI&) = delete;

    /// `ILineStyle` and `IUnknown` answer the style part, with a reference added.
    HRESULT QueryInterface(REFIID iid, void** out) override;

private:
    class XLineStyle : public InterfacePart<LineStyleOI, ILineStyle>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetColor(float* r, float* g, float* b) override;
        HRESULT SetColor(float r, float g, float b) override;
        HRESULT GetWidth(float* width) override;
        HRESULT SetWidth(float width) override;
    };
    friend class InterfacePart<LineStyleOI, ILineStyle>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    LineStyleBase* m_pStyle;
    IUnknown* m_pOwner;
    XLineStyle m_xLineStyle{this};
};

} // namespace svgeom
