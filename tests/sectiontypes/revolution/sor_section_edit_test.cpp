// Edits of a surface of revolution: rebuilding its profile, profile edits through its interfaces,
// copies that keep its strip's attributes, cuts, moves and its cap textures.

#include "sor_section_fixture.h"

#include "svgeom/core/mmc.h"
#include "svgeom/core/sect_info_ex.h"
#include "svgeom/meshelem/element_interfaces.h"
#include "svgeom/sections/appearance/texture_base.h"

#include <gtest/gtest.h>

#include <memory>

namespace svgeom::test {
namespace {

/// A tube of radius 1 from z = 3 down to z = 0 in three lines, with both caps.
void AddTube(CSectSOR& section)
{
    // Four points make three lines, and z falls from the first to the last. Point 0 is the end at
    // z = 3, and points 1 and 2 are the inner ones that can be creases.
    AddPoints(section, {{3.0, 1.0}, {2.0, 1.0}, {1.0, 1.0}, {0.0, 1.0}});
}

// Names for the two flags of BuildCreasedTube, so that a call shows which inner point is the
// crease.
constexpr bool kCrease = true;
constexpr bool kSmooth = false;

/// Builds the tube with each of its two inner points a crease or smooth, and gives its side a
/// texture; that texture.
TextureBase* BuildCreasedTube(CSectSOR& section, bool second, bool third)
{
    AddTube(section);
    Build(section);
    section.GetStrip().GetConnector(1)->SetCrease(second);
    section.GetStrip().GetConnector(2)->SetCrease(third);
    return section.GetSideTexture(/*create=*/true);
}

/// Whether every element of the strip holds `texture`.
bool EveryElementHolds(CSectSOR& section, const TextureBase* texture)
{
    SORStrip& strip = section.GetStrip();
    // GetNext returns the element at `pos` and moves `pos` on, which becomes null after the last
    // one and ends the loop.
    for (POSITION pos = strip.GetHeadPosition(); pos;) {
        if (strip.GetNext(pos)->GetTexture(/*create=*/false) != texture) {
            return false;
        }
    }
    // An empty strip counts as a failure. Otherwise an edit that lost every element would pass,
    // with nothing left to compare.
    return !strip.IsEmpty();
}

TEST(SORSectionEdit, ASecondCreationRebuildsTheStripOnTheNewProfile)
{
    CSectSOR section;
    SectInfoEx info;
    ASSERT_TRUE(section.InitGeometry(&info));
    section.InitEx();
    info.m_bClosedProfile = false;
    info.m_eLineType = eLineElemLine;
    info.m_nLines = 2;
    // The section already has a strip from the first creation. The count of 2 below equals the
    // number of lines asked for now, so nothing of the former profile may remain.
    ASSERT_TRUE(section.InitGeometry(&info));
    section.InitEx();
    EXPECT_TRUE(section.IsValid());
    EXPECT_EQ(section.GetStrip().GetCount(), 2);
    EXPECT_GT(section.GetMesh()->GetCount(), 0);
}

TEST(SORSectionEdit, AddingAPointKeepsTheSurfaceItsCreasesAndItsTexture)
{
    CSectSOR section;
    TextureBase* texture = BuildCreasedTube(section, kCrease, kSmooth);
    ComPtr<IStripTopol> topol = Query<IStripTopol>(&section);
    ASSERT_TRUE(topol);
    // The new point goes in at the head, before z = 3, so every later point moves up by one: the
    // crease goes from index 1 to 2 and the smooth point from 2 to 3.
    ASSERT_EQ(topol->Add(4.0, 1.0, /*atTail=*/0), status::kOk);
    EXPECT_EQ(section.GetStrip().GetCount(), 4);
    EXPECT_TRUE(section.GetStrip().GetConnector(2)->IsCrease()) << "the crease moves with its point";
    EXPECT_FALSE(section.GetStrip().GetConnector(3)->IsCrease());
    EXPECT_TRUE(EveryElementHolds(section, texture));
    EXPECT_TRUE(section.IsModifiedPersist());
    const MeshAudit audit = AuditMesh(*section.GetMesh());
    EXPECT_TRUE(audit.closed);
    // The constant is the volume for height 2, so height 4 takes it twice. The same scale gives
    // 1.5 times for the tube of height 3 elsewhere in these tests.
    EXPECT_NEAR(audit.signedVolume, kCylinderVolume32 * 2.0, 1e-6) << "a tube of height 4";
}

TEST(SORSectionEdit, AReplicaKeepsCreasesTextureAndRange)
{
    CSectSOR section;
    TextureBase* texture = BuildCreasedTube(section, kSmooth, kCrease);
    section.SetRange(0.0, 1.5);
    std::unique_ptr<CSectSOR> copy(static_cast<CSectSOR*>(section.Replicate(nullptr)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetStrip().GetCount(), 3);
    EXPECT_TRUE(copy->GetStrip().GetConnector(2)->IsCrease());
    EXPECT_FALSE(copy->GetStrip().GetConnector(1)->IsCrease());
    // The copy holds the same texture object as the original, not one of its own.
    EXPECT_TRUE(EveryElementHolds(*copy, texture));
    RangeS1 range;
    copy->GetRange(range);
    EXPECT_DOUBLE_EQ(range.GetA(), 0.0);
    EXPECT_DOUBLE_EQ(range.GetB(), 1.5);
    // The profile, unlike the texture, is not shared: the copy has elements of its own, so an edit
    // of one leaves the other as it is.
    EXPECT_NE(copy->GetMLineStrip().GetHead(), section.GetMLineStrip().GetHead());
    // The unique_ptr first gives up the pointer, so that the section ends through its reference
    // count and is not deleted directly.
    copy.release()->Release();
}

TEST(SORSectionEdit, SwappingSidesMovesTheCreasesAndKeepsTheTexture)
{
    CSectSOR section;
    TextureBase* texture = BuildCreasedTube(section, kCrease, kSmooth);
    // Reversing the profile exchanges its inner points 1 and 2, so the crease must be found at the
    // other index.
    section.SwapSides();
    EXPECT_TRUE(section.GetStrip().GetConnector(2)->IsCrease());
    EXPECT_FALSE(section.GetStrip().GetConnector(1)->IsCrease());
    EXPECT_TRUE(EveryElementHolds(section, texture));
    // The mesh is merged again here so that the volume below is measured on the reversed profile.
    // A surface turned inside out would give a negative volume.
    section.MergeMesh();
    EXPECT_NEAR(AuditMesh(*section.GetMesh()).signedVolume, 1.5 * kCylinderVolume32, 1e-6) << "a solid stays outward";
}

TEST(SORSectionEdit, CuttingAnOpenProfileMakesANamedPiece)
{
    CSectSOR section;
    section.SceneItem::SetName("tube");
    AddTube(section);
    Build(section);
    MMC record;
    record.m_eCommand = eMmcCommandCut;
    // The cut falls on the point at z = 2. The section keeps the one line before it and the two
    // lines after it go to the new piece.
    record.m_pElem = section.GetMLineStrip().GetConnector(1);
    ASSERT_TRUE(section.ExecuteCommand(&record));
    // The command hands the new section back as a pointer stored in the record's integer argument,
    // so it has to be cast back before use.
    auto* piece = reinterpret_cast<CSectSOR*>(static_cast<Section*>(reinterpret_cast<Section*>(record.m_nArg)));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(section.GetMLineStrip().GetCount(), 1);
    EXPECT_EQ(piece->GetMLineStrip().GetCount(), 2);
    EXPECT_EQ(piece->GetNameString(), "tube_cut");
    // The piece comes with a reference that belongs to the caller, who must release it.
    piece->Release();
}

TEST(SORSectionEdit, CuttingAClosedProfileOpensItInPlace)
{
    // A host names the point to cut at in either field of the record.
    for (const bool inObjectField : {false, true}) {
        SCOPED_TRACE(inObjectField ? "point in the object field" : "point in the element field");
        CSectSOR section;
        AddTorus(section);
        Build(section);
        MMC record;
        record.m_eCommand = eMmcCommandCut;
        Elemt* point = section.GetMLineStrip().GetConnector(1);
        if (inObjectField) {
            record.m_pObject = point;
        } else {
            record.m_pElem = point;
        }
        ASSERT_TRUE(section.ExecuteCommand(&record));
        // Opening a loop yields no second section, so the argument that would carry the piece
        // stays 0. The section itself now has two ends and therefore two edges.
        EXPECT_EQ(record.m_nArg, 0);
        EXPECT_FALSE(section.GetStrip().IsClosed());
        EXPECT_EQ(section.GetEdgeCount(), 2);
        section.InitEx();
        EXPECT_GT(section.GetMesh()->GetCount(), 0);
        // With neither field naming a point there is nowhere to cut, and the command reports
        // failure.
        record.m_pElem = nullptr;
        record.m_pObject = nullptr;
        EXPECT_FALSE(section.ExecuteCommand(&record));
    }
}

TEST(SORSectionEdit, TranslatingTheOriginKeepsTheObjectInPlace)
{
    CSectSOR section;
    AddPoints(section, {{5.0, 2.0}, {1.0, 2.0}});
    Build(section);
    ComPtr<IGeomModif> modif = Query<IGeomModif>(&section);
    ASSERT_TRUE(modif);
    SMat zero;
    // A zero shift changes nothing and is answered with 0, a real one with 1. These two results
    // tell whether the origin moved.
    EXPECT_EQ(modif->TranslateOrigin(&zero), 0);
    SMat v(1.0, 2.0, 3.0);
    EXPECT_EQ(modif->TranslateOrigin(&v), 1);
    EXPECT_TRUE(section.GetFrame().GetOrigin().Is(v));
    // The profile moves against the origin so that the object stays where it was: z goes from 5 to
    // 5 - 3 = 2 and r from 2 to 2 - 1 = 1. The shift's y part of 2 changes neither coordinate.
    EXPECT_DOUBLE_EQ(section.GetMLineStrip().GetFirstPoint()->X(), 2.0);
    EXPECT_DOUBLE_EQ(section.GetMLineStrip().GetFirstPoint()->Y(), 1.0);
    EXPECT_EQ(modif->Break(nullptr, nullptr), status::kNotImplemented);
}

TEST(SORSectionEdit, BreakingALineMeetsAtItsMiddle)
{
    CSectSOR section;
    AddPoints(section, {{4.0, 1.0}, {0.0, 3.0}});
    Build(section);
    ComPtr<IStripTopol> topol = Query<IStripTopol>(&section);
    ASSERT_TRUE(topol);
    // The profile has a single line, so index 0 is the only valid one.
    EXPECT_EQ(topol->Break(1), status::kBadIndex);
    ASSERT_EQ(topol->Break(0), status::kOk);
    const MLineStrip& profile = section.GetMLineStrip();
    ASSERT_EQ(profile.GetCount(), 2);
    // The line from (4, 1) to (0, 3) is split at its middle, (2, 2).
    EXPECT_DOUBLE_EQ(profile.GetElement(0)->GetQ()->X(), 2.0);
    EXPECT_DOUBLE_EQ(profile.GetElement(0)->GetQ()->Y(), 2.0);
    // Compares pointers: both halves must share one point object, so that moving it moves both
    // lines and they cannot come apart.
    EXPECT_EQ(profile.GetElement(1)->GetP(), profile.GetElement(0)->GetQ());
}

TEST(SORSectionEdit, AProfileEmptiedByAnEditLeavesNoSurfaceBehind)
{
    struct Way
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*empty)(IStripTopol& topol);
    };
    const Way kWays[] = {
        {"DeleteAll", [](IStripTopol& topol) { EXPECT_EQ(topol.DeleteAll(), status::kOk); }},
        {"deleting the last line", [](IStripTopol& topol) { EXPECT_EQ(topol.Delete(0, 0), status::kOk); }},
    };
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        CSectSOR section;
        AddPoints(section, {{4.0, 1.0}, {0.0, 3.0}});
        // Makes sure that there is a surface to begin with. Without it the check for an empty mesh
        // could pass although the edit had removed nothing.
        ASSERT_GT(Build(section).GetCount(), 0);
        ComPtr<IStripTopol> topol = Query<IStripTopol>(&section);
        ASSERT_TRUE(topol);
        way.empty(*topol.Get());
        EXPECT_EQ(section.GetMLineStrip().GetCount(), 0);
        const Mesh* mesh = section.GetMesh();
        // Either outcome is accepted, no mesh at all or a mesh without triangles.
        EXPECT_TRUE(!mesh || mesh->GetCount() == 0) << "the former surface is shown no more";
    }
}

