#pragma once
/// `SurfacePoint`: a point that may lie on a section's surface. It names the scene item it belongs
/// to and keeps one of three location records: a point on a triangle of the section's mesh, a
/// point on a boundary-representation face, or a bare position.
///
/// Two frame conventions live side by side, and the producer of an attached point picks its
/// group: `GetGlob`, `Pt`, `SetUpdate` and `SetSection` take the stored position of an attached
/// point as local to the section's frame; `IsLocationOK` and `SnapToSimplex` take it as global and
/// convert it themselves. A point without an object holds global coordinates.

#include "svgeom/foundation/base/ow.h"
#include "svgeom/foundation/math/smat.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/mesh/clipping/surface_point_brep_base.h"
#include "svgeom/mesh/mesh_point.h"

#include <cstdint>
#include <variant>

namespace svgeom {

class MFrame;
class Mesh;
class Section;
class SceneItem;
class Vertex;

/// The location record of a point that is neither on a mesh nor on a face: a position and two
/// values that the library does not interpret.
struct SurfacePointBare
{
    SMat m_pt;
    double m_adValue[2] = {0.0, 0.0};
};

class SurfacePoint
{
public:
    /// The kind of location record.
    enum EType : std::uint8_t
    {
        eTypeBare = 0,
        eTypeMeshPoint = 1,
        eTypeBRepPoint = 3,
    };
    /// The room that a location record of any kind may take.
    static constexpr std::uint8_t m_btBufferSize = 48;

    SurfacePoint() { Construct(); }
    explicit SurfacePoint(EType kind) { Construct(kind); }
    SurfacePoint(const SurfacePoint& other) { Copy(other); }
    explicit SurfacePoint(const MeshPointProxy& proxy);
    explicit SurfacePoint(const SMat& v);
    /// A point on object; for a scene item (`OW::eTypeSceneItem`) the object is a `SceneItem*`.
    SurfacePoint(void* object, OW::EType type);
    SurfacePoint& operator=(const SurfacePoint& other)
    {
        Copy(other);
        return *this;
    }
    virtual ~SurfacePoint() = default;

    /// A new point of the kind: on a scene item without an object, data word 0, not initialised.
    void Construct(EType kind = eTypeMeshPoint);
    /// Kind, object, record, data word and initialised flag of o.
    virtual void Copy(const SurfacePoint& o);
    /// The proxy's triangle and place into the mesh-point record; the point is not initialised.
    void Copy(const MeshPointProxy& proxy);
    void CopyData(const SurfacePoint* o);
    /// The position of o only; the point is not initialised.
    void CopyGeomPoint(const SurfacePoint& o);
    /// A fresh mesh point at v without an object.
    void CopyPoint(const SMat& v);
    void Set(void* object, OW::EType type) { m_ow.Set(object, type); }
    /// Forgets the object and the initialised flag.
    void ResetMin();
    void SetInitOK() { m_bInitOK = true; }
    bool IsInitOK() const { return m_bInitOK; }

    EType GetKind() const { return m_eType; }
    const OW& GetOW() const { return m_ow; }
    void* GetObject() const { return m_ow.GetObject(); }
    DWORD GetData() const { return m_dwData; }
    void SetData(DWORD data) { m_dwData = data; }

    /// The stored position itself.
    SMat& pt();
    const SMat& pt() const;
    /// The mesh-point record; null for the other kinds.
    MeshPoint* mp() { return std::get_if<MeshPoint>(&m_payload); }
    const MeshPoint* mp() const { return std::get_if<MeshPoint>(&m_payload); }
    const SurfacePointBRepBase* brep() const { return std::get_if<SurfacePointBRepBase>(&m_payload); }
    const SurfacePointBare* bare() const { return std::get_if<SurfacePointBare>(&m_payload); }
    /// The triangle of the mesh-point record; null for the other kinds and an unplaced point.
    Simplex* GetSimplex() const;

    /// The global position.
    SMat Pt() const;
    void GetGlob(SMat& v) const;
    /// The global position, moved by offset along the global surface normal when the point is on
    /// the surface.
    void GetGlob(double offset, SMat& v) const;
    /// Detaches the point and puts it at v.
    void SetGlob(const SMat& v);
    /// Detaches the point and puts it at v, unless v is where it already is; true when it moved.
    bool Modify(const SMat& v);
    /// Attaches the point to s (or detaches it for null), converting its position between global
    /// and s's frame when it gains or loses a section.
    void SetSection(Section* s);
    /// Moves the point to the global position v: on its triangle when it has one, else freely.
    void SetUpdate(const SMat& v, bool update);
    MFrame* GetFrame() const;
    SceneItem* GetItem() const;
    Section* GetSection() const;
    Mesh* GetMesh() const;
    /// Puts f's origin on the point and turns its third axis to the surface normal nearest to it.
    void MoveFrameToSurface(MFrame& f) const;

    double Dist(const SMat& v) const;
    /// 1e307 for none.
    double Dist(const SurfacePoint* o) const;
    bool IsSameGeom(const SurfacePoint& o, double tol) const;
    bool IsSameSurface(const SurfacePoint& o) const { return GetObject() == o.GetObject(); }
    bool IsSameSurface2(const SurfacePoint& o) const { return IsOnSurface() && IsSameSurface(o); }
    /// A mesh point with an object and a triangle.
    bool IsOnSurface() const;
    bool IsValidMin() const { return m_ow.IsSceneItem() && GetObject(); }
    /// A point off the surface is valid; one on it must lie on a triangle of its section's mesh.
    bool IsValid() const;
    /// The stored global position lies on the point's triangle (inside, on a side or a corner).
    bool IsLocationOK() const;
    SimplPointBase::ELocn GetLocation() const;
    bool IsInternal() const { return GetLocation() == SimplPointBase::locnInside; }
    /// A valid point on a section that is neither a point array nor a surface of revolution.
    bool CanPickPrecise() const;
    int FindNearestVertex() const;
    Vertex* GetNearestVertex() const;
    Vertex* GetVertex() const;
    /// The averaged surface normal at the point, in the section's frame.
    void GetAverageNormal(SMat& n) const;

    /// Moves the stored global position onto the triangle's boundary (toEdge) or into the
    /// triangle.
    void SnapToSimplex(bool toEdge);
    /// Moves the point onto the object's geometry when that lies nearer than tol.
    void SnapToGeometry(double tol);

    void Print(bool newline) const;
    void Pr() const { Print(true); }
    void Dump(const char* name) const;
    void Dp() const;

    /// Distance below which a position counts as unchanged (`Modify`).
    static constexpr double kSameTolerance = 1e-10;
    /// The answer of `Dist` for a missing point.
    static constexpr double kNoDistance = 1e307;

private:
    /// The section frame's conversion to global of the stored position, when there is one.
    SMat ToGlobal(const SMat& local) const;
    SMat ToLocal(const SMat& global) const;
    void Detach() { m_ow.Set(nullptr, OW::eTypeSceneItem); }

    OW m_ow;
    EType m_eType = eTypeMeshPoint;
    std::variant<MeshPoint, SurfacePointBRepBase, SurfacePointBare> m_payload;
    static_assert(sizeof(MeshPoint) <= m_btBufferSize && sizeof(SurfacePointBRepBase) <= m_btBufferSize &&
                  sizeof(SurfacePointBare) <= m_btBufferSize);
    DWORD m_dwData = 0;
    bool m_bInitOK = false;
};

} // namespace svgeom
