#pragma once
/// `Label3D`, a text label placed at a point of the scene: a located item with a text, a font
/// (face, size, colour), an optional border with its line style, an optional pointer, a text flag
/// and an orientation. The display module draws it and fills its rectangle sizes; this library
/// stores them.

#include "label_interfaces.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/geo2d/lines/line_style.h"
#include "svgeom/sections/items/scene_item_loc.h"

#include <array>
#include <cstdint>

namespace svgeom {

class C2DPoint;
class RangeR12D;

class Label3D : public SceneItemLoc
{
    SVGEOM_DECLARE_SERIAL(Label3D)
public:
    /// Which flag `Is` and `SetBool` address: any other value is the text.
    enum EBoolField : std::int32_t
    {
        eBorder = 1,
        ePointer = 2,
        eText = 3,
    };
    /// The first file version whose stage 14 holds the text and font.
    static constexpr UINT kTextFileVersion = 14;
    /// A rectangle width below this is no rectangle.
    static constexpr double kNoRectangle = 1e-10;

    Label3D();
    explicit Label3D(const CString& text);
    /// The located item from a legacy entity, then the font, text, colour, border style, flags and
    /// orientation of its label geometry when it has one.
    explicit Label3D(OG::Entity& legacy);
    ~Label3D() override;

    using SceneItemLoc::CopyTo;
    using SceneItemLoc::GetLocation;
    using SceneItemLoc::Init;
    using SceneItemLoc::PersistXML;
    using SceneItemLoc::Serialize;

    const CString& GetText() const { return m_strLabelText; }
    void SetText(const CString& text);
    const CString& GetFontName() const { return m_strFontName; }
    void SetFontName(const CString& name);
    /// Tenths of a point; 0 while the size is given in model units.
    std::int32_t GetFontSize() const { return m_nFontSize; }
    void SetFontSize(std::int32_t size);
    /// The text height in model units.
    void SetGeomPointSize(float size);
    float GetGeomPointSize() const { return m_fGeomSize; }
    void GetColor(GLColor& color) const { color = m_colorFont; }
    void SetFontColor(const GLColor& color) { m_colorFont = color; }
    float GetOrientation() const { return m_fOrientation; }
    void SetOrientation(float orientation) { m_fOrientation = orientation; }
    const LineStyleBase& GetBorderStyle() const { return m_styleBorder; }
    bool IsChanged() const { return m_bChanged; }
    /// The display takes the label as it is.
    void ClearChanged() { m_bChanged = false; }
    void SetAttributes(const CString& text, const SMat& location, const CString& name, const CString& font,
                       const GLColor& color, float size);

    /// The border flag stamps the content level; the pointer and text flags stamp nothing.
    void SetBool(EBoolField field, bool on);
    bool IsEmpty() const { return m_strLabelText.empty(); }
    std::size_t GetStorageSizeUpperEstim() const { return 2 * m_strLabelText.size() + 2; }
    /// The rectangle of the first or second form around the location; false without one.
    bool GetRectangle(RangeR12D& range, bool first) const;
    /// True without a rectangle; else whether `range` holds it.
    bool IsFullyInsideOf(const RangeR12D& range) const;
    /// Sizes of the two forms of the label rectangle, as the display module gives them.
    void SetRectangleSizes(const std::array<double, 4>& sizes) { m_adRect = sizes; }

    // Item slots.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    OG::Entity* CloneOG() override;
    void CopyTo(OG::Entity* legacy) const override;
    /// With the full-elements flag, "L3" holds the located item's "IL", "Tx", "Ft", "Sz" and the colour.
    void PersistXML(PCEx& pc) override;
    void GetLocation(SMat& point) override { GetCenter(point); }
    /// The located item's blocks, then in stage 14 the text, font name, size and colour.
    void Serialize(PC& pc, CArchive& ar) override;
    /// After a load or merge, a size given in model units becomes points for the model's size.
    void Init(MMC& record) override;
    /// Code 27 by object type 32 finds the label.
    void GetContext(ObjectContext& context) override;

    // The label's own slots.
    /// The end point of the pointer; the display module draws it, so the point stays as it is.
    virtual void GetPointerEnd(unsigned char which, C2DPoint& point);
    virtual bool Is(EBoolField field) const;
    virtual void GetCenter(SMat& point) { point = GetLocationPoint(); }

protected:
    /// The initial values.
    void Construct();

    class XText : public InterfacePart<Label3D, IText>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT SetText(const char* text) override;
        HRESULT GetText(BSTR* text) override;
    };
    class XTWFont : public InterfacePart<Label3D, ITWFont>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT SetSize(int points) override;
        HRESULT GetSize(int* points) override;
        HRESULT SetFaceName(const char* name) override;
        HRESULT GetFaceName(BSTR* name) override;
        HRESULT GetColor(float* r, float* g, float* b) override;
        HRESULT SetColor(float r, float g, float b) override;
        HRESULT Reserved1() override;
        HRESULT Reserved2() override;
    };
    class XLabel3D_SV : public InterfacePart<Label3D, ILabel3D_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetText(IText** text) override;
        HRESULT GetFont(ITWFont** font) override;
        HRESULT ShowBorder(short on) override;
        HRESULT GetShowBorder(short* on) override;
        HRESULT ShowPointer(short on) override;
        HRESULT GetShowPointer(short* on) override;
        HRESULT ShowText(short on) override;
        HRESULT GetShowText(short* on) override;
        HRESULT GetBorderStyle(IUnknown** style) override;
        HRESULT GetOrientation(float* orientation) override;
        HRESULT SetOrientation(float orientation) override;
    };

public:
    XText m_xText{this};
    XTWFont m_xTWFont{this};
    XLabel3D_SV m_xLabel3D_SV{this};

protected:
    CString m_strLabelText;
    CString m_strFontName;
    std::int32_t m_nFontSize = 0;
    float m_fGeomSize = 0.0F;
    GLColor m_colorFont;
    std::array<double, 4> m_adRect{};
    bool m_bShowBorder = false;
    bool m_bShowPointer = false;
    bool m_bShowText = true;
    LineStyleBase m_styleBorder;
    bool m_bChanged = true;
    float m_fOrientation = 0.0F;
};

} // namespace svgeom