TEST(SORSectionEdit, InterfacesAnswerOutOfRangeAndRefusedEdits)
{
    CSectSOR section;
    AddTube(section);
    Build(section);
    ComPtr<IStrip> strip = Query<IStrip>(&section);
    ComPtr<IStripModifIntern> modif = Query<IStripModifIntern>(&section);
    ComPtr<IStripTopol> topol = Query<IStripTopol>(&section);
    ASSERT_TRUE(strip && modif && topol);
    IUnknown* out = nullptr;
    // The tube has three lines but four points, so the bound depends on what is asked for: index 3
    // is past the last line yet would be the last point, and a point is refused only from 4 on.
    EXPECT_EQ(strip->GetElement(3, /*element=*/1, &out), status::kBadIndex);
    EXPECT_EQ(strip->GetElement(4, /*element=*/0, &out), status::kBadIndex);
    EXPECT_EQ(strip->GetElement(-1, /*element=*/0, &out), status::kBadIndex);
    ASSERT_EQ(strip->GetElement(0, /*element=*/1, &out), status::kOk);
    out->Release();
    // Set to 1 beforehand, so that the answer kStripFalse must have been written by the call.
    int closed = 1;
    EXPECT_EQ(strip->IsClosed(&closed), status::kOk);
    EXPECT_EQ(closed, kStripFalse);
    CMLine stranger;
    // An element from outside the profile is answered with kNotComputable, while the null element
    // below gives kBadArgument.
    EXPECT_EQ(modif->Replace(&stranger, &stranger), status::kNotComputable);
    C2DPoint at(0.5, 0.5);
    EXPECT_EQ(modif->Break(nullptr, at), status::kBadArgument);
    EXPECT_EQ(modif->Delete(&stranger), status::kNotComputable);
    // Profile and strip run in parallel: the line at index 1 of the profile leads to the strip's
    // element at index 1.
    EXPECT_EQ(modif->FindStack(section.GetMLineStrip().GetElement(1)), section.GetStrip().FindIndex(1));
    EXPECT_EQ(topol->Delete(9, 0), status::kBadIndex);
    EXPECT_EQ(topol->SetType(9, CMLine::eSegmentArc), status::kBadIndex);
}

