#pragma once
/// `SegmentStripSection`, a section made of polylines: a point array whose points are strung into
/// strips by a reference array of point indices, −1 separating one strip from the next. An empty
/// reference array means one strip through all points in order. It also keeps a line width and a
/// stipple setting. Its object type is `eObjTypeSegmentStripSection`, its kind
/// `eSectTypeSegmentStrip`.
///
/// The section is closed when it has a point, at least two references and its last reference is 0.

#include "line_strip_interfaces.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <vector>

namespace svgeom {

class CMArc;
class CPtrArray;
class Circle;
class Line;
class Segment;
class SceneItem2D;
class SceneItem2DNetwork;
class SectInfoEx;
class VertexSegment;
class VertexSegmentBase;
template <typename T>
class TWPtrList;

class SegmentStripSection : public PointArraySection
{
    SVGEOM_DECLARE_SERIAL(SegmentStripSection)

public:
    static constexpr const char* kTypeName = "SegmentStripSection";
    /// The reference entry between two strips.
    static constexpr std::int32_t kSeparator = -1;
    static constexpr std::int32_t kDefaultLineWidth = 1;
    static constexpr std::uint16_t kDefaultStipplePattern = 255;
    static constexpr std::int32_t kDefaultStippleFactor = 1;
    /// A stored line width above this reads back as `kOversizeLineWidth`.
    static constexpr std::int32_t kMaxLineWidth = 100;
    static constexpr std::int32_t kOversizeLineWidth = 3;

    SegmentStripSection();
    /// The upgrade of a legacy segment-strip entity.
    explicit SegmentStripSection(OG::Entity& legacy);
    ~SegmentStripSection() override;

    using PointArraySection::Add;
    using PointArraySection::AddPoint;
    using PointArraySection::BuildPresentationOf;
    using PointArraySection::Copy;
    using PointArraySection::CopyTo;
    using PointArraySection::DrawToMeshPrimary;
    using PointArraySection::GetContext;
    using PointArraySection::PersistXML;
    using PointArraySection::Serialize;
    using PointArraySection::SetPointCount;
    using Section::CreateGeometry;
    using Section::InitGeometry;
    using Section::UpdateState;

    // ---- Replaced slots ----------------------------------------------------------------------------
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// A legacy entity of type "SegmentStrip" filled by `CopyTo`.
    OG::Entity* CloneOG() override;
    /// The element "SSS" around the point array's, with the references and line attributes.
    void PersistXML(PCEx& pc) override;
    /// The point array's stages; in the late-sections stage the line width and the references.
    void Serialize(PC& pc, CArchive& ar) override;
    void GetContext(ObjectContext& context) override;
    /// The point array's copy, then the line width and references of another segment strip.
    void Copy(Section* src, bool deep) override;
    /// Nothing for this kind.
    void Copy(OG::ModelItem* legacy) override;
    void CopyTo(OG::Entity* legacy) override;
    void GetSectionType(char* name) override;
    Section* Replicate(QC* record) override;
    /// A regular polygon of radius 10 with the record's line count; false for a bad record.
    bool InitGeometry(SectInfoEx* info) override;
    /// Removes the point and every reference to it; later references are renumbered.
    void RemovePointAt(int index) override;

    bool CreateGeometry(SectInfoEx* info);

    // ---- Point and strip access -----------------------------------------------------------------
    /// The point named by reference position k, or null.
    SMat* GetPoint(int k);
    void GetPointEx(int k, SMat& point, bool global);
    bool GetPointGlob(int k, SMat& point);
    /// The segment from the point at position k to the one at k + 1.
    bool GetSegment(int k, Segment& segment, bool global);
    /// The first position from k that holds a separator, or the reference count.
    int GetStripEnd(int k) const;
    int GetStripCount() const;
    bool IsClosed() const;
    /// The length of the polyline of the points in array order up to point k (−1: all, closing
    /// segment included when closed).
    double GetLength(int k) const;
    /// The segment of the array-order polyline at distance d from its start, or −1; a closed
    /// polyline is walked round as often as d asks. −1 for a d that is no number or infinite.
    int FindSegment(double d) const;
    const std::vector<std::int32_t>& GetReferences() const { return m_references; }
    int GetRefCount() const { return static_cast<int>(m_references.size()); }

