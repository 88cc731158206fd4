#pragma once
/// `PointArraySection`, the section of a point cloud: an ordered array of points in the section's
/// local frame, one colour for all of them or one per point, and a point size for drawing. It has
/// no mesh. Its object type is `eObjTypePointArraySection`, its type name "PointArraySection".
///
/// Colours: without per-vertex colours entry 0 is the colour of every point, created black when
/// first needed; with them entry i is the colour of point i, and edits of single points keep the
/// colours on their points. The segment-strip section derives from it and overrides
/// `RemovePointAt`.

#include "point_set_interfaces.h"
#include "svgeom/foundation/geo2d/color/gl_color.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/lofted/geom_modif_interface.h"

#include <vector>

namespace svgeom {

class Box;
class BoxEx;
class Cell1D;
class DictionarySV;
class ExportContext;
class Mesh;
class PointArray;
class RangeR1;
class Rectangle3D;
class SampledLine;
class VertexListBase;
class VertexStrip;

class PointArraySection : public Section
{
    SVGEOM_DECLARE_SERIAL(PointArraySection)

public:
    static constexpr const char* kTypeName = "PointArraySection";
    static constexpr std::int32_t kDefaultPointSize = 1;
    /// A stored point size above this reads back as `kOversizePointSize`.
    static constexpr std::int32_t kMaxPointSize = 100;
    static constexpr std::int32_t kOversizePointSize = 3;
    /// Bytes that a point adds to the storage estimate.
    static constexpr std::size_t kPointStorageSize = 24;

    PointArraySection();
    /// The upgrade of a legacy point-array entity.
    explicit PointArraySection(OG::Entity& legacy);
    ~PointArraySection() override;

    using Section::Copy;
    using Section::CopyTo;
    using Section::Execute;
    using Section::GetContext;
    using Section::InitEx;
    using Section::PersistXML;
    using Section::Replicate;
    using Section::Serialize;

    // ---- Replaced slots ----------------------------------------------------------------------------
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// A legacy entity of type "PointArray" filled by `CopyTo`.
    OG::Entity* CloneOG() override;
    /// The element "PAS" when the context asks for class elements, else the section's element only.
    void PersistXML(PCEx& pc) override;
    /// The late-sections stage: the point block, then the section's; other stages the section's
    /// from that stage on.
    void Serialize(PC& pc, CArchive& ar) override;
    void GetContext(ObjectContext& context) override;
    bool IsEmpty() override { return m_points.empty(); }
    /// `CopyAttributes(src, nullptr)`.
    void Copy(Section* src, bool deep) override;
    void Copy(OG::ModelItem* legacy) override;
    void CopyTo(OG::Entity* legacy) override;
    /// The command that colours every point; the rest as the section answers.
    bool Execute(QC& record) override;
    /// The range of heights, in the rectangle's frame, of the points inside its prism.
    RangeR1 GetPrizmIntersectionRangeSlow(Rectangle3D& rect) override;
    void GetSectionType(char* name) override;
    /// `Section::InitEx`, then the second step counts as done.
    void InitEx() override;
    /// The box of the points (0 to 1 on every axis for none), with the symmetries, kept stored.
    bool GetLocDims(Box& box) override;
    /// A new point array with a copy of everything, initialised.
    Section* Replicate(QC* record) override;
    ESchema2 GetPersistRound() override { return eSchema2LateSections; }
    std::size_t GetStorageSizeUpperEstim() override;

    // ---- The section's own slot ------------------------------------------------------------------
    /// Removes point `index` (and its colour, per vertex); the index must name a point.
    virtual void RemovePointAt(int index);

    // ---- Point store -------------------------------------------------------------------------------
    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    /// The stored point, null when there is no storage; `index` must lie below the count.
    SMat* GetPointRef(int index);
    /// Copies point `index`, in global coordinates when asked.
    void GetArrayPoint(int index, SMat& point, bool global);
    /// Resizes the points; per vertex the colours follow, new ones black. Negative is ignored.
    void SetPointCount(int count);
    /// Resizes the points and, per vertex, the colours (new ones black).
    void SetArraySize(int count);
    SMat* SetPoint(int index, double x, double y, double z);
    SMat* SetPoint(int index, const SMat& point);
    void AddPoint(double x, double y, double z);
    /// Appends the positions of the strip's connector vertices; null is ignored.
    void Add(VertexStrip* strip);
    /// Appends the positions of the cell's vertices from start to end; null is ignored.
    void AddCell1D(Cell1D* cell);
    void Copy(VertexListBase& list);
    /// The vertex positions of the mesh; nothing for a mesh without triangles.
    void Copy(Mesh* mesh);
    void BuildPresentationOf(SampledLine* line);
    void ReplicatePoints(const std::vector<SMat>& points);
    void CopyData(PointArray& points);
    void CopyDataTo(PointArray& points) const;
    /// Moves every point by `offset`; a zero vector changes nothing.
    void Translate(const SMat& offset);
    /// The index of the stored point at `point`; 0 for a pointer outside the storage.
    int Find(const SMat* point) const;
    /// Keeps (or removes) the points start, start + step, … up to `end` (−1: the last).
    void ReduceData(bool keep, int start, int step, int end);
    /// True for every class derived from the point array.
    bool IsLineStrip();
    const std::vector<SMat>& GetPoints() const { return m_points; }

