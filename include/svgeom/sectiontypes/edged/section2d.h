#pragma once
/// `Section2D`, the base of the mesh sections that are surfaces with open boundaries (lofted,
/// revolved, piped). It keeps the boundary as an array of edges (`CEdge`), whether each end edge is
/// capped and shown, blends an edge of one section onto the nearest edge of another, passes
/// changes on across blended edges, and answers `IBoundary`. A derived class builds the edges from
/// its cells (`CreateEdge`), says which edges are free, fits its cells onto another edge
/// (`BlendTo(CEdge*, int)`) and rebuilds its mesh.

#include "edge_array.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/sectiontypes/lofted/boundary_interface.h"
#include "svgeom/sectiontypes/meshsect/mesh_sect_base.h"

namespace svgeom {

class CellBase;

class Section2D : public MeshSectBase
{
    SVGEOM_DECLARE_SERIAL(Section2D)

public:
    /// The end edges that carry a cover and a visible flag.
    static constexpr int kEndEdgeCount = 2;
    /// The edges a section declares after construction.
    static constexpr int kDefaultEdgeCount = 2;
    /// An edge index that names no edge.
    static constexpr int kNoEdge = -1;
    /// The position of an edge a section does not place.
    static constexpr double kNoPosition = 1e307;
    /// What the storage estimate adds to the section's.
    static constexpr std::size_t kStorageExtra = 16;
    /// The first object schema whose sections store their edges.
    static constexpr int kFirstSchemaWithEdges = 6;

    /// No edges, 2 declared; both end edges capped and shown.
    Section2D();
    /// The legacy upgrade of the base; the edge count and the end edges' flags come from a legacy
    /// surface geometry.
    explicit Section2D(OG::Entity& legacy);
    /// Clears every edge slot, then the base.
    ~Section2D() override;

    using MeshSectBase::Copy;
    using MeshSectBase::CopyTo;
    using MeshSectBase::Init;
    using MeshSectBase::PersistXML;
    using MeshSectBase::Serialize;

    // ---- Replaced slots ----------------------------------------------------------------------------
    /// The section, the four end-edge flags, then the edge block.
    void Serialize(CArchive& ar) override;
    /// `IBoundary`, after the base's interfaces.
    HRESULT QueryInterface(REFIID iid, void** out) override;
    /// In the derived-part form, the element "S2D" with the section and the flag arrays "CvE" and
    /// "VsE".
    void PersistXML(PCEx& pc) override;
    /// Blends to a boundary-edged parent are dropped first.
    void Detach() override;
    /// The base copy, then the end-edge flags and the edge count; edges are not copied.
    void Copy(Section* src, bool clone) override;
    void CopyTo(OG::Entity* legacy) override;
    /// Clears every edge, then `Section::Init`.
    bool Init(bool force) override;
    std::size_t GetStorageSizeUpperEstim() override;
    /// Caps and shows the end edges as the creation parameters ask, and takes their name.
    bool InitGeometry(SectInfoEx* info) override;

    // ---- New slots ---------------------------------------------------------------------------------
    virtual int GetEdgeCount() { return 0; }
    /// Where edge i lies along the section; `kNoPosition` here.
    virtual double GetEdgePosition(int /*i*/) { return kNoPosition; }
    virtual bool IsClosedSurface() { return false; }
    virtual bool IsVisibleEdge(int /*i*/) const { return false; }
    /// Stores the visible flag of end edge 0 or 1; nothing is marked modified.
    virtual void SetVisibleEdge(int i, bool visible);
    /// For an end edge its cover flag; false for any other.
    virtual bool IsFreeEdge(int i) const;
    /// Fits edge i of this section onto `edge`; nothing here.
    virtual void BlendTo(CEdge* /*edge*/, int /*i*/) {}
    /// Builds the edges from the section's cells; nothing here.
    virtual void CreateEdge() {}
    /// Stores the cover flag of end edge i; true, with the section marked modified, when it
    /// changed.
    virtual bool CoverEdge(int i, bool cover);
    virtual void CoverEdges() {}
    /// The cell belongs to this section.
    virtual bool Includes(CellBase* /*cell*/) { return false; }
    virtual void UpdateMesh(EAspect /*aspect*/) {}
    virtual void UpdateMesh(int /*i*/, EAspect /*aspect*/) {}
    /// Edge i, built first when it has no piece and the section is initialised; null when it is
    /// not built or i names no edge.
    virtual CEdge* GetEdge(int i) const;
    virtual void AssertValid() {}

