/*
 * Writes values, strings, counts, blocks and object graphs into a memory archive, reads them back
 * and compares. Several tests also pin the exact bytes, so a change of layout shows up even if
 * writer and reader change together. The object tests depend on the shared numbering of classes
 * and objects, which the reader must build up in the same order as the writer. Objects read for
 * the first time belong to the caller, while repeated references return the same pointer and must
 * not be deleted again.
 */
#include "archive_nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace svgeom::testing {
namespace {

using Bytes = std::vector<BYTE>;

TEST(Archive, ValuesAreLittleEndianAndComeBack)
{
    const GUID id = MakeGuid("01234567-89ab-cdef-0123-456789abcdef");
    const Bytes bytes = Store([&](CArchive& ar) {
        ar << true << std::int8_t{-2} << std::uint8_t{0xFE} << 'x' << std::int16_t{-3} << std::uint16_t{0x0102}
           << std::int32_t{0x01020304} << std::uint32_t{0xA0B0C0D0} << std::int64_t{-5} << std::uint64_t{1} << 1.5f
           << -0.25 << id;
    });
    // One term for each value in the order written, 60 bytes in all with no padding. The terms
    // before the uint16 add up to 6, which is where the check of its low byte looks.
    ASSERT_EQ(bytes.size(), 1u + 1 + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8 + 16);
    EXPECT_EQ(bytes[6], 0x02); // the uint16 0x0102, low byte first
    EXPECT_EQ(bytes[7], 0x01);
    EXPECT_EQ((Bytes{bytes.begin() + 8, bytes.begin() + 12}), (Bytes{0x04, 0x03, 0x02, 0x01}));

    Load(bytes, [&](CArchive& ar) {
        bool b = false;
        std::int8_t i8 = 0;
        std::uint8_t u8 = 0;
        char c = 0;
        std::int16_t i16 = 0;
        std::uint16_t u16 = 0;
        std::int32_t i32 = 0;
        std::uint32_t u32 = 0;
        std::int64_t i64 = 0;
        std::uint64_t u64 = 0;
        float f = 0;
        double d = 0;
        GUID g;
        ar >> b >> i8 >> u8 >> c >> i16 >> u16 >> i32 >> u32 >> i64 >> u64 >> f >> d >> g;
        EXPECT_TRUE(b);
        EXPECT_EQ(i8, -2);
        EXPECT_EQ(u8, 0xFE);
        EXPECT_EQ(c, 'x');
        EXPECT_EQ(i16, -3);
        EXPECT_EQ(u16, 0x0102);
        EXPECT_EQ(i32, 0x01020304);
        EXPECT_EQ(u32, 0xA0B0C0D0u);
        EXPECT_EQ(i64, -5);
        EXPECT_EQ(u64, 1u);
        EXPECT_EQ(f, 1.5f);
        EXPECT_EQ(d, -0.25);
        EXPECT_EQ(g, id);
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
}

TEST(Archive, StringsAndCountsTakeTheirShortestPrefix)
{
    // length, bytes of the length prefix
    const std::pair<std::size_t, std::size_t> kStrings[] = {{0, 1},      {1, 1},      {254, 1},   {255, 3},
                                                            {0xFFFD, 3}, {0xFFFE, 7}, {70'000, 7}};
    // Lengths up to 254 fit in one byte. From 255 on, the byte 0xFF and a word follow, 3 bytes in
    // all. From 0xFFFE on, the word is 0xFFFF and a 32-bit length comes after it, 1 + 2 + 4 = 7
    // bytes; 0xFFFE itself is not usable as a length because it marks wide strings.
    for (const auto& [length, prefix] : kStrings) {
        SCOPED_TRACE(length);
        std::string text(length, 'a');
        for (std::size_t i = 0; i < length; ++i) {
            // 7 and 256 have no common factor, so a long text runs through all byte values. At i =
            // 73 the result is 512, which wraps to a zero byte, so the string must be carried by
            // its length and not by a terminator.
            text[i] = static_cast<char>(i * 7 + 1); // every byte value but the terminator's position
        }
        const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes.size(), prefix + length);
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadString(), text); });
    }
    // count, bytes of the count
    const std::pair<std::size_t, std::size_t> kCounts[] = {{0, 2}, {0xFFFE, 2}, {0xFFFF, 6}, {0xFFFFFFFF, 6}};
    // A count is one word up to 0xFFFE. The word 0xFFFF says that a 32-bit count follows, which
    // makes 6 bytes.
    for (const auto& entry : kCounts) {
        const std::size_t count = entry.first;
        const std::size_t size = entry.second;
        SCOPED_TRACE(count);
        const std::size_t stored = count; // a lambda may not capture a structured binding everywhere
        const Bytes bytes = Store([&](CArchive& ar) { ar.WriteCount(stored); });
        EXPECT_EQ(bytes.size(), size);
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), stored); });
    }
}

