// Drawing through the debug object's interfaces: what each primitive records in the stream, under
// pushed attributes, matrices and pending keys, read back from the dump file.

#include "debug_channel_fixture.h"
#include "support/extension_module.h"

#include "svgeom/foundation/platform/status.h"
#include "svgeom/mesh/mesh.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <gtest/gtest.h>

namespace svgeom::test {
namespace {

// The pointer adopts the reference that QueryInterface hands out through PutVoid, so callers have
// nothing to release. A failed lookup is reported by EXPECT_EQ, which lets the test run on.
template <typename I>
ComPtr<I> QueryDbg(StateGeomDbg& dbg)
{
    ComPtr<I> part;
    EXPECT_EQ(dbg.QueryInterface(I::kIid, part.PutVoid()), status::kOk);
    return part;
}

// The three interface pointers are views of the one debug object, so a name set through m_context
// or a state pushed through m_stack acts on what m_draw records next. The tests read the result
// from the object's DumpState, from the current stream's model or from the reloaded dump file.
class DebugDraw : public DebugChannelTest
{
protected:
    // Runs one Begin/End pair. The status of End is the one compared, because that is where a
    // primitive is accepted or refused; modes that the debug object cannot draw pass the status
    // they expect.
    void Draw(int mode, const std::vector<SMat>& points, HRESULT expected = status::kOk)
    {
        m_draw->Begin(mode);
        for (const SMat& p : points) {
            m_draw->Vertex(p[0], p[1], p[2]);
        }
        EXPECT_EQ(m_draw->End(), expected);
    }

    /// The stream written and read back, its sections as segment strips or point arrays.
    ModelPtr WriteAndLoad()
    {
        // Draw leaves its sections in the stream, so the stream has to be written before LoadDump
        // can find them in the file.
        m_dbg.Dump();
        ModelPtr loaded = LoadDump();
        EXPECT_TRUE(loaded);
        return loaded;
    }

    // Member initialisers run after the base fixture is constructed, so m_dbg is ready to be
    // queried here. The pointers are also released before the base fixture is torn down.
    ComPtr<IDraw> m_draw = QueryDbg<IDraw>(m_dbg);
    ComPtr<ISVContext> m_context = QueryDbg<ISVContext>(m_dbg);
    ComPtr<ISVStack> m_stack = QueryDbg<ISVStack>(m_dbg);
};

// An odd number of points, so that pairing them leaves one over: 0-1, 2-3 and 4 alone.
const std::vector<SMat> kFive = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0), SMat(0, 0, 1)};
const std::vector<SMat> kSquare = {SMat(0, 0, 0), SMat(1, 0, 0), SMat(1, 1, 0), SMat(0, 1, 0)};

// An unchecked cast that serves strips as well as point arrays, as it is used here for point
// counts, names and sizes. Check the section count first, since the index is passed on as it is.
PointArraySection* Points(Model& model, int i)
{
    return static_cast<PointArraySection*>(model.GetSection(i));
}

// Without a key the five points become three sections of 2, 2 and 1 points. With a key they become
// one section that holds the same three strips.
TEST_F(DebugDraw, LinesWithoutAKeyAreOneStripPerPairAndWithAKeyOneSection)
{
    Draw(eDrawLines, kFive);
    m_context->SetInt(0, 77);
    m_context->SetString(0, "pairs");
    Draw(eDrawLines, kFive);
    // A second keyed drawing replaces the first.
    m_context->SetInt(0, 77);
    // End drops the pending key and name, so both are set again before the drawing is repeated.
    m_context->SetString(0, "pairs");
    Draw(eDrawLines, kFive);

    ModelPtr loaded = WriteAndLoad();
    // Three sections from the unkeyed drawing and one for key 77. A count of five would mean that
    // the second keyed drawing was added instead of replacing the first.
    ASSERT_EQ(loaded->GetSectCount(false), 4);
    EXPECT_EQ(Points(*loaded, 0)->GetPointCount(), 2);
    EXPECT_EQ(Points(*loaded, 1)->GetPointCount(), 2);
    EXPECT_EQ(Points(*loaded, 2)->GetPointCount(), 1);
    auto* pairs = dynamic_cast<SegmentStripSection*>(loaded->GetSection(3));
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->GetNameString(), "pairs");
    EXPECT_EQ(pairs->GetPointCount(), 5);
    EXPECT_EQ(pairs->GetStripCount(), 3);
}

