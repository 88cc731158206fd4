// Sections, vertex lists and vertex strips handed to the global state's debug channel.

#include "svgeom/core/state/state_geom.h"
#include "svgeom/files/debug/state_geom_dbg.h"
#include "svgeom/mesh/vertex_list_base.h"
#include "svgeom/meshelem/segment/vertex_strip.h"
#include "svgeom/sections/section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

namespace svgeom {

void Section::Dump(bool mark, bool arg)
{
    if (mark) {
        SetFlag(kFlagDumpTransient, true, /*deep=*/false);
    }
    theState.GetDbg().Dump(this, /*dumpNow=*/arg);
}

void VertexListBase::Dump(bool bFlag) const
{
    PointArraySection* section = CreateDump();
    if (!section) {
        return;
    }
    theState.GetDbg().Dump(reinterpret_cast<DumpKey>(this), section, /*dumpNow=*/bFlag, /*transient=*/false);
    section->Release();
}

PointArraySection* VertexStrip::Dump(bool bFlush, bool bKeep, bool bPointer, float* pColor)
{
    PointArraySection* section = CreateDump(bPointer, /*bPolyline=*/true, pColor);
    theState.GetDbg().Dump(reinterpret_cast<DumpKey>(this), section, bFlush, /*transient=*/!bKeep);
    section->Release();
    return section;
}

} // namespace svgeom