TEST(Archive, ReadsWideStringsAsUtf8)
{
    // 0xFF 0xFFFE marks UTF-16; then "hé" and U+1F600 as a surrogate pair: four units.
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x04, 'h', 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
    // After the marks comes the length 4 in UTF-16 units, not bytes. The units 0xD83D and 0xDE00
    // join into one code point of four UTF-8 bytes, and 0x00E9 becomes two.
    Load(bytes, [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), "h\xC3\xA9\xF0\x9F\x98\x80"); });
}

TEST(Archive, ObjectRecordsHaveTheFrameworkLayout)
{
    Leaf first(7);
    Leaf second(9);
    const Bytes bytes = Store([&](CArchive& ar) { ar << &first << &first << &second << static_cast<Leaf*>(nullptr); });
    const Bytes expected = {
        0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00, 'L', 'e', 'a', 'f', 0x07, 0x00, 0x00, 0x00, // class 1, object 2
        0x02, 0x00,                                                                     // object 2 again
        0x01, 0x80, 0x09, 0x00, 0x00, 0x00,                                             // class 1, object 3
        0x00, 0x00,                                                                     // null
    };
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        Leaf* a = nullptr;
        Leaf* b = nullptr;
        Leaf* c = nullptr;
        Leaf* d = nullptr;
        ar >> a >> b >> c >> d;
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->value, 7);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->value, 9);
        EXPECT_EQ(d, nullptr);
        // a and b are the same object, so it is deleted once, through a.
        delete a;
        delete c;
    });
}

TEST(Archive, IndicesPastTheShortTagUseTheBigForm)
{
    // 40,000 mapped objects push the next class to index 40,001 and its object to 40,002.
    constexpr std::size_t kMapped = 40'000;
    std::vector<Leaf> mapped(kMapped);
    Leaf first(1);
    Leaf second(2);
    const Bytes bytes = Store([&](CArchive& ar) {
        // Each mapped object takes the next index, starting at 1, so the 40,000 of them use up 1
        // to 40,000.
        for (Leaf& leaf : mapped) {
            ar.MapObject(&leaf);
        }
        ar << &first << &first << &second;
    });
    const Bytes tail = {
        0x01, 0x00, 0x00, 0x00,             // first's body ends its new class record
        0xFF, 0x7F, 0x42, 0x9C, 0x00, 0x00, // object 40,002 again
        0xFF, 0x7F, 0x41, 0x9C, 0x00, 0x80, // class 40,001, bit 31 set
        0x02, 0x00, 0x00, 0x00,             // second's body
    };
    ASSERT_GE(bytes.size(), tail.size());
    // The tail has 4 + 6 + 6 + 4 = 20 bytes. Short tags have 15 bits for the index and 0x7FFF is
    // the mark of the big form, so 40,002 (0x9C42) needs the mark and a 32-bit index.
    EXPECT_EQ((Bytes{bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()}), tail);

    Load(bytes, [&](CArchive& ar) {
        // The reader must map as many objects as the writer did, before the first read; otherwise
        // the stored indices would point at other entries.
        for (Leaf& leaf : mapped) {
            ar.MapObject(&leaf);
        }
        Leaf* a = nullptr;
        Leaf* b = nullptr;
        Leaf* c = nullptr;
        ar >> a >> b >> c;
        EXPECT_EQ(a, b);
        EXPECT_EQ(c->value, 2);
        delete a;
        delete c;
    });
}

TEST(Archive, TheObjectSchemaIsPendingUntilTakenOnce)
{
    SpecialNode special;
    TreeNode plain;
    const Bytes bytes = Store([&](CArchive& ar) { ar << &special << &plain; });
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<TreeNode> a(ar.ReadObjectOf<TreeNode>());
        std::unique_ptr<TreeNode> b(ar.ReadObjectOf<TreeNode>());
        ASSERT_TRUE(a->IsKindOf(RUNTIME_CLASS(SpecialNode)));
        // The flag for versionable schemas is not part of what the body sees; just 0x13 arrives.
        // Each node took its own schema while it was read, so none is pending at the end.
        EXPECT_EQ(a->loadedSchema, 0x13u);
        EXPECT_EQ(b->loadedSchema, 3u);
        EXPECT_EQ(ar.GetObjectSchema(), CArchive::kNoSchema);
    });
}

