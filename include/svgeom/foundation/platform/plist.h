#pragma once
/// The framework's doubly linked pointer list with pooled nodes.
///
/// A `POSITION` is the node itself, null for none; it stays valid while its node is listed, through
/// insertions, removals of other nodes, splices, moves and reversal. Nodes are carved from blocks of
/// `blockSize` nodes; a removed node goes to a free chain and is reused; the blocks are released when
/// the list is emptied by `RemoveAll` or destroyed. Operations on a null position throw
/// `CInvalidArgException`.

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/object.h"

#include <cstddef>

namespace svgeom {

struct PtrListNode
{
    PtrListNode* pNext;
    PtrListNode* pPrev;
    void* data;
};
using POSITION = PtrListNode*;

/// The untyped list of pointers. Not a `CObject`; `CObList` is the object-bearing flavour.
class CPtrList
{
public:
    explicit CPtrList(int blockSize = 10);
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;
    CPtrList(CPtrList&& other) noexcept;
    CPtrList& operator=(CPtrList&& other) noexcept;
    virtual ~CPtrList();

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    void*& GetHead();
    void* GetHead() const;
    void*& GetTail();
    void* GetTail() const;
    void* RemoveHead();
    void* RemoveTail();

    POSITION AddHead(void* element);
    POSITION AddTail(void* element);
    /// Appends copies of the other list's pointers, in order.
    void AddHead(const CPtrList* other);
    void AddTail(const CPtrList* other);
    /// Removes every node and releases the blocks; elements are untouched.
    void RemoveAll();

    POSITION GetHeadPosition() const { return m_pNodeHead; }
    POSITION GetTailPosition() const { return m_pNodeTail; }
    void*& GetNext(POSITION& position);
    void* GetNext(POSITION& position) const;
    void*& GetPrev(POSITION& position);
    void* GetPrev(POSITION& position) const;
    void*& GetAt(POSITION position);
    void* GetAt(POSITION position) const;
    void SetAt(POSITION position, void* element);
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, void* element);
    POSITION InsertAfter(POSITION position, void* element);

    /// The first node holding `element` after `startAfter` (from the head when null), or null.
    POSITION Find(const void* element, POSITION startAfter = nullptr) const;
    /// The position of the index-th node, or null when out of range.
    POSITION FindIndex(int index) const;

    /// Moves the node at `position` so that it stands before `target` (at the tail when null).
    /// The moved node keeps its position.
    void MoveBefore(POSITION position, POSITION target);
    /// Moves the nodes from `first` through `last` (inclusive, forward) out of `source` and into this
    /// list before `target` (at the tail when null). The nodes keep their positions; `source` may be
    /// this list when `target` lies outside the range.
    void Splice(POSITION target, CPtrList& source, POSITION first, POSITION last);
    /// Reverses the order of the nodes; every position still names its element.
    void Reverse();

    /// Takes over the other list's whole node storage (nodes, free chain, blocks, block size) and
    /// leaves it empty. This list's own storage is released first.
    void TakeStorage(CPtrList& other);
    /// Forgets the nodes and blocks without releasing them (their storage has been handed over).
    void ForgetStorage();
    int GetBlockSize() const { return m_nBlockSize; }

private:
    struct Block;
    PtrListNode* NewNode(PtrListNode* prev, PtrListNode* next);
    void FreeNode(PtrListNode* node);
    void Unlink(PtrListNode* node);
    void LinkBefore(PtrListNode* node, PtrListNode* target);

    PtrListNode* m_pNodeHead = nullptr;
    PtrListNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
    PtrListNode* m_pNodeFree = nullptr;
    Block* m_pBlocks = nullptr;
    int m_nBlockSize;
};

class CArchive;

/// The list of `CObject` pointers, with the framework's archive form: a count, then each object by
/// reference.
class CObList : public CObject, public CPtrList
{
    SVGEOM_DECLARE_DYNAMIC(CObList)
public:
    explicit CObList(int blockSize = 10) : CPtrList(blockSize) {}
    void Serialize(CArchive& ar) override;
};

/// A typed view of a pointer list. `Base` is `CPtrList` or `CObList`; `TPtr` is the element pointer.
template <typename Base, typename TPtr>
class CTypedPtrList : public Base
{
public:
    explicit CTypedPtrList(int blockSize = 10) : Base(blockSize) {}

    TPtr& GetHead() { return reinterpret_cast<TPtr&>(Base::GetHead()); }
    TPtr GetHead() const { return static_cast<TPtr>(Base::GetHead()); }
    TPtr& GetTail() { return reinterpret_cast<TPtr&>(Base::GetTail()); }
    TPtr GetTail() const { return static_cast<TPtr>(Base::GetTail()); }
    TPtr RemoveHead() { return static_cast<TPtr>(Base::RemoveHead()); }
    TPtr RemoveTail() { return static_cast<TPtr>(Base::RemoveTail()); }
    POSITION AddHead(TPtr element) { return Base::AddHead(ToVoid(element)); }
    POSITION AddTail(TPtr element) { return Base::AddTail(ToVoid(element)); }
    void AddHead(const CTypedPtrList* other) { Base::AddHead(other); }
    void AddTail(const CTypedPtrList* other) { Base::AddTail(other); }
    TPtr& GetNext(POSITION& position) { return reinterpret_cast<TPtr&>(Base::GetNext(position)); }
    TPtr GetNext(POSITION& position) const { return static_cast<TPtr>(Base::GetNext(position)); }
    TPtr& GetPrev(POSITION& position) { return reinterpret_cast<TPtr&>(Base::GetPrev(position)); }
    TPtr GetPrev(POSITION& position) const { return static_cast<TPtr>(Base::GetPrev(position)); }
    TPtr& GetAt(POSITION position) { return reinterpret_cast<TPtr&>(Base::GetAt(position)); }
    TPtr GetAt(POSITION position) const { return static_cast<TPtr>(Base::GetAt(position)); }
    void SetAt(POSITION position, TPtr element) { Base::SetAt(position, ToVoid(element)); }
    POSITION InsertBefore(POSITION position, TPtr element) { return Base::InsertBefore(position, ToVoid(element)); }
    POSITION InsertAfter(POSITION position, TPtr element) { return Base::InsertAfter(position, ToVoid(element)); }
    POSITION Find(const std::remove_pointer_t<TPtr>* element, POSITION startAfter = nullptr) const
    {
        return Base::Find(static_cast<const void*>(ToVoid(const_cast<TPtr>(element))), startAfter);
    }

private:
    static void* ToVoid(TPtr element)
    {
        if constexpr (std::is_base_of_v<CObject, std::remove_pointer_t<TPtr>> && std::is_same_v<Base, CObList>) {
            // Elements of an object list are stored as CObject pointers, so that Serialize sees them.
            return static_cast<CObject*>(element);
        } else {
            return static_cast<void*>(const_cast<std::remove_const_t<std::remove_pointer_t<TPtr>>*>(element));
        }
    }
};

} // namespace svgeom
