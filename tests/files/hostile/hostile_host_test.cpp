// A host that passes null outputs, indices outside the arrays, NaN, infinite and negative sizes
// and objects of the wrong class: every call answers a failure status, none crashes or hangs,
// and the model still saves and loads afterwards.

#include "svgeom/axial/pr_line_strip.h"
#include "svgeom/core/interface_array.h"
#include "svgeom/core/state_geom.h"
#include "svgeom/foundation/platform/com.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/model/model.h"
#include "svgeom/model/model_ex_interface.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/model/std_shape_interface.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/boundary_interface.h"
#include "svgeom/sectiontypes/line_section_interface.h"
#include "svgeom/sectiontypes/pipe_section.h"
#include "svgeom/sectiontypes/pipe_section_interface.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace svgeom::test {
namespace {

// Tests pass this value where a size belongs. NaN compares false with every number, itself
// included, so a guard written as size <= 0 lets it through; a size check has to reject NaN
// explicitly or be phrased as not greater than zero.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Far beyond the five sections the fixture makes, yet small enough to fit a LONG, so an index
// check has to compare with the real count.
constexpr LONG kFarIndex = 1'000'000;

/// One hostile call and the name it is reported by.
struct HostileCall
{
    std::string name;
    // The call is stored, not run, when the table is built. It captures outputs and interfaces by
    // reference, so the table must not outlive the locals of the test that fills it.
    std::function<HRESULT()> call;
};

/// A model holding a box, a cylinder, a sphere, a torus and an infinite line, made through the
/// standard shapes, with its interfaces.
class HostileHost : public testing::Test
{
protected:
    // Only EXPECT checks are possible here, because a fatal gtest assertion returns from its
    // function and a constructor cannot do that. A shape that failed therefore does not stop the
    // fixture; the test that depends on the number of sections asserts it again.
    HostileHost()
    {
        PrLineStrip::InitClass();
        const TWPoint p{0, 0, 0};
        const TWVect v{0, 0, 1};
        // LineInf is given the addresses of these non-const copies, while p and v stay constant.
        TWPoint pc = p;
        TWVect vc = v;
        EXPECT_EQ(m_shapes->Box(1, 2, 3, m_box.Put()), status::kOk);
        // One pointer receives four shapes in turn. The model keeps the earlier ones after the
        // pointer moves on, so the count below is 5 with the box.
        ComPtr<ISection> shape;
        EXPECT_EQ(m_shapes->Cylinder(1, 0.5, 2, shape.Put()), status::kOk);
        EXPECT_EQ(m_shapes->Sphere(1, shape.Put()), status::kOk);
        EXPECT_EQ(m_shapes->Torus(2, 0.5, shape.Put()), status::kOk);
        EXPECT_EQ(m_shapes->LineInf(&pc, &vc, 0, shape.Put()), status::kOk);
        // Taken after the last shape. Tests compare against it to show that refused calls neither
        // added nor removed a top-level section.
        m_sectionCount = m_model.GetSectCount(false);
    }
    // A destructor body runs before the members are destroyed, so the shared state is reset while
    // the model and its interfaces still exist.
    ~HostileHost() override { theState.Reset(); }

    /// Runs every call and expects a failure status from each.
    static void ExpectEachFails(const std::vector<HostileCall>& calls)
    {
        // Any failure status passes, so a table may mix calls that fail for different reasons. The
        // trace names the entry, since every entry fails on the same source line. A failed
        // expectation does not end the loop, and the remaining calls still run on the same model.
        for (const HostileCall& c : calls) {
            SCOPED_TRACE(c.name);
            EXPECT_FALSE(status::Succeeded(c.call()));
        }
    }

    /// Runs every call and expects it to answer success: a null output it has nowhere to write is
    /// ignored, as the interface documents.
    static void ExpectEachIgnores(const std::vector<HostileCall>& calls)
    {
        for (const HostileCall& c : calls) {
            SCOPED_TRACE(c.name);
            // Stricter than the failure helper: the status must be exactly kOk, not just some
            // success code.
            EXPECT_EQ(c.call(), status::kOk);
        }
    }

