#pragma once
/// `LineExSampled`: a line given by its samples, a list of surface points that it creates. Its
/// destructor leaves the points to the list template, which destroys none; `DeleteElement`,
/// `DeleteAll` and `Clear` destroy them.

#include "svgeom/foundation/containers/ptr_list_base2.h"
#include "svgeom/foundation/platform/types.h"
#include "svgeom/surface/points/surface_point.h"

namespace svgeom {

class LineExSampled : public TWPtrListBase2<SurfacePoint>
{
public:
    LineExSampled() = default;
    LineExSampled(const LineExSampled&) = delete;
    LineExSampled& operator=(const LineExSampled&) = delete;
    ~LineExSampled() override = default;

    /// Appends a new surface point at the position.
    void AddCopy(const SMat& point) { AddTail(new SurfacePoint(point)); }
    /// Appends a new copy of the surface point.
    void AddCopy(const SurfacePoint& point) { AddTail(new SurfacePoint(point)); }
    /// The stored positions, in list order.
    void CopyTo(CArray<SMat>& points) const;
};

} // namespace svgeom
