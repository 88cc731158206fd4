/*
 * Reduces i modulo n into 0 to n − 1, so −1 with n = 4 gives 3; an n of 0 or less gives 0.
 */
#include "svgeom/foundation/base/z_group.h"

namespace svgeom {

int ZGroup::Factorize(int n, int i)
{
    if (n <= 0) {
        return 0;
    }
    const int r = i % n;
    return r < 0 ? r + n : r;
}

} // namespace svgeom