TEST(SORSectionEdit, AConnectorIsAPointElementThatMovesThroughTheStrip)
{
    CSectSOR section;
    AddTube(section);
    Build(section);
    // The wrappers obtained below count on the section. The count is compared with this one after
    // they are released.
    const ULONG before = section.GetRefCount();
    ComPtr<IStrip> strip = Query<IStrip>(&section);
    IUnknown* out = nullptr;
    ASSERT_EQ(strip->GetElement(3, /*element=*/0, &out), status::kOk) << "the last point of an open profile";
    out->Release();
    ASSERT_EQ(strip->GetElement(1, /*element=*/0, &out), status::kOk);
    auto* point = static_cast<IElementStd*>(out);
    double value = 0.0;
    // X is the point's z and Y its radius, so point 1 of the tube reads as 2 and 1. Only the
    // indexes 0 and 1 exist, and only these two names.
    EXPECT_EQ(point->GetNamedParam("X", &value), status::kOk);
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(point->GetNamedParam("Y", &value), status::kOk);
    EXPECT_EQ(value, 1.0);
    EXPECT_EQ(point->GetParam(2, &value), status::kBadIndex);
    EXPECT_EQ(point->GetNamedParam("Z", &value), status::kUnknownName);
    char type[kElementTextBufferSize] = {};
    EXPECT_EQ(point->GetElemType(type), status::kOk);
    EXPECT_STREQ(type, "2DPoint");

    EXPECT_EQ(point->SetNamedParam("Y", 1.5), status::kOk);
    const C2DPoint* moved = section.GetMLineStrip().GetConnector(1);
    EXPECT_EQ(moved->Y(), 1.5);
    EXPECT_EQ(moved->X(), 2.0);
    EXPECT_TRUE(moved->IsModified()) << "the strip saved the point's state before moving it";
    point->Release();
    // The strip interface holds a reference too, so it has to go before the section's count is
    // compared.
    strip = nullptr;
    EXPECT_EQ(section.GetRefCount(), before) << "the wrapper let go of the section";

    CSectSOR torus;
    AddTorus(torus);
    Build(torus);
    ComPtr<IStrip> loop = Query<IStrip>(&torus);
    // In a closed profile the last line ends on the first point, so there is no extra point at its
    // end. That one index gives kUnexpected and a null result, and anything beyond it is a bad
    // index.
    EXPECT_EQ(loop->GetElement(2, /*element=*/0, &out), status::kUnexpected) << "a closed profile has no point there";
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(loop->GetElement(3, /*element=*/0, &out), status::kBadIndex);
}

