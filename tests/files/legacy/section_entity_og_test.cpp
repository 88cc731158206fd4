/*
 * Drives a mesh section through its legacy entity interface, as a caller would who holds only
 * interface pointers. SetUp queries the interface and TearDown releases it, so each test starts
 * with a new section that has exactly one child. The tests cover argument checks, flags, strings
 * and the references around a removed child.
 */
#include "svgeom/foundation/legacy/og_entity.h"
#include "svgeom/foundation/platform/bstr.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <gtest/gtest.h>

#include <string>

namespace svgeom {
namespace {

/// A mesh section with one child, and its legacy entity interface.
class EntityInterface : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_section.AddChild(new MeshSection(), -1);
        void* out = nullptr;
        ASSERT_EQ(m_section.QueryInterface(IEntity_OG::kIid, &out), status::kOk);
        m_entity = static_cast<IEntity_OG*>(out);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, when the pointer may still
        // be null. The release must come here, before the section, a plain member, is destroyed.
        if (m_entity) {
            m_entity->Release();
        }
    }

    MeshSection m_section;
    IEntity_OG* m_entity = nullptr;
};

// Null is not treated alike everywhere: GetChildCount, GetChild and RemoveChild accept it and
// answer kOk, while FindChild, IsVisible and IsFrameVisible answer kBadArgument. With one child
// the only good index is 0, so -1 and 1 test both sides of the range.
TEST_F(EntityInterface, ChildIndexAndNullPointers)
{
    int count = -1;
    EXPECT_EQ(m_entity->GetChildCount(&count), status::kOk);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(m_entity->GetChildCount(nullptr), status::kOk);
    void* child = nullptr;
    EXPECT_EQ(m_entity->GetChild(-1, &child), status::kBadIndex);
    EXPECT_EQ(m_entity->GetChild(1, &child), status::kBadIndex);
    EXPECT_EQ(m_entity->GetChild(0, nullptr), status::kOk);
    EXPECT_EQ(m_entity->FindChild(nullptr, 0, &count), status::kBadArgument);
    EXPECT_EQ(m_entity->RemoveChild(nullptr), status::kOk);
    EXPECT_EQ(m_entity->IsVisible(nullptr), status::kBadArgument);
    EXPECT_EQ(m_entity->IsFrameVisible(nullptr), status::kBadArgument);
}

TEST_F(EntityInterface, VisibilityAndFrameFlagAsLegacyBooleans)
{
    // Starting from 1 shows that the call writes: true comes back as -1, the value of
    // VARIANT_TRUE. SetFrameFlag(1) below is likewise read back as -1.
    short visible = 1;
    EXPECT_EQ(m_entity->IsVisible(&visible), status::kOk);
    EXPECT_EQ(visible, -1);
    EXPECT_EQ(m_entity->SetVisible(0), status::kOk);
    EXPECT_EQ(m_entity->IsVisible(&visible), status::kOk);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(m_entity->SetFrameFlag(1), status::kOk);
    EXPECT_EQ(m_entity->IsFrameVisible(&visible), status::kOk);
    EXPECT_EQ(visible, -1);
}

TEST_F(EntityInterface, NameComesBackWholeHoweverLong)
{
    // 400 characters would be cut by a conversion through a short fixed buffer.
    const std::string name(400, 'n');
    EXPECT_EQ(m_entity->SetName(name.c_str()), status::kOk);
    BSTR text = nullptr;
    EXPECT_EQ(m_entity->GetName(&text), status::kOk);
    EXPECT_EQ(Utf8FromBstr(text), name);
    // The caller owns each returned string and has to free it before the variable is used for the
    // next one.
    SysFreeString(text);
    EXPECT_EQ(m_entity->GetEntityType(&text), status::kOk);
    EXPECT_FALSE(Utf8FromBstr(text).empty());
    SysFreeString(text);
}

TEST_F(EntityInterface, RemoveChildDetachesOneOfOurObjects)
{
    Section* child = m_section.GetChild(0);
    void* out = nullptr;
    ASSERT_EQ(child->QueryInterface(IUnknown::kIid, &out), status::kOk);
    auto* unknown = static_cast<IUnknown*>(out);
    int index = -1;
    EXPECT_EQ(m_entity->FindChild(unknown, 0, &index), status::kOk);
    EXPECT_EQ(index, 0);
    child->AddRef(); // kept alive past the detach
    EXPECT_EQ(m_entity->RemoveChild(unknown), status::kOk);
    EXPECT_EQ(m_section.GetChildCount(false), 0);
    // Three references are open here: the one from QueryInterface, the one from AddRef and the one
    // the parent held. Each of the three Release calls gives back one, and the child must not be
    // touched after the last.
    unknown->Release();
    child->Release();
    // A detached child is not released by its former parent: its reference passes to the caller.
    child->Release();
}

} // namespace
} // namespace svgeom
