/*
 * Passes changes on to Box and raises m_bModified after each, even when the new values equal the
 * old ones.
 */
#include "svgeom/foundation/shapes/box_mod.h"

namespace svgeom {

BoxMod& BoxMod::operator=(const Box& box)
{
    Box::operator=(box);
    m_bModified = true;
    return *this;
}

void BoxMod::SetEmpty()
{
    Box::SetEmpty();
    m_bModified = true;
}

void BoxMod::SetRange(int axis, double min, double max)
{
    Box::SetRange(axis, min, max);
    m_bModified = true;
}

void BoxMod::SetRange(int axis, const RangeR1& range)
{
    Box::SetRange(axis, range);
    m_bModified = true;
}

void BoxMod::SetLimit(int axis, bool bLower, double value)
{
    // Writes through the reference to the stored range, handing the other limit back as it was.
    RangeR1& range = GetRange(axis);
    if (bLower) {
        range.Set(value, range.GetMax());
    } else {
        range.Set(range.GetMin(), value);
    }
    m_bModified = true;
}

} // namespace svgeom
