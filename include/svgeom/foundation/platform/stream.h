#pragma once
/// A sequential stream of bytes that a host hands to the library, and a stream over memory.

#include "com.h"
#include "types.h"

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace svgeom {

/// What `IStream::Stat` tells: the size of the stream in bytes.
struct STATSTG
{
    std::uint64_t cbSize = 0;
};

/// Flags of `IStream::Stat`; no name is ever given, so both behave alike.
enum StatFlag : DWORD
{
    STATFLAG_DEFAULT = 0,
    STATFLAG_NONAME = 1,
};

/// The origins of `IStream::Seek`.
enum StreamSeek : DWORD
{
    STREAM_SEEK_SET = 0,
    STREAM_SEEK_CUR = 1,
    STREAM_SEEK_END = 2,
};

struct IStream : IUnknown
{
    static constexpr GUID kIid = MakeGuid("0000000C-0000-0000-C000-000000000046");
    /// Reads up to `count` bytes; `*read` (when given) tells how many came, fewer at the end.
    virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
    /// Writes `count` bytes; `*written` (when given) tells how many were taken.
    virtual HRESULT Write(const void* buffer, ULONG count, ULONG* written) = 0;
    virtual HRESULT Seek(std::int64_t move, DWORD origin, std::uint64_t* newPosition) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;

protected:
    ~IStream() = default;
};

/// A stream over a growable block of memory, starting with one reference (the creator's).
class MemoryStream final : public IStream
{
public:
    /// A new stream holding a copy of `bytes`, positioned at the start.
    static ComPtr<IStream> Create(std::vector<BYTE> bytes = {});
    /// The bytes of a stream made by `Create`; null for any other stream.
    static const std::vector<BYTE>* BytesOf(IStream* stream);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT Read(void* buffer, ULONG count, ULONG* read) override;
    HRESULT Write(const void* buffer, ULONG count, ULONG* written) override;
    HRESULT Seek(std::int64_t move, DWORD origin, std::uint64_t* newPosition) override;
    HRESULT Stat(STATSTG* stat, DWORD flags) override;

private:
    explicit MemoryStream(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}
    ~MemoryStream() = default;

    std::atomic<ULONG> m_refs{1};
    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};

} // namespace svgeom
