#pragma once
/// `MeshEdge`: the advancing-front mesher of one quadrilateral surface cell. The front starts as the
/// sampled sides of the cell and bounds what is not meshed yet; every step takes the front point of
/// smallest inner angle and closes a triangle there, or adds one new point and two triangles
/// (corner step), or one new point and one triangle (segment step), until the front is used up.
/// Every point is known by its 3D position and its parameter point (u, v) in the cell's unit square.
///
/// A front that comes close to itself is cut in two and the parts are meshed one after the other
/// (`Bifurcate`); the pair of close points comes from the localisation grid (grid mode) or, for a
/// pinched cell, from a search along its two long sides (near-sides mode). `GenerateMeshEx` runs
/// once and, on a failure that one of the modes may cure, once more with that mode on.

#include "mesh_edge_base.h"
#include "mesh_edge_loc_grid.h"
#include "svgeom/foundation/base/ranges/ranges_pos.h"
#include "svgeom/foundation/geo2d/c2d_point.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/plist.h"

#include <array>
#include <cstdint>
#include <memory>

namespace svgeom {

class CellQuad;
class CLnLine;
class MLineStrip;
class Vertex;

using MeshEdgeRetiredList = CTypedPtrList<CPtrList, MeshEdgePoint*>;

class MeshEdge : public MeshEdgeBase
{
public:
    /// Step budget per squared simplex count of the cell.
    static constexpr int kStepBudgetFactor = 15;
    /// Rounds of the near-sides search before a run.
    static constexpr int kNearSidesRounds = 4;
    /// Below this the value of an estimate counts as "none".
    static constexpr double kHuge = 1e306;

    explicit MeshEdge(CellQuad* cell);
    MeshEdge(double sampler, CellQuad* cell);
    /// A mesher for one part of a split front: the parent's cell, sampler, modes, joined-edges
    /// flags, retired target and mesh.
    explicit MeshEdge(MeshEdge* parent);
    ~MeshEdge() override;

    // Set-up and accessors.
    void ClearLists();
    void SetSamplingDist(double s) { m_dSampler = s; }
    double GetSampler() const { return m_dSampler; }
    void SetSectionSize(double size) { m_dSectionSize = size; }
    double GetSectionSize() const { return m_dSectionSize; }
    void SetJoinedEdgesFlags(bool start, bool end) { m_grid.SetJoinedEdgesFlags(start, end); }
    bool IsJoined(bool start) const { return m_grid.IsJoined(start); }
    void SetCollision(POSITION a, POSITION b) { m_grid.SetCollision(a, b); }
    bool IsGridMode() const { return m_btGridMode != 0; }
    bool IsNearSidesMode() const { return m_btNearSidesMode != 0; }
    CellQuad* GetCell() const { return m_pCell; }
    CLnLine* GetGeometry() const;
    MeshEdgeLocGrid& GetLocalGrid() { return m_grid; }
    const MeshEdgeLocGrid& GetLocalGrid() const { return m_grid; }
    C2DPoint GetParamAt(POSITION pos) const { return GetAt(pos)->Par(); }
    double GetDist(POSITION a, POSITION b) const { return GetAt(a)->Dist(*GetAt(b)); }
    /// The parameter points from pos1 to pos2 inclusive in front order, as (v, u), each carrying
    /// its front position as element data.
    void GetParamStrip(POSITION pos1, POSITION pos2, MLineStrip& strip) const;
    void ListVertex(Vertex* v);
    /// Re-evaluates the point's vertex at uv, which becomes its parameter point.
    void FixupPoint(POSITION pos, const C2DPoint& uv);
    /// The point at pos and its successor.
    void GetPair(POSITION pos, MeshEdgePoint*& a, MeshEdgePoint*& b) const;
    const MeshEdgeRetiredList& GetRetiredList() const { return m_lstRetired; }
    POSITION GetStallMarker() const { return m_posStall; }

    // Triangles and normals.
    void AddMeshTriangle(MeshEdgePoint* a, MeshEdgePoint* b, MeshEdgePoint* c);
    int GetNormalIndex(const MeshEdgePoint* point) const;
    void GetNormal(const MeshEdgePoint* point, SMat& n) const;
    void GetNormal(POSITION pos, SMat& n) const;
    void GetNormalAdjTri(POSITION pos, SMat& n) const;
    double CalcAngle(POSITION pos) const;
    double GetTrioAdd(POSITION pos, MeshEdgePoint*& cur, MeshEdgePoint*& prev, MeshEdgePoint*& next);

    // Runs.
    void GenerateMeshEx();
    void GenerateMesh(bool minimal);
    int GetAdjustedSimplPerDim() const;

