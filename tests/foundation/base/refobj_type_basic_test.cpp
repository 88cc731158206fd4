/*
 * Exercises TypeBasicOI through its ITypeBasic_SV interface: its lifetime, the type id it reports
 * and the names it gives to ids. On the heap the first query supplies the reference that keeps the
 * wrapper alive; on the stack it is marked by value beforehand, so that releasing the interface
 * does not delete it.
 */
#include "svgeom/foundation/base/object_type.h"
#include "svgeom/foundation/base/type_basic_oi.h"
#include "svgeom/foundation/platform/status.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

TEST(TypeBasicOI, TakenOverByItsFirstQueryAndGoneWithTheLastRelease)
{
    auto* wrapper = new TypeBasicOI(eObjTypeViewPoint);
    EXPECT_EQ(wrapper->GetRefCount(), 0u);
    ComPtr<ITypeBasic_SV> type = Query<ITypeBasic_SV>(wrapper);
    ASSERT_TRUE(type);
    EXPECT_EQ(wrapper->GetRefCount(), 1u);

    int id = 0;
    EXPECT_EQ(type->GetTypeID(&id), status::kOk);
    EXPECT_EQ(id, eObjTypeViewPoint);
    // A null out pointer is accepted here, unlike in GetTypeName, which answers kBadArgument.
    EXPECT_EQ(type->GetTypeID(nullptr), status::kOk);
    EXPECT_EQ(type->Reserved(), status::kNotImplemented);

    ComPtr<IUnknown> unknown = Query<IUnknown>(type.Get());
    EXPECT_EQ(wrapper->GetRefCount(), 2u);
    EXPECT_EQ(ObjectFromInterface(unknown.Get()), static_cast<CObject*>(wrapper));
    // Both releases bring the count to 0; the sanitizers see the wrapper go.
}

TEST(TypeBasicOI, NamesTheItemTypes)
{
    TypeBasicOI wrapper(eObjTypeMeshSection);
    wrapper.SetByVal(true, true);
    ComPtr<ITypeBasic_SV> type = Query<ITypeBasic_SV>(&wrapper);
    ASSERT_TRUE(type);

    const struct
    {
        int id;
        const char* name;
    } kNames[] = {{32, "Label3D"},
                  {33, "ViewPoint"},
                  {34, "SceneItemMeasurement"},
                  {35, "SceneItemAngleAnnotation"},
                  {41, "SmartLabel"}};
    // The id passed in selects the name, so a wrapper made for eObjTypeMeshSection can name the
    // other types.
    for (const auto& [id, name] : kNames) {
        Bstr text;
        ASSERT_EQ(type->GetTypeName(id, text.Put()), status::kOk) << id;
        EXPECT_EQ(Utf8FromBstr(text.Get()), name);
    }
    // Neighbours of named ids are refused too: 36 follows 35 and 42 follows 41.
    for (int id : {0, 2, 25, 36, 42}) {
        Bstr text;
        EXPECT_EQ(type->GetTypeName(id, text.Put()), status::kBadArgument) << id;
        EXPECT_EQ(text.Get(), nullptr);
    }
    EXPECT_EQ(type->GetTypeName(32, nullptr), status::kBadArgument);
}

} // namespace
} // namespace svgeom
