/*
 * Keeps a label's text, font, border and visibility flags and carries them through the binary
 * archive, the XML form and interface queries. Changes of text, font name or size raise
 * `m_bChanged`, and so does loading. A size given in model units leaves the font size at zero
 * until `Init` converts it with the scale of its record. Queries hand out parts of the label with
 * a reference added on the label, or a separate wrapper for the border style.
 */
#include "svgeom/model/items/label3d.h"

#include "svgeom/core/mmc.h"
#include "svgeom/core/object_context.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/zero_tolerance.h"
#include "svgeom/foundation/geo2d/color/gl_writer.h"
#include "svgeom/foundation/geo2d/range_r12d.h"
#include "svgeom/foundation/platform/archive.h"

namespace svgeom {

/// Versionable, generation 19.
SVGEOM_IMPLEMENT_SERIAL(Label3D, SceneItemLoc, CRuntimeClass::kVersionableSchema | 0x13)

namespace {

constexpr const char* kDefaultText = "3DLabel";
constexpr const char* kDefaultFont = "Arial";
/// Tenths of a point.
constexpr std::int32_t kDefaultFontSize = 80;
const GLColor kDefaultBorderColor(0.2F, 0.0F, 1.0F);
constexpr float kDefaultBorderWidth = 1.0F;
/// Below this a size in model units counts as none.
constexpr float kNoGeomSize = 1e-10F;
/// A size in model units becomes this many points per model size, before the scale to tenths.
constexpr double kGeomSizePoints = 20.0;
constexpr double kPointsToFontSize = 100.0;

// The names of the XML form.
constexpr const char* kLabelElement = "L3";
constexpr const char* kTextName = "Tx";
constexpr const char* kFontName = "Ft";
constexpr const char* kSizeName = "Sz";
constexpr const char* kColorName = "Cl";

} // namespace

Label3D::Label3D()
{
    Construct();
}

Label3D::Label3D(const CString& text)
{
    // The defaults go in first; in the other order they would overwrite the given text.
    Construct();
    m_strLabelText = text;
}

Label3D::~Label3D() = default;

void Label3D::Construct()
{
    m_strLabelText = kDefaultText;
    m_strFontName = kDefaultFont;
    m_nFontSize = kDefaultFontSize;
    m_fGeomSize = 0.0F;
    m_colorFont = GLColor(0.0F, 0.0F, 0.0F);
    m_adRect = {};
    m_bShowBorder = false;
    m_bShowPointer = false;
    m_bShowText = true;
    m_styleBorder = LineStyleBase(kDefaultBorderColor, kDefaultBorderWidth);
    m_bChanged = true;
    m_fOrientation = 0.0F;
}

// An equal text leaves `m_bChanged` as it was: the setter raises the flag but does not clear it,
// so an earlier change is not lost. The font name and font size setters work the same way.
void Label3D::SetText(const CString& text)
{
    if (text != m_strLabelText) {
        m_bChanged = true;
    }
    m_strLabelText = text;
}

void Label3D::SetFontName(const CString& name)
{
    if (name != m_strFontName) {
        m_bChanged = true;
    }
    m_strFontName = name;
}

void Label3D::SetFontSize(std::int32_t size)
{
    if (size != m_nFontSize) {
        m_bChanged = true;
    }
    m_nFontSize = size;
}

void Label3D::SetGeomPointSize(float size)
{
    // Zero marks the font size as pending, because `Init` converts only while it is below 1.
    m_nFontSize = 0;
    m_fGeomSize = size;
    m_bChanged = true;
}

// The size is in model units: the last call drops any font size set before and leaves the
// conversion to `Init`.
void Label3D::SetAttributes(const CString& text, const SMat& location, const CString& name, const CString& font,
                            const GLColor& color, float size)
{
    SetText(text);
    SetLocation(location);
    SetName(name);
    SetFontName(font);
    SetFontColor(color);
    SetGeomPointSize(size);
}

bool Label3D::Is(EBoolField field) const
{
    switch (field) {
    case eBorder:
        return m_bShowBorder;
    case ePointer:
        return m_bShowPointer;
    // Any value other than the border and the pointer stands for the text flag, here and in
    // `SetBool`.
    default:
        return m_bShowText;
    }
}

void Label3D::SetBool(EBoolField field, bool on)
{
    switch (field) {
    case eBorder:
        m_bShowBorder = on;
        SetModified(eModsContent);
        break;
    case ePointer:
        m_bShowPointer = on;
        break;
    default:
        m_bShowText = on;
        break;
    }
}

// Gives the first or second stored width and height as a rectangle centred on the location. A
// width of 4 and height of 2 at (10, 5) give 8 to 12 by 4 to 6. The first width alone tells
// whether rectangles exist, for either choice; without them `range` stays untouched.
bool Label3D::GetRectangle(RangeR12D& range, bool first) const
{
    if (m_adRect[0] < kNoRectangle) {
        return false;
    }
    const double width = first ? m_adRect[0] : m_adRect[2];
    const double height = first ? m_adRect[1] : m_adRect[3];
    const SMat& centre = GetLocationPoint();
    range =
        RangeR12D(centre[0] - 0.5 * width, centre[1] - 0.5 * height, centre[0] + 0.5 * width, centre[1] + 0.5 * height);
    return true;
}

bool Label3D::IsFullyInsideOf(const RangeR12D& range) const
{
    RangeR12D rectangle;
    // A label without a rectangle counts as inside, so it cannot fail the test.
    return !GetRectangle(rectangle, true) || range.Contains(rectangle);
}

void Label3D::GetPointerEnd(unsigned char /*which*/, C2DPoint& /*point*/) {}

void Label3D::Init(MMC& record)
{
    SceneItemLoc::Init(record);
    // The conversion runs only in the initialising pass for general attributes. A font size of 1
    // or more is kept, so a converted label does not follow later changes of scale.
    if (record.m_eAttrSet != eAttrSetGeneral || record.m_nPass != kMmcPassInit || m_nFontSize >= 1) {
        return;
    }
    double points = 1.0;
    // A size of 0.05 at scale 2 gives 20 * 0.05 / 2 = 0.5 and so a font size of 50. Without a
    // usable size or a positive scale the factor stays 1 and the result is 100. The scale test
    // also prevents a division by zero.
    if (m_fGeomSize > kNoGeomSize && record.m_dScale > 0.0) {
        points = kGeomSizePoints * m_fGeomSize / record.m_dScale;
    }
    m_nFontSize = zRound(kPointsToFontSize * points);
    m_bChanged = true;
}

void Label3D::GetContext(ObjectContext& context)
{
    if (context.AnswerFindByType(eObjTypeLabel3D, this)) {
        return;
    }
    SceneItemLoc::GetContext(context);
}

void Label3D::Serialize(PC& pc, CArchive& ar)
{
    SceneItemLoc::Serialize(pc, ar);
    // The base part takes part in every stage, but the label's own fields belong to this one only.
    if (pc.GetStage() != eSchema2ArchivedItems) {
        return;
    }
    if (ar.IsStoring()) {
        // Text, font name, size and colour form the archive layout, so the reads below must keep
        // the same order.
        ar.WriteString(m_strLabelText);
        ar.WriteString(m_strFontName);
        ar << m_nFontSize;
        GLWriter::Serialize(ar, m_colorFont);
    } else if (uGeomCurSchema2 >= kTextFileVersion) {
        m_strLabelText = ar.ReadString();
        m_strFontName = ar.ReadString();
        ar >> m_nFontSize;
        GLWriter::Serialize(ar, m_colorFont);
        m_bChanged = true;
    }
}

void Label3D::PersistXML(PCEx& pc)
{
    if (!pc.IsFullElements()) {
        SceneItemLoc::PersistXML(pc);
        return;
    }
    // The pushed flag has to be popped on both branches; when the element was opened, it is popped
    // before the element is closed.
    pc.PushFlag(true);
    if (pc.PersistElement(kLabelElement, true)) {
        SceneItemLoc::PersistXML(pc);
        pc.PersistString(kTextName, m_strLabelText, true);
        pc.PersistString(kFontName, m_strFontName, true);
        pc.PersistInt(kSizeName, m_nFontSize);
        // The colour goes in as four floats and is taken back only when the call reports true, so
        // the same code serves both directions.
        float rgba[4] = {m_colorFont.R(), m_colorFont.G(), m_colorFont.B(), m_colorFont.A()};
        if (pc.PersistColor(kColorName, rgba)) {
            m_colorFont = GLColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        }
        pc.PopFlag();
        pc.PopElement();
    } else {
        pc.PopFlag();
    }
    m_bChanged = true;
}

HRESULT Label3D::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    // The base is asked first, so the label's parts answer only ids that it declines, `IUnknown`
    // included.
    if (SceneItemLoc::QueryInterface(iid, out) == status::kOk) {
        return status::kOk;
    }
    IUnknown* part = nullptr;
    if (iid == IText::kIid || iid == IUnknown::kIid) {
        part = &m_xText;
    } else if (iid == ITWFont::kIid) {
        part = &m_xTWFont;
    } else if (iid == ILabel3D_SV::kIid) {
        part = &m_xLabel3D_SV;
    }
    if (part) {
        *out = part;
        AddRef();
        return status::kOk;
    }
    if (iid == ILineStyle::kIid) {
        // The wrapper is given the address of the label's own border style, not a copy of it.
        auto* wrapper = new LineStyleOI(&m_styleBorder, &m_xText);
        const HRESULT hr = wrapper->QueryInterface(iid, out);
        if (hr != status::kOk) {
            // After a failed query no caller holds the new wrapper, so it must be deleted here.
            delete wrapper;
        }
        return hr;
    }
    *out = nullptr;
    return status::kNoInterface;
}

} // namespace svgeom