    // ---- Flags -------------------------------------------------------------------------------------
    /// The cover flag of a free edge; false for one that is not free.
    bool GetCoverEdgeFlag(int i) const;
    /// Refreshes the boundary state: `UncoverUnfreeEnds`.
    void UpdateState() override { UncoverUnfreeEnds(); }
    /// Uncovers the covered end edges when edge 0 is not free; whether any changed.
    bool UncoverUnfreeEnds();
    bool GetEdgeFlag() const { return m_bEdgeFlag; }
    void SetEdgeFlag(bool flag) { m_bEdgeFlag = flag; }
    bool IsPropagated() const { return m_bPropagated; }
    int GetDeclaredEdgeCount() const { return m_nEdgeCount; }
    EdgeArray& GetEdges() { return m_edges; }
    const EdgeArray& GetEdges() const { return m_edges; }

    // ---- Nearest edges and blending ----------------------------------------------------------------
    /// The index of this section's edge nearest to `edge`, the first of equal ones; `kNoEdge` when
    /// there is none. The edges are built first when there are none.
    int FindNearestEdge(const CEdge& edge, double* distance = nullptr) const;
    /// The nearest pair of edges of this and `other`: this section's index (`kNoEdge` for none), the
    /// other's through `otherIndex`.
    int FindNearestEdge(const Section2D& other, double* distance = nullptr, int* otherIndex = nullptr) const;
    /// Blends this section's edge nearest to `other` onto it, when the pair lies within
    /// `oglEdgeToler`.
    void BlendTo(Section2D* other);
    /// `other` blends onto this section's edge i.
    void BlendTo(Section2D* other, int i);
    /// Blends the edge nearest to `edge` onto it.
    void BlendTo(CEdge* edge);

    // ---- Change propagation ------------------------------------------------------------------------
    /// Marks modified, and asks to propagate in turn, each section across an edge (other than
    /// `from`) whose cells changed; whether any neighbour was found.
    bool PropagateModified(CEdge* from);

protected:
    class XBoundary : public InterfacePart<Section2D, IBoundary>
    {
    public:
        using InterfacePart::InterfacePart;
        HRESULT QueryInterface(REFIID iid, void** out) override;
        HRESULT CoverEdge(int index, VARIANT_BOOL cover) override;
        HRESULT GetCoverEdgeFlag(int index, VARIANT_BOOL* cover) override;
        HRESULT GetEdgeCount(int* count) override;
        HRESULT GetEdgePosition(int index, double* position) override;
        HRESULT GetEdge() override;

    private:
        /// `kOk` for an index of an existing edge, else the status to answer.
        HRESULT CheckIndex(int index);
    };

public:
    XBoundary m_xBoundary{this};

protected:
    /// The edge block of the archive: capacity, count, then each edge.
    void SerializeEdges(CArchive& ar);
    /// End edge i is 0 or 1.
    static bool IsEndEdge(int i) { return i >= 0 && i < kEndEdgeCount; }

    std::int32_t m_nEdgeCount = kDefaultEdgeCount;
    /// Mutable: reading an edge may build the edges.
    mutable EdgeArray m_edges;
    bool m_bCoverEdge[kEndEdgeCount] = {true, true};
    bool m_bVisibleEdge[kEndEdgeCount] = {true, true};
    bool m_bEdgeFlag = false;
    bool m_bPropagated = false;

private:
    void ClearEdges();
    /// Builds the edges when none holds a piece.
    void EnsureEdges() const;
    void SerializeEndFlags(CArchive& ar);
    void DropBlendsTo(Section2D& parent);
};

/// Reads an object reference that must be a `Section2D` or derived; a null record gives null.
CArchive& operator>>(CArchive& ar, Section2D*& section);

} // namespace svgeom
