#pragma once
/// `CellFree`: the free cell, a cell whose loop of corners and sides lies in one plane and is meshed
/// in that plane by its own flat section rather than by the surface mesher. The lofted section makes
/// its caps of free cells: it positions and orients them on the axis, asks them to mesh and merges
/// their meshes into its own. The boundary samples of the cell are the vertices of its edges, which
/// the neighbouring quad cells share, so a cap meets the side surface exactly.

#include "cell.h"

#include <cstdint>

namespace svgeom {

class CArchive;
class CEdge;
class Mesh;
class ObjectContext;
class PC;
class PCEx;
class Section;
class SectionFlat;

class CellFree : public Cell
{
public:
    static constexpr const char* kClassName = "CellFree";
    /// The XML element of the free cell.
    static constexpr const char* kElement = "CF";
    /// The state word after a successful meshing.
    static constexpr std::int32_t kStateMeshed = 3;
    static constexpr std::int32_t kStateInvalid = 0;

    /// n corners; the flat section belongs to the cell and names `owner` as its owner.
    CellFree(int n, Section* owner);
    /// Releases the flat section.
    ~CellFree() override;
    CellFree(const CellFree&) = delete;
    CellFree& operator=(const CellFree&) = delete;

    using Cell::Serialize;
    using CellBase::CalcCornerNormal;
    using CellBase::RemoveCorner;

    SectionFlat* GetSection() const { return m_pSection; }
    void SetID(std::uint32_t id);
    /// The flat section's identifier, or all bits set without one.
    std::uint32_t GetID() const;
    void SetNeedRange(bool b);
    void SetCornerCount(int n) { CellBase::SetCornerCount(n); }
    /// The flat section's normal along +z (b) or -z; the mesher's orientation becomes b.
    void SetOrientation(bool b);
    /// The flat section's plane lies at height z: its frame's origin becomes (0, 0, z).
    void SetPosition(double z);

    /// Fills the mesher's front with the vertices of the cell's sides, in loop order, each carrying
    /// its vertex; a side that has collapsed (`GetCollapseTolerance`) is left out. An open loop is one sector
    /// of a boundary repeated about the origin: its points follow again, rotated, without vertices.
    void AddSidePoints();
    /// Meshes the cell in its plane. A cell that has collapsed to a point (`GetCollapseTolerance`)
    /// is left empty. Throws `ExceptMeshing` "Invalid cross loop" when the loop is no valid
    /// plane loop or has fewer than 3 distinct points; the mesher's failures pass on, the mesh
    /// left empty. The state word is `kStateMeshed` after success, `kStateInvalid` after a failure.
    void UpdateMetricAttrib();
    /// The loop as seen along the flat section's normal.
    bool IsValidGeometry();
    /// Corner i's normal becomes the flat section frame's third axis.
    void CalcCornerNormal(int i);
    /// The flat section's mesh at height z (see `SectionFlat::MergeMeshTo`).
    void MergeMeshTo(Mesh& mesh, double z, bool textured);

    void GetContext(ObjectContext& context);
    void Serialize(PC& pc, CArchive& ar);
    /// The element "CF" with the flat section's element inside.
    void PersistXML(PCEx& pc);
    unsigned GetStorageSize() const;
    bool IsModifiedPersist() const;

    /// A free cell is incident with every edge.
    bool Insident(const CEdge& edge) const;
    /// One reference more on the edge of every corner.
    void Join();
    /// Every corner's vertex one rank up, every corner's edge singular.
    void SetSingularJoin();
    /// Releases every corner vertex and forgets it.
    void ReleaseAll();
    /// Releases the vertex of every corner and forgets it.
    void RemoveAll();
    /// Every corner's vertex resets the normal of the corner.
    void ResetModified();
    /// Removes corner i; the side before it runs on edge e (one reference taken).
    void RemoveCorner(int i, Cell1D* e);
    /// The corners first .. last (cyclically) into target's records 0, 1, ...: vertices, normal
    /// indices and flags, and the edges of all but the last corner, one reference each.
    void CopyTo(int first, int last, CellFree& target);

    // ---- Replaced slots ----------------------------------------------------------------------------
    /// The cell's test, and at levels up to 1 no two consecutive corners closer than 1e-5; the
    /// state word is cleared.
    bool IsValid(EValidLevel level) override;

private:
    [[noreturn]] static void ThrowInvalidCrossLoop();
    /// Appends the start corner and interior points of side i, rotated by angle; with link, the
    /// points carry their vertices.
    void AddSideSamples(int i, double angle, bool link);
    int GetSampledSideCount() const;

    /// Owned through its reference count.
    SectionFlat* m_pSection = nullptr;
};

} // namespace svgeom