/// Builds a random tree in which each node hangs below an earlier one and names an earlier node or
/// an ancestor as its partner, so that partners are shared and close cycles.
std::unique_ptr<TreeNode> RandomTree(std::size_t count, std::vector<TreeNode*>& preorder)
{
    // The fixed seed gives the same tree on each run with the same standard library; the
    // distributions may differ between libraries.
    std::mt19937 random(12345);
    std::vector<TreeNode*> nodes;
    auto root = std::make_unique<TreeNode>();
    nodes.push_back(root.get());
    for (std::size_t i = 1; i < count; ++i) {
        // The parent comes from the nodes made so far, which rules out cycles of ownership. Such
        // trees grow in depth roughly with the logarithm of their size, so even a large one stays
        // shallow enough for recursive writing.
        TreeNode* parent = nodes[std::uniform_int_distribution<std::size_t>(0, i - 1)(random)];
        auto node = (i % 7 == 0) ? std::make_unique<SpecialNode>() : std::make_unique<TreeNode>();
        node->value = static_cast<std::int32_t>(i);
        // A 32-bit integer scaled by a power of two is exact in a double, so the weights can be
        // compared with ==.
        node->weight = std::ldexp(static_cast<double>(random()), -20);
        node->label = (i % 3 == 0) ? "node " + std::to_string(i) : std::string();
        // The plain pointer must be noted before the move below empties the unique_ptr.
        nodes.push_back(node.get());
        parent->children.push_back(std::move(node));
    }
    preorder.clear();
    // A lambda cannot name itself, so it calls itself through this std::function, which it
    // captures by reference.
    std::function<void(TreeNode*)> visit = [&](TreeNode* node) {
        preorder.push_back(node);
        for (const auto& child : node->children) {
            visit(child.get());
        }
    };
    visit(root.get());
    // A partner written before the node's own partner link is a back reference.
    for (std::size_t i = 1; i < preorder.size(); i += 2) {
        // The index goes up to i itself, so a node may be its own partner. If a link led to a node
        // not yet written, that node would be stored under the link, and its real owner would be
        // left with a mere reference, which the reader refuses for a child.
        preorder[i]->partner = preorder[std::uniform_int_distribution<std::size_t>(0, i)(random)];
    }
    return root;
}

// Compares two trees position by position in preorder. Equal child counts at each position also
// prove equal shape. Partners live at different addresses in the two trees, so their positions are
// compared instead of the pointers. It returns void because the ASSERT macros leave the function
// with a plain return.
void ExpectSameTree(const TreeNode& a, const TreeNode& b, const std::vector<TreeNode*>& aOrder,
                    const std::vector<TreeNode*>& bOrder)
{
    ASSERT_EQ(aOrder.size(), bOrder.size());
    std::unordered_map<const TreeNode*, std::size_t> bIndex;
    for (std::size_t i = 0; i < bOrder.size(); ++i) {
        bIndex.emplace(bOrder[i], i);
    }
    std::unordered_map<const TreeNode*, std::size_t> aIndex;
    for (std::size_t i = 0; i < aOrder.size(); ++i) {
        aIndex.emplace(aOrder[i], i);
    }
    for (std::size_t i = 0; i < aOrder.size(); ++i) {
        const TreeNode& x = *aOrder[i];
        const TreeNode& y = *bOrder[i];
        ASSERT_EQ(x.GetRuntimeClass(), y.GetRuntimeClass()) << i;
        ASSERT_EQ(x.value, y.value) << i;
        ASSERT_EQ(x.weight, y.weight) << i;
        ASSERT_EQ(x.label, y.label) << i;
        ASSERT_EQ(x.children.size(), y.children.size()) << i;
        ASSERT_EQ(x.partner == nullptr, y.partner == nullptr) << i;
        if (x.partner) {
            ASSERT_EQ(aIndex.at(x.partner), bIndex.at(y.partner)) << i;
        }
    }
    EXPECT_EQ(&a, aOrder.front());
    EXPECT_EQ(&b, bOrder.front());
}

// Lists a node before its children, the order in which Serialize writes them and RandomTree fills
// its list, so equal positions mean corresponding nodes.
std::vector<TreeNode*> Preorder(TreeNode* root)
{
    std::vector<TreeNode*> order;
    std::function<void(TreeNode*)> visit = [&](TreeNode* node) {
        order.push_back(node);
        for (const auto& child : node->children) {
            visit(child.get());
        }
    };
    visit(root);
    return order;
}

