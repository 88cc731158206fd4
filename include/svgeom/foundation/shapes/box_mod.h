#pragma once
/// A box with a modified mark: the cached dimensions of a section or a model. Its own edits set
/// the mark; whoever recomputes the box clears it. Edits through a plain `Box` reference leave the
/// mark alone.

#include "box.h"

namespace svgeom {

class BoxMod : public Box
{
public:
    /// Empty and marked modified, so that a first reader computes it.
    BoxMod() = default;
    BoxMod(const BoxMod&) = default;
    BoxMod& operator=(const BoxMod&) = default;
    /// Takes the ranges of box and marks the change.
    BoxMod& operator=(const Box& box);

    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }

    void SetEmpty();
    void SetRange(int axis, double min, double max);
    void SetRange(int axis, const RangeR1& range);
    /// Moves the lower (bLower) or upper end of an axis to value.
    void SetLimit(int axis, bool bLower, double value);

private:
    bool m_bModified = true;
};

} // namespace svgeom
