/*
 * Pins down the behaviour of Vertex: reference counting, copying and cloning, normals and rank,
 * frame changes, ordering, memory layout and the archive record. ProbeLayer stands in for an
 * attached layer, so that tests can see when a vertex destroys its layer and which vertex a cloned
 * layer belongs to. ExpectNormal compares one normal within a tolerance, and Store turns a vertex
 * into bytes that the archive tests measure, reload or damage.
 */
#include "support/archive_records.h"
#include "svgeom/core/mmc_codes.h"
#include "svgeom/foundation/geo2d/geometry_exception.h"
#include "svgeom/foundation/math/lineal.h"
#include "svgeom/foundation/math/mframe.h"
#include "svgeom/foundation/platform/archive.h"
#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/file.h"
#include "svgeom/foundation/platform/messages.h"
#include "svgeom/meshelem/vertex/vertex.h"
#include "svgeom/meshelem/vertex/vertex_ex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace svgeom::testing {
namespace {

/// A layer that reports its destruction and clones itself onto a new vertex.
class ProbeLayer : public VertexEx
{
public:
    // The type 7 is what Vertex::GetType reports while this layer is attached; a vertex without a
    // layer reports 255.
    explicit ProbeLayer(bool* destroyed) : m_pDestroyed(destroyed) { SetType(7); }
    ~ProbeLayer() override
    {
        // A probe made with null reports nothing, which is how clones are made.
        if (m_pDestroyed) {
            *m_pDestroyed = true;
        }
    }
    VertexEx* Clone(VertexFormat* f) override
    {
        // The copy does not inherit the flag pointer, so the flag tells of the original layer only
        // and never of a clone.
        auto* copy = new ProbeLayer(nullptr);
        Vertex* carrier = Vertex::Create(f);
        carrier->AttachExLayer(copy);
        // The owner is set explicitly after attaching; LayerClonesBelongToTheirNewVertex does the
        // same before it checks the links.
        copy->SetOwner(carrier);
        return copy;
    }

private:
    // Not owned; the flag must outlive the layer, which writes to it on destruction.
    bool* m_pDestroyed;
};

void ExpectNormal(const Vertex& v, int i, double x, double y, double z)
{
    SCOPED_TRACE(i);
    // Starts from values no expected normal has, so a GetNormal that wrote nothing would fail the
    // comparison.
    SMat n(-9, -9, -9);
    v.GetNormal(i, n);
    EXPECT_NEAR(n[0], x, 1e-12);
    EXPECT_NEAR(n[1], y, 1e-12);
    EXPECT_NEAR(n[2], z, 1e-12);
}

TEST(Vertex, NewVertexIsBare)
{
    Vertex v;
    EXPECT_EQ(v.GetRank(), 0);
    EXPECT_EQ(v.GetRefCount(), 1);
    EXPECT_EQ(v.GetFlags(), 0);
    EXPECT_EQ(v.GetExLayer(), nullptr);
    EXPECT_EQ(v.GetNormalRef(0), nullptr);
    EXPECT_FALSE(v.IsRegular());
    EXPECT_EQ(v.GetType(), 255);
    EXPECT_TRUE(v.IsValidLink());

    // The direction (0, 0, 5) becomes the first normal at unit length, (0, 0, 1).
    const Vertex fromLine(Lineal(SMat(1, 2, 3), SMat(0, 0, 5)));
    EXPECT_EQ(fromLine.GetPoint(), SMat(1, 2, 3));
    EXPECT_TRUE(fromLine.IsRegular());
    ExpectNormal(fromLine, 0, 0, 0, 1);
}

TEST(Vertex, ReleaseDeletesAtZeroAndSparesArrayMembers)
{
    bool destroyed = false;
    auto* v = new Vertex;
    // The layer dies with its vertex, so its flag shows the deletion without touching freed
    // memory. The count runs 1, 2, 1, 0, and only the last step may set the flag.
    v->AttachExLayer(new ProbeLayer(&destroyed));
    v->AddRef();
    v->Release();
    EXPECT_FALSE(destroyed);
    v->Release();
    EXPECT_TRUE(destroyed);

    Vertex member;
    // This vertex lives on the stack. Its two releases would take an ordinary count from 2 to 0
    // and delete it, but the array mark turns counting off.
    member.SetArrayMember();
    member.AddRef();
    member.Release();
    member.Release();
    EXPECT_TRUE(member.IsArrayMember());
}

TEST(Vertex, OrdinaryCountNeverBecomesTheArrayMark)
{
    // Starts one below the mark, where one more reference would make the vertex look like an array
    // member and never be deleted. AddRef therefore leaves the count alone, while Release still
    // lowers it to kArrayMember - 2.
    Vertex v(static_cast<std::uint16_t>(Vertex::kArrayMember - 1), 0);
    v.AddRef();
    EXPECT_EQ(v.GetRefCount(), Vertex::kArrayMember - 1);
    EXPECT_FALSE(v.IsArrayMember());
    v.Release();
    EXPECT_EQ(v.GetRefCount(), Vertex::kArrayMember - 2);
}

TEST(Vertex, CopiesOwnTheirNormalsAndKeepTheirLayer)
{
    Vertex source(1, 2, 3);
    source.SetNormal(0, 1, 0, 0);
    source.SetNormal(1, 0, 1, 0);
    source.SetNormal(2, 0, 0, 1);
    source.SetFlag(Vertex::eFlagCutSide, true);
    source.GetParam().Set(0.25, 0.75);

    Vertex constructed(source);
    bool destroyed = false;
    Vertex copied;
    copied.AttachExLayer(new ProbeLayer(&destroyed));
    // A count of 2 differs from the source's 1, so the later check shows that Copy leaves the
    // target's own count alone.
    copied.AddRef();
    source.SetData(0x1234);
    copied.Copy(source);
    // Changed after both copies were made; a copy that shared the storage of its normals would now
    // show (0, 0, -1) at index 0.
    source.SetNormal(0, 0, 0, -1);

    for (const Vertex* v : {&constructed, &copied}) {
        EXPECT_EQ(v->GetRank(), 3);
        EXPECT_EQ(v->GetPoint(), SMat(1, 2, 3));
        EXPECT_TRUE(v->GetFlag(Vertex::eFlagCutSide));
        ExpectNormal(*v, 0, 1, 0, 0);
        ExpectNormal(*v, 2, 0, 0, 1);
    }
    EXPECT_EQ(constructed.GetRefCount(), 1);
    EXPECT_EQ(constructed.GetExLayer(), nullptr);
    EXPECT_EQ(copied.GetRefCount(), 2);
    EXPECT_NE(copied.GetExLayer(), nullptr);
    EXPECT_EQ(copied.GetParam().X(), 0.25);
    EXPECT_EQ(copied.GetData(), 0u); // the data word names this vertex's own twin
    EXPECT_FALSE(destroyed);
}

TEST(Vertex, ClonesCarryNoListedMarkAndLinkTheirTwin)
{
    Vertex v(4, 5, 6);
    v.SetNormal(0, 0, 1, 0);
    // Of the two bits set in 0x09 the clone keeps 0x08 and loses 0x01, the listed mark.
    v.SetFlags(0x09);
    Vertex* clone = v.Clone(nullptr);
    ASSERT_NE(clone, nullptr);
    // Clone links in one direction only, from the source to the clone; ConnectTwin then adds the
    // link back.
    EXPECT_EQ(v.GetTwin(), clone);
    EXPECT_EQ(clone->GetFlags(), 0x08);
    EXPECT_TRUE(*clone == v);
    v.ConnectTwin();
    EXPECT_EQ(clone->GetTwin(), &v);
    clone->Release();
}

TEST(Vertex, LayerClonesBelongToTheirNewVertex)
{
    Vertex v(1, 1, 1);
    v.AttachExLayer(new ProbeLayer(nullptr));
    v.GetExLayer()->SetOwner(&v);

    // The copy is made through ProbeLayer::Clone, as its type 7 shows. With false the source's
    // data word stays 0, whereas Clone stores the twin there.
    Vertex* clone = v.CloneEx(nullptr, false);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetPoint(), SMat(1, 1, 1));
    EXPECT_EQ(clone->GetType(), 7);
    EXPECT_TRUE(clone->IsValidLink());
    EXPECT_EQ(v.GetData(), 0u);

