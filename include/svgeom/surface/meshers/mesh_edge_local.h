#pragma once
/// The elements of the mesher's localisation grid. Each grid cell knows the runs of consecutive
/// front points that pass through it, by one anchor point per run: a single run directly
/// (`MeshEdgeLocal` in single mode), several through an overflow box (`MeshEdgeLocalBoxEx`) that
/// holds a run record (`MeshEdgeLocalEx`) per run.

#include "svgeom/foundation/base/ranges/ranges_npair.h"
#include "svgeom/foundation/geo2d/lines/mline_strip.h"
#include "svgeom/foundation/platform/plist.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace svgeom {

class MeshEdge;
class MeshEdgeLocalBoxEx;

/// A grid element: in single mode the owner is the mesher and the anchor a front position of the
/// cell's run (null for none); in overflow mode the owner is null and the element owns the
/// overflow box that `m_pBox` points to.
class MeshEdgeLocal
{
public:
    MeshEdgeLocal() = default;
    virtual ~MeshEdgeLocal();
    MeshEdgeLocal(const MeshEdgeLocal&) = delete;
    MeshEdgeLocal& operator=(const MeshEdgeLocal&) = delete;

    bool IsOverflow() const { return m_pOwner == nullptr && m_pBox != nullptr; }
    /// Deletes an overflow box, taking its owner back, and clears the anchor.
    void Clear();

    POSITION m_posAnchor = nullptr;
    MeshEdgeLocalBoxEx* m_pBox = nullptr;
    MeshEdge* m_pOwner = nullptr;
};

/// A grid element being worked on: built with its owner, filled from the element found for a
/// point, changed and written back. It never deletes an element's overflow box.
class MeshEdgeLocalBox : public MeshEdgeLocal
{
public:
    MeshEdgeLocalBox() = default;
    MeshEdgeLocalBox(MeshEdge* owner, bool mayOverflow);
    ~MeshEdgeLocalBox() override;

    /// Takes anchor, overflow box, owner and index from the element.
    void Fill(const MeshEdgeLocal& element, const NPair& cell);
    /// Writes anchor, overflow box and owner back into the element.
    void WriteBack(MeshEdgeLocal& element) const;

    NPair m_cell;
    std::uint8_t m_btMayOverflow = 1;
};

/// One run of a grid cell with many: its anchor and its cached parameter strip.
class MeshEdgeLocalEx : public MeshEdgeLocalBox
{
public:
    MeshEdgeLocalEx(MeshEdge* owner, const NPair& cell, POSITION anchor);

    MLineStrip m_strip;
    bool m_bStripValid = false;
};

/// The runs of one grid cell with more than one.
class MeshEdgeLocalBoxEx : public MeshEdgeLocalBox
{
public:
    /// Takes over the box's owner and index; its run becomes run 0.
    explicit MeshEdgeLocalBoxEx(const MeshEdgeLocalBox& box);

    std::vector<std::unique_ptr<MeshEdgeLocalEx>> m_runs;
};

} // namespace svgeom
