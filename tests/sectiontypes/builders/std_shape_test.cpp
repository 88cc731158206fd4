// The standard shapes that are lofted sections, meshes, polylines and lines: what each method
// builds, its argument checks, and where the new section goes.

#include "std_shape_fixture.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_infinite.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/line/line_section.h"
#include "svgeom/sectiontypes/line/segment_strip_section.h"
#include "svgeom/sectiontypes/lofted/c3d_section.h"
#include "svgeom/sectiontypes/meshsect/mesh_section.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace svgeom::test {
namespace {

using StdShapeParts = StdShapeTest;

TEST_F(StdShapeParts, ThePartAnswersItsOwnIdsAndSendsTheRestToTheModel)
{
    ASSERT_TRUE(m_shapes);
    void* out = nullptr;
    // A successful QueryInterface adds a reference, so each answer has to be given back. Here out
    // is the shape part itself, which is why the release can go through m_shapes.
    EXPECT_EQ(m_shapes->QueryInterface(IUnknown::kIid, &out), status::kOk);
    EXPECT_EQ(out, static_cast<void*>(m_shapes.Get()));
    m_shapes->Release();
    EXPECT_EQ(m_shapes->QueryInterface(IModel::kIid, &out), status::kOk);
    EXPECT_EQ(out, static_cast<void*>(Query<IModel>(&m_model).Get()));
    // This reference belongs to the model, not to the shape part, so it is released through out.
    // Releasing m_shapes instead would unbalance both counts.
    static_cast<IUnknown*>(out)->Release();
    EXPECT_EQ(m_shapes->QueryInterface(IStdShape::kIid, nullptr), status::kBadArgument);
}

TEST_F(StdShapeParts, BoxIsAClosedLoftWithItsVolumeAndArea)
{
    ComPtr<ISection> box;
    ASSERT_EQ(m_shapes->Box(1, 2, 3, box.Put()), status::kOk);
    auto* section = dynamic_cast<C3DSection*>(SectionOf(box));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "New Box");
    ASSERT_EQ(m_model.GetSectCount(false), 1);
    EXPECT_EQ(m_model.GetSection(0), section);
    // For sides 1, 2 and 3 the volume is 1*2*3 = 6 and the area is 2*(1*2 + 2*3 + 1*3) = 22. A
    // surface with no holes or handles has Euler number 2: 8 corners - 18 edges + 12 triangles.
    // The sign of the volume also checks orientation, because a box turned inside out would give
    // -6.
    const MeshAudit audit = Audit(TrianglesOf(*section));
    EXPECT_TRUE(audit.closed);
    EXPECT_EQ(audit.euler, 2);
    EXPECT_EQ(audit.degenerate, 0u);
    EXPECT_NEAR(audit.signedVolume, 6.0, 1e-9);
    EXPECT_NEAR(audit.area, 22.0, 1e-9);
}

