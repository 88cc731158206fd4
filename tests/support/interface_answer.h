#pragma once
// What an interface part hands out when asked for an id, for the tests of their lookups.

#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

namespace svgeom::test {

/// The interface that part hands out for iid, taken over; the query must succeed.
inline ComPtr<IUnknown> AnswerFor(IUnknown* part, REFIID iid)
{
    void* out = nullptr;
    EXPECT_EQ(part->QueryInterface(iid, &out), status::kOk);
    return ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(out));
}

} // namespace svgeom::test