    Vertex replica;
    replica.Replicate(v, nullptr);
    ASSERT_NE(replica.GetExLayer(), nullptr);
    // ProbeLayer::Clone puts the new layer on a fresh carrier vertex, so Replicate has to move it
    // over and make the replica its owner.
    EXPECT_EQ(replica.GetExLayer()->GetOwner(), &replica);
    EXPECT_TRUE(replica.IsValidLink());
    delete clone;
}

TEST(Vertex, ValidityFollowsRankAndSingularity)
{
    struct Case
    {
        const char* name;
        unsigned char flags;
        int rank;
        bool valid;
    };
    // The rank a vertex needs grows with its singular flags: 0x10 alone rejects a single normal,
    // and both flags together reject three but accept four. Without flags, 101 normals are already
    // too many.
    const Case cases[] = {
        {"plain", 0x00, 1, true},
        {"cross singular rank 1", 0x10, 1, false},
        {"axial singular rank 2", 0x08, 2, true},
        {"both flags rank 3", 0x18, 3, false},
        {"both flags rank 4", 0x18, 4, true},
        {"rank 101", 0x00, 101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vertex v(c.rank);
        v.SetFlags(c.flags);
        EXPECT_EQ(v.IsValid(), c.valid);
    }
    // Position counts too: a coordinate of 2e10 is out of range, and one that is not a number is
    // refused as well.
    Vertex far(2e10, 0, 0);
    EXPECT_FALSE(far.IsValid());
    Vertex notANumber(std::nan(""), 0, 0);
    EXPECT_FALSE(notANumber.IsValid());
}

TEST(Vertex, EqualityLooksAtNormals)
{
    Vertex a(0, 0, 1, 1, 0, 0);
    Vertex b(0, 0, 1, 0, 1, 0);
    EXPECT_FALSE(a == b);
    b.SetNormal(0, 1, 0, 0);
    EXPECT_TRUE(a == b);
    // A vertex without normals has none to compare, so here the equal position decides.
    const Vertex bare(0, 0, 1);
    EXPECT_TRUE(bare == a);
}

TEST(Vertex, AngleRefusesZeroDirections)
{
    const Vertex o(0, 0, 0);
    const Vertex x(2, 0, 0);
    const Vertex y(0, 3, 0);
    // The angle lies between the directions from o to x and from o to y; their lengths 2 and 3
    // play no part.
    EXPECT_NEAR(o.Angle(&x, &y), std::numbers::pi / 2, 1e-15);
    try {
        (void)o.Angle(&o, &y);
        ADD_FAILURE() << "no exception";
    } catch (const GeometryException& e) {
        EXPECT_EQ(e.GetMessage(), "zero vector in Angle()");
        EXPECT_EQ(e.GetClassName(), "Vertex");
        EXPECT_EQ(e.GetFunction(), "Angle");
    }
}

TEST(Vertex, FramesRoundTripPositionAndNormals)
{
    MFrame frame;
    frame.SetOrigin(SMat(1, 2, 3));
    // The frame is both shifted and turned about a skew axis, so the round trip fails if either
    // conversion leaves out the origin or the axes.
    frame.RotateLoc(0.7, SMat(1, 1, 0));
    Vertex v(0.5, -1, 2, 0, 0, 1);
    v.ToGlobal(&frame);
    v.ToLocal(&frame);
    EXPECT_NEAR(v.Dist(Vertex(0.5, -1, 2).GetPoint().GetBuffer()), 0, 1e-12);
    ExpectNormal(v, 0, 0, 0, 1);

    Vertex turned(1, 0, 0, 1, 0, 0);
    turned.Rotate(Lineal(SMat(0, 0, 0), SMat(0, 0, 1)), std::numbers::pi / 2);
    // A quarter turn about z takes (1, 0, 0) to (0, 1, 0), for the position and the normal alike.
    EXPECT_NEAR(turned[1], 1, 1e-12);
    ExpectNormal(turned, 0, 0, 1, 0);

    Vertex mirrored(1, 2, 3, 0, 0.6, 0.8);
    // Changing the handedness negates z in the position and in the normal, and leaves x and y as
    // they are.
    mirrored.SwapFrameOrientation(nullptr);
    EXPECT_EQ(mirrored[2], -3);
    ExpectNormal(mirrored, 0, 0, 0.6, -0.8);
}

TEST(Vertex, ResetKeepsTheRankFromTheMoveLevel)
{
    Vertex v(2);
    v.SetNormalAveraged(1, true);
    // At this level the slots remain but are blanked: the normal becomes zero and its averaged
    // mark is gone. The edit level drops the slots as well.
    v.Reset(eValidLevelMove);
    EXPECT_EQ(v.GetRank(), 2);
    ExpectNormal(v, 1, 0, 0, 0);
    EXPECT_FALSE(v.IsNormalAveraged(1));
    v.Reset(eValidLevelEdit);
    EXPECT_EQ(v.GetRank(), 0);
}

TEST(Vertex, SnapshotsHoldPositionAndNormals)
{
    Vertex v(1, 2, 3, 0, 0, 1);
    double saved[6] = {};
    // A null buffer only asks for the size: three doubles for the position and three for the
    // single normal. PopState with null restores nothing and returns 0.
    ASSERT_EQ(v.PushState(0, nullptr), 6u);
    v.PushState(0, saved);
    v.Set(9, 9, 9);
    v.SetNormal(0, 1, 0, 0);
    EXPECT_EQ(v.PopState(0, saved), 6u);
    EXPECT_EQ(v.GetPoint(), SMat(1, 2, 3));
    ExpectNormal(v, 0, 0, 0, 1);
    EXPECT_EQ(v.PopState(0, nullptr), 0u);
}

TEST(Vertex, FloatDataOrdersVertices)
{
    Vertex a;
    Vertex b;
    a.SetDataFloat(1.0F);
    // This is the float next above 1, so the pair differs by rounding only. Such values count as
    // equal: the call sets the flag and still answers eTriTrue.
    b.SetDataFloat(1.0000001F);
    bool equal = false;
    EXPECT_EQ(a.IsGreaterThan(&b, false, equal, nullptr), eTriTrue);
    EXPECT_TRUE(equal);

    b.SetDataFloat(2.0F);
    // Cleared here because the first comparison left it true, which would spoil the check after
    // the next two.
    equal = false;
    EXPECT_EQ(a.IsGreaterThan(&b, false, equal, nullptr), eTriFalse);
    EXPECT_EQ(b.IsGreaterThan(&a, false, equal, nullptr), eTriTrue);
    EXPECT_FALSE(equal);
    EXPECT_EQ(a.IsGreaterThan(nullptr, false, equal, nullptr), eTriUndef);

    Vertex up(0, 0, 0, 0, 0, 1);
    Vertex down(0, 0, 0, 0, 0, -1);
    const SMat z(0, 0, 1);
    // Position and data are the same, so the normals decide along the given direction: the vertex
    // whose normal points along z ranks below the one pointing against it.
    EXPECT_EQ(up.IsGreaterThan(&down, false, equal, &z), eTriFalse);
    EXPECT_EQ(down.IsGreaterThan(&up, false, equal, &z), eTriTrue);
    EXPECT_FALSE(equal);
}

TEST(Vertex, MemberOffsetsPointIntoTheVertex)
{
    Vertex v(7, 8, 9);
    v.GetParam().Set(0.5, 0.25);
    const auto* base = reinterpret_cast<const char*>(&v);
    // Offsets are in bytes, hence the char base. Index 0 is the x coordinate and 3 the first
    // parameter; 4 lies past the last member and gives -1.
    EXPECT_EQ(*reinterpret_cast<const double*>(base + Vertex::GetMemberOffset(0)), 7.0);
    EXPECT_EQ(*reinterpret_cast<const double*>(base + Vertex::GetMemberOffset(3)), 0.5);
    EXPECT_EQ(Vertex::GetMemberOffset(4), -1);
}

TEST(Vertex, OwnNormalSlotLeavesTheFlagsAndCountsBesideIt)
{
    // The flag byte and the counts live in the bytes that the own normal leaves free at its end,
    // which keeps a mesh's vertex at 136 bytes; every way of writing that normal must leave them.
    EXPECT_LE(sizeof(Vertex), 136U);
    EXPECT_LE(sizeof(C2DPoint), 48U);
    Vertex v(1, 2, 3, 0, 0, 1);
    v.SetFlags(0x5A);
    v.AddRef();
    v.AddRef();
    // Carries the averaged mark besides its three components, so writing it also tests that the
    // mark does not spill into the neighbouring bytes.
    Normal averaged(0, 1, 0);
    averaged.SetAveraged(true);
    // The unary plus turns each lambda into a function pointer; without it each would have a type
    // of its own and the list could not be deduced.
    const auto writes = {
        +[](Vertex& w, const Normal& n) { w.SetNormal(0, n); },
        +[](Vertex& w, const Normal&) { w.SetNormal(0, 0.0, 0.0, 2.0); },
        +[](Vertex& w, const Normal&) { w.SetNormalAveraged(0, true); },
        +[](Vertex& w, const Normal&) { w.ResetNormal(0); },
        +[](Vertex& w, const Normal& n) { w.AverageNormal(n); },
        +[](Vertex& w, const Normal&) { w.FlipNormal(); },
        +[](Vertex& w, const Normal&) { w = Vertex(4, 5, 6); },
    };
    int step = 0;
    for (const auto& write : writes) {
        // Set anew each round, so damage done by one write is not reported again for the next. The
        // count of 3, from construction and two AddRef calls, has to last through all rounds.
        v.SetFlags(0x5A);
        write(v, averaged);
        EXPECT_EQ(v.GetFlags(), 0x5A) << "write " << step;
        EXPECT_EQ(v.GetRefCount(), 3) << "write " << step;
        EXPECT_EQ(v.GetRank(), 1) << "write " << step;
        ++step;
    }
    SMat n;
    v.GetNormal(0, n);
    // The own normal runs from (0, 1, 0) to (0, 0, 1), is reset to zero, averaged to (0, 1, 0) and
    // flipped to (0, -1, 0). The final assignment from a vertex without normals changes neither it
    // nor the rank.
    EXPECT_EQ(n, SMat(0, -1, 0));
}

TEST(Vertex, DebugPrintShowsPositionNormalParametersAndFlags)
{
    std::string printed;
    DebugOutputHandler previous = SetDebugOutputHandler([&](std::string_view text) { printed += text; });
    Vertex v(1, 2, 3, 0, 0, 1);
    v.GetParam().Set(0.5, 0.25);
    v.SetFlags(0x08);
    v.Pr();
    // The handler refers to the local string, so the previous one must be back in place before the
    // string goes out of scope.
    SetDebugOutputHandler(previous);
    // Searching backwards from position 0 can match only at the start. The address after the
    // prefix differs between runs and is left unchecked.
    ASSERT_EQ(printed.rfind("Vertex 0x", 0), 0u);
    EXPECT_NE(printed.find("   1.0000   2.0000   3.0000 Normal0:    0.000   0.000   1.000"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("  Params:   0.5000   0.2500 Flags: 0x8\n"), std::string::npos) << printed;
}

std::vector<BYTE> Store(Vertex& v)
{
    CMemFile file;
    {
        // The inner scope and Close finish the archive before Detach takes the bytes, so nothing
        // is still waiting in its buffer.
        CArchive ar(&file, CArchive::store);
        v.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

TEST(Vertex, ArchiveFormHoldsFloatsFlagsAndNormals)
{
    Vertex v(1, 2, 3);
    v.SetFlags(0x08);
    v.SetNormal(0, 0.1, 0.2, 0.3);
    v.SetNormal(1, 0, -1, 0);
    std::vector<BYTE> bytes = Store(v);
    // Twelve bytes of position as floats, three for flags and rank, and twelve for each normal: 15
    // + 2 * 12 = 39.
    ASSERT_EQ(bytes.size(), 39u);

    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    Vertex loaded;
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.GetRank(), 2);
    EXPECT_EQ(loaded.GetFlags(), 0x08);
    EXPECT_EQ(loaded.GetPoint(), SMat(1, 2, 3));
    SMat n;
    loaded.GetNormal(0, n);
    // The stored normal was narrowed to float, so the loaded value equals the original only after
    // the same narrowing; the comparison can then be exact.
    EXPECT_EQ(n[0], static_cast<double>(static_cast<float>(v.GetNormalRef(0)->GetVector()[0])));
    ExpectNormal(loaded, 1, 0, -1, 0);

    Vertex single(0, 0, 0, 1, 0, 0);
    EXPECT_EQ(Store(single).size(), Vertex::GetStorageSizeUpperEstim());
}

TEST(Vertex, ArchiveRecordIsTheSameAtEveryRank)
{
    // Ranks around the count of normals that go out with the position in one piece.
    for (const int rank : {0, 1, 2, 7, 8, 9, 30}) {
        SCOPED_TRACE(rank);
        Vertex v(1.5, -2.25, 3.125);
        v.SetFlags(0x18);
        for (int i = 0; i < rank; ++i) {
            v.SetNormal(i, 0.1 * i, 1.0, -0.2 * i);
        }
        const std::vector<BYTE> expected = test::ExpectedVertexRecord(v);
        EXPECT_EQ(Store(v), expected);
        // The same record written straight to memory, as a mesh writes its vertices.
        ASSERT_EQ(v.GetStoredSize(), expected.size());
        // One byte longer than the record, with a known pattern, so a write past the end changes
        // the last byte.
        std::vector<BYTE> direct(expected.size() + 1, BYTE{0xA5});
        EXPECT_EQ(v.Store(direct.data()), direct.data() + expected.size());
        EXPECT_EQ(direct.back(), BYTE{0xA5}) << "nothing past the record";
        direct.pop_back();
        EXPECT_EQ(direct, expected);
    }
}

TEST(Vertex, ArchiveRefusesARankBeyondItsBytes)
{
    Vertex v(1, 2, 3, 1, 0, 0);
    std::vector<BYTE> bytes = Store(v);
    bytes[13] = 0xFF; // rank 0xFF01 with the bytes of a single normal
    bytes[14] = 0xFF;
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    Vertex loaded;
    EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
    // A failed load must not leave behind a rank with no normals to back it, since later code
    // would index by that rank.
    EXPECT_LE(loaded.GetRank(), 1);
}

} // namespace
} // namespace svgeom::testing
