#include "svgeom/surface/section_flat.h"

#include "svgeom/surface/cell_free.h"

// TODO(SectionFlat): the bodies of the flat section and the free cell follow.
