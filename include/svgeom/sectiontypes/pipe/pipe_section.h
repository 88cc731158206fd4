#pragma once
/// `PipeSection`, a tube swept along an axis `Line`: a circle of the pipe's radius carried along the
/// line. It may be hollow (an inner radius), have its ends covered (the cover flags of end edges 0
/// and 1), be a thick-walled solid (an inner wall between annular caps), and leave out a stretch of
/// the axis (a gap). It builds its own mesh (mesh form), or keeps only a sine table and builds the
/// mesh when asked for it (table form). Its object type is `eObjTypePipeSection`, its kind
/// `eSectTypePipe`; its own values travel in the XML element "PS".
///
/// The resolution gives both the samples round the circle and the steps along the axis.

#include "pipe_section_interface.h"
#include "svgeom/foundation/base/ranges/ranges_r1.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/shapes/table_sin_cos.h"
#include "svgeom/sectiontypes/edged/section2d.h"
#include "svgeom/surface/localis_grid.h"

#include <algorithm>
#include <memory>

namespace svgeom {

class Circle;
class Line;

class PipeSection : public Section2D
{
    SVGEOM_DECLARE_SERIAL(PipeSection)

public:
    static constexpr const char* kTypeName = "PipeSection";
    static constexpr const char* kXmlElement = "PS";
    static constexpr double kDefaultRadius = 1.0;
    static constexpr double kDefaultAuxValue = 0.05;
    /// The resolution of a new pipe, and of one converted from a legacy entity.
    static constexpr int kDefaultPipeResolution = 4;
    static constexpr int kLegacyResolution = 32;
    /// Changes of a radius through the class's setters smaller than this mark nothing.
    static constexpr double kRadiusChangeTolerance = 0.001;
    /// Changes of a diameter through the interface smaller than this mark nothing.
    static constexpr double kDiameterChangeTolerance = 1e-10;
    /// An inner radius below this leaves no hole: the covered ends are discs.
    static constexpr double kThinInnerRadius = 1e-5;
    /// Radii and axis lengths not above this cannot be meshed.
    static constexpr double kMinSize = 1e-10;
    /// The fewest samples round the circle.
    static constexpr int kMinSamples = 3;
    /// The render modes of the interface: a kept mesh, or only the sine table.
    static constexpr LONG kRenderModeMesh = 0;
    static constexpr LONG kRenderModeTable = 1;
    /// The modification level of the interface's setters.
    static constexpr BYTE kInterfaceModifiedLevel = 2;

    /// What one build of the mesh works on: the sampled circles, one row per layer along the axis.
    struct MeshCreateContext
    {
        explicit MeshCreateContext(Mesh* mesh) : m_pMesh(mesh) {}

        int m_nLayers = 2;
        int m_nSamples = 32;
        /// Row i, column j: sample j of layer i, a point on the circle and its outward direction.
        Matr<Lineal> m_samples;
        Mesh* m_pMesh;
    };

    /// Mesh form, no line, radius 1, resolution 4.
    PipeSection();
    /// The upgrade of a legacy pipe entity, at resolution 32.
    explicit PipeSection(OG::Entity& legacy);
    /// Releases the mesh and the line.
    ~PipeSection() override;

    using Section2D::Copy;
    using Section2D::CopyTo;
    using Section2D::GetContext;
    using Section2D::Init;
    using Section2D::InitEx;
    using Section2D::Replicate;
    using Section2D::SetType;

    // ---- Axis, sizes, form and gap -------------------------------------------------------------
    /// Takes a reference on `line` when it is not null and keeps a mesh when the line is not
    /// parametric. The line held before is not released: a caller that replaces a line releases
    /// the old one first.
    void AttachLine(Line* line);
    Line* GetLine() const { return m_pLine; }
    double GetRad() const { return m_dRadius; }
    double GetInnerRad() const { return m_dInnerRadius; }
    /// The radius of the outer wall as built: the larger of the two radii, so that an inner radius
    /// set above the outer one gives the wall between them, not a solid turned inside out.
    double GetWallOuterRad() const { return std::max(m_dRadius, m_dInnerRadius); }
    /// The radius of the inner wall, or of the hole in the covered ends, as built: the smaller one.
    double GetWallInnerRad() const { return std::min(m_dRadius, m_dInnerRadius); }
    bool IsSolid() const { return m_bSolid; }
    /// Whether a radius or a diameter can be meshed: finite and not negative.
    static bool IsSize(double value);
    /// Stores the radius; true, with the section marked modified, when it changed by more than
    /// `kRadiusChangeTolerance`. A radius that is negative or not finite is refused: false, and
    /// the radius stays.
    bool SetRad(double radius);
    /// Stores the inner radius, marking the section modified when it changed by more than
    /// `kRadiusChangeTolerance`; a value that is negative or not finite is refused, as by `SetRad`.
    void SetInnnerRad(double radius);
    void SetSolid(bool solid);
    /// The parameter range of the axis left out of the mesh.
    void SetGap(double min, double max);
    void RemoveGap();
    const RangeR1* GetGap() const { return m_pGap.get(); }
    /// Mesh form (true) or table form (false); the mesh or the table goes at once.
    void SetType(bool mesh);
    const TableSinCos* GetTable() const { return m_pTable.get(); }
    /// `SetModified(true)`, then the scene item's stamps at `level`.
    void SetModified(unsigned char level);
    /// The element's flag; clearing it clears the line's too.
    void SetModified(bool modified);

