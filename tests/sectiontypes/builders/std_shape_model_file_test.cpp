// A model of every kind of section, some nested, through a save and a load.

#include "std_shape_fixture.h"

#include "svgeom/core/object_context.h"
#include "svgeom/foundation/geo2d/color/gl_color_set.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/sectiontypes/pipe/pipe_section.h"
#include "svgeom/sectiontypes/points/point_array_section.h"

#include <string>
#include <vector>

namespace svgeom::test {
namespace {

/// What a section shows of itself, compared before and after the round trip.
struct Portrait
{
    std::string className;
    std::string name;
    int depth = 0;
    GLColorSet colours;
    MeshAudit audit;
    std::vector<SMat> points;
};

void Describe(Section& section, int depth, std::vector<Portrait>& out)
{
    Portrait p{section.GetRuntimeClass()->m_lpszClassName,
               section.GetNameString(),
               depth,
               section.GetColorSet(),
               Audit(TrianglesOf(section)),
               {}};
    if (auto* cloud = dynamic_cast<PointArraySection*>(&section)) {
        for (int i = 0; i < cloud->GetPointCount(); ++i) {
            p.points.push_back(*cloud->GetPointRef(i));
        }
    }
    out.push_back(p);
    for (int i = 0; i < section.GetChildCount(/*deep=*/false); ++i) {
        Describe(*section.GetChild(i), depth + 1, out);
    }
}

std::vector<Portrait> Describe(Model& model)
{
    std::vector<Portrait> out;
    for (int i = 0; i < model.GetSectCount(false); ++i) {
        Describe(*model.GetSection(i), 0, out);
    }
    return out;
}

class StdShapeModelFile : public StdShapeTest
{
protected:
    /// A new shape below `parent`, which adopts a reference of its own.
    template <typename Make>
    void AddBelow(Section& parent, Make make)
    {
        SetJoinsModel(false);
        ComPtr<ISection> child;
        ASSERT_EQ(make(child.Put()), status::kOk);
        Section* section = SectionOf(child);
        section->AddRef();
        ASSERT_TRUE(parent.AddChild(section));
        SetJoinsModel(true);
    }

    void SetJoinsModel(bool on)
    {
        ObjectContext flag(ObjectContext::eParamStdShapeFlag);
        flag.m_nResult = on ? 1 : 0;
        m_model.Set(flag);
    }

    /// Every kind of section: the shapes, a pipe and a point cloud; a triangle and a disk below the
    /// box, a line below the disk.
    void BuildEveryKind()
    {
        TWPoint a{0, 0, 0};
        TWPoint b{1, 0, 0};
        TWPoint c{0, 1, 1};
        TWVect up{0, 0, 1};
        ComPtr<ISection> out;
        ASSERT_EQ(m_shapes->Box(1, 2, 3, out.Put()), status::kOk);
        Section& box = *SectionOf(out);
        AddBelow(box, [&](ISection** s) { return m_shapes->Triangle(&a, &b, &c, s); });
        AddBelow(box, [&](ISection** s) { return m_shapes->Disk(1, 2, s); });
        AddBelow(*box.GetChild(1), [&](ISection** s) { return m_shapes->Line(&b, &c, s); });
        ASSERT_EQ(m_shapes->Cylinder(1, 0.5, 2, out.Put()), status::kOk);
        ASSERT_EQ(m_shapes->Sphere(2, out.Put()), status::kOk);
        ASSERT_EQ(m_shapes->Torus(3, 1, out.Put()), status::kOk);
        ASSERT_EQ(m_shapes->Circle(1.5, out.Put()), status::kOk);
        ASSERT_EQ(m_shapes->Polygon(&a, &b, &c, &a, out.Put()), status::kOk);
        ASSERT_EQ(m_shapes->LineInf(&a, &up, 1, out.Put()), status::kOk);
        ASSERT_EQ(m_shapes->Ellipse(2, 1, out.Put()), status::kOk);

        auto* pipe = new PipeSection;
        pipe->AttachLine(new LineEllipse(3.0, 3.0));
        pipe->GetLine()->Release();
        pipe->SetRad(0.5);
        pipe->SetName("ring pipe");
        m_model.AddSection(pipe, -1);
        auto* cloud = new PointArraySection;
        cloud->SetPointCount(3);
        for (int i = 0; i < 3; ++i) {
            cloud->SetPoint(i, 0.5 * i, 1.0 - i, 2.0 * i);
        }
        cloud->SetName("cloud");
        m_model.AddSection(cloud, -1);

        for (int i = 0; i < m_model.GetSectCount(false); ++i) {
            m_model.GetSection(i)->SetColor(0.1F * static_cast<float>(i), 0.5F, 1.0F - 0.1F * static_cast<float>(i),
                                            1.0F);
        }
        m_model.SetCurSection(m_model.GetSection(2));
    }
};

void ExpectSame(const Portrait& before, const Portrait& after)
{
    SCOPED_TRACE(before.name);
    EXPECT_EQ(after.className, before.className);
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.depth, before.depth);
    EXPECT_TRUE(after.colours == before.colours);
    // The mesh density is not stored: a loaded section takes it from the box of its family, so
    // the triangles may differ while the surface stays the same.
    EXPECT_EQ(after.audit.closed, before.audit.closed);
    EXPECT_EQ(after.audit.euler, before.audit.euler);
    EXPECT_NEAR(after.audit.area, before.audit.area, 1e-9 * (1.0 + before.audit.area));
    EXPECT_NEAR(after.audit.signedVolume, before.audit.signedVolume, 1e-9 * (1.0 + before.audit.area));
    ASSERT_EQ(after.points.size(), before.points.size());
    for (std::size_t i = 0; i < before.points.size(); ++i) {
        EXPECT_TRUE(after.points[i].Is(before.points[i]));
    }
}

TEST_F(StdShapeModelFile, EveryKindOfSectionComesBackInOrderWithItsGeometryColoursAndTheCurrentSection)
{
    BuildEveryKind();
    CMemFile file;
    ASSERT_TRUE(m_model.Persist(file, /*storing=*/true, nullptr));
    std::vector<BYTE> saved = file.Detach();
    // Saving takes each section's material colour from its material, so the model is described
    // as it was saved.
    const std::vector<Portrait> before = Describe(m_model);
    ASSERT_EQ(before.size(), 13u);

    Model loaded;
    ASSERT_TRUE(loaded.Persist(saved.data(), saved.size(), /*storing=*/false));
    const std::vector<Portrait> after = Describe(loaded);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        ExpectSame(before[i], after[i]);
    }
    ASSERT_NE(loaded.GetCurSection(), nullptr);
    EXPECT_EQ(loaded.GetCurSection()->GetNameString(), m_model.GetCurSection()->GetNameString());
    EXPECT_EQ(loaded.FindSection(loaded.GetCurSection(), /*deep=*/false), 2);
}

} // namespace
} // namespace svgeom::test