TEST_F(DebugDraw, ALoopIsClosedAndAStripOpenEachInTheCurrentMatrixAndColour)
{
    m_draw->Color(0.0, 1.0, 0.0, 1.0);
    // The translation lies between push and pop, so it reaches the loop but not the strip drawn
    // afterwards. The colour is set outside the pair and holds for both.
    m_draw->PushMatrix();
    m_draw->Translate(5, 0, 0);
    Draw(eDrawLineLoop, kSquare);
    m_draw->PopMatrix();
    Draw(eDrawLineStrip, kSquare);

    ModelPtr loaded = WriteAndLoad();
    ASSERT_EQ(loaded->GetSectCount(false), 2);
    auto* loop = dynamic_cast<SegmentStripSection*>(loaded->GetSection(0));
    auto* strip = dynamic_cast<SegmentStripSection*>(loaded->GetSection(1));
    ASSERT_TRUE(loop && strip);
    EXPECT_TRUE(loop->IsClosed());
    EXPECT_FALSE(strip->IsClosed());
    EXPECT_EQ(strip->GetPointCount(), 4);
    // The matrix is kept as the section's frame: the loop's origin is (5, 0, 0), while the strip
    // is back at (0, 0, 0).
    EXPECT_TRUE(loop->GetFrame().GetOrigin().IsSame(SMat(5, 0, 0)));
    EXPECT_TRUE(strip->GetFrame().GetOrigin().IsSame(SMat(0, 0, 0)));
    GLColor colour;
    strip->GetPointColor(0, colour);
    EXPECT_EQ(colour.G(), 1.0F);
    EXPECT_EQ(colour.R(), 0.0F);
}

TEST_F(DebugDraw, PointsTakeThePushedAttributesWhichPopBack)
{
    m_draw->PointSize(6);
    m_draw->PushAttrib();
    // Size 9 is in force while the points are drawn, and PopAttrib brings back 6. The section must
    // keep 9, which shows that it takes its attributes when drawn and not when the file is
    // written.
    m_draw->PointSize(9);
    m_context->SetString(0, "cloud");
    Draw(eDrawPoints, kSquare);
    m_draw->PopAttrib();
    EXPECT_EQ(m_dbg.GetDumpState().m_fPointSize, 6.0F);
    m_draw->Color(0, 0, 1, 1);
    // The general stack saves the colour too: blue is pushed, red replaces it, and the pop has to
    // return blue, hence R 0 and B 1.
    m_stack->Push(0);
    m_draw->Color(1, 0, 0, 1);
    m_stack->Pop(0);
    EXPECT_EQ(m_dbg.GetDumpState().m_color.R(), 0.0F);
    EXPECT_EQ(m_dbg.GetDumpState().m_color.B(), 1.0F);

    ModelPtr loaded = WriteAndLoad();
    ASSERT_EQ(loaded->GetSectCount(false), 1);
    PointArraySection* cloud = Points(*loaded, 0);
    EXPECT_EQ(cloud->GetNameString(), "cloud");
    EXPECT_EQ(cloud->GetPointCount(), 4);
    EXPECT_EQ(cloud->GetPointSize(), 9);
    EXPECT_TRUE(cloud->GetColorPerVtxFlag());
}

TEST_F(DebugDraw, EndClosesThePrimitiveAndDropsThePendingNameAndKey)
{
    m_context->SetInt(0, 3);
    m_context->SetString(0, "never");
    // A vertex without a Begin is still collected. End returns kOk, makes no section of it, and
    // clears the vertices together with key 3 and the pending name.
    m_draw->Vertex(1, 2, 3);
    EXPECT_EQ(m_draw->End(), status::kOk);
    EXPECT_TRUE(m_dbg.GetDumpState().m_vertices.empty());
    EXPECT_EQ(m_dbg.GetDumpState().m_dwKey, 0U);
    EXPECT_TRUE(m_dbg.GetDumpState().m_strName.empty());

    // Without the geometry-extension module faces are refused, and their vertices do not spill
    // into the next primitive.
    Draw(eDrawTriangles, kSquare, status::kUnexpected);
    Draw(eDrawQuads, kSquare, status::kUnexpected);
    Draw(eDrawLineStrip, {SMat(0, 0, 0), SMat(0, 0, 2)});
    m_dbg.Init();
    Model* stream = m_dbg.GetCurStream()->GetModel();
    // One section, the line strip, is all that remains of the four End calls. Had the refused
    // faces left their vertices behind, the strip would have 4 + 4 + 2 = 10 points instead of 2.
    ASSERT_EQ(stream->GetSectCount(false), 1);
    EXPECT_EQ(Points(*stream, 0)->GetPointCount(), 2);
    EXPECT_EQ(m_draw->Normal(0, 0, 1), status::kNotImplemented);
}

TEST_F(DebugDraw, DrawnFacesLetTheirExtensionObjectGoWithThem)
{
    // Declared outside the inner block so that its counters can still be read after the module is
    // gone.
    ExtensionLog log;
    {
        ExtensionModule module(log);
        Draw(eDrawTriangles, kSquare);
        // From here on the extension objects decline the faces. One is still made for the quads,
        // so two have been made in all, but the refused drawing must release it and leave just the
        // triangles' object alive.
        log.handles = false;
        Draw(eDrawQuads, kSquare, status::kUnexpected);
        EXPECT_EQ(log.made, 2);
        EXPECT_EQ(log.alive, 1) << "the refused quads went with their extension object";
        // Beginning a session empties the stream and so releases the triangles' section, here
        // while the extension module still exists.
        m_dbg.BeginSession();
    }
    EXPECT_EQ(log.alive, 0) << "the triangles' section took its extension object along";
}