// Each call breaks one rule: a zero or nearly zero side, or a missing pointer. All of them share
// one out pointer, so the single check after the last call shows that no call filled it.
TEST_F(StdShapeParts, BadArgumentsCreateNothing)
{
    const TWPoint p{1, 2, 3};
    TWPoint q = p;
    TWVect v{0, 0, 1};
    ComPtr<ISection> out;
    EXPECT_EQ(m_shapes->Box(1, 1, 0, out.Put()), status::kBadArgument);
    // A positive side is not enough: 1e-10 is refused just like 0, so the builder compares with a
    // small tolerance rather than with zero.
    EXPECT_EQ(m_shapes->Box(1, 1e-10, 1, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->Triangle(&q, &q, nullptr, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->Polygon(&q, &q, &q, nullptr, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->Line(nullptr, &q, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->LineInf(&q, nullptr, 0, out.Put()), status::kBadArgument);
    EXPECT_EQ(m_shapes->LineInf(nullptr, &v, 0, out.Put()), status::kBadArgument);
    EXPECT_FALSE(out);
    EXPECT_EQ(m_model.GetSectCount(true), 0);
    // The static builders have no status to return, so they answer refused arguments with a null
    // pointer.
    EXPECT_EQ(Model::XStdShape::CreateBox(1, 1, 0), nullptr);
    EXPECT_EQ(Model::XStdShape::CreateBoxWireFrame(0, 1, 1), nullptr);
    EXPECT_EQ(Model::XStdShape::CreatePolygon(&q, &q, &q, nullptr), nullptr);
}

TEST_F(StdShapeParts, EllipseBelowTheMinimumLeavesOneErrorAndNoSection)
{
    // The older error makes the count meaningful. The list must hold exactly one entry after each
    // refused call, so the call has to drop what was there before adding its own text; otherwise
    // the first pass would already count 2.
    theState.PushError("an older error", /*warning=*/false, /*clear=*/false);
    ComPtr<ISection> out;
    // Infinity and NaN are refused with the same text as 0. NaN needs care in any such check,
    // because every ordered comparison with it is false and a plain "a <= 0" would let it through.
    for (const double a : {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(m_shapes->Ellipse(a, 1, out.Put()), status::kBadArgument);
        ASSERT_EQ(theState.GetErrorCount(), 1);
        EXPECT_EQ(*theState.GetErrorText(0), "a and b in IStdShape.Ellipse(a, b,...) must be greater than 0");
    }
    EXPECT_EQ(m_model.GetSectCount(true), 0);

    ASSERT_EQ(m_shapes->Ellipse(2, 1, out.Put()), status::kOk);
    auto* section = dynamic_cast<LineSection*>(SectionOf(out));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "New Ellipse");
    ASSERT_NE(dynamic_cast<LineEllipse*>(section->GetLine()), nullptr);
    // A count of 1 means the builder gave up its own reference once the section had taken the
    // line. One more would leak the line when the section is freed.
    EXPECT_EQ(section->GetLine()->GetRefCount(), 1u) << "the section holds the only reference";
}

TEST_F(StdShapeParts, RefusedArgumentsSayWhyOnTheErrorList)
{
    // Refused by their status alone, these left a host nothing to show.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    TWPoint p{0, 0, 0};
    // One NaN coordinate is enough to make a point unusable; the Triangle and LineInf rows below
    // pass this point where a finite one is expected.
    TWPoint far{kNaN, 0, 0};
    TWVect up{0, 0, 1};
    struct Call
    {
        // Serves both as the text handed to ExpectRefused and as the trace label that tells which
        // row failed.
        const char* says;
        ShapeCall make;
    };
    // Rows cover sizes that are too small, negative or NaN, points with a NaN coordinate, and
    // missing pointers. The last four lambdas capture the local points by reference, so the table
    // must not outlive this test body.
    const Call calls[] = {
        {"IStdShape.Box", [](IStdShape& s, ISection** out) { return s.Box(1, 1, 1e-10, out); }},
        {"IStdShape.Box", [](IStdShape& s, ISection** out) { return s.Box(-1, 1, 1, out); }},
        {"IStdShape.Box", [](IStdShape& s, ISection** out) { return s.Box(kNaN, 1, 1, out); }},
        {"IStdShape.Sphere", [](IStdShape& s, ISection** out) { return s.Sphere(-1, out); }},
        {"IStdShape.Sphere", [](IStdShape& s, ISection** out) { return s.Sphere(kNaN, out); }},
        {"IStdShape.Torus", [](IStdShape& s, ISection** out) { return s.Torus(1, 1e-11, out); }},
        {"IStdShape.Cylinder", [](IStdShape& s, ISection** out) { return s.Cylinder(1, kNaN, 1, out); }},
        {"IStdShape.Disk", [](IStdShape& s, ISection** out) { return s.Disk(kNaN, 1, out); }},
        {"IStdShape.Circle", [](IStdShape& s, ISection** out) { return s.Circle(kNaN, out); }},
        {"IStdShape.Rectangle", [](IStdShape& s, ISection** out) { return s.Rectangle(1, kNaN, out); }},
        {"IStdShape.Triangle", [&](IStdShape& s, ISection** out) { return s.Triangle(&p, &far, &p, out); }},
        {"IStdShape.Polygon", [&](IStdShape& s, ISection** out) { return s.Polygon(&p, &p, &p, nullptr, out); }},
        {"IStdShape.Line", [&](IStdShape& s, ISection** out) { return s.Line(&p, nullptr, out); }},
        {"IStdShape.LineInf", [&](IStdShape& s, ISection** out) { return s.LineInf(&far, &up, 0, out); }},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.says);
        ExpectRefused(call.make, status::kBadArgument, call.says);
    }
    EXPECT_EQ(m_model.GetSectCount(true), 0);
}

TEST_F(StdShapeParts, LineInfHoldsARayOrALine)
{
    TWPoint p{1, 2, 3};
    // The direction has length 2 on input and is expected back as (0, 0, 1), so the line stores a
    // unit vector. The origin is kept as given.
    TWVect v{0, 0, 2};
    // The flag is a COM boolean held in a short: 0 is false and -1 is true. The check below
    // compares with 0 rather than with 1 for that reason.
    for (const short ray : {short{0}, short{-1}}) {
        ComPtr<ISection> out;
        ASSERT_EQ(m_shapes->LineInf(&p, &v, ray, out.Put()), status::kOk);
        auto* section = dynamic_cast<LineSection*>(SectionOf(out));
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetNameString(), "New Line Infinite");
        auto* line = dynamic_cast<LineInfinite*>(section->GetLine());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->IsRay(), ray != 0);
        EXPECT_TRUE(line->GetOrigin().Is(SMat(1, 2, 3)));
        EXPECT_TRUE(line->GetDirection().Is(SMat(0, 0, 1)));
        EXPECT_EQ(line->GetRefCount(), 1u);
    }
}

TEST_F(StdShapeParts, TriangleLineAndRectangleHoldTheirPoints)
{
    TWPoint a{0, 0, 0};
    TWPoint b{2, 0, 0};
    TWPoint c{0, 3, 0};
    ComPtr<ISection> triangle;
    ASSERT_EQ(m_shapes->Triangle(&a, &b, &c, triangle.Put()), status::kOk);
    auto* mesh = dynamic_cast<MeshSection*>(SectionOf(triangle));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNameString(), "New Triangle");
    ASSERT_EQ(mesh->GetMesh()->GetCount(), 1);
    const Simplex* s = mesh->GetMesh()->GetHead();
    // The edges from a are (2, 0, 0) and (0, 3, 0). Their cross product is (0, 0, 6), so all three
    // corners must carry the normal (0, 0, 1), and the area is half of 6.
    for (int i = 0; i < 3; ++i) {
        SMat n;
        s->GetNormal(i, n);
        EXPECT_TRUE(n.Is(SMat(0, 0, 1)));
    }
    EXPECT_NEAR(Audit(TrianglesOf(*mesh)).area, 3.0, 1e-12);

    ComPtr<ISection> line;
    ASSERT_EQ(m_shapes->Line(&b, &c, line.Put()), status::kOk);
    auto* strip = dynamic_cast<SegmentStripSection*>(SectionOf(line));
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->GetPointCount(), 2);
    // A single strip is just its two point indices, with no negative separator after them. The
    // length from (2, 0, 0) to (0, 3, 0) is sqrt(4 + 9).
    EXPECT_EQ(strip->GetReferences(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_NEAR(strip->GetLength(-1), std::sqrt(13.0), 1e-12);

    ComPtr<ISection> rectangle;
    ASSERT_EQ(m_shapes->Rectangle(2, 3, rectangle.Put()), status::kOk);
    const MeshAudit audit = Audit(TrianglesOf(*SectionOf(rectangle)));
    // Two triangles have six sides. The diagonal is shared and uses up two of them, which leaves
    // the four outer edges as boundary.
    EXPECT_EQ(audit.triangles, 2u);
    EXPECT_EQ(audit.boundaryEdges, 4u);
    EXPECT_NEAR(audit.area, 6.0, 1e-12);
    EXPECT_EQ(m_model.GetSectCount(false), 3);
}

/// The normal that corner `i` of triangle `s` uses.
SMat CornerNormal(const Simplex& s, int i)
{
    SMat n;
    s.GetNormal(i, n);
    return n;
}

// The polygon is split along the diagonal from a to c. With the flat fourth point, (0, 1, 0) x
// (-1, 1, 0) gives (0, 0, 1), the same as the first triangle; with the upright one, (0, 1, 0) x
// (0, 0, 1) gives (1, 0, 0). The triangles share corners a and c, so averaging normals there would
// yield a slanted vector and fail both checks.
TEST_F(StdShapeParts, APolygonFoldedSharplyShowsItsCrease)
{
    TWPoint a{0, 0, 0};
    TWPoint b{1, 0, 0};
    TWPoint c{0, 1, 0};
    TWPoint flat{-1, 1, 0};
    TWPoint upright{0, 0, 1}; // the second triangle stands at a right angle on the first
    struct Case
    {
        TWPoint* fourth;
        SMat secondNormal;
    };
    for (const Case& fold : {Case{&flat, SMat(0, 0, 1)}, Case{&upright, SMat(1, 0, 0)}}) {
        // The builder returns a raw pointer whose reference belongs to the caller, so the deleter
        // calls Release instead of delete. It is not run for a null pointer, so a failed build
        // simply reaches the assertion.
        std::unique_ptr<MeshSection, void (*)(MeshSection*)> polygon(
            Model::XStdShape::CreatePolygon(&a, &b, &c, fold.fourth), [](MeshSection* s) { s->Release(); });
        ASSERT_NE(polygon, nullptr);
        Mesh& mesh = *polygon->GetMesh();
        ASSERT_EQ(mesh.GetCount(), 2);
        const Simplex& first = *mesh.GetHead();
        const Simplex& second = *mesh.GetTail();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(CornerNormal(first, i).Is(SMat(0, 0, 1)));
            EXPECT_TRUE(CornerNormal(second, i).Is(fold.secondNormal));
        }
    }
}

