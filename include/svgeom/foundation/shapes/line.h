#pragma once
/// `Line`, the base of the curves of the shapes library: a curve in its own coordinates,
/// parametrised by arc length from 0, reference counted, answering `ICurve`, and stored in XML as
/// one element "Line" whose attribute "Class" names its kind.
///
/// A new line holds one reference, its creator's; the `Release` that drops the last one destroys
/// it. The modified flag tells holders that the geometry changed since they last built from it.

#include "curve_interface.h"
#include "svgeom/foundation/base/ref_obj.h"
#include "svgeom/foundation/base/xml/xml_document.h"

#include <vector>

namespace svgeom {

class Box;
class Lineal;
class PCExBase;
class RangeR1;
class Rectangle3D;
class SMat;
namespace OG {
class MLine;
} // namespace OG

class Line : public RefObj
{
    SVGEOM_DECLARE_DYNAMIC(Line)

public:
    /// The kinds of line, as `GetClass` answers and the XML attribute "Class" holds them.
    enum ELineClass : int
    {
        eLineClassSampled = 1,
        eLineClassSubCurve = 2,
        eLineClassEllipse = 3,
        eLineClassInfinite = 4,
        eLineClassFlatArcSpline = 7,
    };
    /// How a line is given: by a table of points, by a formula of its parameter, or without end.
    enum EGeomType : int
    {
        eGeomTable = 0,
        eGeomAnalytic = 1,
        eGeomUnbounded = 2,
    };
    /// The length that an unbounded line reports.
    static constexpr double kUnboundedLength = 1e307;
    /// Lines no longer than this are empty.
    static constexpr double kMinLength = 1e-10;
    static constexpr const char* kXmlElement = "Line";
    static constexpr const char* kXmlClass = "Class";

    /// A sampled line through the legacy line's points, with one reference.
    static Line* CreateLine(const OG::MLine& legacy);
    /// The legacy copy of this line: its polyline; the caller owns it.
    OG::MLine* CloneOG() const;

    Line();
    ~Line() override;
    /// A copy holds its own creator's reference; it keeps neither the data word nor the flag.
    Line(const Line& other);
    Line& operator=(const Line&) = delete;

    HRESULT QueryInterface(REFIID iid, void** out) override;

    // ---- Kind and copies -----------------------------------------------------------------------
    virtual int GetClass() const = 0;
    virtual int GetGeomType() const = 0;
    /// The parameter runs along a formula rather than through a table of points.
    virtual bool IsParametric() const { return GetGeomType() != eGeomTable; }
    /// Takes the geometry of a line of the same class; false, unchanged, for another class.
    virtual bool Copy(const Line& src) = 0;
    /// An independent line of the same geometry, with one reference.
    Line* Replicate() const { return Clone(); }

    // ---- Geometry ------------------------------------------------------------------------------
    /// Prepares what evaluation needs after the geometry was set; false when it cannot be evaluated.
    virtual bool Init() { return true; }
    virtual double GetLength() const = 0;
    /// The length of the parameter range, which for lines parametrised by arc length is their length.
    double GetNormalisedStripLength() const { return GetLength(); }
    virtual bool IsClosed() const { return false; }
    /// No longer than `kMinLength`.
    bool IsEmpty() const { return !(GetLength() > kMinLength); }
    /// The point at parameter t.
    virtual void GetPoint(double t, SMat& point) const = 0;
    /// The point at parameter t and the unit direction of travel there.
    virtual void GetTangent(double t, Lineal& tangent) const = 0;
    /// [0, length]; false for an unbounded line.
    virtual bool GetParameterRange(RangeR1& range) const;
    /// Parameters along the line no further apart than `step`, both ends included for an open line
    /// and the end left out for a closed one; answers their count, 0 when the line has none.
    virtual int GetSamplingArray(double step, std::vector<double>& parameters) const;
    /// The local bounding box; false, with the box untouched, when there is no geometry.
    virtual bool GetDims(Box& box) const;
    /// The part of the line over `range` as a new line with one reference; null for an unbounded
    /// line or a range that does not meet the parameter range.
    Line* CreateSubCurve(const RangeR1& range) const;
    /// The range along the rectangle's normal of the line's points whose projection lies in the
    /// rectangle (both in the line's coordinates); false when none does.
    bool GetPrizmIntersectionRange(const Rectangle3D& rect, RangeR1& range) const;

    // ---- XML form ------------------------------------------------------------------------------
    /// Writes the element "Line" as a child of the context's current element and answers it.
    XmlElement PersistXML(PCExBase& pc);
    /// Reads the child "Line" of the current element: a new line with one reference, or null
    /// when there is none or its class is unknown.
    static Line* LoadLineXML(PCExBase& pc);

    // ---- State ---------------------------------------------------------------------------------
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    /// A word that a holder attaches with its kind code; the line does not own it.
    void SetData(void* data, int code);
    /// The data word when it was attached with `code`, else null.
    void* GetData(int code) const { return code == m_nDataCode ? m_pData : nullptr; }

protected:
    Line* Clone() const override = 0;
    /// The values of the class inside its element, in both directions.
    virtual void PersistXMLBody(PCExBase& pc) = 0;
    /// Points along the line that its polyline between them follows closely.
    virtual void GetPolyline(std::vector<SMat>& points) const;
    /// A new line of the class, or null for a class that is unknown.
    static Line* CreateByClass(int lineClass);

private:
    class XCurve : public InterfacePart<Line, ICurve>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT GetPoint(double t, double* x, double* y, double* z) override;
        HRESULT IsClosed(VARIANT_BOOL* closed) override;
        HRESULT Reserved() override;
        HRESULT GetLength(double* length) override;
    };
    friend class InterfacePart<Line, ICurve>;
    ULONG ExternalAddRef() { return AddRef(); }
    ULONG ExternalRelease() { return Release(); }
    HRESULT ExternalQueryInterface(REFIID iid, void** out) { return QueryInterface(iid, out); }

    XCurve m_xCurve{this};
    void* m_pData = nullptr;
    int m_nDataCode = 0;
    bool m_bModified = true;
};

} // namespace svgeom
