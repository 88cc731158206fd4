/*
 * Keeps a doubly linked list of pointers whose nodes are carved from blocks and recycled through a
 * free chain. Insertions take a node with NewNode and tie it in with LinkBefore; removals undo
 * this with Unlink and FreeNode, and removing the last element gives the blocks back. A listed
 * node other than the head has a previous node and a free one has none, which OwnsPosition relies
 * on. Nodes do not move in memory, so positions survive insertions, reordering and the handing of
 * storage from one list to another.
 */
#include "svgeom/foundation/platform/plist.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace svgeom {

/// A block header; its nodes follow it in the same allocation.
struct PtrListBlock
{
    // Blocks are chained newest first, so the oldest is at the far end, where AppendStorage joins
    // two chains.
    PtrListBlock* pNext;
    int nodeCount;

    PtrListNode* Nodes() { return reinterpret_cast<PtrListNode*>(this + 1); }

    static PtrListBlock* Create(int nodeCount, PtrListBlock* next)
    {
        // One allocation holds the header and its nodes; the nodes stay raw memory until
        // AddFreeBlock writes them.
        void* memory = ::operator new(sizeof(PtrListBlock) + static_cast<std::size_t>(nodeCount) * sizeof(PtrListNode));
        return new (memory) PtrListBlock{next, nodeCount};
    }
    static void Destroy(PtrListBlock* block) { ::operator delete(block); }
};
// The nodes start right behind the header, so its size must be a multiple of their alignment.
static_assert(sizeof(PtrListBlock) % alignof(PtrListNode) == 0);

/// The first and one past the last node address of each block, by first address.
struct PooledPtrList::BlockIndex
{
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
};

PooledPtrList::PooledPtrList(int blockSize) : m_nBlockSize(blockSize > 0 ? blockSize : kDefaultBlockSize) {}

PooledPtrList::~PooledPtrList()
{
    ReleaseBlocks();
}

void PooledPtrList::ThrowNullPosition()
{
    throw CInvalidArgException("null list position");
}

void* PooledPtrList::GetHead() const
{
    if (!m_pNodeHead) {
        throw CInvalidArgException("head of an empty list");
    }
    return m_pNodeHead->data;
}

void* PooledPtrList::GetTail() const
{
    if (!m_pNodeTail) {
        throw CInvalidArgException("tail of an empty list");
    }
    return m_pNodeTail->data;
}

void* PooledPtrList::RemoveHead()
{
    // Read before the removal, because RemoveAt may free the block that holds the node.
    void* element = GetHead();
    RemoveAt(m_pNodeHead);
    return element;
}

void* PooledPtrList::RemoveTail()
{
    void* element = GetTail();
    RemoveAt(m_pNodeTail);
    return element;
}

namespace {

/// A new block of `size` nodes chained before `blocks`, which it becomes; answers its nodes, first
/// to last, as a free chain. A free node has no previous node and no element.
PtrListNode* AddFreeBlock(PtrListBlock*& blocks, int size)
{
    blocks = PtrListBlock::Create(size, blocks);
    PtrListNode* nodes = blocks->Nodes();
    for (int i = 0; i < size; ++i) {
        // With a size of 3, node 0 leads to 1, 1 to 2, and 2 ends the chain with null.
        nodes[i] = PtrListNode{i + 1 < size ? &nodes[i + 1] : nullptr, nullptr, nullptr};
    }
    return nodes;
}

} // namespace

// Inline, as `LinkBefore` is, in every insertion of this file: the two are the whole of an append.
inline PtrListNode* PooledPtrList::NewNode(void* element)
{
    if (!m_pNodeFree) [[unlikely]] {
        // If the allocation throws, the list is as it was, since nothing is linked or counted yet.
        // The address index lacks the new block, so it is dropped and rebuilt on demand.
        m_pNodeFree = AddFreeBlock(m_pBlocks, m_nBlockSize);
        m_pBlockIndex.reset();
    }
    PtrListNode* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    node->pNext = nullptr;
    node->pPrev = nullptr;
    node->data = element;
    ++m_nCount;
    ++m_nChangeStamp;
    return node;
}

void PooledPtrList::FreeNode(PtrListNode* node)
{
    // A null pPrev marks the node as free for OwnsPosition. pNext now serves the free chain, where
    // the node freed last is reused first.
    node->data = nullptr;
    node->pPrev = nullptr;
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
    ++m_nChangeStamp;
    // An emptied list releases its blocks, so the node may be freed memory after this call.
    if (--m_nCount == 0) {
        RemoveAll();
    }
}