TEST_F(StdShapeParts, BoxWireFrameHasTwoFaceLoopsAndFourSides)
{
    std::unique_ptr<SegmentStripSection, void (*)(SegmentStripSection*)> wires(
        Model::XStdShape::CreateBoxWireFrame(1, 2, 3), [](SegmentStripSection* s) { s->Release(); });
    ASSERT_NE(wires, nullptr);
    EXPECT_EQ(wires->GetPointCount(), 9);
    // This counts entries in the reference list, not owners of the section. A strip of n segments
    // needs n + 1 entries, so 12 segments in 6 strips take 18, and the other 6 are the negative
    // entries skipped below.
    EXPECT_EQ(wires->GetRefCount(), 24);
    EXPECT_EQ(wires->GetStripCount(), 6);
    // Every one of the twelve segments is an edge of the box: its ends differ in one coordinate.
    const std::vector<std::int32_t>& refs = wires->GetReferences();
    int edges = 0;
    // The bound is written as k + 1 < size() because size() - 1 would wrap to a huge value on an
    // empty list.
    for (std::size_t k = 0; k + 1 < refs.size(); ++k) {
        if (refs[k] < 0 || refs[k + 1] < 0) {
            continue;
        }
        SMat p;
        SMat q;
        // The argument is a position in the reference list, not a point number, so k is passed and
        // not refs[k].
        wires->GetPointGlob(static_cast<int>(k), p);
        wires->GetPointGlob(static_cast<int>(k + 1), q);
        const SMat d = q - p;
        // Counts the coordinates that differ. A diagonal would give 2 or 3, and a segment between
        // equal points would give 0.
        EXPECT_EQ((d[0] != 0) + (d[1] != 0) + (d[2] != 0), 1);
        ++edges;
    }
    EXPECT_EQ(edges, 12);
}

