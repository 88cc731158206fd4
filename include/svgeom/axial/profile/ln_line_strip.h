#pragma once
/// `CLnLineStrip`: the surface patches of a profile edge, one per knot interval of its bundle in
/// order; entry i spans knots i and i + 1. The strip owns its patches.

#include "svgeom/foundation/platform/ptr_array.h"

namespace svgeom {

class CLnLine;
class CPrLine;

class CLnLineStrip : public CTypedPtrArray<CPtrArray, CLnLine*>
{
public:
    CLnLineStrip() = default;
    CLnLineStrip(const CLnLineStrip&) = delete;
    CLnLineStrip& operator=(const CLnLineStrip&) = delete;
    /// Deletes every patch.
    ~CLnLineStrip() override;

    /// Nothing when the strip holds n patches; otherwise every patch is deleted and patch i is
    /// made anew by the owner, without edges.
    void Create(int n, CPrLine* owner);
    /// Deletes every patch and empties the strip.
    void Clear();
};

} // namespace svgeom
