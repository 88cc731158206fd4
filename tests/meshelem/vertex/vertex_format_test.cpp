/*
 * Checks how a vertex format decides whether vertices carry a colour, and what follows for
 * creating, copying, interpolating and archiving them. VertexAdaptor turns a format or a class
 * name into a Vertex or a VertexDword, and moves colours when both its format and its vertices
 * have them. VertexDword::FromVertex is the test for a coloured vertex throughout, because the
 * runtime class does not tell the two apart. The last tests cover the link between a vertex and
 * its extension layer, and the emptying of vertex lists.
 */
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/meshelem/vertex/vertex_adaptor.h"
#include "svgeom/meshelem/vertex/vertex_dword.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"
#include "svgeom/meshelem/vertex/vertex_format.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::testing {
namespace {

VertexFormat ColorFormat()
{
    VertexFormat f;
    f.SetUseColor(true);
    return f;
}

TEST(VertexFormat, ColourSlotAndComparison)
{
    VertexFormat plain;
    EXPECT_EQ(plain.FindData(VertexFormat::eDataColor), -1);
    EXPECT_EQ(plain.FindData(VertexFormat::eDataY), 1);
    EXPECT_FALSE(plain.IsColor());
    EXPECT_FALSE(plain.IsExtended());

    VertexFormat colored = ColorFormat();
    EXPECT_TRUE(colored.IsColor());
    EXPECT_TRUE(colored.IsExtended());
    EXPECT_FALSE(colored == plain);
    // Switching colour off leaves the type of slot 3 in place, yet the format counts as plain and
    // compares equal to one that had no colour at all. Look at IsColor, not at the slot type, to
    // learn whether colour is in use.
    colored.SetUseColor(false);
    EXPECT_EQ(colored.GetType(3), VertexFormat::eDataColor);
    EXPECT_FALSE(colored.IsColor());
    EXPECT_FALSE(colored.IsExtended());
    EXPECT_TRUE(colored == plain);
}

TEST(VertexAdaptor, CreatesTheClassThatTheFormatAsks)
{
    VertexFormat colored = ColorFormat();
    VertexFormat plain;
    // A null format gives a plain vertex, not a failure.
    std::unique_ptr<Vertex> none(VertexAdaptor::Create(nullptr));
    std::unique_ptr<Vertex> bare(VertexAdaptor::Create(&plain, 1.0, 2.0, 3.0));
    std::unique_ptr<Vertex> dword(VertexAdaptor::Create(&colored, 2));
    EXPECT_EQ(VertexDword::FromVertex(none.get()), nullptr);
    EXPECT_EQ(VertexDword::FromVertex(bare.get()), nullptr);
    EXPECT_EQ(bare->GetPoint(), SMat(1, 2, 3));
    VertexDword* c = VertexDword::FromVertex(dword.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetRank(), 2);
    for (std::uint8_t byte : c->m_color) {
        EXPECT_EQ(byte, 0);
    }
    // A coloured vertex reports the class of Vertex, which is why the archive test below gets a
    // plain vertex back.
    EXPECT_EQ(dword->GetRuntimeClass(), RUNTIME_CLASS(Vertex));

    // Names are matched exactly, case included; an empty or unmatched name falls back to a plain
    // vertex.
    for (const char* name : {"Vertex", "", "vertexdword"}) {
        std::unique_ptr<Vertex> v(VertexAdaptor::Create(CString(name)));
        EXPECT_EQ(VertexDword::FromVertex(v.get()), nullptr) << name;
    }
    std::unique_ptr<Vertex> named(VertexAdaptor::Create(CString("VertexDword")));
    EXPECT_NE(VertexDword::FromVertex(named.get()), nullptr);
    EXPECT_EQ(VertexAdaptor::GetTypeName(colored), "VertexDword");
    EXPECT_EQ(VertexAdaptor::GetTypeName(plain), "Vertex");
    VertexFormat fromName;
    VertexAdaptor::ClassNameToFormat("VertexDword", fromName);
    EXPECT_TRUE(fromName.IsColor());
}

TEST(VertexAdaptor, CopiesAndInterpolatesColoursOnlyBetweenColouredVertices)
{
    VertexFormat colored = ColorFormat();
    VertexDword a;
    VertexDword b;
    VertexDword target;
    a.SetColor(0, 100, 200, 255);
    b.SetColor(200, 100, 0, 55);

    VertexAdaptor adaptor(&target, &colored);
    // Halfway between the two colours, alpha is (255 + 55) / 2 = 155, and each other channel comes
    // to 100.
    adaptor.InterpolateExtensionData(&a, &b, 0.5F);
    unsigned char r = 0, g = 0, bl = 0, al = 0;
    target.GetColor(&r, &g, &bl, &al);
    EXPECT_EQ(r, 100);
    EXPECT_EQ(g, 100);
    EXPECT_EQ(bl, 100);
    EXPECT_EQ(al, 155);
    EXPECT_EQ(a.InterpolateData(nullptr, 0.5F), 0u);

    adaptor.CopyData(&a);
    EXPECT_EQ(target.m_color[2], 200);

    Vertex plain;
    VertexAdaptor onPlain(&plain, &colored);
    onPlain.CopyData(&a); // a plain vertex has no colour to overrun
    onPlain.InterpolateExtensionData(&a, &b, 0.5F);
    VertexFormat plainFormat;
    // The target has a colour here, but the plain format stops the copy: its third channel stays
    // 200 instead of taking b's 0.
    VertexAdaptor ignoring(&target, &plainFormat);
    ignoring.CopyData(&b);
    EXPECT_EQ(target.m_color[2], 200);
}

TEST(VertexDword, ArchivesAsAPlainVertex)
{
    VertexDword v(1, 2, 3);
    v.SetColor(9, 8, 7, 6);
    CMemFile file;
    {
        // The archive is closed and leaves scope before the file's bytes are detached.
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&v);
        ar.Close();
    }
    // The loading file is built on this buffer, so the vector has to live until the object is
    // read.
    std::vector<BYTE> bytes = file.Detach();
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    Vertex* loaded = nullptr;
    ar >> loaded;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(VertexDword::FromVertex(loaded), nullptr);
    EXPECT_EQ(loaded->GetPoint(), SMat(1, 2, 3));
    delete loaded;

