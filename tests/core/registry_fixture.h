#pragma once
/// A small class tree for registry tests: a shape, a solid derived from it, a box derived from the
/// solid, and a tester class.

#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/geo2d/elemt.h"

namespace svgeom::test {

class RegShape : public Elemt
{
    SVGEOM_DECLARE_DYNCREATE(RegShape)
};

class RegSolid : public RegShape
{
    SVGEOM_DECLARE_DYNCREATE(RegSolid)
};

class RegBox : public RegSolid
{
    SVGEOM_DECLARE_DYNCREATE(RegBox)
};

class RegTester : public CObject
{
    SVGEOM_DECLARE_DYNCREATE(RegTester)
};

} // namespace svgeom::test
