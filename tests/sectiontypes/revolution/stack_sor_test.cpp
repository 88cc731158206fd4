// The revolved profile element's construction, texture, parameter interfaces and stored forms.

#include "revolution_fixture.h"
#include "svgeom/core/pcex.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/status.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <gtest/gtest.h>

#include <cstring>

namespace svgeom {
namespace {

// Each row pairs a creation kind with the connectors and modified flag it must give. The element
// comes from `Create` with one reference, so `Release` returning 0 shows that nothing else holds
// it.
TEST(StackSOR, CreationKindsMakeTheirConnectors)
{
    struct Case
    {
        ELineCreate kind;
        bool p;
        bool q;
        bool flag;
    };
    for (const Case& c : {Case{eLineCreateNoEnds, false, false, false}, Case{eLineCreateStart, true, false, false},
                          Case{eLineCreateEnd, false, true, false}, Case{eLineCreateBothEnds, true, true, false},
                          Case{eLineCreateOwnedEnds, true, true, true}}) {
        // Names the kind in a failure message, since every row runs through the same checks.
        SCOPED_TRACE(c.kind);
        StackSOR* element = StackSOR::Create(c.kind);
        EXPECT_EQ(element->GetP() != nullptr, c.p);
        EXPECT_EQ(element->GetQ() != nullptr, c.q);
        EXPECT_EQ(element->Elemt::IsModified(), c.flag);
        EXPECT_TRUE(element->IsFullCircle());
        // No strip has initialised this element yet, and -1 marks that state; 0 would be a real
        // count.
        EXPECT_EQ(element->GetInteriorCount(), -1);
        // The connectors are deleted here for every kind, the owned-ends one included, and while
        // the element is still alive to hand them out. Deleting a null pointer does nothing, so
        // kinds without one connector need no branch.
        delete element->GetP();
        delete element->GetQ();
        EXPECT_EQ(element->Release(), 0U);
    }
    EXPECT_STREQ(StackSOR::GetThisClass()->m_lpszClassName, "StackSOR");
}

TEST(StackSOR, ConnectorNormalsFollowTheSideRule)
{
    CApex2D apex;
    apex.SetNormal(CApex2D::kSideEnd, 1.0, 0.0);
    apex.SetNormal(CApex2D::kSideStart, 0.0, 1.0);
    EXPECT_EQ(apex.GetNormal(CApex2D::kSideStart)[1], 1.0) << "a crease keeps two normals";
    // Dropping the crease makes the start side answer with the end side's normal: its x goes from
    // 0.0 to 1.0.
    apex.SetCrease(false);
    EXPECT_EQ(apex.GetNormal(CApex2D::kSideStart)[0], 1.0) << "a smooth connector has one";
    apex.SetModifiedFlag(true);
    EXPECT_FALSE(apex.IsCrease()) << "the strip template cannot set the crease";
    EXPECT_FALSE(apex.IsModified());

    CApex2D copy;
    EXPECT_TRUE(copy.Copy(apex, /*all=*/true));
    EXPECT_TRUE(copy == apex);
    EXPECT_FALSE(copy.IsCrease());
    // The x values differ by 1e-11 and still compare equal, so `==` on connectors is a tolerance
    // test, not a bitwise one.
    copy.SetNormal(CApex2D::kSideEnd, 1.0 + 1e-11, 0.0);
    EXPECT_TRUE(copy == apex) << "within the zero tolerance";
    // Two separate objects with equal coordinates: a comparison of addresses would still fail once
    // both connectors have their point.
    C2DPoint p(1.0, 2.0);
    C2DPoint same(1.0, 2.0);
    copy.SetPoint(&p);
    EXPECT_FALSE(copy == apex);
    apex.SetPoint(&same);
    EXPECT_TRUE(copy == apex) << "points are compared by value";

    StackSOR element(eLineCreateBothEnds);
    element.GetQ()->SetNormal(CApex2D::kSideStart, 0.25, 0.5);
    // The 7.0 is a marker. An index of 2 must leave `out` untouched, while index 0 overwrites it
    // with the 0.25 stored on the start side of Q.
    C2DPoint out(7.0, 7.0);
    element.GetEndNormal(2, 1, out);
    EXPECT_EQ(out.X(), 7.0) << "only a of 0 or 1 answers";
    element.GetEndNormal(0, 1, out);
    EXPECT_EQ(out.X(), 0.25);
    delete element.GetP();
    delete element.GetQ();
}

TEST(StackSOR, ATextureQueryThatTheTextureRefusesLeavesTheElementAsItWas)
{
    StackSOR element;
    // Starts non-null, so the null check below proves that a failed query clears the caller's
    // pointer.
    void* out = &element;
    EXPECT_EQ(element.QueryInterface(kIidTexture, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(element.GetTexture(false), nullptr) << "no texture made for a query that fails";

    auto* texture = new TextureBase;
    element.AttachTexture(texture);
    EXPECT_EQ(element.QueryInterface(kIidTexture, &out), status::kNoInterface);
    EXPECT_EQ(element.GetTexture(false), texture) << "a texture that was there stays";
    // Detaching drops the element's reference first; the `Release` that follows then gives back
    // the one from `new`.
    element.AttachTexture(nullptr);
    texture->Release();
}

TEST(StackSOR, AttachingATextureTakesItsReferenceFirst)
{
    StackSOR element;
    auto* texture = new TextureBase;
    element.AttachTexture(texture);
    // The count stays at 2, one for the creator and one for the element. Taking the new reference
    // before dropping the old one matters when both are the same object and the element holds the
    // last reference.
    element.AttachTexture(texture);
    EXPECT_EQ(texture->GetRefCount(), 2U) << "attaching the same texture again keeps it";
    EXPECT_EQ(element.GetTexture(false), texture);
    EXPECT_GE(element.GetStorageSize(), 1U);
    element.AttachTexture(nullptr);
    EXPECT_EQ(element.GetTexture(false), nullptr);
    EXPECT_EQ(texture->GetRefCount(), 1U);
    texture->Release();
}

/// A profile of one line or one arc, built into a strip.
struct OneElement
{
    // Joins (0, 1) to (2, 1), a chord of length 2, with the kind given to the second point
    // deciding between line and arc. The cast yields null for a line, so `curvature` is then
    // ignored. The curvature is set before `Init` so that the strip is built from the final shape.
    explicit OneElement(int kind, double curvature = 0.0)
    {
        strip.GetMLineStrip().AddPoint(0, 1, MLineStrip::eKindLine, false);
        strip.GetMLineStrip().AddPoint(2, 1, kind, false);
        if (auto* arc = dynamic_cast<CMArc*>(strip.GetMLineStrip().GetElement(0))) {
            arc->SetCurv(curvature, false);
        }
        strip.Init(false);
    }
    // The element belongs to the strip, so the reference is good only while this fixture lives.
    StackSOR& Element() { return *strip.GetHead(); }
    SORStrip strip;
};

// Returns an interface that the caller must release. The cast from `void*` adjusts nothing, so `I`
// has to be the very type the element hands out for `iid`.
template <typename I>
I* Query(StackSOR& element, REFIID iid)
{
    void* out = nullptr;
    EXPECT_EQ(element.QueryInterface(iid, &out), status::kOk);
    return static_cast<I*>(out);
}

TEST(StackSOR, AStraightElementHasNoParameter)
{
    OneElement line(MLineStrip::eKindLine);
    auto* elem = Query<IElemStd>(line.Element(), kIidElem);
    // Starts at -1 so that the expected 0 must have been written by the call.
    int count = -1;
    double value = 0.0;
    char text[kElementTextBufferSize] = {};
    EXPECT_EQ(elem->GetParamCount(&count), status::kOk);
    EXPECT_EQ(count, 0);
    // With no parameters at all the answer is "not found"; an arc, which has one, answers index 1
    // with `kBadIndex` instead.
    EXPECT_EQ(elem->GetParam(0, &value), status::kParamNotFound);
    EXPECT_EQ(elem->GetParamName(0, text), status::kParamNotFound);
    EXPECT_EQ(elem->GetElemType(text), status::kOk);
    EXPECT_STREQ(text, "2DLine");
    elem->Release();
}

TEST(StackSOR, AnArcHasItsCurvatureAsParameter)
{
    OneElement arc(MLineStrip::eKindArc, 0.5);
    auto* elem = Query<IElemStd>(arc.Element(), kIidElem);
    const auto* line = static_cast<CMArc*>(arc.Element().GetLine());
    int result = 7;
    double value = 0.0;
    char text[kElementTextBufferSize] = {};
    EXPECT_EQ(elem->GetParamName(0, text), status::kOk);
    EXPECT_STREQ(text, "Curvature");
    EXPECT_EQ(elem->GetNamedParam("Curvature", &value), status::kOk);
    EXPECT_EQ(value, 0.5);
    EXPECT_EQ(elem->GetNamedParam("Radius", &value), status::kUnknownName);
    EXPECT_EQ(elem->GetParam(1, &value), status::kBadIndex);

    EXPECT_EQ(elem->SetParam(0, 0.5 + 5e-11, &result), status::kOk);
    EXPECT_EQ(result, eModsNone);
    EXPECT_EQ(line->GetCurv(), 0.5) << "a change below 1e-10 leaves the arc alone";
    // Curvature 0.75 means a radius of about 1.33, which still spans the half chord of 1; 1.5
    // would give about 0.67, which cannot.
    EXPECT_EQ(elem->SetNamedParam("Curvature", 0.75, &result), status::kOk);
    EXPECT_EQ(result, eModsChanged);
    EXPECT_EQ(line->GetCurv(), 0.75);
    // The chord is 2: a curvature above 1 would need more than a half circle.
    EXPECT_EQ(elem->SetParam(0, 1.5, &result), status::kOk);
    // This interface reports a refused value through `result` while the status stays `kOk`.
    // `IElementStd` has no such argument, so the same 1.5 comes back there as `kNotComputable`.
    EXPECT_EQ(result, eModsRejected);
    EXPECT_EQ(elem->SetParam(0, 1.5, nullptr), status::kBadArgument);
    EXPECT_EQ(elem->GetParamIndex(nullptr, &result), status::kBadArgument);

    auto* element = Query<IElementStd>(arc.Element(), kIidElement);
    EXPECT_EQ(element->SetParam(0, 1.5), status::kNotComputable);
    EXPECT_EQ(element->SetParam(0, 0.25), status::kOk);
    EXPECT_EQ(line->GetCurv(), 0.25);
    EXPECT_EQ(element->SetNamedParam("Curvature", 0.25), status::kOk);
    element->Release();
    elem->Release();
}

TEST(StackSOR, AnElementWithoutLineAnswersNoObjectAndTheNetModeHandsOutBstrs)
{
    StackSOR bare;
    auto* elem = Query<IElemStd>(bare, kIidElem);
    int count = 0;
    int result = 0;
    double value = 0.0;
    char text[kElementTextBufferSize] = {};
    EXPECT_EQ(elem->GetParamCount(&count), kStatusNoObject);
    EXPECT_EQ(elem->GetParam(0, &value), kStatusNoObject);
    EXPECT_EQ(elem->SetParam(0, 1.0, &result), kStatusNoObject);
    // The result is written even though the call fails, so a caller that reads only `result` still
    // sees a rejection.
    EXPECT_EQ(result, eModsRejected);
    EXPECT_EQ(elem->GetParamName(0, text), kStatusNoObject);
    EXPECT_EQ(elem->GetElemType(text), kStatusNoObject);
    elem->Release();
    EXPECT_EQ(bare.QueryInterface(kIidElem, nullptr), status::kBadArgument);
    void* other = &count;
    EXPECT_EQ(bare.QueryInterface(IStripIntern::kIid, &other), status::kNoInterface);
    EXPECT_EQ(other, nullptr);

    OneElement arc(MLineStrip::eKindArc, 0.5);
    // The mode is global state. It is on only while the interface is fetched, when an `IUnknown`
    // query answers with `IElementNet`, and is reset at once so that later queries get the usual
    // one.
    StateBaseLib::SetNet(true);
    auto* net = Query<IElementNet>(arc.Element(), IUnknown::kIid);
    StateBaseLib::SetNet(false);
    BSTR type = nullptr;
    EXPECT_EQ(net->GetElemType(&type), status::kOk);
    EXPECT_EQ(Utf8FromBstr(type), "2DArc");
    // The string passes to the caller, who must free it with `SysFreeString`.
    SysFreeString(type);
    net->Release();
}

TEST(StackSOR, TheElementXmlHoldsNoTextureWithoutOne)
{
    StackSOR element;
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    PCEx writing(&stage, &document, nullptr);
    writing.PushElement("Root");
    element.PersistXML(writing);
    const XmlElement written = document.GetRoot().GetChild("SSor");
    // Stops the test if the element itself was not written, since the missing `Txr` child would
    // then prove nothing.
    ASSERT_TRUE(written);
    EXPECT_FALSE(written.GetChild("Txr"));
}

} // namespace
} // namespace svgeom
