#include "svgeom/core/registry/class_registry.h"
#include "svgeom/core/registry/class_registry_constructor.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom {
namespace {

/// Extension data that tells when it goes.
class Extension : public CObject
{
public:
    explicit Extension(bool* destroyed) : m_pDestroyed(destroyed) {}
    ~Extension() override { *m_pDestroyed = true; }

private:
    bool* m_pDestroyed;
};

TEST(ClassRegistryVertices, DeleteObjectsDeletesHostVerticesAndTheirExtensionData)
{
    ClassRegistry registry;
    ITypeManager* manager = registry.GetTypeManager();

    // Plain vertices go singly; the leak checker sees any that stay.
    CPtrArray plain;
    plain.Add(new Vertex(1, 2, 3));
    plain.Add(nullptr);
    plain.Add(new Vertex(4, 5, 6));
    const CString vertexName = "Vertex";
    EXPECT_EQ(manager->DeleteObjects(&plain, &vertexName), status::kOk);

    // With extension data, the object named by the block's second word goes first, then the block.
    bool destroyed = false;
    auto* extended = new Vertex(0, 0, 0);
    auto* block = new DWORD_PTR[2]{0, reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(new Extension(&destroyed)))};
    extended->SetData(reinterpret_cast<DWORD_PTR>(block));
    CPtrArray withData;
    withData.Add(extended);
    withData.Add(new Vertex(7, 8, 9)); // no data block: only the vertex goes
    const CString extendedName = "VertDataExt";
    EXPECT_EQ(manager->DeleteObjects(&withData, &extendedName), status::kOk);
    EXPECT_TRUE(destroyed);
}

TEST(ClassRegistryVertices, VirtualConstructorMakesVerticesOfItsFormat)
{
    VirtConstructor constructor(eConstrucVertex);
    std::unique_ptr<CObject> plain(constructor.Construct());
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->IsKindOf(RUNTIME_CLASS(Vertex)));
    EXPECT_EQ(dynamic_cast<VertexDword*>(plain.get()), nullptr);

    constructor.m_strFormat = "VertexDword";
    std::unique_ptr<CObject> coloured(constructor.Construct(eConstrucVertex));
    ASSERT_NE(coloured, nullptr);
    EXPECT_NE(dynamic_cast<VertexDword*>(coloured.get()), nullptr);
}

} // namespace
} // namespace svgeom