    // ---- Building ------------------------------------------------------------------------------
    void SetPointCount(int count, bool closed, bool rebuild);
    /// References 0 … n − 1, and 0 again when closed.
    void UpdateState(bool closed);
    void SetRefCount(int count);
    /// Position k (inside the array) gets `value`.
    void SetPointRef(int k, int value);
    void SetStripRefs(int k, int first, int count);
    std::int32_t GetLineWidth() const { return m_nLineWidth; }
    void SetLineWidth(int width);
    bool GetStippleFlag() const { return m_bStipple; }
    std::uint16_t GetStipplePattern() const { return m_nStipplePattern; }
    std::int32_t GetStippleFactor() const { return m_nStippleFactor; }
    void AddPoint(double x, double y, double z);
    void Add(VertexSegmentBase* segment);
    /// Appends the strip's vertices as a new strip of references (closed strips return).
    void Add(VertexStrip* strip);
    void AddCell1D(Cell1D* cell);
    /// Two points, the origin and b − a, in a hidden frame at a, named "Line".
    void CreateSegment(const SMat& a, const SMat& b);
    /// n points of the arc's form by angles, from its base angle over its signed extent, named "Arc"
    /// with a hidden frame; nothing for n below 2. The references are not touched.
    void CreateArc(CMArc& arc, int n);
    /// The arc about the origin from angle 0 to `angle`, in a frame at `centre` whose x axis runs
    /// along `start` and whose z axis along `normal`.
    void CreateArc(const SMat& centre, double radius, const SMat& normal, const SMat& start, double angle, int n);
    /// A closed regular polygon of n points on the circle, in a hidden frame at the circle's centre
    /// whose z axis is the circle's axis, named "Circle"; nothing for n below 2.
    void CreateCircle(const Circle& circle, int n);
    /// n points at equal arc length along the line, from its start to its end; the references are
    /// not touched. Nothing for a null line or n below 2.
    void BuildPresentationOf(Line* line, int n);
    /// A new section with one strip for each segment's ends, named "Segments", line width 2; the
    /// caller owns it.
    static SegmentStripSection* CreateDump(TWPtrList<VertexSegment>& segments);
    /// A new 2D network of the points projected into the frame, each carrying its depth, joined by
    /// a line wherever two neighbouring references name two different points; with `children`,
    /// the networks of the segment-strip children too. The caller owns it.
    SceneItem2D* CreateProjection(MFrame& frame, bool children);
    using Section::CreateProjection;
    /// The strips, one per run of references (all points in order without references), each as
    /// two new integer arrays (`IndexAlg::Index`) that the caller owns: in `values` the points it
    /// visits, and in `positions` the run as places in those. Answers the number of strips; 0 and
    /// nothing for a section without points.
    int GetStrips(CPtrArray& values, CPtrArray& positions) const;
    /// Appends the segments' ends as separate strips; appends the strips of no points to one.
    void DrawToMeshPrimary(ExportContext* context);

protected:
    void Construct();
    SceneItem2DNetwork* ProjectNetwork(const MFrame& frame, bool children);

    class XSectionLineStrip : public InterfacePart<SegmentStripSection, ISectionLineStrip>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetIndexArray(IArray2** indices) override;
        HRESULT GetLineWidth(int* width) override;
        HRESULT LineWidth(int width) override;
        HRESULT GetStippleFlag(int* on) override;
        HRESULT SetStippleFlag(int on) override;
        HRESULT GetStipplePattern(int* pattern) override;
        HRESULT SetStipplePattern(int pattern) override;
        HRESULT GetStippleFactor(int* factor) override;
        HRESULT SetStippleFactor(int factor) override;
    };
    /// The reference array as `IArray2`.
    class XArray2 : public InterfacePart<SegmentStripSection, IArray2>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetCount(LONG* count) override;
        HRESULT GetAt(LONG index, VARIANT* value) override;
        HRESULT InsertAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAt(LONG index) override;
        HRESULT Add(VARIANT* value) override;
        HRESULT Find(VARIANT* value, LONG* index) override;
        HRESULT InsertNew(LONG type, LONG index) override;
        HRESULT SetCount(LONG count) override;
        HRESULT SetAt(LONG index, VARIANT* value) override;
        HRESULT RemoveAll() override;

    private:
        /// The reference that `value` names, or the status that refuses it.
        HRESULT ReferenceFromValue(const VARIANT* value, std::int32_t& reference) const;
    };
    /// Records lines drawn with primitives into the points and references.
    class XDraw : public InterfacePart<SegmentStripSection, IDraw>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Begin(int mode) override;
        HRESULT End() override;
        HRESULT Vertex(double x, double y, double z) override;
        HRESULT Normal(double x, double y, double z) override;
        HRESULT Color(double r, double g, double b, double a) override;
        HRESULT LineWidth(LONG width) override;
        HRESULT PointSize(LONG size) override;
        HRESULT PushAttrib() override;
        HRESULT PopAttrib() override;
        HRESULT PushMatrix() override;
        HRESULT PopMatrix() override;
        HRESULT Translate(double x, double y, double z) override;
        HRESULT Rotate(double angle, double x, double y, double z) override;
        HRESULT LoadIdentity() override;

        int m_nMode = eModeLineStrip;
        int m_nFirst = 0;

    private:
        /// Appends the references of the primitive from the first point to `end`.
        void RecordPrimitive(int end);
    };
    /// The points in array order as one curve by relative arc length.
    class XCurve : public InterfacePart<SegmentStripSection, ICurve>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetPoint(double t, double* x, double* y, double* z) override;
        HRESULT IsClosed(VARIANT_BOOL* closed) override;
        HRESULT Reserved() override;
        HRESULT GetLength(double* length) override;
    };

public:
    XSectionLineStrip m_xSectionLineStrip{this};
    XArray2 m_xRefArray2{this};
    XDraw m_xDraw{this};
    XCurve m_xCurve{this};

protected:
    std::vector<std::int32_t> m_references;
    std::int32_t m_nLineWidth = kDefaultLineWidth;
    std::uint16_t m_nStipplePattern = kDefaultStipplePattern;
    std::int32_t m_nStippleFactor = kDefaultStippleFactor;
    bool m_bStipple = false;
    /// The references are the run 0 … n − 1 of the points, as `UpdateState(false)` builds it.
    bool m_bPlainReferences = false;

private:
    /// Appends a run of references p, p + 1, …, p + count − 1, behind a separator when needed.
    void AppendRun(int first, int count, bool closed);
    void SerializeReferences(CArchive& ar, PC& pc);
    /// The point array's element inside "SSS": written there, or entered for reading.
    void PersistPointsXML(PCEx& pc);
    /// After an edit of the references through an interface: marks the presentation and saving.
    void ReferencesEdited();
};

} // namespace svgeom
