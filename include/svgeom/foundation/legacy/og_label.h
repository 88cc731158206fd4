/*
 * Stores where an item stands and, for a label, the text drawn there and its look. Each
 * constructor hands a kind string up to `Geometry`, which keeps it for `GetTypeName` and has no
 * setter for it, so the kind is fixed for the object's life. That kind is separate from the type
 * id of the entity: handing a label to `SetGeometry` leaves `GetTypeID` as it was. Setters store
 * values without checking their range.
 */
#pragma once
/// The legacy geometries of located items and of labels.
#include "og_geometry.h"
#include "og_values.h"

#include <string>

namespace svgeom::OG {

inline constexpr const char* kLocalItemType = "LocalItem";
inline constexpr const char* kLabelType = "Label3D";
/// The item type id of an entity that holds a label.
inline constexpr int kLabelTypeID = 38;

/// Where a located item stands and how it is placed and stacked.
class LocalItemGeometry : public Geometry
{
public:
    LocalItemGeometry() : Geometry(kLocalItemType) {}

    const Vector& GetLocation() const { return m_location; }
    void SetLocation(const Vector& location) { m_location = location; }
    int GetLocationType() const { return m_nLocationType; }
    void SetLocationType(int type) { m_nLocationType = type; }
    bool IsManualPositioning() const { return m_bManual; }
    void SetManualPositioning(bool on) { m_bManual = on; }
    int GetZOrderType() const { return m_nZOrder; }
    void SetZOrderType(int type) { m_nZOrder = type; }

protected:
    // Lets a derived class put its own kind in place of "LocalItem". A `Label3DOg` therefore
    // answers "Label3D", and a test of the type name against `kLocalItemType` does not match it,
    // although it is a `LocalItemGeometry`.
    explicit LocalItemGeometry(const char* typeName) : Geometry(typeName) {}

private:
    Vector m_location;
    int m_nLocationType = 0;
    bool m_bManual = false;
    int m_nZOrder = 0;
};

/// A text with its font, colour, border and orientation.
class Label3DOg : public LocalItemGeometry
{
public:
    Label3DOg() : LocalItemGeometry(kLabelType) {}

    int GetPointSize() const { return m_nPointSize; }
    void SetPointSize(int size) { m_nPointSize = size; }
    float GetFontSize() const { return m_fFontSize; }
    void SetFontSize(float size) { m_fFontSize = size; }
    const std::string& GetFontName() const { return m_strFont; }
    void SetFontName(std::string name) { m_strFont = std::move(name); }
    const std::string& GetText() const { return m_strText; }
    void SetText(std::string text) { m_strText = std::move(text); }
    const Color& GetFontColor() const { return m_fontColor; }
    void SetFontColor(const Color& color) { m_fontColor = color; }
    /// The border's colour and width.
    const Color& GetRectColor() const { return m_rectColor; }
    void SetRectColor(const Color& color) { m_rectColor = color; }
    float GetRectWidth() const { return m_fRectWidth; }
    void SetRectWidth(float width) { m_fRectWidth = width; }
    bool IsShowBorder() const { return m_bShowBorder; }
    void SetShowBorder(bool on) { m_bShowBorder = on; }
    bool IsShowPointer() const { return m_bShowPointer; }
    void SetShowPointer(bool on) { m_bShowPointer = on; }
    bool IsShowText() const { return m_bShowText; }
    void SetShowText(bool on) { m_bShowText = on; }
    float GetOrientation() const { return m_fOrientation; }
    void SetOrientation(float orientation) { m_fOrientation = orientation; }

private:
    // The two sizes are independent and both start at 0: `SetPointSize(12)` leaves `GetFontSize()`
    // at 0.0.
    int m_nPointSize = 0;
    float m_fFontSize = 0.0F;
    std::string m_strFont;
    std::string m_strText;
    Color m_fontColor;
    Color m_rectColor;
    float m_fRectWidth = 1.0F;
    // A new label shows its text but neither border nor pointer. Setting the border's colour or
    // width does not switch it on; that takes `SetShowBorder(true)`.
    bool m_bShowBorder = false;
    bool m_bShowPointer = false;
    bool m_bShowText = true;
    float m_fOrientation = 0.0F;
};

} // namespace svgeom::OG
