#pragma once
/// `LineSection`, the section that shows one curve: a `Line` of the shapes library, held with one
/// reference, and the style in which it is drawn. It has no mesh and hands out the line's own
/// `ICurve`. Its object type is `eObjTypeLineSection`, or one that tells its kind of line; its kind
/// `eSectTypeLine`. The line travels only in the XML form, in the element "LS".

#include "line_section_interface.h"
#include "svgeom/foundation/geo2d/lines/line_style_sv.h"
#include "svgeom/sections/section.h"

namespace svgeom {

class Line;

class LineSection : public Section
{
    SVGEOM_DECLARE_SERIAL(LineSection)

public:
    static constexpr const char* kTypeName = "LineSection";
    static constexpr const char* kXmlElement = "LS";

    /// No line; the first two colours are black.
    LineSection();
    /// Releases the line.
    ~LineSection() override;

    using Section::Copy;
    using Section::GetContext;
    using Section::Init;
    using Section::PersistXML;
    using Section::Replicate;
    using Section::Serialize;

    /// Takes a reference on `line` when it is not null. The line held before is not released: a
    /// caller that replaces a line releases the old one first.
    void AttachLine(Line* line);
    /// The line, or null; no reference is added.
    Line* GetLine() const { return m_pLine; }
    LineStyleSV& GetLineStyle() { return m_lineStyle; }
    /// The object type that the line's kind gives the section; `eObjTypeNone` without a line.
    EObjectType GetObjectTypeOfLine() const;

    // ---- Replaced slots --------------------------------------------------------------------------
    /// The plain object form: the object schema, then the section.
    void Serialize(CArchive& ar) override;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// With full elements: "LS" around the section's element, the line and the style.
    void PersistXML(PCEx& pc) override;
    void GetContext(ObjectContext& context) override;
    /// True without a line.
    bool IsEmpty() override;
    /// The section's attributes; from another line section also its line's geometry and style.
    void Copy(Section* src, bool deep) override;
    void GetSectionType(char* name) override;
    /// The child "LS" with the line and the style, when the section's element is not a full one.
    void PersistXMLDerived(PCEx& pc) override;
    /// The stored box while it is valid and nothing changed, else the line's box.
    bool GetLocDims(Box& box) override;
    /// Initialises the line; false without one.
    bool Init(bool build) override;
    Section* Replicate(QC* record) override;

    /// What `AttachLine` does, marking the section for saving and presentation: the old line is
    /// released and the new one initialised. Null removes the line.
    void ReplaceLine(Line* line);

protected:
    class XLineSection_SV : public InterfacePart<LineSection, ILineSection_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCurve(ICurve** curve) override;
        HRESULT SetCurve(IUnknown* curve) override;
    };

public:
    XLineSection_SV m_xLineSection_SV{this};

private:
    /// The line and the style inside the section's "LS" element, in both directions.
    void PersistLineXML(PCEx& pc);

    Line* m_pLine = nullptr;
    LineStyleSV m_lineStyle;
};

} // namespace svgeom