    // The front.
    void RemoveAt(POSITION pos) { RemoveAt(pos, true); }
    /// Takes the point out of the front and the sorted list; with retire it joins the retired list.
    void RemoveAt(POSITION pos, bool retire);
    void Init();
    void AddSidePoints(int side, double threshold);
    void InitMin();
    /// Angles and sort entries of the points from `from` (the head when null) to `to`, or once round.
    void Update(POSITION from, POSITION to);
    /// The oriented inner angle at the point.
    MeshEdgePoint* UpdatePoint(POSITION pos);
    /// The inner angle near the one a step expects; the orientation test decides when in doubt.
    MeshEdgePoint* UpdatePoint(POSITION pos, double expected);

    // Steps.
    bool MakeStep();
    void AddTriangle();
    bool MakeStepCorner(POSITION pos);
    bool MakeStepSegment(POSITION pos);
    bool CreatePointCorn(POSITION pos, MeshEdgePoint*& p);
    bool CreatePointSegm(POSITION pos, MeshEdgePoint*& p);
    double CalcNewPointCorn(const SMat& a, const SMat& b, const SMat& c, SMat& out) const;
    double CalcNewPointSegm(const MeshEdgePoint* a, const MeshEdgePoint* b, SMat& out) const;
    void GetNewPointParam(POSITION pos, MeshEdgePoint*& p);
    void CalcNewPointParam(const C2DPoint& a, const C2DPoint& b, const C2DPoint& c, C2DPoint& out);
    double CalcProjectedAngle(POSITION pos) const;
    bool GetNormalAvgSimpl(POSITION pos, SMat& n) const;
    bool CheckSelfIntersection(POSITION pos1, POSITION pos2) const;

    // Splitting.
    void InitLocalisationGrid();
    void MoveNearRange(bool first);
    bool CheckNearSides();
    void Bifurcate();

private:
    /// How the corner step goes on after trying the 3D placement.
    enum ECornerPlacement
    {
        eCornerPlaced,
        eCornerByParam,
        eCornerClosed,
    };

    void Construct();
    ECornerPlacement TryCornerPlacement(POSITION& pos, MeshEdgePoint*& p);
    /// Places p in the parameter square, making p first when it is null; the caller owns p.
    void PlaceByParam(POSITION pos, MeshEdgePoint*& p);
    /// Emits the two triangles of a corner step and puts p in place of the point at pos; p is freed
    /// when the step fails before the front lists it.
    void AddCornerPoint(POSITION pos, std::unique_ptr<MeshEdgePoint> p);
    void DeleteRetired();
    double ShortSideThreshold() const;
    /// The inner angle at cur between prev and next (0 to 2π), turned by the surface's normal at
    /// the centre of the three parameter points.
    double OrientedAngle(const MeshEdgePoint& cur, const MeshEdgePoint& prev, const MeshEdgePoint& next) const;
    /// The same, given theta, the plain angle between the directions to prev and next.
    double OrientedAngle(const MeshEdgePoint& cur, const MeshEdgePoint& prev, const MeshEdgePoint& next,
                         double theta) const;
    void MarkNearRange(int side, int i, int n, POSITION pos);
    /// Hands the near ranges held by the cut's ends to the child and gives a long cut points.
    void SplitNearRanges(MeshEdge& child, POSITION a, POSITION b, POSITION childA, POSITION childB);
    void RetryMode(const class ExceptMeshing& e);
    /// Throws `ExceptMeshing` (no progress) when a triangle of the mesh faces against the surface.
    void CheckFacing() const;

protected:
    /// A length from which the resolution of the cell is derived; negative for none.
    double m_dSectionSize = -1.0;
    std::uint8_t m_btGridMode = 0;
    std::uint8_t m_btNearSidesMode = 0;
    /// Distance below which the two long sides count as touching.
    double m_dNearSidesThreshold = -1.0;
    /// [0] the interior of cell side 1, [1] that of cell side 3.
    std::array<RangePos, 2> m_rngNear{};
    /// The sampling distance: the target edge length in 3D.
    double m_dSampler = -1.0;
    /// Not owned.
    CellQuad* m_pCell = nullptr;
    /// Points that have left the front; owned by the root mesher.
    MeshEdgeRetiredList m_lstRetired;
    /// The own retired list, or the root's for a mesher made by splitting.
    MeshEdgeRetiredList* m_pRetiredTarget = nullptr;
    MeshEdgeLocGrid m_grid;
    /// The point created by the latest segment step.
    POSITION m_posStall = nullptr;
};

} // namespace svgeom
