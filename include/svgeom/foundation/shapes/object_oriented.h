#pragma once
/// A shape that answers queries about points (`QCObj`), such as whether a point lies inside it.

#include "svgeom/foundation/base/qc.h"

namespace svgeom {

class ObjectOriented
{
public:
    /// Where a set of points lies with respect to the shape.
    enum ELocn : int
    {
        eLocnUndefined = 0, ///< not every point is known to lie inside
        eLocnInside = 3,    ///< every point lies inside
    };

    virtual ~ObjectOriented() = default;

    /// Answers the query about its point in `m_nAnswer` (1 for inside, for a location query), and
    /// sets `m_bAnswered` when it could.
    virtual void Query(QCObj& query) const = 0;
};

} // namespace svgeom
