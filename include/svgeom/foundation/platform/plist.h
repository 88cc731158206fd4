#pragma once
/// The framework's doubly linked pointer list with pooled nodes.
///
/// A `POSITION` is the node itself, null for none; it stays valid while its node is listed, through
/// insertions, removals of other nodes, moves, reversal and the splice of a whole list (`AppendStorage`).
/// Nodes are carved from blocks of `GetBlockSize()` nodes; a removed node goes to a free chain and is
/// reused; the blocks are released when the list becomes empty or is destroyed. Nodes never move from
/// one list to another one by one: a list hands its nodes over only together with the blocks that hold
/// them. Operations that need a node throw `CInvalidArgException` for a null position or an empty list.

#include "exceptions.h"
#include "object.h"
#include "stored_pointer.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace svgeom {

/// A list node: next node, previous node, element pointer.
struct PtrListNode
{
    PtrListNode* pNext;
    PtrListNode* pPrev;
    void* data;
};
using POSITION = PtrListNode*;

/// A block of nodes; the blocks of a list are chained newest first.
struct PtrListBlock;

/// The node engine of both framework lists: untyped pointers in pooled nodes.
class PooledPtrList
{
public:
    static constexpr int kDefaultBlockSize = 10;

    explicit PooledPtrList(int blockSize = kDefaultBlockSize);
    PooledPtrList(const PooledPtrList&) = delete;
    PooledPtrList& operator=(const PooledPtrList&) = delete;
    ~PooledPtrList();

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    void* GetHead() const;
    void* GetTail() const;
    void* RemoveHead();
    void* RemoveTail();

    POSITION AddHead(void* element);
    POSITION AddTail(void* element);
    /// Adds the other list's pointers, in their order, before the head (after the tail).
    void AddHead(const PooledPtrList& other);
    void AddTail(const PooledPtrList& other);
    /// Removes every node and releases the blocks; elements are untouched.
    void RemoveAll();

    POSITION GetHeadPosition() const { return m_pNodeHead; }
    POSITION GetTailPosition() const { return m_pNodeTail; }
    /// The element at `position`; `position` moves to the next (previous) node, null past the end.
    /// Inline, as every walk over a mesh steps through them.
    void* GetNext(POSITION& position) const
    {
        PtrListNode* node = Checked(position);
        position = node->pNext;
        return node->data;
    }
    void* GetPrev(POSITION& position) const
    {
        PtrListNode* node = Checked(position);
        position = node->pPrev;
        return node->data;
    }
    void* GetAt(POSITION position) const { return Checked(position)->data; }
    void SetAt(POSITION position, void* element);
    void RemoveAt(POSITION position);
    /// Inserts before (after) `position`; a null position means the head (the tail).
    POSITION InsertBefore(POSITION position, void* element);
    POSITION InsertAfter(POSITION position, void* element);

    /// The first node holding `element` after `startAfter` (from the head when null), or null.
    POSITION Find(const void* element, POSITION startAfter = nullptr) const;
    /// The position of the index-th node, or null when out of range.
    POSITION FindIndex(int index) const;
    /// True when `position` is a node of this list (a walk from the head).
    bool Contains(POSITION position) const;
    /// True when `position` is a listed node of this list, found among its blocks in logarithmic time
    /// and without reading anything behind a position of another list or of no list: what a caller
    /// hands back is told from this list's own positions.
    bool OwnsPosition(POSITION position) const;

    /// Relinks the run `first`..`last` (forward, inclusive) so that it stands before `target` (at the
    /// tail when null). `target` must lie outside the run. The nodes keep their positions.
    void MoveRangeBefore(POSITION first, POSITION last, POSITION target);
    /// Reverses the order of the nodes; every position still names its element.
    void Reverse();

    /// Moves all of the other list's nodes behind this list's tail, with the blocks that hold them and
    /// its free nodes; the other list is left empty without storage. Positions of the other list
    /// become positions of this one.
    void AppendStorage(PooledPtrList& other);
    /// Takes over the other list's whole node storage (nodes, free chain, blocks, block size) and
    /// leaves it empty. This list's own storage is released first.
    void TakeStorage(PooledPtrList& other);
    /// Forgets the nodes and blocks without releasing them (their storage has been handed over).
    void ForgetStorage();
    /// The oldest node block of the list (the last of its block chain), or null when it has none.
    PtrListBlock* GetFirstBlock() const;
    int GetBlockSize() const { return m_nBlockSize; }
    /// A stamp that changes with every node added or removed and every element replaced, so that a
    /// cache kept beside the list can tell that the list changed anywhere since it was made.
    std::uint64_t GetChangeStamp() const { return m_nChangeStamp; }

private:
    PtrListNode* NewNode(void* element);
    void FreeNode(PtrListNode* node);
    void Unlink(PtrListNode* node);
    void LinkBefore(PtrListNode* node, PtrListNode* target);
    void ReleaseBlocks();
    static PtrListNode* Checked(POSITION position)
    {
        if (!position) {
            ThrowNullPosition();
        }
        return position;
    }
    [[noreturn]] static void ThrowNullPosition();

