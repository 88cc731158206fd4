#include "svgeom/core/class_registry_constructor.h"

namespace svgeom {

CObject* VirtConstructor::Construct(EConstrucType type, unsigned char /*flags*/, CObject* start, CObject* end)
{
    CObject* element = Construct(type);
    // TODO(VertexSegment): a new segment takes `start` and `end` as the two vertices of its plain edge.
    static_cast<void>(start), static_cast<void>(end);
    return element;
}

CObject* VirtConstructor::Construct()
{
    return Construct(m_eType);
}

// Construct(EConstrucType) makes mesh elements and lives with them, in the mesh-element floor.

CAxiPoint* CreateAxiPointByType(EScalarType type)
{
    // TODO(CAxiPoint): eScalarR1 answers a new CAxiPoint, eScalarS1 a new CAxiPointS1.
    static_cast<void>(type);
    return nullptr;
}

CPrLine* CreatePrLineByType(EPrLineType type)
{
    // TODO(CPrLine): ePrLineLine answers a new CPrLine, ePrLineArc a new CPrArc.
    static_cast<void>(type);
    return nullptr;
}

} // namespace svgeom