    // ---- Building ------------------------------------------------------------------------------
    /// Samples the circles along the axis into the context; false when the pipe cannot be meshed
    /// (no line, no radius or no length). Throws `GeometryException` when a circle cannot be
    /// sampled.
    bool CreateLayers(MeshCreateContext& context);
    /// Appends the tube, its caps and its inner wall to the context's mesh.
    void BuildMesh(MeshCreateContext& context);
    /// Empties the mesh and builds it, leaving out the gap.
    void UpdateMetricAttrib(MeshCreateContext& context);
    /// The table in table form; the layers and the mesh.
    void UpdateDiffAttributes();
    /// The sine table for the resolution, at least 3 samples.
    void UpdateTable();
    /// `piece` takes the part of this pipe's axis over `range`.
    void GetPiece(RangeR1& range, PipeSection& piece);

    // ---- Replaced slots ------------------------------------------------------------------------
    /// The element's flag or the line's.
    bool IsModified() const override;
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// A legacy entity of type "Pipe" filled by `CopyTo`.
    OG::Entity* CloneOG() override;
    void GetContext(ObjectContext& context) override;
    /// True without a line.
    bool IsEmpty() override;
    /// `Section2D::Copy`; from another pipe also the solid flag and the radii (not the line, the
    /// gap or the form).
    void Copy(Section* src, bool clone) override;
    void CopyTo(OG::Entity* legacy) override;
    /// The range along the rectangle's normal of the tube over the rectangle.
    RangeR1 GetPrizmIntersectionRangeSlow(Rectangle3D& rect) override;
    void GetSectionType(char* name) override;
    /// The element "PS": the axis line, "Rad", "rad" and "Sd".
    void PersistXMLDerived(PCEx& pc) override;
    /// With a line: marks the section, initialises it and generates the mesh. A mesh that cannot
    /// be built leaves the section without one, its failure kept and on the error list.
    void InitEx() override;
    /// The stored box while nothing changed, else the line's box widened by the radius.
    bool GetLocDims(Box& box) override;
    /// Initialises the line; false without one.
    bool Init(bool build) override;
    Section* Replicate(QC* record) override;
    /// Generates the mesh when it has no triangles, and merges a copy of it into `target`.
    void MergeMeshPrimary(Mesh& target, RM& render) override;
    /// Regenerates a modified pipe; false, still modified and without a mesh, its failure kept
    /// and on the error list, when the mesh cannot be built.
    bool Update() override;
    /// Builds the mesh when there is a line and the pipe changed or has no triangles.
    void GenerateMesh() override;
    /// 0 for a closed axis, else the two ends.
    int GetEdgeCount() override;

protected:
    class XPipeSection : public InterfacePart<PipeSection, IPipeSection>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT GetAxis(ICurve** axis) override;
        HRESULT SetAxis(IUnknown* axis) override;
        HRESULT GetDiameter(double* diameter) override;
        HRESULT SetDiameter(double diameter) override;
        HRESULT GetInnerDiameter(double* diameter) override;
        HRESULT SetInnerDiameter(double diameter) override;
        HRESULT GetIsSolid(VARIANT_BOOL* solid) override;
        HRESULT SetIsSolid(VARIANT_BOOL solid) override;
        HRESULT GetRenderMode(LONG* mode) override;
        HRESULT SetRenderMode(LONG mode) override;
    };

public:
    XPipeSection m_xPipeSection{this};

private:
    void Construct();
    /// Empties the mesh after a failed build.
    void DiscardMesh();
    /// `GenerateMesh`, then `CheckSolidClosed`.
    void GenerateCheckedMesh();
    /// Whether the mesh should bound a solid: a pipe in mesh form without a gap, without a hole or
    /// solid, whose axis is closed or whose two ends are covered.
    bool BoundsSolid();
    /// Throws `GeometryException` `kOpenSolidMessage` when the pipe bounds a solid
    /// (`BoundsSolid`) and its mesh is missing, empty or has an edge without its reverse
    /// (`CountOpenEdges`): a pipe too thin or too short to be meshed fails instead of answering
    /// success without triangles.
    void CheckSolidClosed();
    /// A new empty mesh of the pipe's own, unless there is one.
    void CreatePipeMesh();
    /// Releases the line, if any, and holds `line` (with a reference of its own) in its place.
    void ReplaceLine(Line* line);
    /// After an edit through the interface: marked modified and for saving.
    void InterfaceEdited();
    /// The sampling of one layer's circle across the tangent at t; the reference direction is
    /// carried from layer to layer, turning with the axis.
    void SampleLayer(MeshCreateContext& context, int layer, double t, SMat& reference, SMat& lastAxis);
    /// Samples one layer's circle into its row. When the reference lies along the axis of a later
    /// layer, a new one is taken across the axis from the line just before t.
    void SampleCircle(MeshCreateContext& context, int layer, const Circle& circle, double t, SMat& reference);
    /// The layers at the table points of a sampled line.
    void SampleTableLayers(MeshCreateContext& context);
    /// The pieces of the axis outside the gap, each built by a pipe of its own and merged.
    void BuildAroundGap(MeshCreateContext& context);

    Line* m_pLine = nullptr;
    double m_dRadius = kDefaultRadius;
    double m_dInnerRadius = 0.0;
    bool m_bSolid = false;
    std::unique_ptr<TableSinCos> m_pTable;
    /// Copied with the pipe; nothing here reads it.
    double m_dAuxValue = kDefaultAuxValue;
    std::unique_ptr<RangeR1> m_pGap;
};

} // namespace svgeom