    PtrListNode* m_pNodeHead = nullptr;
    PtrListNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
    PtrListNode* m_pNodeFree = nullptr;
    PtrListBlock* m_pBlocks = nullptr;
    int m_nBlockSize;
    std::uint64_t m_nChangeStamp = 0;
    /// The address ranges of the blocks, sorted, made on demand; dropped whenever the blocks change.
    struct BlockIndex;
    mutable std::unique_ptr<BlockIndex> m_pBlockIndex;
};

class CArchive;

/// The list of untyped pointers. Its elements are never archived.
class CPtrList : public CObject, public PooledPtrList
{
    SVGEOM_DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int blockSize = kDefaultBlockSize) : PooledPtrList(blockSize) {}
};

/// The list of `CObject` pointers, with the framework's archive form: a count, then each object by
/// reference, so that an object listed twice is written once. Loading appends.
class CObList : public CObject, public PooledPtrList
{
    SVGEOM_DECLARE_DYNAMIC(CObList)
public:
    explicit CObList(int blockSize = kDefaultBlockSize) : PooledPtrList(blockSize) {}
    void Serialize(CArchive& ar) override { SerializeAs(ar, nullptr, nullptr); }

protected:
    /// The archive form, loading only objects of class `expected` (any when null) that `accepts` takes
    /// (any when null); another object raises the archive exception `badClass`.
    void SerializeAs(CArchive& ar, const CRuntimeClass* expected, ObjectFilter accepts);
};

/// A typed view of a pointer list. `Base` is `CPtrList` or `CObList`; `TPtr` is the element pointer.
///
/// An object list stores its elements as `CObject` pointers, so that the archive form and `GetAtVirt`
/// see the object itself also where T has several bases; a plain pointer list stores them as they are.
/// Accessors answer by value: write through `SetAt`.
template <typename Base, typename TPtr>
class CTypedPtrList : public Base
{
    static_assert(std::is_pointer_v<TPtr>);
    using Element = std::remove_cv_t<std::remove_pointer_t<TPtr>>;

public:
    explicit CTypedPtrList(int blockSize = PooledPtrList::kDefaultBlockSize) : Base(blockSize) {}

    TPtr GetHead() const { return FromStored(Base::GetHead()); }
    TPtr GetTail() const { return FromStored(Base::GetTail()); }
    TPtr RemoveHead() { return FromStored(Base::RemoveHead()); }
    TPtr RemoveTail() { return FromStored(Base::RemoveTail()); }
    POSITION AddHead(TPtr element) { return Base::AddHead(ToStored(element)); }
    POSITION AddTail(TPtr element) { return Base::AddTail(ToStored(element)); }
    void AddHead(const CTypedPtrList& other) { Base::AddHead(other); }
    void AddTail(const CTypedPtrList& other) { Base::AddTail(other); }
    TPtr GetNext(POSITION& position) const { return FromStored(Base::GetNext(position)); }
    TPtr GetPrev(POSITION& position) const { return FromStored(Base::GetPrev(position)); }
    TPtr GetAt(POSITION position) const { return FromStored(Base::GetAt(position)); }
    void SetAt(POSITION position, TPtr element) { Base::SetAt(position, ToStored(element)); }
    POSITION InsertBefore(POSITION position, TPtr element) { return Base::InsertBefore(position, ToStored(element)); }
    POSITION InsertAfter(POSITION position, TPtr element) { return Base::InsertAfter(position, ToStored(element)); }
    POSITION Find(const Element* element, POSITION startAfter = nullptr) const
    {
        return Base::Find(ToStored(const_cast<Element*>(element)), startAfter);
    }

    /// The stored form of an element pointer, and back.
    static void* ToStored(Element* element) { return Slot::ToStored(element); }
    static TPtr FromStored(void* stored) { return Slot::FromStored(stored); }

private:
    using Slot = StoredPointer<Element, std::is_same_v<Base, CObList>>;
};

} // namespace svgeom
