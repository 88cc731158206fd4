/*
 * Checks the interface wrappers around axial lines and points: a test queries a wrapper for an
 * interface, edits through it, and then reads the wrapped object to see what really changed. The
 * wrapped objects live on the stack and are declared before their wrappers, which go away when the
 * queried references are released. The Net mode and the current base in theState are shared by the
 * whole process, so a test that sets one puts it back before it ends.
 */
#include "axial_fixture.h"
#include "svgeom/axial/functions/axi_arc.h"
#include "svgeom/axial/functions/axi_line_oi.h"
#include "svgeom/axial/functions/axi_point.h"
#include "svgeom/axial/functions/axi_point_oi.h"
#include "svgeom/core/state/state_geom.h"
#include "svgeom/foundation/base/state_base_lib.h"

#include <gtest/gtest.h>

#include <string>

namespace svgeom {
namespace {

template <typename I, typename Wrapper>
I* QueryOf(Wrapper* wrapper, const GUID& iid)
{
    void* out = nullptr;
    EXPECT_EQ(wrapper->QueryInterface(iid, &out), status::kOk);
    return static_cast<I*>(out);
}

TEST(CAxiLineOI, AStraightPieceHasNoParameters)
{
    CAxiLine line(eScalarR1, 0, eLineCreateOwnedEnds);
    auto* wrapper = new CAxiLineOI(&line, nullptr);
    auto* elem = QueryOf<IElemStd>(wrapper, kIidElem);
    // Starts at -1 so that the expected 0 can come only from the call.
    int count = -1;
    EXPECT_EQ(elem->GetParamCount(&count), status::kOk);
    EXPECT_EQ(count, 0);
    double value = 0;
    EXPECT_EQ(elem->GetParam(0, &value), status::kBadIndex);
    char buffer[kElementTextBufferSize] = {};
    EXPECT_EQ(elem->GetParamName(0, buffer), status::kBadArgument);
    EXPECT_EQ(elem->GetElemType(buffer), status::kOk);
    EXPECT_STREQ(buffer, "AxialLine");
    int result = 0;
    EXPECT_EQ(elem->SetParam(0, 1.0, &result), status::kBadIndex);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(wrapper->QueryInterface(kIidElem, nullptr), status::kBadArgument);
    // Reaching 0 here shows that a new wrapper starts without a reference of its own: the one
    // successful query is the sole holder.
    EXPECT_EQ(elem->Release(), 0u);
}

TEST(CAxiLineOI, AnArcExposesItsCurvatureOverItsOwnBase)
{
    CAxiBase own;
    test::FillBase(own, {0, 10});
    CAxiBase other;
    test::FillBase(other, {0, 1});
    CAxiArc arc(eScalarR1, 0, eLineCreateOwnedEnds);
    arc.SetCurv(0.05, false);
    auto* wrapper = new CAxiLineOI(&arc, &own);
    auto* elem = QueryOf<IElemStd>(wrapper, kIidElem);
    auto* element = QueryOf<IElementStd>(wrapper, kIidElement);

    double value = 0;
    EXPECT_EQ(elem->GetNamedParam("Curvature", &value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 0.05);
    // Parameter names are matched with their case.
    EXPECT_EQ(elem->GetNamedParam("curvature", &value), status::kUnknownName);
    // Starts at 7, so the 0 for an unchanged value has to be written by the call.
    int result = 7;
    EXPECT_EQ(elem->SetParam(0, 0.05, &result), status::kOk);
    EXPECT_EQ(result, 0);

    // With another base current, the arc is still judged over its own: 0.15 fits a link of 10
    // but not one of 1.
    theState.m_pBase = &other;
    EXPECT_EQ(elem->SetParam(0, 0.15, &result), status::kOk);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(theState.m_pBase, &other);
    theState.m_pBase = nullptr;
    // A curvature of 0.5 is a radius of 2, whose diameter of 4 cannot reach across the link of 10.
    // The refusal shows in the result word, while the status stays kOk and the arc keeps 0.15.
    EXPECT_EQ(elem->SetParam(0, 0.5, &result), status::kOk);
    EXPECT_EQ(result, -1);
    EXPECT_DOUBLE_EQ(arc.GetCurvature(), 0.15);
    EXPECT_EQ(theState.m_pBase, nullptr);
    // This interface has no result word, so the same refusal comes back as the status.
    EXPECT_EQ(element->SetParam(0, 0.5), status::kNotComputable);
    EXPECT_EQ(element->SetNamedParam("Curvature", 0.1), status::kOk);
    EXPECT_DOUBLE_EQ(arc.GetCurvature(), 0.1);
    EXPECT_EQ(elem->SetNamedParam("Radius", 0.1, &result), status::kBadIndex);
    EXPECT_EQ(result, -1);
    LONG index = -1;
    EXPECT_EQ(element->GetParamIndex("Curvature", &index), status::kOk);
    EXPECT_EQ(index, 0);
    char buffer[kElementTextBufferSize] = {};
    EXPECT_EQ(element->GetElemType(buffer), status::kOk);
    EXPECT_STREQ(buffer, "AxialArc");

    // In the Net mode the element part hands out texts as strings of their own.
    StateBaseLib::SetNet(true);
    // The same identifier as for the earlier element pointer now answers with another interface
    // type, so a pointer must be used as the type of the mode it was queried in.
    auto* net = QueryOf<IElementNet>(wrapper, kIidElement);
    Bstr type;
    EXPECT_EQ(net->GetElemType(type.Put()), status::kOk);
    EXPECT_EQ(type.ToUtf8(), "AxialArc");
    Bstr name;
    EXPECT_EQ(net->GetParamName(0, name.Put()), status::kOk);
    EXPECT_EQ(name.ToUtf8(), "Curvature");
    EXPECT_EQ(net->GetParamName(0, nullptr), status::kBadArgument);
    StateBaseLib::SetNet(false);
    net->Release();
    element->Release();
    elem->Release();
}

TEST(AxiPointOI, TheValueIsOneNamedParameter)
{
    CAxiPoint point(0);
    point.SetVal(2.0, false);
    auto* wrapper = new AxiPointOI(&point);
    void* elem = nullptr;
    EXPECT_EQ(wrapper->QueryInterface(kIidElem, &elem), status::kNoInterface);
    auto* element = QueryOf<IElementStd>(wrapper, kIidElement);
    EXPECT_EQ(element->SetParam(0, 2.0), status::kOk);
    // Setting the value it already has saves no undo state; the change to 3.0 below saves one.
    EXPECT_EQ(point.GetStackCount(), 0);
    EXPECT_EQ(element->SetNamedParam("CrossValue", 3.0), status::kOk);
    EXPECT_DOUBLE_EQ(point.GetVal(false), 3.0);
    EXPECT_EQ(point.GetStackCount(), 1);
    // An unknown name is not a success.
    EXPECT_EQ(element->SetNamedParam("Value", 4.0), status::kUnknownName);
    EXPECT_DOUBLE_EQ(point.GetVal(false), 3.0);
    EXPECT_EQ(element->SetParam(1, 4.0), status::kBadIndex);
    double value = 0;
    EXPECT_EQ(element->GetNamedParam("CrossValue", &value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 3.0);
    EXPECT_EQ(element->GetNamedParam(nullptr, &value), status::kBadArgument);
    element->Release();

    StateBaseLib::SetNet(true);
    // The release above gave up the first wrapper's reference, so the point gets a new wrapper for
    // the Net mode.
    auto* wrapped = new AxiPointOI(&point);
    auto* net = QueryOf<IElementNet>(wrapped, kIidElement);
    Bstr type;
    EXPECT_EQ(net->GetElemType(type.Put()), status::kOk);
    EXPECT_EQ(type.ToUtf8(), "AxialPoint");
    Bstr name;
    EXPECT_EQ(net->GetParamName(1, name.Put()), status::kBadIndex);
    // A refused index leaves the string empty.
    EXPECT_FALSE(name);
    StateBaseLib::SetNet(false);
    net->Release();

    // A wrapper without a point still answers queries and reports the missing object as a status.
    // It lives on the stack, so the last Release must not delete it.
    AxiPointOI orphan(nullptr);
    orphan.SetByVal(true, true);
    auto* lost = QueryOf<IElementStd>(&orphan, kIidElement);
    EXPECT_EQ(lost->GetParam(0, &value), kStatusNoObject);
    lost->Release();
}

} // namespace
} // namespace svgeom
