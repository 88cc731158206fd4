/*
 * Tests the straight profile edge, which carries no function and therefore has no parameters,
 * profiles or ranges to offer. The tests cover its defaults, copying, initialisation, texture
 * view, interfaces in both modes, persistence and registry entries. Lines queried for interfaces
 * live on the heap under HeapLine, whose destructor checks that the references were given back.
 * Where a bundle is needed just as a pointer, another object stands in for it and must not be
 * dereferenced.
 */
#include "svgeom/axial/elements/pr_line.h"
#include "svgeom/axial/profile/range_param_interface.h"
#include "svgeom/core/mmc.h"
#include "svgeom/core/pcex.h"
#include "svgeom/core/registry/class_registry.h"
#include "svgeom/foundation/base/pc.h"
#include "svgeom/foundation/base/state_base_lib.h"
#include "svgeom/foundation/base/xml/xml_document.h"
#include "svgeom/foundation/geo2d/lines/cm_line.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace svgeom::testing {
namespace {

/// Switches the Net mode for the life of the scope.
class NetMode
{
public:
    // The old mode is read in the initialiser, before the body changes it, so nested scopes unwind
    // correctly.
    explicit NetMode(bool on) : m_bWas(StateBaseLib::IsNet()) { StateBaseLib::SetNet(on); }
    ~NetMode() { StateBaseLib::SetNet(m_bWas); }

private:
    bool m_bWas;
};

/// A line on the heap, released at the end of the test.
struct HeapLine
{
    HeapLine() : line(new CPrLine) {}
    // A reference that the test forgot to release shows up here as a count above 0.
    ~HeapLine() { EXPECT_EQ(line->Release(), 0); }
    CPrLine* line;
};

TEST(PrLine, NamesTypesAndDefaults)
{
    CPrLine line;
    EXPECT_STREQ(line.GetName(), "Flat Patch");
    EXPECT_EQ(line.GetElemType(), 10);
    EXPECT_EQ(line.GetPatchType(), eLineElemLine);
    EXPECT_STREQ(line.GetRuntimeClass()->m_lpszClassName, "CPrLine");
    EXPECT_EQ(line.GetP(), nullptr);
    EXPECT_EQ(line.GetQ(), nullptr);
    EXPECT_FALSE(line.IsModifiedPersist());
    // With no function there is no state to take over, so the copy is rejected, MakeValid has
    // nothing to mend and the largest value is 0.
    EXPECT_EQ(line.CopyState(line), eModsRejected);
    EXPECT_FALSE(line.MakeValid());
    EXPECT_EQ(line.GetMaxVal(), 0.0);
}

TEST(PrLine, ShortTranslationsMoveNothing)
{
    CPrLine line;
    // 1e-10 bounds the squared length; (1e-5)² itself rounds to just above it.
    EXPECT_FALSE(line.Translate(0.99e-5, 0.0));
    EXPECT_FALSE(line.Translate(1e-6, 0.0));
    EXPECT_FALSE(line.Translate(0.0, 0.0));
    EXPECT_TRUE(line.Translate(1.01e-5, 0.0));
}

TEST(PrLine, ValidityNeedsABundleAndBothEnds)
{
    CPrLine line;
    EXPECT_FALSE(line.IsValid(false));
    EXPECT_FALSE(line.IsValid());
}

TEST(PrLine, CopiesShareTheBundle)
{
    CMLine anchor; // stands for a bundle: only the pointer is stored while no end is copied
    auto* bundle = reinterpret_cast<CBundle*>(&anchor);
    CPrLine line;
    line.AttachBundle(bundle);
    line.SetModifiedFlag(true);

    std::unique_ptr<CPrLine> replica(line.Replicate());
    EXPECT_EQ(replica->GetRuntimeClass(), RUNTIME_CLASS(CPrLine));
    EXPECT_EQ(replica->GetBundle(), bundle);
    // A replica shares the bundle but starts unmodified, in contrast to CopyTo at the end of this
    // test.
    EXPECT_FALSE(replica->IsModified());

    CPrLine target;
    // A null source is refused and leaves the target as it was.
    EXPECT_FALSE(target.Copy(static_cast<const CPrLine*>(nullptr), eLineCreateBothEnds));
    EXPECT_EQ(target.GetBundle(), nullptr);
    // The result is false here too, yet the bundle arrives: false does not mean that nothing was
    // copied.
    EXPECT_FALSE(target.Copy(&line, eLineCreateNoEnds));
    EXPECT_EQ(target.GetBundle(), bundle);
    line.AttachBundle(nullptr);

    CPrLine viaTo;
    line.CopyTo(&viaTo);
    EXPECT_TRUE(viaTo.IsModified()); // the element base's part comes along
}

TEST(PrLine, InitMarksAndResetClears)
{
    CPrLine line;
    line.SetSelected(true);
    EXPECT_TRUE(line.Init());
    EXPECT_TRUE(line.IsInit());
    // The first Init leaves the selection alone; it is the repeated call that clears it.
    EXPECT_TRUE(line.IsSelected());
    EXPECT_TRUE(line.Init()); // already initialised: the selection goes
    EXPECT_FALSE(line.IsSelected());
    line.Reset(static_cast<EValidLevel>(0));
    EXPECT_FALSE(line.IsInit());
}

TEST(PrLine, ATextureViewRecordGivesTheLinesTextureItsView)
{
    CPrLine line;
    auto* texture = new TextureBase;
    line.AttachTexture(texture);
    // The line holds a reference of its own after attaching, so the creator's can go. The raw
    // pointer stays usable as long as the line keeps the texture.
    texture->Release();
    SVObject view;
    MMC record;
    record.m_eAttrSet = eAttrSetTexture;
    record.m_pObject = &view;
    // The attribute set and an object are not enough: the view is passed on once the second kind
    // word names a texture view as well.
    line.Init(&record);
    EXPECT_EQ(texture->GetView(), nullptr) << "the second kind word names no view yet";
    record.m_eElemKind2 = eElemKindTextureView;
    line.Init(&record);
    EXPECT_EQ(texture->GetView(), &view);
    record.m_pObject = nullptr;
    line.Init(&record);
    EXPECT_EQ(texture->GetView(), &view) << "a record without an object keeps the view";
}

TEST(PrLine, CrossSectionRecordsTheLine)
{
    CPrLine line;
    // The line has no bundle or ends, yet it still yields a section, which the caller owns.
    std::unique_ptr<CMLine> cut(line.CreateCrossection(0.0, eLineCreateOwnedEnds));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(CPrElem::Get3DElem(cut.get()), &line);
}

TEST(PrLine, QueriesAnswerTheirPartsAndAddReferences)
{
    HeapLine owner;
    CPrLine* line = owner.line;
    EXPECT_EQ(line->QueryInterface(IUnknown::kIid, nullptr), status::kBadArgument);

    for (const bool net : {false, true}) {
        SCOPED_TRACE(net);
        NetMode mode(net);
        // Untyped because the interface behind the identifier changes with the mode; each branch
        // below casts to the type that fits.
        void* element = nullptr;
        ASSERT_EQ(line->QueryInterface(kIidElement, &element), status::kOk);
        void* elem = nullptr;
        ASSERT_EQ(line->QueryInterface(kIidElem, &elem), status::kOk);
        // One reference belongs to the owner and one to each query.
        EXPECT_EQ(line->GetRefCount(), 3);
        EXPECT_NE(element, elem);
        HRESULT typeStatus = status::kFail;
        if (net) {
            Bstr type;
            typeStatus = static_cast<IElemNet*>(elem)->GetElemType(type.Put());
            EXPECT_EQ(Utf8FromBstr(type.Get()), "2DLine");
        } else {
            char type[kElementTextBufferSize];
            typeStatus = static_cast<IElemStd*>(elem)->GetElemType(type);
            EXPECT_STREQ(type, "2DLine");
        }
        EXPECT_EQ(typeStatus, status::kOk);
        // The pointers can be released as IUnknown in both modes, since COM interfaces begin with
        // its methods.
        static_cast<IUnknown*>(element)->Release();
        static_cast<IUnknown*>(elem)->Release();
    }

    // Starts out non-null, so the test sees that a refused query clears it. The refusal must not
    // add a reference either.
    void* out = &owner;
    EXPECT_EQ(line->QueryInterface(IRangeParam::kIid, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(line->GetRefCount(), 1);
}

TEST(PrLine, AStraightLineHasNoParameters)
{
    HeapLine owner;
    auto elem = Query<IElemStd>(owner.line);
    ASSERT_TRUE(elem);
    int count = -1;
    EXPECT_EQ(elem->GetParamCount(&count), status::kOk);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(elem->GetParamCount(nullptr), status::kBadArgument);
    double value = 0;
    EXPECT_EQ(elem->GetParam(0, &value), status::kBadIndex);
    int result = 5;
    EXPECT_EQ(elem->SetParam(0, 1.0, &result), status::kBadIndex);
    // A refused setter writes -1 over the 5.
    EXPECT_EQ(result, -1);
    char name[kElementTextBufferSize];
    EXPECT_EQ(elem->GetParamName(0, name), status::kParamNotFound);
    int index = 0;
    EXPECT_EQ(elem->GetParamIndex("Curvature", &index), status::kParamNotFound);
    EXPECT_EQ(elem->GetNamedParam("Curvature", &value), status::kUnknownName);
    EXPECT_EQ(elem->GetNamedParam(nullptr, &value), status::kBadArgument);
    result = 5;
    EXPECT_EQ(elem->SetNamedParam(nullptr, 1.0, &result), status::kBadArgument);
    // A null name is turned away before the result word is touched, whereas an unknown name below
    // sets it to -1.
    EXPECT_EQ(result, 5);
    EXPECT_EQ(elem->SetNamedParam("Curvature", 1.0, &result), status::kBadArgument);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(elem->GetElemType(nullptr), status::kBadArgument);

    auto element = Query<IElementStd>(owner.line);
    ASSERT_TRUE(element);
    // Without a result word this interface reports a bad index and an unknown name alike as
    // kNotComputable.
    EXPECT_EQ(element->SetParam(0, 1.0), status::kNotComputable);
    EXPECT_EQ(element->SetNamedParam("Curvature", 1.0), status::kNotComputable);
}

TEST(PrLine, ProfilesOfAStraightLine)
{
    HeapLine owner;
    auto profiles = Query<IProfiles>(owner.line);
    ASSERT_TRUE(profiles);
    void* out = &owner;
    EXPECT_EQ(profiles->GetProfile(0, &out), status::kParamNotFound);
    // The out pointer is cleared on failure, so a caller cannot go on to release what it held
    // before.
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(profiles->GetNamedProfile("Curvature", &out), status::kUnknownName);
    EXPECT_EQ(profiles->GetNamedProfile("Curvature", nullptr), status::kBadArgument);

    out = &owner;
    // The profiles part answers for fewer interfaces than the line itself, which does hand out
    // kIidElem.
    EXPECT_EQ(profiles->QueryInterface(kIidElem, &out), status::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(profiles->QueryInterface(IProfiles::kIid, nullptr), status::kBadArgument);
    ComPtr<IUnknown> unknown;
    EXPECT_EQ(profiles->QueryInterface(IUnknown::kIid, unknown.PutVoid()), status::kOk);
    // Its IUnknown still leads back to the line that it belongs to.
    EXPECT_EQ(ObjectFromInterface(unknown.Get()), owner.line);
}

TEST(PrLine, ArchiveRoundTripClearsTheInitialisedFlag)
{
    CPrLine line;
    // Flag 3 has to survive the round trip, while the initialised flag set next has to be dropped
    // even though it was on when the line was stored.
    line.SetFlag(3, true);
    line.Init();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&line);
        // Flushes the archive before the bytes are taken from the file.
        ar.Close();
    }
    std::vector<BYTE> bytes = file.Detach();
    CMemFile in(bytes.data(), bytes.size());
    CArchive ar(&in, CArchive::load);
    CPrElem* loaded = nullptr;
    ar >> loaded;
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetRuntimeClass(), RUNTIME_CLASS(CPrLine));
    EXPECT_TRUE(loaded->GetFlag(3));
    EXPECT_FALSE(loaded->IsInit());
    // The archive creates the line with one reference, which the reader has to release.
    EXPECT_EQ(loaded->Release(), 0);
}

TEST(PrLine, XmlFormIsOneElement)
{
    XmlDocument document;
    PC stage(23, eSchema2XML);
    stage.m_eDirection = PC::eDirectionWriting;
    {
        PCEx writing(&stage, &document, nullptr);
        writing.PushElement("Profile");
        CPrLine line;
        line.PersistXML(writing);
        EXPECT_EQ(writing.GetDepth(), 1u);
    }
    stage.m_eDirection = PC::eDirectionReading;
    PCEx reading(&stage, &document, nullptr);
    ASSERT_TRUE(reading.Push(document.GetRoot()));
    // Looks for the line's element directly, then steps back out to the Profile element, because
    // PersistXML has to find the element from there.
    EXPECT_TRUE(reading.PersistElement("PrL", true));
    reading.PopElement(false);
    CPrLine line;
    line.PersistXML(reading);
    // Reading leaves the depth as it was, as writing does.
    EXPECT_EQ(reading.GetDepth(), 1u);
}

TEST(PrLine, RegistryFindsTheProfileEdgeFamily)
{
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, RUNTIME_CLASS(CPrLine)), RUNTIME_CLASS(CPrLine));
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("2DLine", RUNTIME_CLASS(CPrLine)), RUNTIME_CLASS(CPrLine));
    EXPECT_EQ(ClassRegistry::GetRTClassByUserName("Spline", RUNTIME_CLASS(CPrLine)), nullptr);
    // The segment kind is known, but the general element class is no edge family, so the lookup
    // gives null; so does a user name that the family lacks.
    EXPECT_EQ(ClassRegistry::GetSegmentRTClass(CMLine::eSegmentLine, RUNTIME_CLASS(CPrElem)), nullptr);
}

} // namespace
} // namespace svgeom::testing
