#pragma once
/// `LnPointStrip`: the swept lines of one profile point, one `CLnPoint` per knot interval in axial
/// order, joined at the knots by `AxiPoint3D` connectors. Line i starts at connector i and ends at
/// connector i + 1. The strip owns its lines and its connectors.

#include "ln_point.h"
#include "svgeom/axial/functions/axi_point3d.h"
#include "svgeom/foundation/containers/strip_arr.h"

namespace svgeom {

class C2DPoint;
class ExportContext;

class LnPointStrip : public StripArr<CLnPoint, AxiPoint3D>
{
public:
    LnPointStrip() = default;
    /// Destroys the lines and the connectors.
    ~LnPointStrip() override;

    /// n new empty lines chained through n + 1 new connectors; nothing when the strip already has
    /// n lines.
    void Create(int n);
    /// Re-binds the connectors to the lines and to the functions' axial end points after the
    /// functions changed.
    void UpdateState();
    void Update();
    /// True when any line reports true.
    bool Reset();
    void Sample(ExportContext* context, double step);
    void SetSelected(bool selected);
    /// Modifies one line; when it changed, its neighbours are brought back to validity.
    EModsResult ModifyLine(CLnPoint* line, const SMat& v);
    /// Moves a connector; the lines meeting there are brought back to validity.
    EModsResult ModifyPoint(AxiPoint3D* connector, const C2DPoint& p);
};

} // namespace svgeom