// The neighbours close up around the node, with the list's head or tail standing in for a missing
// one. This must run before FreeNode, which overwrites both links.
void PooledPtrList::Unlink(PtrListNode* node)
{
    (node->pPrev ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
    (node->pNext ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
    node->pNext = nullptr;
    node->pPrev = nullptr;
}

// A null target means the end of the list. In an empty list both the head and the tail come to
// point at the node.
inline void PooledPtrList::LinkBefore(PtrListNode* node, PtrListNode* target)
{
    PtrListNode* prev = target ? target->pPrev : m_pNodeTail;
    node->pPrev = prev;
    node->pNext = target;
    (prev ? prev->pNext : m_pNodeHead) = node;
    (target ? target->pPrev : m_pNodeTail) = node;
}

POSITION PooledPtrList::AddHead(void* element)
{
    PtrListNode* node = NewNode(element);
    LinkBefore(node, m_pNodeHead);
    return node;
}

POSITION PooledPtrList::AddTail(void* element)
{
    PtrListNode* node = NewNode(element);
    LinkBefore(node, nullptr);
    return node;
}

void PooledPtrList::AddHead(const PooledPtrList& other)
{
    // The old head stays the insertion point, so adding a, b to a list of c gives a, b, c. When a
    // list is added to itself, the copies land before the node where the walk began and are not
    // walked again.
    PtrListNode* front = m_pNodeHead;
    for (PtrListNode* node = other.m_pNodeHead; node; node = node->pNext) {
        LinkBefore(NewNode(node->data), front);
    }
}

void PooledPtrList::AddTail(const PooledPtrList& other)
{
    // Counted, so that appending a list to itself ends.
    PtrListNode* node = other.m_pNodeHead;
    for (int left = other.m_nCount; left > 0; --left, node = node->pNext) {
        AddTail(node->data);
    }
}

// Frees the nodes but not what their elements point to. Head, tail, count and free chain still
// hold old values afterwards, so a list that lives on needs ForgetStorage next.
void PooledPtrList::ReleaseBlocks()
{
    m_pBlockIndex.reset();
    while (m_pBlocks) {
        // The link to the next block is read before the block that holds it is destroyed.
        PtrListBlock::Destroy(std::exchange(m_pBlocks, m_pBlocks->pNext));
    }
}

void PooledPtrList::RemoveAll()
{
    ReleaseBlocks();
    ForgetStorage();
}

void PooledPtrList::SetAt(POSITION position, void* element)
{
    Checked(position)->data = element;
    ++m_nChangeStamp;
}

void PooledPtrList::RemoveAt(POSITION position)
{
    PtrListNode* node = Checked(position);
    Unlink(node);
    FreeNode(node);
}

POSITION PooledPtrList::InsertBefore(POSITION position, void* element)
{
    // Null means the head here, whereas LinkBefore takes a null target as the end, so this case is
    // split off first.
    if (!position) {
        return AddHead(element);
    }
    PtrListNode* node = NewNode(element);
    LinkBefore(node, position);
    return node;
}

POSITION PooledPtrList::InsertAfter(POSITION position, void* element)
{
    if (!position) {
        return AddTail(element);
    }
    PtrListNode* node = NewNode(element);
    LinkBefore(node, position->pNext);
    return node;
}

POSITION PooledPtrList::Find(const void* element, POSITION startAfter) const
{
    // The search begins behind startAfter, so passing the last match finds the next one.
    for (PtrListNode* node = startAfter ? startAfter->pNext : m_pNodeHead; node; node = node->pNext) {
        if (node->data == element) {
            return node;
        }
    }
    return nullptr;
}

POSITION PooledPtrList::FindIndex(int index) const
{
    if (index < 0 || index >= m_nCount) {
        return nullptr;
    }
    PtrListNode* node = m_pNodeHead;
    for (; index > 0; --index) {
        node = node->pNext;
    }
    return node;
}

// Compares addresses along the list without reading through the position, which may therefore be
// stale. The cost grows with the length; OwnsPosition asks the block ranges instead.
bool PooledPtrList::Contains(POSITION position) const
{
    if (!position) {
        return false;
    }
    for (PtrListNode* node = m_pNodeHead; node; node = node->pNext) {
        if (node == position) {
            return true;
        }
    }
    return false;
}

bool PooledPtrList::OwnsPosition(POSITION position) const
{
    if (!position) {
        return false;
    }
    // Built at the first question after the set of blocks has changed.
    if (!m_pBlockIndex) {
        m_pBlockIndex = std::make_unique<BlockIndex>();
        for (PtrListBlock* block = m_pBlocks; block; block = block->pNext) {
            const auto first = reinterpret_cast<std::uintptr_t>(block->Nodes());
            m_pBlockIndex->ranges.emplace_back(first, first + block->nodeCount * sizeof(PtrListNode));
        }
        std::sort(m_pBlockIndex->ranges.begin(), m_pBlockIndex->ranges.end());
    }
    const auto address = reinterpret_cast<std::uintptr_t>(position);
    const auto& ranges = m_pBlockIndex->ranges;
    // Pairing the address with the largest end makes a range that starts exactly at the address
    // sort before the result, so the range just before it is the one that could hold the address.
    auto after = std::upper_bound(ranges.begin(), ranges.end(), std::make_pair(address, UINTPTR_MAX));
    if (after == ranges.begin()) {
        return false;
    }
    const auto& [first, end] = *std::prev(after);
    // The address must also fall on a node boundary: with 24-byte nodes from 1000 on, 1024 is a
    // node and 1030 is not.
    if (address >= end || (address - first) % sizeof(PtrListNode) != 0) {
        return false;
    }
    // A node of these blocks is listed unless it is free; only the head has no previous node.
    return position == m_pNodeHead || position->pPrev != nullptr;
}

// Cuts out the run from first to last and ties it in before target, or at the end for null. The
// run must be in list order and must not contain target, or the links would form a loop. Moving b,
// c of a, b, c, d to the end joins a to d and gives a, d, b, c.
void PooledPtrList::MoveRangeBefore(POSITION first, POSITION last, POSITION target)
{
    Checked(first);
    Checked(last);
    if (target == last->pNext) {
        return;
    }
    PtrListNode* before = first->pPrev;
    PtrListNode* after = last->pNext;
    (before ? before->pNext : m_pNodeHead) = after;
    (after ? after->pPrev : m_pNodeTail) = before;
    PtrListNode* prev = target ? target->pPrev : m_pNodeTail;
    first->pPrev = prev;
    last->pNext = target;
    (prev ? prev->pNext : m_pNodeHead) = first;
    (target ? target->pPrev : m_pNodeTail) = last;
}

void PooledPtrList::Reverse()
{
    // Once the links are swapped, pPrev holds the old next node, so the walk still goes from the
    // old head to the old tail.
    for (PtrListNode* node = m_pNodeHead; node; node = node->pPrev) {
        std::swap(node->pNext, node->pPrev);
    }
    std::swap(m_pNodeHead, m_pNodeTail);
}

// Joins the other list's nodes to this one without copying, so positions in both stay valid and
// now belong to this list.
void PooledPtrList::AppendStorage(PooledPtrList& other)
{
    if (&other == this || other.m_nCount == 0) {
        return;
    }
    other.m_pNodeHead->pPrev = m_pNodeTail;
    (m_pNodeTail ? m_pNodeTail->pNext : m_pNodeHead) = other.m_pNodeHead;
    m_pNodeTail = other.m_pNodeTail;
    m_nCount += other.m_nCount;
    ++m_nChangeStamp;

    // The other list's blocks go in front of this list's, so that the chain stays newest first.
    m_pBlockIndex.reset();
    if (PtrListBlock* oldest = other.GetFirstBlock()) {
        oldest->pNext = m_pBlocks;
        m_pBlocks = other.m_pBlocks;
    }
    if (PtrListNode* lastFree = other.m_pNodeFree) {
        // The chain is walked to its end, so the cost grows with the other list's number of free
        // nodes.
        while (lastFree->pNext) {
            lastFree = lastFree->pNext;
        }
        lastFree->pNext = m_pNodeFree;
        m_pNodeFree = other.m_pNodeFree;
    }
    // The blocks now have a new owner; without this the other list would free them too.
    other.ForgetStorage();
}

// Drops this list's own contents first, then takes the nodes where they lie, along with the free
// chain and the block size.
void PooledPtrList::TakeStorage(PooledPtrList& other)
{
    if (&other == this) {
        return;
    }
    RemoveAll();
    m_pNodeHead = other.m_pNodeHead;
    m_pNodeTail = other.m_pNodeTail;
    m_nCount = other.m_nCount;
    m_pNodeFree = other.m_pNodeFree;
    m_pBlocks = other.m_pBlocks;
    m_nBlockSize = other.m_nBlockSize;
    m_pBlockIndex.reset();
    other.ForgetStorage();
}

// Clears the pointers without freeing anything: the blocks must already be released or belong to
// another list.
void PooledPtrList::ForgetStorage()
{
    m_pNodeHead = nullptr;
    m_pNodeTail = nullptr;
    m_nCount = 0;
    m_pNodeFree = nullptr;
    m_pBlocks = nullptr;
    m_pBlockIndex.reset();
    ++m_nChangeStamp;
}

PtrListBlock* PooledPtrList::GetFirstBlock() const
{
    PtrListBlock* block = m_pBlocks;
    while (block && block->pNext) {
        block = block->pNext;
    }
    return block;
}

SVGEOM_IMPLEMENT_DYNAMIC(CPtrList, CObject)
SVGEOM_IMPLEMENT_DYNAMIC(CObList, CObject)

} // namespace svgeom
