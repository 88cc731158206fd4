/*
 * Tests Label3D through its interfaces, its own methods, its archive and XML forms, and the two
 * factories that make one for a caller. Labels are reference counted, so most tests keep one in
 * HeldLabel, which gives back the creation reference, and reach its interface parts through
 * PartOf. Values set on one side are read back on the other, which shows that parts and label
 * share one state. The archive test also depends on the global uGeomCurSchema2, which it sets for
 * the load and then puts back.
 */
#include "svgeom/core/dyna_module_c.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/state/state_geom_settings.h"
#include "svgeom/foundation/base/module_ids.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/qc.h"
#include "svgeom/foundation/geo2d/range_r12d.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/model/items/label3d.h"
#include "svgeom/model/items/view_point.h"
#include "svgeom/sections/section.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

namespace svgeom {
namespace {

/// A label that its test owns; the test's reference goes with it.
struct HeldLabel
{
    // A new label starts with one reference, and the holder takes it over without adding another.
    HeldLabel() : label(new Label3D()) {}
    ~HeldLabel() { label->Release(); }
    // A copied holder would release the same reference a second time.
    HeldLabel(const HeldLabel&) = delete;
    HeldLabel& operator=(const HeldLabel&) = delete;
    Label3D* operator->() const { return label; }
    Label3D* label;
};

// The query starts at the label's SceneItem base, and the ComPtr drops the part's reference when
// it goes.
template <typename I>
ComPtr<I> PartOf(Label3D* label)
{
    return Query<I>(static_cast<SceneItem*>(label));
}

// Consumes the string: it is freed here, so the caller's pointer must not be used again until a
// getter has refilled it. A null pointer gives empty text, and SysFreeString accepts null. Each
// wide character is cut to one char, so the result is faithful just for ASCII text.
CString FromBSTR(BSTR text)
{
    CString out;
    for (const wchar_t* p = text; p && *p; ++p) {
        out.push_back(static_cast<char>(*p));
    }
    SysFreeString(text);
    return out;
}

TEST(Label3D, ANewLabelThroughItsInterfaces)
{
    HeldLabel label;
    ComPtr<ITWFont> font = PartOf<ITWFont>(label.label);
    ComPtr<ILabel3D_SV> whole = PartOf<ILabel3D_SV>(label.label);
    ComPtr<IText> text = PartOf<IText>(label.label);
    ASSERT_TRUE(font && whole && text);

    BSTR out = nullptr;
    ASSERT_EQ(text->GetText(&out), status::kOk);
    EXPECT_EQ(FromBSTR(out), "3DLabel");
    ASSERT_EQ(font->GetFaceName(&out), status::kOk);
    EXPECT_EQ(FromBSTR(out), "Arial");
    int size = 0;
    EXPECT_EQ(font->GetSize(&size), status::kOk);
    EXPECT_EQ(size, 8);
    struct SizeCase
    {
        int points;
        int read;
    };
    // Sizes whose tenths leave the 32-bit range stay at its ends.
    for (const SizeCase c : {SizeCase{12, 12}, SizeCase{std::numeric_limits<int>::max(), 214748364},
                             SizeCase{std::numeric_limits<int>::min(), -214748364}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(font->SetSize(c.points), status::kOk);
        EXPECT_EQ(font->GetSize(&size), status::kOk);
        // 2147483647 points would need 21474836470 tenths; held at 2147483647 and divided by ten,
        // that reads back as 214748364. The low end gives -2147483648 / 10 = -214748364, cut
        // toward zero.
        EXPECT_EQ(size, c.read);
    }
    // The ones are replaced by the call, so a sum of zero shows that black was really written.
    float rgb[3] = {1, 1, 1};
    EXPECT_EQ(font->GetColor(&rgb[0], &rgb[1], &rgb[2]), status::kOk);
    EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 0.0F);
    short shown = 0;
    whole->GetShowText(&shown);
    EXPECT_EQ(shown, kVariantTrue);
    whole->GetShowBorder(&shown);
    EXPECT_EQ(shown, kVariantFalse);
    // This getter answers kOk even with nowhere to put the value.
    EXPECT_EQ(whole->GetShowPointer(nullptr), status::kOk);

    // Red lies above 1, so the whole colour is refused.
    EXPECT_EQ(font->SetColor(1.5F, 0.0F, 0.0F), status::kBadArgument);
    EXPECT_EQ(font->GetColor(&rgb[0], &rgb[1], &rgb[2]), status::kOk);
    EXPECT_EQ(rgb[0], 0.0F) << "a refused colour changes nothing";
    EXPECT_EQ(font->Reserved1(), status::kNotImplemented);

    ComPtr<IUnknown> style;
    ASSERT_EQ(whole->GetBorderStyle(style.Put()), status::kOk);
    ComPtr<ILineStyle> line = Query<ILineStyle>(style.Get());
    ASSERT_TRUE(line);
    float width = 0.0F;
    line->GetWidth(&width);
    EXPECT_EQ(width, 1.0F);
    // The style handed out is the label's own and no copy: a width set through the interface shows
    // in GetBorderStyle of the label.
    EXPECT_EQ(line->SetWidth(2.5F), status::kOk);
    EXPECT_EQ(label->GetBorderStyle().GetWidth(), 2.5F);
}

TEST(Label3D, ChangesAndModificationLevels)
{
    HeldLabel label;
    // Clearing the flag first makes sure that what is seen below comes from SetText alone.
    label->ClearChanged();
    label->SetText("3DLabel");
    EXPECT_FALSE(label->IsChanged()) << "the same text changes nothing";
    label->SetText("Hull");
    EXPECT_TRUE(label->IsChanged());

    ComPtr<ILabel3D_SV> whole = PartOf<ILabel3D_SV>(label.label);
    // The content time is taken after the text edits. Switching the pointer and the text flips
    // their flags but leaves this time as it is, while switching the border moves it on.
    const UINT64 content = label->GetTimeModified(SceneItem::eModsContent);
    whole->ShowPointer(1);
    whole->ShowText(0);
    EXPECT_EQ(label->GetTimeModified(SceneItem::eModsContent), content);
    EXPECT_TRUE(label->Is(Label3D::ePointer));
    EXPECT_FALSE(label->Is(Label3D::eText));
    whole->ShowBorder(1);
    EXPECT_GT(label->GetTimeModified(SceneItem::eModsContent), content);
    EXPECT_TRUE(label->Is(Label3D::eBorder));
}

TEST(Label3D, RectangleOfTheDisplay)
{
    HeldLabel label;
    RangeR12D range;
    EXPECT_FALSE(label->GetRectangle(range, true));
    // While there is no rectangle to compare, the label counts as inside.
    EXPECT_TRUE(label->IsFullyInsideOf(RangeR12D(0, 0, 1, 1)));
    label->SetLocation(SMat(2.0, 3.0, 0.0));
    // The location (2, 3) less the first pair (2, 1) gives the low corner (0, 2); adding the
    // second pair (4, 2) gives the high corner (4, 4).
    label->SetRectangleSizes({2.0, 1.0, 4.0, 2.0});
    ASSERT_TRUE(label->GetRectangle(range, false));
    EXPECT_EQ(range, RangeR12D(0.0, 2.0, 4.0, 4.0));
    // Touching edges count as inside, since this range equals the rectangle. The next one contains
    // the location but not the whole rectangle, and that is not enough.
    EXPECT_TRUE(label->IsFullyInsideOf(RangeR12D(0.0, 2.0, 4.0, 4.0)));
    EXPECT_FALSE(label->IsFullyInsideOf(RangeR12D(1.5, 2.5, 2.5, 3.5)));
}

TEST(Label3D, SizeInModelUnitsBecomesPointsAfterLoading)
{
    struct ScaledCase
    {
        float geomSize;
        double scale;
        std::int32_t fontSize;
    };
    // A model without extent has scale 0: the factor stays 1 instead of dividing by it.
    for (const ScaledCase c : {ScaledCase{2.0F, 100.0, 40}, ScaledCase{0.0F, 100.0, 100}, ScaledCase{2.0F, 0.0, 100}}) {
        HeldLabel label;
        label->SetGeomPointSize(c.geomSize);
        MMC record(eAttrSetGeneral, eValidLevelEdit, eModelElemSelf);
        // The scale reaches the label through this record, so the font size is read after Init has
        // seen it.
        record.m_nPass = kMmcPassInit;
        record.m_dScale = c.scale;
        label->Init(record);
        EXPECT_EQ(label->GetFontSize(), c.fontSize) << c.geomSize;
    }
}

TEST(Label3D, StageFourteenCarriesTextAndFont)
{
    HeldLabel written;
    written->SetText("Keel");
    written->SetFontName("Mono");
    written->SetFontSize(120);
    written->SetFontColor(GLColor(0.5F, 0.25F, 0.0F));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        PC pc(23, eSchema2ArchivedItems);
        written->Serialize(pc, ar);
        // The archive is closed before the bytes are detached, so that nothing is left in its
        // buffer.
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    const UINT saved = uGeomCurSchema2;
    // Loading consults this global as well as the PC, so it must match the version written. It
    // goes back to its old value before the checks, to keep other tests unaffected.
    uGeomCurSchema2 = 23;
    HeldLabel read;
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    PC pc(23, eSchema2ArchivedItems);
    read->Serialize(pc, ar);
    uGeomCurSchema2 = saved;
    EXPECT_EQ(read->GetText(), "Keel");
    EXPECT_EQ(read->GetFontName(), "Mono");
    EXPECT_EQ(read->GetFontSize(), 120);
    GLColor color;
    read->GetColor(color);
    EXPECT_EQ(color, GLColor(0.5F, 0.25F, 0.0F));
}

TEST(Label3D, XmlFormRoundTrip)
{
    XmlDocument document;
    PC stage(23, eSchema2XML);
    // Writer and reader share this stage, so its direction is switched between the two halves.
    stage.m_eDirection = PC::eDirectionWriting;
    {
        HeldLabel written;
        written->SetText("Bow");
        written->SetFontSize(60);
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Items");
        writing.SetFullElements(true);
        written->PersistXML(writing);
        // The pushed "Items" element is the one still open, so PersistXML has closed whatever it
        // opened.
        EXPECT_EQ(writing.GetDepth(), 1u);
    }
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    reading.SetFullElements(true);
    HeldLabel read;
    read->PersistXML(reading);
    EXPECT_EQ(read->GetText(), "Bow");
    EXPECT_EQ(read->GetFontSize(), 60);
    EXPECT_EQ(reading.GetDepth(), 1u);
}

TEST(Label3D, SectionsMakeLabelsAsNewItems)
{
    Section section;
    IArray2& items = section.m_xItems;
    EXPECT_EQ(items.InsertNew(1, -1), status::kOk);
    auto* first = section.GetItems().GetAt(0);
    EXPECT_EQ(items.InsertNew(1, -1), status::kOk);
    ASSERT_EQ(section.GetItems().GetSize(), 2);
    // With one item listed, -1 resolves to index 0: the new label takes that place and the first
    // moves to 1.
    EXPECT_EQ(section.GetItems().GetAt(1), first) << "a negative index goes before the last item";
    auto* label = dynamic_cast<Label3D*>(section.GetItems().GetAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetParent(), &section);
    // The section took over the creation reference, so the test must not release this label.
    EXPECT_EQ(label->GetRefCount(), 1u) << "the entry's reference is the only one";
}

TEST(DefaultViewModule, TypeIdsAndPlainLabels)
{
    HeldLabel label;
    EXPECT_EQ(label->GetTypeID(), eObjTypeLabel3D);
    auto* view = new ViewPoint();
    EXPECT_EQ(view->GetTypeID(), eObjTypeViewPoint);
    view->Release();
    auto* plain = new SceneItem();
    EXPECT_EQ(plain->GetTypeID(), eObjTypeNULL);
    plain->Release();

    QC request(&DMID_VIEWSV);
    request.m_eKind = eQcCreateObject;
    request.m_eObjectType = QC::eQcObjLabel;
    ASSERT_TRUE(dynaModuleGeom.Execute(request));
    // The module returns the new label in the request's first argument, and its reference passes
    // to the caller, who releases it below.
    auto* made = static_cast<Label3D*>(request.m_pArg[0]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetText(), "3DLabel");
    made->Release();
}

} // namespace
} // namespace svgeom
