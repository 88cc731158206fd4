#pragma once
/// A storing context and a loading context over a reparsed copy of what was stored.

#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/pcex_base.h"

#include <gtest/gtest.h>

namespace svgeom::test {

/// Writes through `write` under a root "D", reparses the saved text, and reads through `read`
/// with the root current.
template <typename Write, typename Read>
void XmlRoundTrip(Write write, Read read)
{
    XmlDocument written;
    PC storing;
    storing.m_eDirection = PC::eDirectionWriting;
    PCExBase out(&storing, &written);
    ASSERT_TRUE(out.PushElement("D"));
    write(out);
    out.PopElement();
    EXPECT_EQ(out.GetDepth(), 0u) << "every element written was closed";

    XmlDocument parsed;
    ASSERT_TRUE(parsed.Load(written.Save())) << parsed.GetError();
    PC loading;
    loading.m_eDirection = PC::eDirectionReading;
    PCExBase in(&loading, &parsed);
    ASSERT_TRUE(in.Push(parsed.GetRoot()));
    read(in);
}

} // namespace svgeom::test
