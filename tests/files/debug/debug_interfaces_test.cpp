// The debug object's interface lookup, its control interface and its object factories.

#include "debug_channel_fixture.h"

#include "svgeom/core/dyna_module_c.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/arcs/arc_oi.h"
#include "svgeom/foundation/math/circle_oi.h"
#include "svgeom/foundation/math/frame_interfaces.h"
#include "svgeom/foundation/math/frame_oi.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/foundation/shapes/box_ex.h"
#include "svgeom/foundation/shapes/line_ellipse.h"
#include "svgeom/foundation/shapes/line_flat_arc_spline_strip.h"
#include "svgeom/foundation/shapes/sampled_line.h"
#include "svgeom/model/model_interfaces.h"
#include "svgeom/sections/section_interfaces.h"
#include "svgeom/sectiontypes/points/point_array_section.h"
#include "svgeom/sectiontypes/revolution/sor_section.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace svgeom::test {
namespace {

using DebugInterfaces = DebugChannelTest;

TEST_F(DebugInterfaces, TheLookupAnswersEveryPartAndTheStreamModel)
{
    // Points at itself so that it is not null beforehand; the failed lookup must then be seen to
    // set it to null.
    void* out = &out;
    EXPECT_EQ(m_dbg.QueryInterface(IDraw::kIid, nullptr), status::kBadArgument);
    EXPECT_EQ(m_dbg.QueryInterface(MakeGuid("00000000-0000-0000-0000-000000000001"), &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);

    ComPtr<IUnknown> unknown;
    ASSERT_EQ(m_dbg.QueryInterface(IUnknown::kIid, unknown.PutVoid()), status::kOk);
    ComPtr<I3DProbe> probe = Query<I3DProbe>(unknown.Get());
    // By the COM identity rule one object has one IUnknown, and here the probe interface has that
    // same address. The later pointer comparisons rest on this.
    EXPECT_EQ(static_cast<IUnknown*>(probe.Get()), unknown.Get());
    // The returned figures do not count the references held: two pointers are alive here, yet
    // AddRef answers 2 and Release 1. Do not read a lifetime from them.
    EXPECT_EQ(probe->AddRef(), 2U);
    EXPECT_EQ(probe->Release(), 1U);
    // Every part answers every other part's id and its own.
    ComPtr<ISVStack> stack = Query<ISVStack>(probe.Get());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(Query<ITWObjGenerator>(stack.Get()));
    EXPECT_TRUE(Query<ISORSectionGenerator>(stack.Get()));
    EXPECT_TRUE(Query<IDrawUtil>(stack.Get()));

    m_dbg.Init();
    // Asking for IModel leads from the debug object to the model of its current stream, so the
    // interface is resolved back to its object and compared with that stream's model.
    ComPtr<IModel> model = Query<IModel>(probe.Get());
    ASSERT_TRUE(model);
    EXPECT_EQ(ObjectFromInterfaceAs<Model>(model.Get()), m_dbg.GetCurStream()->GetModel());

    // A model's "3DProbe" property and the module's bus reach the same channel.
    Model host;
    IUnknown* property = nullptr;
    ASSERT_EQ(host.GetProperty(const_cast<char*>("3DProbe"), &property), status::kOk);
    EXPECT_EQ(property, static_cast<IUnknown*>(probe.Get()));
    // The property comes with a reference that belongs to the caller.
    property->Release();
    ComPtr<ITWObjGenerator> generator;
    ASSERT_EQ(host.QueryInterface(ITWObjGenerator::kIid, generator.PutVoid()), status::kOk);
    // The generator part may have another address than the probe, so it is converted to the probe
    // interface before the two are compared.
    EXPECT_EQ(static_cast<IUnknown*>(Query<I3DProbe>(generator.Get()).Get()), unknown.Get());
    char name[32] = {};
    // A query over the module's bus: the caller supplies the buffer in m_pResult and its size in
    // m_nArg[0], and the stream's name is written into it.
    QC query(&DMID_GEOM);
    query.m_eKind = eQcQuery;
    query.m_nSubCode = eQcQueryDebugStreamName;
    query.m_bFlag[0] = true;
    query.m_nArg[0] = sizeof(name);
    query.m_pResult = name;
    EXPECT_TRUE(dynaModuleGeom.Execute(query));
    EXPECT_STREQ(name, "Dump");
}

// The three ids in the loop and IFrame2 each lead to a wrapper that can be asked for the frame.
// Wrappers are separate objects, but the matrix behind them is the drawing state's own.
TEST_F(DebugInterfaces, EveryFrameQueryIsANewWrapperOverTheCurrentMatrix)
{
    ComPtr<IDraw> draw;
    ASSERT_EQ(m_dbg.QueryInterface(IDraw::kIid, draw.PutVoid()), status::kOk);
    draw->Translate(1, 2, 3);
    for (const GUID& iid : {IFrame::kIid, I3DObject::kIid, kIidFrameWrapper}) {
        ComPtr<IUnknown> first;
        ComPtr<IUnknown> second;
        ASSERT_EQ(m_dbg.QueryInterface(iid, first.PutVoid()), status::kOk);
        ASSERT_EQ(m_dbg.QueryInterface(iid, second.PutVoid()), status::kOk);
        // Both wrappers are still held at this point, so different addresses prove two objects; a
        // released one could have had its address used again.
        EXPECT_NE(first.Get(), second.Get());
        ComPtr<IFrame> frame = Query<IFrame>(first.Get());
        ASSERT_TRUE(frame);
        double x = 0;
        double y = 0;
        double z = 0;
        ASSERT_EQ(frame->GetOrigin(&x, &y, &z), status::kOk);
        EXPECT_TRUE(SMat(x, y, z).IsSame(SMat(1, 2, 3)));
    }
    ComPtr<IFrame2> frame2;
    ASSERT_EQ(m_dbg.QueryInterface(IFrame2::kIid, frame2.PutVoid()), status::kOk);
    // The wrappers share the matrix: a move through one is the drawing state's.
    ASSERT_EQ(frame2->Translate(0, 0, 1), status::kOk);
    // The move through the wrapper adds (0, 0, 1) to the origin (1, 2, 3) set through IDraw.
    EXPECT_TRUE(m_dbg.GetDumpState().m_matrix.GetOrigin().IsSame(SMat(1, 2, 4)));
}

TEST_F(DebugInterfaces, DumpObjectTakesSectionsAndModels)
{
    ComPtr<I3DProbe> probe;
    ASSERT_EQ(m_dbg.QueryInterface(I3DProbe::kIid, probe.PutVoid()), status::kOk);
    EXPECT_EQ(probe->DumpObject(nullptr, nullptr, 0, 0), status::kBadArgument);

    auto* section = new PointArraySection();
    section->SetName("by interface");
    ComPtr<ISectionStd> std = Query<ISectionStd>(section);
    // Gives up the reference from new. The interface pointer holds its own, so the section stays
    // alive and the raw pointer can be used for the comparisons below.
    section->Release();
    // The address of this variable is the key, and its value plays no part. The same address finds
    // the section again in GetDumpSection.
    int key = 0;
    EXPECT_EQ(probe->DumpObject(std.Get(), &key, /*dumpNow=*/-1, /*transient=*/-1), status::kOk);
    EXPECT_EQ(m_dbg.GetDumpSection(reinterpret_cast<DumpKey>(&key)), section);
    EXPECT_TRUE(section->GetFlag(Section::kFlagDumpTransient));

    Model source;
    auto* listed = new PointArraySection();
    listed->SetName("listed");
    source.AddSection(listed, -1);
    ComPtr<IModel> model = Query<IModel>(&source);
    // Dumping a model adds its listed sections to the stream behind the one already there, which
    // makes two sections in the file.
    EXPECT_EQ(probe->DumpObject(model.Get(), nullptr, /*dumpNow=*/-1, 0), status::kOk);
    ModelPtr loaded = LoadDump();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->GetSectCount(false), 2);
    EXPECT_EQ(loaded->GetSection(0)->GetNameString(), "by interface");
    // A section dumped as part of a model gets a suffix to its name, unlike the one dumped
    // directly. Just the fixed beginning is compared.
    EXPECT_TRUE(loaded->GetSection(1)->GetNameString().starts_with("listed Section 0x"));

    EXPECT_EQ(probe->BlockDump(1), status::kOk);
    EXPECT_TRUE(m_dbg.IsDumpLocked());
    EXPECT_EQ(probe->BlockDump(0), status::kOk);
    EXPECT_EQ(probe->BeginSession(), status::kOk);
    // The session starts with an empty stream, so both sections dumped above are gone from it.
    EXPECT_EQ(m_dbg.GetCurStream()->GetModel()->GetSectCount(false), 0);
}

TEST_F(DebugInterfaces, TheGeneratorHandsOverTheOnlyReference)
{
    ComPtr<ITWObjGenerator> generator;
    ASSERT_EQ(m_dbg.QueryInterface(ITWObjGenerator::kIid, generator.PutVoid()), status::kOk);
    EXPECT_EQ(generator->Create(eObjTypeMeshSection, nullptr), status::kBadArgument);
    // For these types a section comes back with a count of exactly one, so the caller's single
    // Release destroys it. ObjectFromInterfaceAs adds no reference, or the count would be 2.
    for (const int type : {2, 8, 9, 15, 26}) {
        SCOPED_TRACE(type);
        IUnknown* object = nullptr;
        ASSERT_EQ(generator->Create(type, &object), status::kOk);
        Section* section = ObjectFromInterfaceAs<Section>(object);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetRefCount(), 1U);
        object->Release();
    }
    struct Other
    {
        int type;
        GUID iid;
        const CRuntimeClass* objectClass;
    };
    // Each row gives a type number, the interface whose pointer Create must return, and the class
    // of the object behind it.
    const Other others[] = {
        {6, IUnknown::kIid, FrameOI::GetThisClass()},
        {11, IBox_SV::kIid, BoxEx::GetThisClass()},
        {12, IArc_SV::kIid, ArcOI::GetThisClass()},
        {13, ICurve::kIid, SampledLine::GetThisClass()},
        {14, ICurve::kIid, LineFlatArcSplineStrip::GetThisClass()},
        {17, ICircle_SV::kIid, CircleOI::GetThisClass()},
        {27, ILineEllipse_SV::kIid, LineEllipse::GetThisClass()},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.type);
        IUnknown* object = nullptr;
        ASSERT_EQ(generator->Create(other.type, &object), status::kOk);
        ComPtr<IUnknown> same;
        ASSERT_EQ(object->QueryInterface(other.iid, same.PutVoid()), status::kOk);
        EXPECT_EQ(same.Get(), object) << "the answer is the object's own interface";
        auto* created = dynamic_cast<RefObj*>(ObjectFromInterface(object));
        ASSERT_NE(created, nullptr);
        EXPECT_TRUE(created->IsKindOf(other.objectClass));
        // This pointer holds a second reference, so it has to let go before the count can be
        // expected to be 1.
        same.Reset();
        EXPECT_EQ(created->GetRefCount(), 1U);
        object->Release();
    }
    // Type 4 makes no new object: the answer is the debug object's own revolution generator,
    // reached by its interface id as well.
    IUnknown* own = nullptr;
    ASSERT_EQ(generator->Create(4, &own), status::kOk);
    ComPtr<ISORSectionGenerator> sor;
    m_dbg.QueryInterface(ISORSectionGenerator::kIid, sor.PutVoid());
    EXPECT_EQ(own, static_cast<IUnknown*>(sor.Get()));
    // Starts as a valid pointer so that the reset to null on the unsupported type 3 can be seen.
    IUnknown* none = own;
    EXPECT_EQ(generator->Create(3, &none), status::kNoInterface);
    EXPECT_EQ(none, nullptr);

    VARIANT value;
    ASSERT_EQ(generator->Create2(eObjTypePointArraySection, &value), status::kOk);
    EXPECT_EQ(value.vt, VT_UNKNOWN);
    EXPECT_NE(ObjectFromInterfaceAs<PointArraySection>(value.punkVal), nullptr);
    // For the same type 3, Create answers kNoInterface while Create2 has a code of its own, so
    // callers cannot share one comparison.
    EXPECT_EQ(generator->Create2(3, &value), static_cast<HRESULT>(0x0801A002));
    EXPECT_EQ(generator->Create3(0, nullptr), status::kNotImplemented);
}