TEST(SORSectionEdit, ChangingAnElementsTypeMakesItAnArc)
{
    CSectSOR section;
    AddTube(section);
    Build(section);
    ComPtr<IStripTopol> topol = Query<IStripTopol>(&section);
    ASSERT_EQ(topol->SetType(1, CMLine::eSegmentArc), status::kOk);
    // The cast tells by the object's real type that the middle line is now an arc.
    EXPECT_NE(dynamic_cast<CMArc*>(section.GetMLineStrip().GetElement(1)), nullptr);
    EXPECT_TRUE(section.IsValid());
    EXPECT_GT(section.GetMesh()->GetCount(), 0);
}

TEST(SORSectionEdit, ClosingTheLoopUncoversTheEnds)
{
    CSectSOR section;
    AddPoints(section, {{1.0, 3.0}, {0.0, 4.0}, {-1.0, 3.0}});
    Build(section);
    ComPtr<IStripTopol> topol = Query<IStripTopol>(&section);
    // Three points give two lines, and closing adds the line from (-1, 3) back to (1, 3). A loop
    // has no ends left to cover, so the cap flags have to go off.
    ASSERT_EQ(topol->CloseLoop(), status::kOk);
    EXPECT_TRUE(section.GetStrip().IsClosed());
    EXPECT_FALSE(section.GetCoverEdgeFlag(CSectSOR::kStartCap));
    const MeshAudit audit = AuditMesh(*section.GetMesh());
    EXPECT_TRUE(audit.closed);
    // An Euler number of 0 belongs to a ring with one hole. A solid without a hole, such as the
    // capped tube, would give 2.
    EXPECT_EQ(audit.euler, 0);
}

