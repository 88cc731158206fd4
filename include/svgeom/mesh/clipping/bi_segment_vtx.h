#pragma once
/// `BiSegmentVtx`: the corner that two mesh edges make at a shared vertex C, the first edge running
/// from its far vertex A to C, the second from C to its far vertex B. It measures the corner's
/// opening, places points in its sector, projects it into a plane and compares it with another
/// corner or with a triangle's side. A plain value; it owns only the frame it caches.

#include "svgeom/foundation/containers/strip_types.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/types.h"

#include <memory>

namespace svgeom {

class Corner2D;
class SimplexEx;
class SMat;
class Vertex;
class VertexSegmentBase;

class BiSegmentVtx
{
public:
    /// Angles and products within this of a limit count as on it.
    static constexpr double kTolerance = 1e-10;
    /// Corners at least this open (a quarter turn) pass `IsValidAngle` for any height.
    static constexpr double kWideAngle = 0.25 * 3.14159265358979;

    BiSegmentVtx() { Construct(); }
    BiSegmentVtx(VertexSegmentBase* e1, VertexSegmentBase* e2);
    BiSegmentVtx(const BiSegmentVtx&) = delete;
    BiSegmentVtx& operator=(const BiSegmentVtx&) = delete;
    ~BiSegmentVtx() = default;

    /// No edges, no vertices, no frame.
    void Construct();
    /// The vertices are derived again at the next need; the edges and the frame stay.
    void ResetMin();
    /// Derives A, C and B from the edges, once.
    void Init();
    /// `Init`, then whether A, C and B are all there.
    bool HasVertices();

    /// A − C (`bFirst`) or B − C; the zero vector while an edge or one of the three vertices is missing.
    void GetVectorOut(bool bFirst, SMat& v);
    void GetVectorsOut(SMat& a, SMat& b);
    /// The angle between the two out vectors.
    double GetAngle();
    /// The layer of the triangle on the second edge that runs through the corner; none.
    SimplexEx* GetFirstSimplexEx();
    bool GetFirstNormal(SMat& n);
    /// The first triangle's frame at its corner C.
    bool GetFrame(MFrame& f);
    /// The cached frame, made or (`bForce`) remade.
    bool UpdateFrame(bool bForce);
    /// A, C, B projected into f, A and B exchanged when the check finds the corner facing away.
    bool GetProjection(const MFrame& f, Corner2D& c, bool bCheck);
    /// p (a direction from C) lies in the sector from B's direction to A's; pRes tells 1 on B's
    /// direction, 0 on A's, −1 strictly inside. False for a corner or a direction without an angle.
    bool IsInRange(const SMat& p, ETri* pRes);
    /// A corner narrower than a quarter turn is valid only when height h over it stays within
    /// both edges; a corner without both edges, or without an angle, is not valid.
    bool IsValidAngle(double h) const;
    /// Whether the two corners overlap in the first triangle's plane; −1 when it cannot tell.
    ETri IsCoplanar(BiSegmentVtx& other);
    /// Whether the corner overlaps side `side` of s, in the corner's frame; −1 when it cannot tell.
    ETri IsCoplanarToPLineal(SimplexEx* s, BYTE side);

    VertexSegmentBase* m_pSegm[2] = {nullptr, nullptr};
    Vertex* m_pVtxA = nullptr;
    Vertex* m_pVtxC = nullptr;
    Vertex* m_pVtxB = nullptr;
    std::unique_ptr<MFrame> m_pFrame;
};

} // namespace svgeom
