#pragma once
/// A storing context and a loading context over a reparsed copy of what was stored.

#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/pcex_base.h"

#include <gtest/gtest.h>

#include <string_view>

namespace svgeom::test {

/// A loading context over a parsed text, with its root current.
struct LoadedXml
{
    explicit LoadedXml(std::string_view text)
    {
        EXPECT_TRUE(document.Load(text)) << document.GetError();
        stage.m_eDirection = PC::eDirectionReading;
        pc.Push(document.GetRoot());
    }

    XmlDocument document;
    PC stage;
    PCExBase pc{&stage, &document};
};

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

    LoadedXml loaded(written.Save());
    ASSERT_TRUE(loaded.pc.GetCurElem());
    read(loaded.pc);
}

} // namespace svgeom::test