TEST_F(DebugInterfaces, TheRevolutionGeneratorReadsItsRecordAndTamesAWildSize)
{
    ComPtr<ISORSectionGenerator> generator;
    ASSERT_EQ(m_dbg.QueryInterface(ISORSectionGenerator::kIid, generator.PutVoid()), status::kOk);
    IUnknown* out = nullptr;
    unsigned char none[24] = {};
    EXPECT_EQ(generator->Create(nullptr, &out), status::kBadArgument);
    EXPECT_EQ(generator->Create(none, nullptr), status::kBadArgument);
    // A size of magnitude above 10000, or none at all, is replaced by 10.
    double tame = 0.0;
    // The size 10 has to stay first in the list, since it sets the reference dimension for the
    // others. The rest are too large in magnitude, not a number, and infinite.
    for (const double size :
         {10.0, -20000.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(size);
        unsigned char record[24] = {};
        const std::int32_t closed = 1;
        const std::int32_t count = 4;
        const std::int32_t lines = 1;
        // The record is 24 raw bytes: the closed flag at 0, the count at 4, the size as a double
        // at 8 and the lines flag at 16, with the last four bytes left zero. They are copied in
        // with memcpy because a byte array promises no alignment for a double.
        std::memcpy(record, &closed, 4);
        std::memcpy(record + 4, &count, 4);
        std::memcpy(record + 8, &size, 8);
        std::memcpy(record + 16, &lines, 4);
        ASSERT_EQ(generator->Create(record, &out), status::kOk);
        auto* section = ObjectFromInterfaceAs<CSectSOR>(out);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetRefCount(), 1U);
        Box box;
        ASSERT_TRUE(section->GetLocDims(box));
        // True for the first size alone; a NaN compares unequal to everything, itself included.
        if (size == 10.0) {
            tame = box.GetMaxDimension();
            EXPECT_GT(tame, 0.0);
        }
        // For example, -20000 exceeds 10000 in magnitude, so its box must measure the same as the
        // one built with 10.
        EXPECT_NEAR(box.GetMaxDimension(), tame, 1e-9) << "built as with size 10";
        // Releases the sole reference, and the section pointer obtained from it ends here too.
        out->Release();
    }
}

} // namespace
} // namespace svgeom::test