TEST(SORSectionTexture, ACapHoldsTheTextureItIsGiven)
{
    CSectSOR section;
    AddTube(section);
    EXPECT_TRUE(section.Is(Section::eIsTextureFree));
    auto* texture = new TextureBase;
    section.AttachTexture(CSectSOR::kEndCap, texture);
    section.AttachTexture(CSectSOR::kEndCap, texture);
    // One reference is the creator's and one the cap's. The second attachment must neither add a
    // reference nor drop the one already held.
    EXPECT_EQ(texture->GetRefCount(), 2U) << "attaching the same texture again keeps it";
    texture->Release();
    EXPECT_EQ(section.GetTexture(CSectSOR::kEndCap, /*create=*/false), texture);
    EXPECT_FALSE(section.Is(Section::eIsTextureFree));
    section.AttachTexture(CSectSOR::kEndCap, nullptr);
    EXPECT_EQ(section.GetTexture(CSectSOR::kEndCap, /*create=*/false), nullptr);
    // The caps are numbered 0 and 1, so index 2 gives null even when creation is asked for.
    EXPECT_EQ(section.GetTexture(2, /*create=*/true), nullptr);
    EXPECT_TRUE(section.Is(Section::eIsTextureFree));
}

} // namespace
} // namespace svgeom::test

