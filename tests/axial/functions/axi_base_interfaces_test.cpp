/*
 * Exercises the COM-style interfaces of an axial base: reading and moving knots, setting the
 * current position, and inserting knots through the array interface. The base does not insert by
 * itself; InsertAt picks the middle of a link and asks the outer object for ISectTopology, whose
 * InsertKnot puts the knot into the base. OuterSection plays that outer object and records what it
 * was asked.
 */
#include "axial/axial_fixture.h"
#include "svgeom/axial/functions/axi_base.h"
#include "svgeom/core/interface_array.h"

#include <gtest/gtest.h>

namespace svgeom {
namespace {

using test::FillBase;

// Returned for a knot index outside the base: 3 or -1 with three knots, and 0 with none. The
// literal does not fit a signed 32-bit HRESULT as a positive number, hence the cast.
constexpr HRESULT kNoKnot = static_cast<HRESULT>(0x8002802B);
constexpr HRESULT kNotOffered = static_cast<HRESULT>(0x80004001);

/// An outer section that takes knots into the base it owns, as a lofted section does.
class OuterSection : public ISectTopology
{
public:
    explicit OuterSection(CAxiBase& base) : m_base(base) {}
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        // Clearing m_bAnswers makes the section refuse even its own interface, as an outer object
        // without topology would.
        if (iid == ISectTopology::kIid && m_bAnswers) {
            *out = static_cast<ISectTopology*>(this);
            AddRef();
            return status::kOk;
        }
        *out = nullptr;
        return status::kNoInterface;
    }
    ULONG AddRef() override { return ++m_nRef; }
    // Counts only and never deletes, because the section lives on the test's stack.
    ULONG Release() override { return --m_nRef; }
    int InsertKnot(double position) override
    {
        m_dAsked = position;
        return m_base.InsertNewKnot(position);
    }

    CAxiBase& m_base;
    bool m_bAnswers = true;
    ULONG m_nRef = 1;
    double m_dAsked = 0.0;
};

TEST(AxiBaseInterfaces, KnotsAndPositionThroughIAxiBase)
{
    CAxiBase base;
    FillBase(base, {0, 2.5, 5});
    IAxiBase* axial = nullptr;
    ASSERT_EQ(base.QueryInterface(IAxiBase::kIid, reinterpret_cast<void**>(&axial)), status::kOk);
    EXPECT_EQ(base.QueryInterface(IAxiBase::kIid, nullptr), status::kBadArgument);
    {
        // The inner block gives this reference back before the count is checked at the end.
        ComPtr<IArray2> values;
        ASSERT_EQ(base.QueryInterface(kIidArray2, values.PutVoid()), status::kOk);
        LONG knots = 0;
        EXPECT_EQ(values->GetCount(&knots), status::kOk);
        EXPECT_EQ(knots, 3) << "the knots as values, through the array part";
    }

    int count = 0;
    EXPECT_EQ(axial->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 3);
    double value = 0;
    EXPECT_EQ(axial->GetKnotValue(1, &value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(axial->GetKnotValue(3, &value), kNoKnot);
    EXPECT_EQ(axial->GetKnotValue(0, nullptr), status::kBadArgument);
    // A knot has to move, and to stay between its neighbours 0 and 5: 2.5 is where it already is,
    // 6.0 lies past the next knot, and 3.0 is accepted.
    EXPECT_EQ(axial->SetKnotValue(1, 2.5), status::kNotComputable);
    EXPECT_EQ(axial->SetKnotValue(1, 6.0), status::kNotComputable);
    EXPECT_EQ(axial->SetKnotValue(1, 3.0), status::kOk);
    EXPECT_EQ(axial->SetKnotValue(-1, 3.0), kNoKnot);
    EXPECT_EQ(axial->SetCurPos(5.1), status::kBadArgument);
    // Just past the last knot, but within tolerance, so the position is accepted and set to
    // exactly 5.
    EXPECT_EQ(axial->SetCurPos(5.0 + 1e-11), status::kOk);
    EXPECT_EQ(axial->GetCurPos(&value), status::kOk);
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_EQ(axial->GetCurPos(nullptr), status::kBadArgument);
    // The base's own count never deletes it: it lives inside its owner.
    EXPECT_EQ(axial->Release(), 1u);

    CAxiBase fresh;
    IAxiBase* empty = nullptr;
    ASSERT_EQ(fresh.QueryInterface(IAxiBase::kIid, reinterpret_cast<void**>(&empty)), status::kOk);
    EXPECT_EQ(empty->GetKnotValue(0, &value), kNoKnot);
    empty->Release();
}

TEST(AxiBaseInterfaces, InsertsAKnotThroughTheOuterSection)
{
    CAxiBase base;
    FillBase(base, {0, 4, 10});
    IArray* array = nullptr;
    ASSERT_EQ(base.QueryInterface(IArray::kIid, reinterpret_cast<void**>(&array)), status::kOk);
    // No outer object is set yet, so there is nobody to insert the knot.
    EXPECT_EQ(array->InsertAt(0, nullptr), status::kUnexpected);

    OuterSection outer(base);
    base.SetOuterUnknown(&outer);
    EXPECT_EQ(array->AddRef(), 2u);
    EXPECT_EQ(array->Release(), 1u);
    // The index names a link, not a knot: three knots have links 0 and 1 only.
    EXPECT_EQ(array->InsertAt(2, nullptr), status::kBadIndex);
    EXPECT_EQ(array->InsertAt(1, nullptr), status::kOk);
    // The middle of link 1, (4 + 10) / 2.
    EXPECT_DOUBLE_EQ(outer.m_dAsked, 7.0);
    EXPECT_EQ(test::KnotValues(base), (std::vector<double>{0, 4, 7, 10}));
    outer.m_bAnswers = false;
    EXPECT_EQ(array->InsertAt(0, nullptr), status::kUnexpected);
    int count = 0;
    EXPECT_EQ(array->GetCount(&count), status::kOk);
    EXPECT_EQ(count, 4);
    IUnknown* item = nullptr;
    EXPECT_EQ(array->GetAt(0, &item), kNotOffered);
    EXPECT_EQ(array->RemoveAll(), kNotOffered);
    base.SetOuterUnknown(nullptr);
    // Back at the initial 1, so each reference taken on the section while inserting was released.
    EXPECT_EQ(outer.m_nRef, 1u);
}

// Empty slots hold no knot to put a link between: the index is refused, and nothing is thrown out
// of the interface.
TEST(AxiBaseInterfaces, RefusesToInsertBetweenEmptySlots)
{
    CAxiBase fresh;
    OuterSection outer(fresh);
    fresh.SetOuterUnknown(&outer);
    IArray* array = nullptr;
    ASSERT_EQ(fresh.QueryInterface(IArray::kIid, reinterpret_cast<void**>(&array)), status::kOk);
    // The section would answer here, so the refusal comes from the missing knots; a missing
    // section gives kUnexpected instead.
    EXPECT_EQ(array->InsertAt(0, nullptr), status::kBadIndex);
    array->Release();
    fresh.SetOuterUnknown(nullptr);
}

} // namespace
} // namespace svgeom