    // ---- Colours and size ----------------------------------------------------------------------
    bool GetColorPerVtxFlag() const { return m_bColorPerVertex; }
    void SetColorPerVtx(bool on);
    /// The colour of point `index`; untouched for an index outside the points.
    void GetPointColor(int index, GLColor& color);
    /// Sets the colour of point `index`, or of every point for a negative index.
    void SetPointColor(int index, const GLColor& color);
    void SetPointColor(int index, float r, float g, float b);
    int GetColorCount() const { return static_cast<int>(m_colors.size()); }
    std::int32_t GetPointSize() const { return m_nPointSize; }
    /// Sizes below 1 are ignored.
    void SetPointSize(int size);

    // ---- Queries ---------------------------------------------------------------------------------
    /// The box of the points in global coordinates, or with `section` the section's box.
    void GetBoundingBox2(Box& box, bool section);
    /// The points in global coordinates.
    void GetOrientedBoundingBox(BoxEx& box);
    /// The mean of the local points; the origin for none.
    void GetMeanPoint(SMat& mean) const;
    /// Answers of the box fit.
    static constexpr int kFitDone = 0;
    static constexpr int kFitEmptySet = -1;
    /// Fits `box` round the points in section coordinates: its frame at their mean along their
    /// principal axes, right-handed, with the greatest spread on axis 0, and its ranges tight about
    /// every point. `kFitDone`, or `kFitEmptySet` with the box untouched when there are no points.
    int FitOrientedBoundingBoxAveragesMethod(BoxEx& box) const;

    // ---- Copies and export -------------------------------------------------------------------------
    /// The section's attributes, then the points of another point array or of a mesh section.
    void CopyAttributes(SceneItem* src, DictionarySV* options);
    /// Appends the points (or, with the context's colour flag, the colours) as one polyline.
    void DrawToMeshPrimary(ExportContext* context);

protected:
    /// The initial values of the point-array fields.
    void Construct();
    /// Colour entry 0, created black when the array is empty.
    GLColor& SingleColor();
    /// Grows or cuts the colours to the point count, new entries black.
    void FitColorsToPoints();

    // ---- Nested interface parts -----------------------------------------------------------------
    class XGeomModif : public InterfacePart<PointArraySection, IGeomModif>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Break(CObject* element, C2DPoint* point) override;
        HRESULT InsertKnot(SMat* point) override;
        HRESULT Delete(CObject* object) override;
        HRESULT Replace(CObject* old, CObject* replacement) override;
        HRESULT CloseLoop(bool close) override;
        HRESULT TranslateOrigin(SMat* v) override;
        HRESULT TranslateGeometry(SMat* v) override;
    };
    /// The coordinates, one row per point.
    class XMatrixData : public InterfacePart<PointArraySection, IMatrixData>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Get(LONG row, LONG column, double* value) override;
        HRESULT Set(LONG row, LONG column, double value) override;
        HRESULT GetTriple(LONG row, double* x, double* y, double* z) override;
        HRESULT SetTriple(LONG row, double x, double y, double z) override;
    };
    class XSectionPointSet : public InterfacePart<PointArraySection, ISectionPointSet>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetPoints(IMatrixData** points) override;
        HRESULT GetPointSize(LONG* size) override;
        HRESULT PointSize(LONG size) override;
        HRESULT GetColorPerVertex(VARIANT_BOOL* perVertex) override;
        HRESULT ColorPerVertex(VARIANT_BOOL perVertex) override;
        HRESULT GetColors(IMatrixData** colors) override;
        HRESULT GetPointCount(LONG* count) override;
    };
    /// The colours, one row per point: red, green and blue.
    class XColorMatrixData : public InterfacePart<PointArraySection, IMatrixData>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT Get(LONG row, LONG column, double* value) override;
        HRESULT Set(LONG row, LONG column, double value) override;
        HRESULT GetTriple(LONG row, double* r, double* g, double* b) override;
        HRESULT SetTriple(LONG row, double r, double g, double b) override;
    };
    /// The points as an array; new points are at the origin.
    class XArray2 : public InterfacePart<PointArraySection, IArray2>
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
    };
    class XPointCloud_SV : public InterfacePart<PointArraySection, IPointCloud_SV>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetBoundingBox(VARIANT_BOOL oriented, IUnknown** box) override;
        HRESULT GetOrientedBoundingBox(IUnknown* box) override;
        HRESULT FitBox(LONG* result, IUnknown** box) override;
        HRESULT GetNormal(float tolerance, LONG flag, LONG* result, IUnknown** box) override;
        HRESULT GetMeanPoint(double* x, double* y, double* z) override;
        HRESULT ReduceData(VARIANT_BOOL keep, LONG start, LONG step, LONG end) override;
    };

public:
    XGeomModif m_xGeomModif{this};
    XMatrixData m_xMatrixData{this};
    XSectionPointSet m_xSectionPointSet{this};
    XColorMatrixData m_xColorMatrixData{this};
    XArray2 m_xArray2{this};
    XPointCloud_SV m_xPointCloud_SV{this};

protected:
    std::vector<SMat> m_points;
    std::vector<GLColor> m_colors;
    bool m_bColorPerVertex = false;
    std::int32_t m_nPointSize = kDefaultPointSize;

private:
    /// Inserts a point at the origin before `index` (default colour, per vertex).
    void InsertZeroPoint(int index);
    void SerializePoints(CArchive& ar);
    /// A stored point size brought into range.
    static std::int32_t CorrectPointSize(std::int32_t size);
    void PersistColorsXML(PCEx& pc);
};

} // namespace svgeom
