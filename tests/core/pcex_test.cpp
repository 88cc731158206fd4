/*
 * Checks the context that accompanies reading and writing XML: what its constructors fill in, what
 * `Construct` resets, and how the object being read is tracked. The direction is set on the `PC`
 * stage, and the context answers `IsStoring` and `IsLoading` from it. Model, item and factory are
 * mere addresses here, compared but never used.
 */
#include "svgeom/core/pcex.h"

#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/xml/xml_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace svgeom {
namespace {

/// Stand for the model, an object being read and the element factory; never dereferenced.
char gTargets[3];
Model* const kModel = reinterpret_cast<Model*>(&gTargets[0]);
SceneItem* const kItem = reinterpret_cast<SceneItem*>(&gTargets[1]);
XMLWriter* const kWriter = reinterpret_cast<XMLWriter*>(&gTargets[2]);

// Covers the fields that `Construct` resets; stage, document, depth and the full-elements flag are
// left out because they survive it.
void ExpectOwnFieldsZero(const PCEx& pc)
{
    EXPECT_EQ(pc.m_pModel, nullptr);
    EXPECT_EQ(pc.m_pObjectRead, nullptr);
    EXPECT_EQ(pc.m_nAux1, 0);
    EXPECT_EQ(pc.m_nAux2, 0);
    EXPECT_EQ(pc.m_pWriter, nullptr);
}

TEST(PCEx, ADefaultContextHasNothing)
{
    const PCEx pc;
    ExpectOwnFieldsZero(pc);
    EXPECT_EQ(pc.GetPC(), nullptr);
    EXPECT_EQ(pc.GetDocument(), nullptr);
    // Without a stage both answers are false, so "not storing" must not be taken to mean loading.
    EXPECT_FALSE(pc.IsStoring());
    EXPECT_FALSE(pc.IsLoading());
    EXPECT_FALSE(pc.IsFullElements());
}

TEST(PCEx, AWritingContextHasNoFactoryAndAReadingOneHasIt)
{
    PC stage(23, eSchema2XML);
    // The direction has to be set before the context is asked; the same stage is switched to
    // reading further down for the second context.
    stage.m_eDirection = PC::eDirectionWriting;
    XmlDocument document;
    const PCEx writing(&stage, &document, kModel);
    EXPECT_EQ(writing.GetPC(), &stage);
    EXPECT_EQ(writing.GetDocument(), &document);
    EXPECT_TRUE(writing.IsStoring());
    EXPECT_EQ(writing.m_pModel, kModel);
    EXPECT_EQ(writing.m_pWriter, nullptr);

    stage.m_eDirection = PC::eDirectionReading;
    const PCEx reading(&stage, &document, kModel, kWriter);
    EXPECT_TRUE(reading.IsLoading());
    EXPECT_EQ(reading.m_pWriter, kWriter);
    EXPECT_EQ(reading.m_pObjectRead, nullptr);
}

TEST(PCEx, ConstructZeroesOnlyItsOwnFields)
{
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    XmlDocument document;
    PCEx pc(&stage, &document, kModel, kWriter);
    pc.m_pObjectRead = kItem;
    pc.m_nAux1 = 1;
    pc.m_nAux2 = 2;
    pc.SetFullElements(true);
    // Leaves one element open, so that the depth of 1 at the end shows `Construct` does not touch
    // the nesting.
    ASSERT_TRUE(pc.PushElement("D"));

    pc.Construct();
    ExpectOwnFieldsZero(pc);
    EXPECT_EQ(pc.GetPC(), &stage);
    EXPECT_EQ(pc.GetDocument(), &document);
    EXPECT_TRUE(pc.IsFullElements());
    EXPECT_EQ(pc.GetDepth(), 1u);
}

TEST(PCEx, TheObjectBeingReadIsClearedOnEveryWayOut)
{
    PCEx pc;
    {
        // Sets the pointer for as long as the guard lives; the end of the block clears it.
        const PCEx::ObjectReadScope reading(pc, kItem);
        EXPECT_EQ(pc.m_pObjectRead, kItem);
    }
    EXPECT_EQ(pc.m_pObjectRead, nullptr);

    try {
        const PCEx::ObjectReadScope reading(pc, kItem);
        // Unwinding destroys the guard before the handler runs, so a failed read leaves no stale
        // pointer in the context.
        throw std::runtime_error("a damaged element");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pc.m_pObjectRead, nullptr);
}

} // namespace
} // namespace svgeom