TEST(Archive, ALargeGraphWithSharedAndCyclicReferencesComesBackTheSame)
{
    // With this many objects the indices run past the short tags, so the big reference form is
    // used in a real graph as well.
    constexpr std::size_t kNodes = 100'000;
    std::vector<TreeNode*> written;
    const auto root = RandomTree(kNodes, written);
    root->partner = written.back(); // the root's partner is read after the whole tree
    written[1]->partner = root.get();
    const Bytes bytes = Store([&](CArchive& ar) { ar << root.get(); });

    std::unique_ptr<TreeNode> loaded;
    Load(bytes, [&](CArchive& ar) {
        loaded.reset(ar.ReadObjectOf<TreeNode>());
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    });
    ASSERT_NE(loaded, nullptr);
    ExpectSameTree(*root, *loaded, written, Preorder(loaded.get()));
    // Writing the loaded tree again must give the same bytes, which also covers the order of
    // records and the choice between new objects and references.
    EXPECT_EQ(Store([&](CArchive& ar) { ar << loaded.get(); }), bytes);
}

TEST(Archive, AReaderTellsWhatItReadItselfFromWhatItReferredTo)
{
    Leaf first(1);
    Leaf second(2);
    const Bytes bytes = Store([&](CArchive& ar) {
        ar.WriteObject(&first);
        ar.WriteObject(&second);
        ar.WriteObject(&first);
        ar.WriteObject(&second);
    });
    Load(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> earlier(ar.ReadObject(nullptr));
        // Taken after the first object, so the list since this mark holds the second one alone.
        const std::size_t mark = ar.GetLoadMark();
        bool isNew = false;
        CObject* fresh = ar.ReadObject(nullptr, isNew);
        EXPECT_TRUE(isNew);
        EXPECT_EQ(ar.ObjectsListedSince(mark), std::vector<CObject*>{fresh});
        // The third record refers to the first object, which earlier already owns; the returned
        // pointer is just compared.
        EXPECT_EQ(ar.ReadObject(nullptr, isNew), earlier.get());
        EXPECT_FALSE(isNew);
        // Once destroyed, the object is no longer listed, and a reference to it is refused.
        ar.DestroyObject(fresh);
        EXPECT_TRUE(ar.ObjectsListedSince(mark).empty());
        try {
            ar.ReadObject(nullptr);
            ADD_FAILURE() << "a destroyed object was found";
        } catch (const CArchiveException& failure) {
            EXPECT_EQ(failure.m_cause, CArchiveException::badIndex);
        }
    });
}

TEST(Archive, LoadingFlushGivesTheUnreadBytesBackToTheFile)
{
    const Bytes bytes = Store([](CArchive& ar) { ar << std::int32_t{1} << std::int32_t{2} << std::int32_t{3}; });
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    std::int32_t value = 0;
    ar >> value;
    ar.Flush();
    // The archive may have read ahead into its buffer, but after Flush the file stands behind the
    // one int32 that was consumed.
    EXPECT_EQ(file.GetPosition(), 4u);
    // Skips the second number. Had the buffer kept its old content, the next read would give 2
    // instead of 3.
    file.Seek(8, CFile::begin);
    ar >> value;
    EXPECT_EQ(value, 3);
}

TEST(Archive, LargeBlocksPassAroundTheBuffer)
{
    Bytes block(100'000);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // The pattern repeats after 256 bytes, so a piece shifted by less than that is noticed.
        block[i] = static_cast<BYTE>(i * 31);
    }
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 128);
        // Leaves two bytes in the 128-byte buffer. They must reach the file before the large block
        // does, and the value after the block must follow it; the same order is checked on
        // reading.
        ar << std::int16_t{5};
        ar.Write(block.data(), block.size());
        ar << std::int16_t{6};
    } // the destructor writes what is buffered
    // Writing left the file position at the end, and the second archive reads from wherever the
    // file stands.
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load, 128);
    std::int16_t before = 0;
    std::int16_t after = 0;
    Bytes read(block.size());
    ar >> before;
    ar.ReadExact(read.data(), read.size());
    ar >> after;
    EXPECT_EQ(before, 5);
    EXPECT_EQ(read, block);
    EXPECT_EQ(after, 6);
}

} // namespace
} // namespace svgeom::testing

namespace svgeom::testing {
namespace {

TEST(Archive, EmptyBlocksMayComeWithoutMemory)
{
    const Bytes bytes = Store([](CArchive& ar) {
        ar.Write(nullptr, 0);
        ar << std::int32_t{7};
    });
    // Just the int32 takes space: an empty block leaves neither data nor a length behind.
    EXPECT_EQ(bytes.size(), 4u);
    Load(bytes, [](CArchive& ar) {
        EXPECT_EQ(ar.Read(nullptr, 0), 0u);
        ar.ReadExact(nullptr, 0);
        std::int32_t value = 0;
        ar >> value;
        EXPECT_EQ(value, 7);
    });
}

} // namespace
} // namespace svgeom::testing