    VertexDword copy(v);
    EXPECT_EQ(copy.m_color[0], 9);
    // Copying from a VertexDword object takes the colour along; constructing from a pointer takes
    // the point and leaves the colour at zero.
    VertexDword converted(&copy);
    EXPECT_EQ(converted.GetPoint(), SMat(1, 2, 3));
    EXPECT_EQ(converted.m_color[0], 0);
}

TEST(VertexEx, LayerLinksToItsOwner)
{
    VertexFormat colored = ColorFormat();
    // Constructed this way, the layer makes its own owner, and the format decides that the owner
    // is a coloured vertex.
    auto* layer = new VertexEx(true, &colored);
    Vertex* owner = layer->GetOwner();
    ASSERT_NE(owner, nullptr);
    EXPECT_NE(VertexDword::FromVertex(owner), nullptr);
    EXPECT_EQ(owner->GetExLayer(), layer);
    EXPECT_TRUE(layer->IsValidLink());
    EXPECT_TRUE(owner->IsValidLink());
    EXPECT_EQ(owner->GetType(), 0);
    EXPECT_EQ(layer->GetData(), VertexEx::kBaseData);
    EXPECT_EQ(layer->Clone(nullptr), nullptr);

    // The second layer names the same owner, but the owner still points to the first, so the link
    // is one-sided and invalid. A null layer counts as validly linked.
    VertexEx stray(layer);
    EXPECT_EQ(stray.GetOwner(), owner);
    EXPECT_FALSE(stray.IsValidLink());
    EXPECT_TRUE(VertexEx::IsValidLink(nullptr));
    owner->Release(); // deletes the layer with its owner
}

TEST(VertexAdaptor, ClearsAVertexListWhateverTheCounts)
{
    VertexFormat plain;
    CTypedPtrList<CObList, Vertex*> list;
    for (int i = 0; i < 3; ++i) {
        // The index serves as rank, so the list holds vertices with 0, 1 and 2 normals, each with
        // a reference added.
        Vertex* v = VertexAdaptor::Create(&plain, i);
        v->AddRef();
        list.AddTail(v);
    }
    VertexAdaptor::ClearVertexList(list, plain);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
} // namespace svgeom::testing
