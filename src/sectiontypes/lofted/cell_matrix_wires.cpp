// The parameter wires of a cell matrix, a segment-strip section of the edges that a single cell
// holds; defined here beside the section that carries them.

#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/surface/cells/cell_matrix.h"

namespace svgeom {

SegmentStripSection* CellMatrix::CreateParaMetricWires() const
{
    auto* wires = new SegmentStripSection;
    for (POSITION pos = m_listGeom1D.GetHeadPosition(); pos;) {
        wires->AddCell1D(m_listGeom1D.GetNext(pos));
    }
    return wires;
}

} // namespace svgeom
