#pragma once
/// The virtual constructor that makes mesh elements by kind, and the two factories of axial points
/// and profile lines by type index.

#include "class_registry_kinds.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class CAxiPointBase;
class CPrLine;

/// Makes mesh elements of one kind; the caller owns what it makes.
class VirtConstructor
{
public:
    VirtConstructor() = default;
    explicit VirtConstructor(EConstrucType type) : m_eType(type) {}
    virtual ~VirtConstructor() = default;

    /// A new element of `type` whose ends, for a segment, are `start` and `end`; the flag is not used.
    virtual CObject* Construct(EConstrucType type, unsigned char flags, CObject* start, CObject* end);
    /// A new element of the constructor's own kind.
    virtual CObject* Construct();
    /// A new element of `type`: a vertex of the format `m_strFormat`, a topological segment with its
    /// plain edge, or a topological triangle; null for any other kind.
    virtual CObject* Construct(EConstrucType type);

    EConstrucType m_eType = eConstrucVertex;
    CString m_strFormat; ///< the name of the vertex format of new vertices
};

/// The scalar kinds of axial points.
enum EScalarType : std::int32_t
{
    eScalarR1 = 0, ///< a plain axial point
    eScalarS1 = 1, ///< an axial point with angle values
};

/// The kinds of profile lines.
enum EPrLineType : std::int32_t
{
    ePrLineLine = 0,
    ePrLineArc = 1,
};

/// A new axial point of the kind (a `CAxiPoint` or a `CAxiPointS1`), or null; defined with the axial points.
CAxiPointBase* CreateAxiPointByType(EScalarType type);
/// A new profile line or arc, or null.
CPrLine* CreatePrLineByType(EPrLineType type);

} // namespace svgeom
