/*
 * Feeds damaged, cut, misused and overly deep archives to the reader and checks that each is
 * refused with the right cause. Builder assembles records byte by byte, and SmallTree gives a
 * valid archive to cut. ReadTree runs either through Load and turns an archive exception into a
 * value that can be compared. Tests that must go on using an archive after a failure open it
 * themselves. The expected indices rest on one numbering: classes and objects share a counter, so
 * the first class is 1 and its first object 2.
 */
#include "archive_nodes.h"

#include <gtest/gtest.h>

#include <optional>

namespace svgeom::testing {
namespace {

using Bytes = std::vector<BYTE>;
using Cause = CArchiveException::Cause;

/// Little-endian pieces of hand-made archives.
class Builder
{
public:
    // Values are copied as the host holds them in memory, so the bytes are little-endian on a
    // little-endian host.
    Builder& Word(WORD value) { return Raw(&value, sizeof value); }
    Builder& Dword(DWORD value) { return Raw(&value, sizeof value); }
    Builder& Double(double value) { return Raw(&value, sizeof value); }
    Builder& Text(const std::string& text) { return Raw(text.data(), text.size()); }
    Builder& NewClass(const std::string& name, WORD schema)
    {
        // The tag 0xFFFF announces a class not met before; schema, name length and the name
        // without a terminator follow, and then the object's body.
        return Word(0xFFFF).Word(schema).Word(static_cast<WORD>(name.size())).Text(name);
    }
    /// A node's body up to its child count: value, weight and an empty label.
    Builder& NodeHead() { return Dword(0).Double(0).Raw("", 1); }
    Builder& Raw(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const BYTE*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        return *this;
    }
    Bytes Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

/// Reads one tree from the first `length` bytes; the cause of the failure, or nothing.
std::optional<Cause> ReadTree(const Bytes& bytes, std::size_t length = SIZE_MAX)
{
    // The tree is deleted as soon as it has been read, since just the outcome counts. Exceptions
    // of other types are not caught here and fail the test.
    try {
        Load(
            bytes, [](CArchive& ar) { std::unique_ptr<TreeNode>(ar.ReadObjectOf<TreeNode>()); }, length);
    } catch (const CArchiveException& failure) {
        return failure.m_cause;
    }
    return std::nullopt;
}

Bytes SmallTree()
{
    TreeNode root;
    root.label = "root";
    root.weight = 0.5;
    auto special = std::make_unique<SpecialNode>();
    special->label = std::string(300, 'x'); // a label with the word-length form
    // A link to an ancestor whose body is still being written. It can be stored as a reference
    // because an object gets its index before its body.
    special->partner = &root;
    auto plain = std::make_unique<TreeNode>();
    plain->value = -1;
    plain->children.push_back(std::make_unique<TreeNode>());
    plain->partner = special.get();
    root.children.push_back(std::move(special));
    root.children.push_back(std::move(plain));
    // The raw pointers stay valid after the moves above, because moving a unique_ptr does not move
    // the node. The root's partner is written after its children, so this grandchild is already
    // known by then.
    root.partner = root.children.back()->children.back().get();
    return Store([&](CArchive& ar) { ar << &root; });
}

TEST(ArchiveHostile, ACutArchiveFailsAtEveryLength)
{
    const Bytes bytes = SmallTree();
    ASSERT_EQ(ReadTree(bytes), std::nullopt);
    // Tries each proper prefix, from no bytes at all to one byte short of the whole, so the cut
    // falls inside tags, names, lengths and bodies alike.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const std::optional<Cause> cause = ReadTree(bytes, length);
        ASSERT_TRUE(cause.has_value());
        // A length or count that reaches past the cut is seen before anything is read for it.
        EXPECT_TRUE(*cause == CArchiveException::endOfFile || *cause == CArchiveException::badCount) << *cause;
    }
}

TEST(ArchiveHostile, DamagedRecordsGiveTheirCause)
{
    // Stops right before the child count. The cases copy this builder before they append, so one
    // case does not alter the next.
    const Builder node = Builder().NewClass("TreeNode", 3).NodeHead();
    // In the cases built on node, TreeNode has index 1 and the root object index 2. Bit 15 of a
    // tag marks a class: 0x8002 asks for a class but hits the root object, 0x0001 asks for an
    // object but hits the class, and 0x0063 and 0x8063 both name index 99, which was not assigned.
    // A child tag of 0x0002 is the root itself, which cannot be its own child.
    const struct
    {
        const char* name;
        Bytes bytes;
        std::optional<Cause> cause;
    } kCases[] = {
        {"a child count of 2^31 - 1", Builder(node).Word(0xFFFF).Dword(0x7FFFFFFF).Get(), CArchiveException::badCount},
        {"a label of 2^31 - 1 bytes",
         Builder().NewClass("TreeNode", 3).Dword(0).Double(0).Raw("\xFF", 1).Word(0xFFFF).Dword(0x7FFFFFFF).Get(),
         CArchiveException::badCount},
        {"a wide label of 2^31 - 1 units",
         Builder()
             .NewClass("TreeNode", 3)
             .Dword(0)
             .Double(0)
             .Raw("\xFF", 1)
             .Word(0xFFFE)
             .Raw("\xFF", 1)
             .Word(0xFFFF)
             .Dword(0x7FFFFFFF)
             .Get(),
         CArchiveException::badCount},
        {"an unknown class", Builder().NewClass("TreeNoda", 3).Get(), CArchiveException::badClass},
        {"an empty class name", Builder().NewClass("", 3).Get(), CArchiveException::badClass},
        {"a class name of 300 characters", Builder().NewClass(std::string(300, 'T'), 3).Get(),
         CArchiveException::badClass},
        {"a class without an archive form", Builder().NewClass("Unstorable", 3).Get(), CArchiveException::badClass},
        {"a leaf for the tree", Builder().NewClass("Leaf", 1).Dword(0).Get(), CArchiveException::badClass},
        {"a leaf for a child", Builder(node).Word(1).NewClass("Leaf", 1).Dword(0).Get(), CArchiveException::badClass},
        {"a fixed schema that differs", Builder(node).Word(1).NewClass("Leaf", 2).Get(), CArchiveException::badSchema},
        {"a reference to nothing read", Builder(node).Word(1).Word(0x0063).Get(), CArchiveException::badIndex},
        {"a big reference to nothing read", Builder(node).Word(1).Word(0x7FFF).Dword(70'000).Get(),
         CArchiveException::badIndex},
        {"an object reference to a class", Builder(node).Word(0).Word(0x0001).Get(), CArchiveException::badIndex},
        {"a class reference to nothing read", Builder(node).Word(1).Word(0x8063).Get(), CArchiveException::badIndex},
        {"a class reference to an object", Builder(node).Word(1).Word(0x8002).Get(), CArchiveException::badIndex},
        {"a node that owns itself", Builder(node).Word(1).Word(0x0002).Get(), CArchiveException::badIndex},
        {"a null tree, which is no failure", Builder().Word(0).Get(), std::nullopt},
    };
    for (const auto& [name, bytes, cause] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadTree(bytes), cause);
    }
}

/// A memory block that, like a pipe, cannot tell its length.
class StreamFile : public CMemFile
{
public:
    using CMemFile::CMemFile;
    std::uint64_t GetLength() const override { return kUnknownLength; }
};

TEST(ArchiveHostile, AHugeStringInAStreamOfUnknownLengthEndsWithTheData)
{
    // The prefix promises 2^31 - 1 bytes and five follow. With no file length to compare with, the
    // archive cannot refuse the count beforehand, so the cause is endOfFile and not badCount.
    const Bytes bytes = Builder().Raw("\xFF", 1).Word(0xFFFF).Dword(0x7FFFFFFF).Text("short").Get();
    StreamFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.GetBytesLeft(), UINT64_MAX);
    try {
        ar.ReadString();
        ADD_FAILURE() << "a string longer than its data was read";
    } catch (const CArchiveException& failure) {
        EXPECT_EQ(failure.m_cause, CArchiveException::endOfFile);
    }
}

TEST(ArchiveHostile, EndlessNestingStopsAtTheDepthLimit)
{
    // Ten thousand nodes, each the only child of the one before, and no end.
    Builder chain;
    chain.NewClass("TreeNode", 3).NodeHead().Word(1);
    for (int i = 0; i < 10'000; ++i) {
        // 0x8001 refers back to class 1, so a node after the first needs no class name. The depth
        // limit must strike before the bytes run out, or the cause would be endOfFile.
        chain.Word(0x8001).NodeHead().Word(1);
    }
    EXPECT_EQ(ReadTree(chain.Get()), CArchiveException::tooDeep);
}

TEST(ArchiveHostile, TheDepthLimitHoldsForWritingAndReading)
{
    constexpr int kDepth = 400;
    auto root = std::make_unique<TreeNode>();
    TreeNode* tip = root.get();
    // Starts at 1 because the root is the first level: 399 descendants make a chain of exactly 400
    // nodes, which a limit of 400 must still let through.
    for (int i = 1; i < kDepth; ++i) {
        tip->children.push_back(std::make_unique<TreeNode>());
        tip = tip->children.back().get();
    }
    try {
        Store([&](CArchive& ar) { ar << root.get(); });
        ADD_FAILURE() << "a tree deeper than the limit was written";
    } catch (const CArchiveException& failure) {
        EXPECT_EQ(failure.m_cause, CArchiveException::tooDeep);
    }
    // The same tree is written with a raised limit to get bytes that the default limit refuses on
    // reading. The limit is not taken from the archive; the reader has to raise its own.
    const Bytes bytes = Store([&](CArchive& ar) { ar << root.get(); }, kDepth);
    EXPECT_EQ(ReadTree(bytes), CArchiveException::tooDeep);
    Load(bytes, [&](CArchive& ar) {
        ar.SetMaxDepth(kDepth);
        EXPECT_NE(std::unique_ptr<TreeNode>(ar.ReadObjectOf<TreeNode>()), nullptr);
    });
}

TEST(ArchiveHostile, AFailedObjectCannotBeReferredToLater)
{
    // A node whose child is a reference to nothing, then a reference to that node.
    const Bytes bytes = Builder().NewClass("TreeNode", 3).NodeHead().Word(1).Word(0x0063).Word(0x0002).Get();
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    // The node gets index 2 before its body is read, and the body then fails at the child tag
    // 0x0063. The next read starts at the word 0x0002, so that index must no longer lead to the
    // node.
    EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
    try {
        ar.ReadObject(nullptr);
        ADD_FAILURE() << "the failed object was found";
    } catch (const CArchiveException& failure) {
        EXPECT_EQ(failure.m_cause, CArchiveException::badIndex);
    }
}

TEST(ArchiveHostile, BoundedCountsRespectTheirLimit)
{
    const Bytes bytes = Store([](CArchive& ar) {
        ar.WriteCount(10);
        ar.WriteCount(10);
        ar.Write(Bytes(20).data(), 20);
    });
    Load(bytes, [](CArchive& ar) {
        // The arguments are the least size of an element in bytes and the highest count allowed:
        // 10 exceeds 9. The refused count has still been consumed, so the next call reads the
        // second one.
        EXPECT_THROW(ar.ReadCountBounded(1, 9), CArchiveException);
        // Both bounds are met exactly: the limit is 10, and 10 elements of 2 bytes need the 20
        // bytes that are left.
        EXPECT_EQ(ar.ReadCountBounded(2, 10), 10u);
    });
    Load(bytes, [](CArchive& ar) {
        ar.ReadCount();
        EXPECT_THROW(ar.ReadCountBounded(3), CArchiveException); // 30 bytes are not left
    });
}

TEST(ArchiveHostile, MisusedArchivesRefuse)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    std::int32_t value = 0;
    EXPECT_THROW(storing >> value, CArchiveException);
    Unstorable plain;
    // Writing is refused too for a class without an archive form, so no record arises that could
    // not be read back.
    EXPECT_THROW(storing << &plain, CArchiveException);
    CArchive loading(&file, CArchive::load);
    EXPECT_THROW(loading << value, CArchiveException);
    storing.Close();
    EXPECT_THROW(storing << value, CArchiveException); // nothing is lost without a word
}

} // namespace
} // namespace svgeom::testing