TEST_F(DebugDraw, TheContextAnswersIndexZeroOnly)
{
    // Starts at a value that no case expects, so a call that leaves the count unwritten is
    // noticed.
    int count = -1;
    struct Case
    {
        int type;
        int count;
    };
    for (const auto [type, expected] : {Case{0, 4}, Case{1, 1}, Case{2, 0}, Case{6, 1}, Case{9, 0}}) {
        m_context->GetPropertyCount(type, &count);
        EXPECT_EQ(count, expected) << "type " << type;
    }
    // A null output pointer is accepted here and still answered with kOk.
    EXPECT_EQ(m_context->GetPropertyCount(0, nullptr), status::kOk);

    short flag = 0;
    // The flag follows the VARIANT_BOOL convention, in which true is -1. A plain 1 is not taken as
    // true and reads back as 0.
    m_context->SetBool(0, 1);
    m_context->GetBool(0, &flag);
    EXPECT_EQ(flag, 0);
    m_context->SetBool(0, -1);
    m_context->GetBool(0, &flag);
    EXPECT_EQ(flag, -1);

    double angle = 0.0;
    m_context->SetDouble(0, 0.25);
    m_context->GetDouble(0, &angle);
    EXPECT_EQ(angle, 0.25);
    m_context->SetString(0, "naming");
    BSTR name = nullptr;
    m_context->GetString(0, &name);
    EXPECT_EQ(Utf8FromBstr(name), "naming");
    // GetString hands the caller a BSTR to own, so it is freed once its text has been compared.
    SysFreeString(name);

    // Index 0 is the one slot there is; setters and getters alike turn other indices down with
    // kBadArgument.
    EXPECT_EQ(m_context->SetInt(1, 5), status::kBadArgument);
    EXPECT_EQ(m_context->GetDouble(2, &angle), status::kBadArgument);
    EXPECT_EQ(m_context->GetReserved(), status::kNotImplemented);
}

TEST_F(DebugDraw, RectanglesAreTwoTrianglesOrAnOutline)
{
    ComPtr<IDrawUtil> util = QueryDbg<IDrawUtil>(m_dbg);
    // The refused resolution must leave the stored one alone, so the default is read back next.
    EXPECT_EQ(util->SetResolution(0), status::kBadArgument);
    int resolution = 0;
    util->GetResolution(&resolution);
    EXPECT_EQ(resolution, DumpState::kDefaultResolution);

    EXPECT_EQ(util->Rectangle(2.0, 3.0, /*outline=*/0), status::kOk);
    // The filled rectangle is written at once.
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(false), 1);
    auto* filled = dynamic_cast<MeshSection*>(loaded->GetSection(0));
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->GetNameString(), "Rectangle");
    EXPECT_EQ(filled->GetMesh()->GetCount(), 2);

    // A second rectangle is a section of its own, wherever it lies in memory.
    EXPECT_EQ(util->Rectangle(1.0, 1.0, /*outline=*/0), status::kOk);
    EXPECT_EQ(util->Rectangle(2.0, 3.0, /*outline=*/1), status::kOk);
    loaded = WriteAndLoad();
    // Two filled rectangles and one outline. The outline was drawn last and is therefore section
    // 2.
    ASSERT_EQ(loaded->GetSectCount(false), 3);
    auto* outline = dynamic_cast<SegmentStripSection*>(loaded->GetSection(2));
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->IsClosed());
    SMat corner;
    // Point 2 lies diagonally opposite the first point. Its value (2, 3, 0) shows that the
    // rectangle spans from the origin to its width and height and is not centred on it.
    outline->GetArrayPoint(2, corner, /*global=*/false);
    EXPECT_TRUE(corner.IsSame(SMat(2, 3, 0)));
}

TEST_F(DebugDraw, StandardShapesTakeTheCurrentMatrixAndName)
{
    ComPtr<IDrawUtil> util = QueryDbg<IDrawUtil>(m_dbg);
    util->SetResolution(12);
    // The matrix is not popped, so all four shapes must carry (0, 0, 4) as the origin of their
    // frames.
    m_draw->Translate(0, 0, 4);
    EXPECT_EQ(util->Sphere(1.5), status::kOk);
    m_context->SetString(0, "crate");
    EXPECT_EQ(util->Box(1, 2, 3, 0), status::kOk);
    // An empty name lets a shape fall back to the name of its kind, so the next section is called
    // "Cylinder" and not "crate".
    m_context->SetString(0, "");
    EXPECT_EQ(util->Cylinder(1, 1, 2), status::kOk);
    EXPECT_EQ(util->Disk(0.5, 1), status::kOk);

    ModelPtr loaded = WriteAndLoad();
    const std::vector<std::string> names = Names(*loaded);
    // Stops the test on a wrong count, as the loop below indexes the four expected names by the
    // number of sections found.
    ASSERT_EQ(names.size(), 4U) << ::testing::PrintToString(names);
    const char* expected[] = {"Sphere", "crate", "Cylinder", "Disk"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], expected[i]);
        EXPECT_TRUE(loaded->GetSection(static_cast<int>(i))->GetFrame().GetOrigin().IsSame(SMat(0, 0, 4)));
    }
}

} // namespace
} // namespace svgeom::test