TEST_F(StdShapeParts, AShapeThatDoesNotJoinTheModelBelongsToItsInterface)
{
    // The setting travels as a context: the parameter names it and m_nResult carries the value,
    // here 0 to keep new shapes out of the model. It must be set before Box is called.
    ObjectContext off(ObjectContext::eParamStdShapeFlag);
    off.m_nResult = 0;
    m_model.Set(off);
    ComPtr<ISection> box;
    ASSERT_EQ(m_shapes->Box(1, 2, 3, box.Put()), status::kOk);
    Section* section = SectionOf(box);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetNameString(), "New Box");
    EXPECT_EQ(m_model.GetSectCount(true), 0);
    EXPECT_EQ(section->GetModel(), nullptr);
    // The interface holds the one reference; releasing it frees the section (the sanitizers watch).
    EXPECT_EQ(section->GetRefCount(), 1u);
}

TEST_F(StdShapeParts, TheGlobalStateGivesShapesThatJoinNoModel)
{
    ComPtr<IStdShape> shapes;
    ASSERT_EQ(theState.QueryInterface(IStdShape::kIid, shapes.PutVoid()), status::kOk);
    ComPtr<ISection> box;
    ASSERT_EQ(shapes->Box(1, 2, 3, box.Put()), status::kOk);
    Section* section = SectionOf(box);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetModel(), nullptr);
    EXPECT_EQ(section->GetRefCount(), 1u);
    // The shape outlives the factory and its model.
    shapes.Reset();
    EXPECT_NEAR(Audit(TrianglesOf(*section)).signedVolume, 6.0, 1e-9);
}

TEST_F(StdShapeParts, ANullOutAddsTheShapeAndFails)
{
    // Unlike a refused size, a null out pointer is reported only after the section has joined the
    // model. A caller that gets kBadArgument here cannot conclude that the model is unchanged.
    EXPECT_EQ(m_shapes->Box(1, 2, 3, nullptr), status::kBadArgument);
    EXPECT_EQ(m_model.GetSectCount(false), 1);
}

} // namespace
} // namespace svgeom::test