    /// Saves the model to memory and loads it into a new one with the same top-level sections.
    void ExpectSavesAndLoads()
    {
        // The second argument of Persist picks the direction: true writes the model to the file,
        // false reads it back. The ASSERT checks in this helper leave only the helper, so the
        // calling test goes on after a failure here.
        CMemFile file;
        ASSERT_TRUE(m_model.Persist(file, true, nullptr));
        // Detach hands over the written bytes, which are then moved into a second file object, so
        // loading starts from a fresh file and not from the end of the written one.
        std::vector<BYTE> bytes = file.Detach();
        ASSERT_FALSE(bytes.empty());
        Model loaded;
        CMemFile in(std::move(bytes));
        ASSERT_TRUE(loaded.Persist(in, false, nullptr));
        // Only the number of top-level sections is compared; the geometry of the sections is not.
        EXPECT_EQ(loaded.GetSectCount(false), m_model.GetSectCount(false));
    }

    // Must stay the first member. The interface pointers below are initialised by querying it, and
    // because members are destroyed in reverse order they are released before the model goes away.
    Model m_model;
    ComPtr<IStdShape> m_shapes = Query<IStdShape>(&m_model);
    ComPtr<IModel> m_iModel = Query<IModel>(&m_model);
    ComPtr<IModel2> m_iModel2 = Query<IModel2>(&m_model);
    ComPtr<IModelEx> m_iModelEx = Query<IModelEx>(&m_model);
    ComPtr<IArray> m_iArray = Query<IArray>(&m_model);
    ComPtr<ISection> m_box;
    int m_sectionCount = 0;
};

TEST_F(HostileHost, ShapesRefuseBadSizesAndMakeNothing)
{
    // Guards the later comparison: if a fixture shape had failed, an unchanged count would say
    // little.
    ASSERT_EQ(m_sectionCount, 5);
    ComPtr<ISection> out;
    std::vector<HostileCall> calls;
    // Four bad values in five calls give 20 entries, and the three added after the loop make 23.
    // Each call has one bad size with the others valid, so a refusal can only concern that size;
    // the torus therefore appears twice, once for each radius.
    for (const double bad : {kNaN, -kInf, -1.0, 0.0}) {
        const std::string tag = std::to_string(bad);
        // The bad value is captured by copy because the calls run after the loop has ended, when
        // the loop variable no longer exists. The output is captured by reference and shared by
        // all entries.
        calls.push_back({"Box " + tag, [&, bad] { return m_shapes->Box(bad, 1, 1, out.Put()); }});
        calls.push_back({"Sphere " + tag, [&, bad] { return m_shapes->Sphere(bad, out.Put()); }});
        calls.push_back({"Torus R " + tag, [&, bad] { return m_shapes->Torus(bad, 0.5, out.Put()); }});
        calls.push_back({"Torus r " + tag, [&, bad] { return m_shapes->Torus(2, bad, out.Put()); }});
        calls.push_back({"Ellipse " + tag, [&, bad] { return m_shapes->Ellipse(bad, 1, out.Put()); }});
    }
    // Positive infinity is not among the loop's values, since it passes a test for being greater
    // than zero. Here it stands in the second size, with the first one valid.
    calls.push_back({"Box endless", [&] { return m_shapes->Box(1, kInf, 1, out.Put()); }});
    calls.push_back({"Line null", [&] { return m_shapes->Line(nullptr, nullptr, out.Put()); }});
    calls.push_back({"Triangle null", [&] { return m_shapes->Triangle(nullptr, nullptr, nullptr, out.Put()); }});
    ExpectEachFails(calls);
    // One check covers all the calls, because they share this output: a shape handed out by the
    // last of them would show here.
    EXPECT_FALSE(out);
    EXPECT_EQ(m_model.GetSectCount(false), m_sectionCount);
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, NonFiniteSizesAreRefusedAndTheModelStillSaves)
{
    ComPtr<ISection> out;
    const std::vector<HostileCall> calls = {
        {"Sphere", [&] { return m_shapes->Sphere(kInf, out.Put()); }},
        {"Torus", [&] { return m_shapes->Torus(kInf, kInf, out.Put()); }},
        {"Cylinder", [&] { return m_shapes->Cylinder(kInf, kNaN, -kInf, out.Put()); }},
        {"Disk", [&] { return m_shapes->Disk(kNaN, kInf, out.Put()); }},
        {"Circle", [&] { return m_shapes->Circle(kNaN, out.Put()); }},
        {"Rectangle", [&] { return m_shapes->Rectangle(kInf, kNaN, out.Put()); }},
    };
    // This loop does not use the shared helper because it asks for more: the exact status
    // kBadArgument, and an output that is null after each single call.
    for (const HostileCall& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), status::kBadArgument);
        EXPECT_EQ(out.Get(), nullptr);
    }
    EXPECT_EQ(m_model.GetSectCount(false), m_sectionCount);
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, ModelInterfacesRefuseNullOutputsFarIndicesAndStrangers)
{
    ComPtr<IUnknown> out;
    LONG index = 0;
    // A live interface pointer of the wrong kind: it can be queried like any COM object, but it is
    // no section. A call must find that out by asking for the interface it needs, not by casting.
    IUnknown* stranger = m_shapes.Get();
    ExpectEachFails({
        {"GetSectionCount null", [&] { return m_iModel->GetSectionCount(nullptr); }},
        {"GetSection far", [&] { return m_iModel->GetSection(kFarIndex, out.Put()); }},
        {"GetSection negative", [&] { return m_iModel->GetSection(-1, out.Put()); }},
        {"GetSection null", [&] { return m_iModel->GetSection(0, nullptr); }},
        {"GetItem far", [&] { return m_iModel->GetItem(kFarIndex, out.Put()); }},
        {"Save null", [&] { return m_iModel->Save(nullptr); }},
        {"GetCurSection null", [&] { return m_iModel2->GetCurSection(nullptr); }},
        {"GetSect far", [&] { return m_iModel2->GetSect(kFarIndex, out.Put()); }},
        {"GetSect negative", [&] { return m_iModel2->GetSect(-5, out.Put()); }},
        {"FindSection stranger", [&] { return m_iModel2->FindSection(stranger, kVariantFalse, &index); }},
        {"Add stranger", [&] { return m_iModel2->Add(stranger); }},
        {"Add null", [&] { return m_iModel2->Add(nullptr); }},
        {"AddCopy stranger", [&] { return m_iModel2->AddCopy(stranger, out.Put()); }},
        {"JoinToCur stranger", [&] { return m_iModel2->JoinToCur(stranger, kVariantFalse); }},
        {"GetName null", [&] { return m_iModel2->GetName(nullptr); }},
        {"Load null", [&] { return m_iModelEx->Load(nullptr); }},
        {"LoadFromBuffer null", [&] { return m_iModelEx->LoadFromBuffer(nullptr, 0); }},
        {"SaveToBuffer null", [&] { return m_iModelEx->SaveToBuffer(nullptr, 0); }},
        {"Array count null", [&] { return m_iArray->GetCount(nullptr); }},
        {"Array GetAt far", [&] { return m_iArray->GetAt(kFarIndex, out.Put()); }},
        {"Array GetAt negative", [&] { return m_iArray->GetAt(-1, out.Put()); }},
        {"Array RemoveAt far", [&] { return m_iArray->RemoveAt(kFarIndex); }},
        {"Array Find null", [&] { return m_iArray->Find(m_box.Get(), nullptr); }},
    });
    // The contract differs between similar getters: GetItemCount accepts a null output while
    // GetSectionCount refuses it. FindSection is given a real section here, so only the missing
    // index is being tried; the table above tries the reverse, a stranger with a valid index.
    ExpectEachIgnores({
        {"GetItemCount null", [&] { return m_iModel->GetItemCount(nullptr); }},
        {"FindSection null index", [&] { return m_iModel2->FindSection(m_box.Get(), kVariantFalse, nullptr); }},
        {"IsModified null", [&] { return m_iModelEx->IsModified(nullptr); }},
    });
    // Also covers the calls that could change the list, such as Add, AddCopy and RemoveAt: none
    // may have had an effect before it failed.
    EXPECT_EQ(m_model.GetSectCount(false), m_sectionCount);
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, SectionInterfaceOfTheLoftRefusesNullOutputsAndFarIndices)
{
    ComPtr<ISectionStd> section = Query<ISectionStd>(m_box.Get());
    ASSERT_TRUE(section);
    ComPtr<IUnknown> out;
    ExpectEachFails({
        {"GetSectionType null", [&] { return section->GetSectionType(nullptr); }},
        {"GetName null", [&] { return section->GetName(nullptr); }},
        {"GetGeomResolution null", [&] { return section->GetGeomResolution(nullptr); }},
        {"GetChildCount null", [&] { return section->GetChildCount(nullptr); }},
        {"GetChild far", [&] { return section->GetChild(kFarIndex, out.Put()); }},
        {"GetChild negative", [&] { return section->GetChild(-1, out.Put()); }},
        {"GetVisibleFlag null", [&] { return section->GetVisibleFlag(nullptr); }},
        {"GetParent null", [&] { return section->GetParent(nullptr); }},
        {"GetItem far", [&] { return section->GetItem(kFarIndex, out.Put()); }},
    });
    ExpectEachIgnores({{"GetItemCount null", [&] { return section->GetItemCount(nullptr); }}});
    ExpectSavesAndLoads();
}

