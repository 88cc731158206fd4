#pragma once
/// `CellQuad`: the cell of one surface patch, a quad whose four sides are shared edges and whose
/// interior is meshed into the cell's own mesh. It works in the patch's unit square: u runs along
/// the axis from the patch's base begin (0) to its base end (1), v across the profile edge from
/// the line swept by P (0) to the line swept by Q (1).
///
/// Corners 0 (0, 0), 1 (0, 1), 2 (1, 1), 3 (1, 0); side 0 is the cross-section at u = 0, side 1
/// runs along Q's line, side 2 is the cross-section at u = 1, side 3 runs along P's line. The
/// neighbour across side i shares its side i + 2.

#include "cell.h"
#include "svgeom/axial/profile/profile_types.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/surface/lines/line_geod.h"

#include <array>
#include <memory>

namespace svgeom {

class CLnLine;
class MeshEdge;
class ObjectContext;
class QC;
struct IUnknown;

class CellQuad : public Cell
{
public:
    static constexpr int kCorners = 4;
    /// The neighbour across side 3, the diagonal one and the one across side 0 of a corner.
    using CornerNeighbours = std::array<CellQuad*, 3>;

    CellQuad();
    /// Deletes the mesher, then the work line and the mesh.
    ~CellQuad() override;

    static void GetCorner(int i, C2DPoint& p);
    static int GetNeighbourSharedSide(int side) { return (side + 2) % kCorners; }
    /// The ends of the side that the neighbour across side shares, in the neighbour's numbering.
    static void GetNeighbourSideEnds(int side, int& a, int& b);

    // Topology.
    CellQuad* GetNeighbourCell(int side) const { return m_pNeighbours[side % kCorners]; }
    void SetNeighbourCell(ESide side, CellQuad* cell) { m_pNeighbours[side] = cell; }
    void RemoveNeighbourPointers();
    void GetCornerNeighbourCells(int c, CornerNeighbours& out) const;
    void CreateTopologicalAttrib(bool bLinkNext);
    using CellBase::GetSideCreate;
    CSide& GetSideCreate(int side, bool bLinkNext);
    void JoinNeighbours();
    void DetachNeighbourCorners();
    bool Insident(const Cell1D* e) const;
    bool IsSingular(ESide s) const;
    void UpdateSingularity();
    void UpdateSideEnds(bool bFirst);

    // Geometry.
    CLnLine* GetPatch() const { return m_pPatch; }
    void SetPatch(CLnLine* patch);
    void GetPointAt(const C2DPoint& p, SMat& q) const;
    double Dist(const C2DPoint& a, const C2DPoint& b) const;
    bool IsValidGeometry() const;
    Vertex* CreateVertex(double u, double v) const;
    void CalcVertex(const C2DPoint& p, Vertex* v);
    void CalcVertexGlobal(const C2DPoint& p, Vertex* v);
    void CalcCornerVertex(int c, Vertex* v);
    void CalcCornerVertex(int c) override;
    void SetCornerVertexes() override;
    void GetSideVertex(ESide s, const C2DPoint& p, Vertex* v);
    using CellBase::CalcCornerNormal;
    bool CalcCornerNormal(int c, Normal& n) override;
    void GetEnds(int side, C2DPoint& a, C2DPoint& b);
    bool GetVtxParamGeom(Vertex* v, C2DPoint& p) const;
    void SwitchParams();
    void SwitchSideParams(bool bOnlyShared);

    // Sampling and meshing.
    void CreateMapping(int side, bool bLinkNext);
    void ClearSideMappings();
    void UpdateSideMapping();
    void DeleteMappingEnd(bool bSide0, bool bFirstEnd);
    double SampleSide(int side, double step, bool bCleanup);
    void SampleGeod(const C2DPoint& a, const C2DPoint& b, double step, bool bBackward, Cell1D* e, bool bCleanup);
    void SetSectionSize(double size);
    void UpdateMetricAttrib(EAspect aspect);
    void UpdateMeshEdgeMethod(double dist);
    /// The mesher's run; when its front stalls or would cross itself (after its own retry), one
    /// more run at 0.9 of its step.
    void RunMesher();
    void UpdateSideNormals(int side, bool bAverage) override;
    void UpdateSides();
    void UpdateCornerDiffAttrib();
    void UpdateDiffAttributes();
    Mesh& GetMeshRef() { return m_mesh; }
    void ReplicateMeshTo(Mesh* m);
    void AttachOuterUnknown(IUnknown* p);

    // State.
    using CellBase::IsModified;
    bool IsModified() override { return m_bModified; }
    /// Marks the cell modified when its patch reports a modified side (marking that side's edge
    /// and swept line) or changed otherwise, or when a side edge is marked, as a neighbour's reset
    /// or relabelled failure leaves it; answers whether the cell is modified.
    bool UpdateModifiedFlags();
    void SetModifiedFlag(bool b);
    void SetModifiedFlag(MMC* m, bool b);
    void SetSideModified(int side, bool b);
    bool Reset(EValidLevel level, short stage);
    /// Destroys the triangles and vertices of the cell's own mesh; the sides keep their points,
    /// which the neighbouring cells' meshes share.
    void ClearMesh();
    bool Execute(QC& qc);
    void GetContext(ObjectContext& ctx);

    std::array<CellQuad*, kCorners> m_pNeighbours{};
    /// Not owned.
    CLnLine* m_pPatch = nullptr;
    bool m_bFirstInStrip = false;
    bool m_bLastInStrip = false;
    Mesh m_mesh;
    LineGeod m_geod;
    /// Created by the first mesh update; owned.
    MeshEdge* m_pMeshEdge = nullptr;

private:
    void CreateCrossMapping(int side, bool bLinkNext);
    MeshEdge& EnsureMeshEdge();
    /// Corner vertices and normals; false when the patch has no surface and the cell stays empty.
    bool PrepareCorners();
    double CornerDist(int a, int b) const;
    /// The largest side length per interior point, −1 without a side.
    double CoarsestSideSampling() const;
    /// The sampling distance `s` of the patch, fitted to the points of the sides that a section
    /// edge has taken over (`s` itself when there is none).
    double SamplerForTakenOverSides(double s);
    /// Samples at `step` every side that is neither sampled nor taken over by a section edge.
    void SampleOwnSides(double step);
};

} // namespace svgeom
