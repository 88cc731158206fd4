#pragma once
/// Files behind an archive: the abstract `CFile`, a file on disk and a growable block of memory.
/// Every write, flush and rename of a disk file passes through `FileFaults`, the one seam where a
/// test can make the n-th of them fail.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace svgeom {

/// A random-access stream of bytes. Failures throw `CFileException`.
class CFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };
    static constexpr std::uint64_t kUnknownLength = UINT64_MAX;

    virtual ~CFile() = default;
    /// Reads up to `count` bytes and answers how many were read; 0 at the end.
    virtual UINT Read(void* buffer, UINT count) = 0;
    virtual void Write(const void* buffer, UINT count) = 0;
    virtual std::uint64_t Seek(std::int64_t offset, SeekPosition from) = 0;
    virtual std::uint64_t GetPosition() const = 0;
    /// The length in bytes, or `kUnknownLength` for a stream that cannot tell.
    virtual std::uint64_t GetLength() const = 0;
    virtual void Flush() {}
    virtual void Close() {}
    virtual std::string GetFilePath() const { return {}; }
};

/// A file on disk, opened under the caller's path unchanged.
class CDiskFile : public CFile
{
public:
    CDiskFile() = default;
    CDiskFile(const std::string& path, UINT flags);
    ~CDiskFile() override;
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;

    /// Opens the file; false (and `error` set when given) when it cannot be opened.
    bool Open(const std::string& path, UINT flags, int* error = nullptr);
    bool IsOpen() const { return m_fd >= 0; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, SeekPosition from) override;
    std::uint64_t GetPosition() const override;
    std::uint64_t GetLength() const override;
    /// Flushes to the device (fsync).
    void Flush() override;
    void Close() override;
    std::string GetFilePath() const override { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

/// A growable block of memory, or a read-only view of a caller's bytes.
class CMemFile : public CFile
{
public:
    CMemFile() = default;
    /// Reads from a copy of the given bytes.
    CMemFile(const void* data, std::size_t size);
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, SeekPosition from) override;
    std::uint64_t GetPosition() const override { return m_position; }
    std::uint64_t GetLength() const override { return m_bytes.size(); }
    const std::vector<BYTE>& GetBytes() const { return m_bytes; }
    std::vector<BYTE> Detach();

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};

/// The seam through which every write, flush and rename of a disk file passes.
/// Tests arm it to make the n-th operation of one kind fail; it is disarmed by default.
class FileFaults
{
public:
    enum class Operation
    {
        Write,
        Flush,
        Rename
    };
    /// Makes the `n`-th (1-based) operation of `kind` from now on fail with `osError`; 0 disarms it.
    static void FailNth(Operation kind, int n, int osError = 5 /* EIO */);
    static void Reset();
    /// Counts one operation of `kind` and answers the error it must fail with, 0 for none.
    static int Check(Operation kind);
};

/// Renames through the seam; false with `errno` set when it fails.
bool RenameFile(const std::string& from, const std::string& to);

} // namespace svgeom
