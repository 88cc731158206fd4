// The row buffers of the full XML form and their elements.

#include "svgeom/mesh/buffers/mesh_buffered_xml.h"

#include "svgeom/foundation/base/buffer_base.h"
#include "svgeom/foundation/base/pcex_base.h"

#include <cstring>

namespace svgeom {

namespace {

constexpr bool kEnter = true;
constexpr bool kWithRowSize = true;

bool IsExtraNormals(const char* name)
{
    return name && std::strcmp(name, MeshBufferedXML::kExtraNormalsName) == 0;
}

/// A buffer of n rows of the given size in the slot, made when the slot is empty.
void CreateInSlot(std::unique_ptr<BufferBase>& slot, unsigned long n, BYTE rowSize)
{
    // A buffer already in the slot is reused and may still have the row size of the other width,
    // so the size is set again below.
    if (!slot) {
        slot = std::make_unique<BufferBase>(rowSize);
    }
    slot->SetRowSize(rowSize);
    slot->Allocate(n);
}

} // namespace

// Defined here because destroying the unique_ptr slots needs the complete BufferBase type.
MeshBufferedXML::~MeshBufferedXML() = default;

void MeshBufferedXML::CreateVertexBuffer(unsigned long n)
{
    MeshBufferedBase::CreateVertexBuffer(kVertexRowSize, n);
}

void MeshBufferedXML::CreateExtraNormalBuffer(unsigned long n, bool bWide)
{
    CreateInSlot(m_pBufNormals, n, bWide ? kExtraNormalWideRowSize : kExtraNormalRowSize);
}

void MeshBufferedXML::CreateNormalIndexBuffer(unsigned long n, bool bWide)
{
    CreateInSlot(m_pBufNormalIndices, n, bWide ? kNormalIndexWideRowSize : kNormalIndexRowSize);
}

// Any name other than kExtraNormalsName, null included, selects the normal index slot.
std::unique_ptr<BufferBase>& MeshBufferedXML::BufferSlot(const char* name)
{
    return IsExtraNormals(name) ? m_pBufNormals : m_pBufNormalIndices;
}

// A buffer made here starts with the narrow row size. Without bCreate the result is null for an
// empty slot.
BufferBase* MeshBufferedXML::GetBuffer(const char* name, bool bCreate)
{
    std::unique_ptr<BufferBase>& slot = BufferSlot(name);
    if (!slot && bCreate) {
        slot = std::make_unique<BufferBase>(IsExtraNormals(name) ? kExtraNormalRowSize : kNormalIndexRowSize);
    }
    return slot.get();
}

void MeshBufferedXML::DeleteBuffer(const char* name)
{
    BufferSlot(name).reset();
}

// Both buffers are optional. Storing writes no element for an empty slot; loading empties the slot
// when the element is absent or its rows fail to read, so rows from an earlier load do not
// survive.
void MeshBufferedXML::PersistBuffer(PCExBase& pc, const char* name)
{
    BufferBase* buffer = GetBuffer(name, false);
    if (pc.IsStoring() && !buffer) {
        return;
    }
    if (!pc.PersistElement(name, kEnter)) {
        if (pc.IsLoading()) {
            DeleteBuffer(name);
        }
        return;
    }
    // The lookup above may have found an empty slot when loading; from here on buffer is not null.
    if (pc.IsLoading()) {
        buffer = GetBuffer(name, true);
    }
    const bool done = buffer->PersistXML(pc, kWithRowSize);
    pc.PopElement();
    if (pc.IsLoading() && !done) {
        DeleteBuffer(name);
    }
}

// The result is that of the base buffers alone: a missing or unreadable optional buffer does not
// turn it false. Both optional elements lie inside kElementName, so they are handled before
// PopElement.
bool MeshBufferedXML::PersistXML(PCExBase& pc)
{
    if (!pc.PersistElement(kElementName, kEnter)) {
        return false;
    }
    const bool done = MeshBufferedBase::PersistXML(pc);
    PersistBuffer(pc, kExtraNormalsName);
    PersistBuffer(pc, kNormalIndicesName);
    pc.PopElement();
    return done;
}

} // namespace svgeom
