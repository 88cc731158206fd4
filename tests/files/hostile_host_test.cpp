// A host that passes null outputs, indices outside the arrays, NaN, infinite and negative sizes
// and objects of the wrong class: every call answers a failure status, none crashes or hangs,
// and the model still saves and loads afterwards.

#include "hostile_host.h"

namespace svgeom::test {
namespace {

// Bad sizes go in one argument at a time, with ordinary numbers in the others, so a refusal can be
// laid to the bad one. The helper takes any status other than success as a refusal; the exact
// status is checked in the next test.
TEST_F(HostileHost, ShapesRefuseBadSizesAndMakeNothing)
{
    // The fixture made box, cylinder, sphere, torus and infinite line, hence 5. Checking it first
    // matters because a shape that failed to appear would make the unchanged count below mean
    // little.
    ASSERT_EQ(m_sectionCount, 5);
    ComPtr<ISection> out;
    std::vector<HostileCall> calls;
    // Four values times five shapes give 20 calls, and the three added after the loop make 23. NaN
    // needs its own place in the list: it compares false with everything, so a test such as size
    // <= 0 catches -1 and 0 but lets NaN pass.
    for (const double bad : {kNaN, -kInf, -1.0, 0.0}) {
        const std::string tag = std::to_string(bad);
        // The calls run after the loop has ended, so bad must be captured by copy; a reference to
        // it would dangle. The output outlives the batch and can be captured by reference.
        calls.push_back({"Box " + tag, [&, bad] { return m_shapes->Box(bad, 1, 1, out.Put()); }});
        calls.push_back({"Sphere " + tag, [&, bad] { return m_shapes->Sphere(bad, out.Put()); }});
        calls.push_back({"Torus R " + tag, [&, bad] { return m_shapes->Torus(bad, 0.5, out.Put()); }});
        calls.push_back({"Torus r " + tag, [&, bad] { return m_shapes->Torus(2, bad, out.Put()); }});
        calls.push_back({"Ellipse " + tag, [&, bad] { return m_shapes->Ellipse(bad, 1, out.Put()); }});
    }
    calls.push_back({"Box endless", [&] { return m_shapes->Box(1, kInf, 1, out.Put()); }});
    calls.push_back({"Line null", [&] { return m_shapes->Line(nullptr, nullptr, out.Put()); }});
    calls.push_back({"Triangle null", [&] { return m_shapes->Triangle(nullptr, nullptr, nullptr, out.Put()); }});
    ExpectEachFails(calls);
    EXPECT_FALSE(out);
    // The count spans the whole batch: a shape added to the model by one of the 23 calls would
    // show here even if its output stayed null.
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
    // This loop stands in for ExpectEachFails because it asks for more: the status must be exactly
    // kBadArgument, and the output must be null after each call, not just at the end of the batch.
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
    // The stranger is a live object, the shape-making interface of this same model, but no
    // section. A null check therefore does not stop it; the callee has to find out what it was
    // given.
    IUnknown* stranger = m_shapes.Get();
    // Where a null output is tested, the other arguments are good, such as index 0 or the box, and
    // where an index or object is tested, the output is good. Keep new entries that way, or a
    // refusal no longer tells which argument caused it.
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
        {"FindSection null index", [&] { return m_iModel2->FindSection(m_box.Get(), kVariantFalse, nullptr); }},
        {"IsModified null", [&] { return m_iModelEx->IsModified(nullptr); }},
        {"Save into a missing folder", [&] { return m_iModel->Save(const_cast<char*>("/missing/folder/m.glm")); }},
    });
    ExpectEachIgnores({
        {"GetItemCount null", [&] { return m_iModel->GetItemCount(nullptr); }},
    });
    // Several of the calls above would change the model if they went through, among them Add,
    // AddCopy, RemoveAt and Load. The count must still be the fixture's 5.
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
    // A null output is treated differently by two similar getters: GetChildCount must refuse it,
    // while GetItemCount must answer success, as it does on the model's own interface.
    ExpectEachIgnores({{"GetItemCount null", [&] { return section->GetItemCount(nullptr); }}});
    ExpectSavesAndLoads();
}

} // namespace
} // namespace svgeom::test
