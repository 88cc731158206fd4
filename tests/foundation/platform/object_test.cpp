/*
 * Tests run-time class records: an object is created from its class name and asked about its
 * bases. The two classes register themselves through the macros, before any test runs.
 */
#include "svgeom/foundation/platform/object.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

class Animal : public CObject
{
    SVGEOM_DECLARE_SERIAL(Animal)
};
class Dog : public Animal
{
    SVGEOM_DECLARE_SERIAL(Dog)
};
SVGEOM_IMPLEMENT_SERIAL(Animal, CObject, 1)
SVGEOM_IMPLEMENT_SERIAL(Dog, Animal, CRuntimeClass::kVersionableSchema | 0x13)

TEST(RuntimeClass, CreatesByNameAndKnowsItsBases)
{
    const CRuntimeClass* record = CRuntimeClass::FromName("Dog");
    ASSERT_EQ(record, RUNTIME_CLASS(Dog));
    // The versionable flag is kept out of the stored number: the flag combined with 0x13 gives
    // back 0x13.
    EXPECT_EQ(record->GetStoredSchema(), 0x13);
    CObject* object = record->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(Animal)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
    // Kinship goes one way: a Dog is an Animal, but not the reverse.
    EXPECT_FALSE(Animal().IsKindOf(RUNTIME_CLASS(Dog)));
    delete object;
    EXPECT_EQ(CRuntimeClass::FromName("Cat"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("dog"), nullptr);
}

} // namespace
} // namespace svgeom
