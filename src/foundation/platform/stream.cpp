/*
 * Offers a byte vector as a reference-counted COM stream with one position shared by reading,
 * writing and seeking. Reads stop at the end of the bytes, while writes extend them. The position
 * may lie past the end, which Read and Write each allow for.
 */
#include "svgeom/foundation/platform/stream.h"

#include "svgeom/foundation/platform/status.h"

#include <algorithm>
#include <cstring>

namespace svgeom {

ComPtr<IStream> MemoryStream::Create(std::vector<BYTE> bytes)
{
    return ComPtr<IStream>::Adopt(new MemoryStream(std::move(bytes)));
}

const std::vector<BYTE>* MemoryStream::BytesOf(IStream* stream)
{
    // Null for a stream of another class. The pointer leads into the stream itself, so it is valid
    // no longer than the stream.
    auto* memory = dynamic_cast<MemoryStream*>(stream);
    return memory ? &memory->m_bytes : nullptr;
}

HRESULT MemoryStream::QueryInterface(REFIID iid, void** out)
{
    if (!out) {
        return status::kBadArgument;
    }
    if (iid == IUnknown::kIid || iid == IStream::kIid) {
        // The pointer handed out carries its own reference, which the caller must release.
        AddRef();
        *out = static_cast<IStream*>(this);
        return status::kOk;
    }
    *out = nullptr;
    return status::kNoInterface;
}

ULONG MemoryStream::AddRef()
{
    return ++m_refs;
}

ULONG MemoryStream::Release()
{
    // Kept in a local, because the member is gone once the object has deleted itself.
    const ULONG left = --m_refs;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT MemoryStream::Read(void* buffer, ULONG count, ULONG* read)
{
    if (!buffer && count > 0) {
        return status::kBadArgument;
    }
    // Taking the smaller value keeps the subtraction from wrapping when the position is past the
    // end; nothing is available then.
    const std::size_t available = m_bytes.size() - std::min(m_position, m_bytes.size());
    const auto taken = static_cast<ULONG>(std::min<std::size_t>(count, available));
    if (taken > 0) {
        std::memcpy(buffer, m_bytes.data() + m_position, taken);
    }
    m_position += taken;
    if (read) {
        *read = taken;
    }
    // A short read is not an error: with 10 bytes and the position at 8, a request for 5 copies 2
    // and answers kFalse.
    return taken == count ? status::kOk : status::kFalse;
}

HRESULT MemoryStream::Write(const void* buffer, ULONG count, ULONG* written)
{
    if (!buffer && count > 0) {
        return status::kBadArgument;
    }
    const std::size_t end = m_position + count;
    // A gap before the position is filled with zeros: writing 2 bytes at 6 to a stream of 4 gives
    // 8, with bytes 4 and 5 zero.
    if (end > m_bytes.size()) {
        m_bytes.resize(end);
    }
    if (count > 0) {
        std::memcpy(m_bytes.data() + m_position, buffer, count);
    }
    m_position = end;
    if (written) {
        *written = count;
    }
    return status::kOk;
}

HRESULT MemoryStream::Seek(std::int64_t move, DWORD origin, std::uint64_t* newPosition)
{
    std::int64_t base = 0;
    switch (origin) {
    case STREAM_SEEK_SET:
        break;
    case STREAM_SEEK_CUR:
        base = static_cast<std::int64_t>(m_position);
        break;
    case STREAM_SEEK_END:
        base = static_cast<std::int64_t>(m_bytes.size());
        break;
    default:
        return status::kBadArgument;
    }
    // Refuses a target before the start: from 10, a move of -10 reaches 0 and -11 fails, leaving
    // the position unchanged.
    if (move < -base) {
        return status::kBadArgument;
    }
    m_position = static_cast<std::size_t>(base + move);
    if (newPosition) {
        *newPosition = m_position;
    }
    return status::kOk;
}

HRESULT MemoryStream::Stat(STATSTG* stat, DWORD /*flags*/)
{
    if (!stat) {
        return status::kBadArgument;
    }
    // The size is the one field filled in; the others keep what the caller had there.
    stat->cbSize = m_bytes.size();
    return status::kOk;
}

} // namespace svgeom
