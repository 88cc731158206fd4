#pragma once
/// `LineStripModel`, a light model over one 2D line strip that it does not own: the model base's
/// services, a square bounding box for the view, and picking of the strip's elements.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/model/base_model.h"

namespace svgeom {

class C2DPoint;
class MLineStrip;
class SelectionItem;

class LineStripModel : public BaseModel
{
    SVGEOM_DECLARE_DYNAMIC(LineStripModel)

public:
    /// The box spans this many times the strip's larger extent, about its centre.
    static constexpr double kBoxMargin = 1.2;
    /// Half the depth of the box.
    static constexpr double kBoxHalfDepth = 1.0;

    /// No strip yet.
    LineStripModel() = default;
    ~LineStripModel() override = default;

    using BaseModel::Init;
    /// Initialises the strip when there is one, then the child models; 1.
    int Init(HDC dc, HGLRC rc, void* gateway) override;
    /// A square in x and y about the strip's centre, `kBoxMargin` times its larger extent, and
    /// `kBoxHalfDepth` deep on either side; [0, 1] on every axis for no strip or an empty one.
    /// The visible-only flag is not used. Always true.
    bool GetDimensions(Box& box, bool visibleOnly) override;
    /// Lists the strip's points and lines within `tol` of `point` (`MLineStrip::ListElementsAt`);
    /// false without a strip.
    bool ListElementsAt(const C2DPoint& point, double tol, TWPtrListBase2<SelectionItem>& found);
    /// Sets the modified flag of the strip's lines; nothing without a strip.
    void SetModifiedFlag(bool modified);

protected:
    /// The strip worked on; not owned.
    MLineStrip* m_pLineStrip = nullptr;
};

} // namespace svgeom