TEST_F(HostileHost, PipeLineAndBoundaryInterfacesSurviveNonFiniteSizesAndStrangers)
{
    auto* pipe = new PipeSection;
    // The return value is the index of the new section, so a negative one means it was not added.
    // The test does not release the pipe itself.
    ASSERT_GE(m_model.AddSection(pipe, -1, false), 0);
    ComPtr<IPipeSection> iPipe = Query<IPipeSection>(pipe);
    ASSERT_TRUE(iPipe);
    IUnknown* stranger = m_shapes.Get();
    ExpectEachFails({
        {"GetDiameter null", [&] { return iPipe->GetDiameter(nullptr); }},
        {"GetInnerDiameter null", [&] { return iPipe->GetInnerDiameter(nullptr); }},
        {"GetIsSolid null", [&] { return iPipe->GetIsSolid(nullptr); }},
        {"GetRenderMode null", [&] { return iPipe->GetRenderMode(nullptr); }},
    });
    // For these setters the test does not lay down a status, so they are kept apart from the
    // failure table. What counts is that each call returns and that the model, with whatever the
    // pipe now holds, still saves and loads at the end.
    const std::vector<HostileCall> survivors = {
        {"SetDiameter NaN", [&] { return iPipe->SetDiameter(kNaN); }},
        {"SetDiameter negative", [&] { return iPipe->SetDiameter(-2); }},
        {"SetInnerDiameter infinite", [&] { return iPipe->SetInnerDiameter(kInf); }},
        {"SetAxis stranger", [&] { return iPipe->SetAxis(stranger); }},
        {"SetAxis null", [&] { return iPipe->SetAxis(nullptr); }},
        {"SetRenderMode far", [&] { return iPipe->SetRenderMode(kFarIndex); }},
    };
    for (const HostileCall& c : survivors) {
        SCOPED_TRACE(c.name);
        c.call();
    }
    ComPtr<IBoundary> boundary = Query<IBoundary>(m_box.Get());
    ASSERT_TRUE(boundary);
    VARIANT_BOOL cover = kVariantFalse;
    double position = 0.0;
    // The outputs are valid here except in the count call, so the edge index alone is the reason
    // for the other refusals.
    ExpectEachFails({
        {"GetEdgeCount null", [&] { return boundary->GetEdgeCount(nullptr); }},
        {"GetCoverEdgeFlag far", [&] { return boundary->GetCoverEdgeFlag(1'000'000, &cover); }},
        {"GetEdgePosition negative", [&] { return boundary->GetEdgePosition(-1, &position); }},
        {"CoverEdge far", [&] { return boundary->CoverEdge(1'000'000, kVariantTrue); }},
    });
    ExpectSavesAndLoads();
}

} // namespace
} // namespace svgeom::test