namespace svgeom::test {
namespace {

/// What a host hands over for a texture: an interface that names the texture object behind it.
struct TextureHandle : IUnknown
{
    // Keeps the pointer without taking a reference, so the texture must be held by someone else
    // while the handle is in use.
    explicit TextureHandle(TextureBase* texture) : object(texture) {}
    // Answers a single identifier and gives out the texture object itself as a CObject pointer.
    // Every other request clears the result and fails.
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        *out = iid == kIidObjectPointer ? static_cast<CObject*>(object) : nullptr;
        return *out ? status::kOk : status::kNoInterface;
    }
    // The handle lives on the test's stack, so its count is a fixed 1 and releasing it never
    // destroys it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    TextureBase* object;
};

TEST(SORSectionTexture, TheTextureArrayListsCapsThenElements)
{
    CSectSOR section;
    AddPoints(section, {{3.0, 1.0}, {2.0, 1.0}, {1.0, 1.0}, {0.0, 1.0}});
    Build(section);
    section.CoverEdge(CSectSOR::kStartCap, false);
    ComPtr<IUnknown> property;
    ASSERT_EQ(section.GetProperty(CSectSOR::kTextureArrayProperty, property.Put()), status::kOk);
    ComPtr<IArray> array = Query<IArray>(property.Get());
    ASSERT_TRUE(array);
    int count = 0;
    ASSERT_EQ(array->GetCount(&count), status::kOk);
    // Two caps and then three elements. The uncovered cap keeps its place, so the indexes do not
    // shift when a cap is switched off.
    EXPECT_EQ(count, 5);
    IUnknown* item = nullptr;
    EXPECT_EQ(array->GetAt(0, &item), status::kBadArgument) << "cap 0 is not covered";
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(array->GetAt(5, &item), status::kBadIndex);
    EXPECT_EQ(array->RemoveAll(), static_cast<HRESULT>(0x80004001));
    ASSERT_EQ(array->GetAt(1, &item), status::kOk);
    // GetAt returned the item with a reference for the caller. Adopt takes that one over without
    // adding another, and the smart pointer releases it.
    ComPtr<ITexture> cap = ComPtr<ITexture>::Adopt(static_cast<ITexture*>(item));

    VARIANT_BOOL loaded = kVariantTrue;
    ASSERT_EQ(cap->IsLoaded(&loaded), status::kOk);
    EXPECT_EQ(loaded, kVariantFalse);
    // The cap's item exists before the cap has a texture, and until one is given there is nothing
    // to enable.
    EXPECT_EQ(cap->Enable(kVariantTrue), status::kBadArgument) << "no texture yet";
    auto* texture = new TextureBase;
    TextureHandle handle(texture);
    EXPECT_EQ(cap->UseTexture(nullptr), status::kBadArgument);
    // The cap asks the handle for the object behind it and takes its own reference on that
    // texture, which is why the creator's can be released next.
    ASSERT_EQ(cap->UseTexture(&handle), status::kOk);
    texture->Release();
    EXPECT_EQ(texture->GetRefCount(), 1U) << "the cap's own reference keeps it alive";
    ASSERT_EQ(cap->Enable(kVariantTrue), status::kOk);
    EXPECT_TRUE(texture->IsEnabled());
    VARIANT_BOOL blend = kVariantFalse;
    ASSERT_EQ(cap->GetBlendMode(&blend), status::kOk);
    EXPECT_EQ(blend, kVariantTrue);
    EXPECT_EQ(cap->Load("missing.png"), status::kBadArgument) << "the plain texture loads no image";
    // Unloading detaches the texture from the section, which held the last reference. `texture`
    // and the handle must not be used after this.
    ASSERT_EQ(cap->Unload(), status::kOk);
    EXPECT_EQ(section.GetTexture(CSectSOR::kEndCap, /*create=*/false), nullptr);
    EXPECT_EQ(cap->LoadExisting("any"), status::kUnexpected);
}

} // namespace
} // namespace svgeom::test
