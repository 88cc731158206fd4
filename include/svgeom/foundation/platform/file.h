#pragma once
/// Files behind an archive: the abstract `CFile`, a file on disk and a block of memory.
/// Every system call by which a disk file is created, opened, written, made durable, closed, given its
/// mode, renamed or removed, and every sync of a folder, passes through `FileFaults`: the one seam
/// where a test can make the n-th of them fail, or end the process there.

#include "types.h"

#include <cstdint>
#include <span>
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
        modeCreate = 0x1000,       ///< creates the file, or truncates it unless `modeNoTruncate` is given
        modeNoTruncate = 0x2000,   ///< with `modeCreate`: keeps the content of an existing file
        modeCreateNew = 0x4000,    ///< creates the file and fails when the name exists (even as a link)
        modePrivate = 0x8000,      ///< a file that is created is readable and writable by its owner only
        modeRegularOnly = 0x10000, ///< opens a regular file only: anything else fails with EINVAL, a pipe unblocked
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };
    static constexpr std::uint64_t kUnknownLength = UINT64_MAX;

    CFile() = default;
    virtual ~CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// Reads up to `count` bytes and answers how many were read; 0 at the end.
    virtual UINT Read(void* buffer, UINT count) = 0;
    /// Writes all `count` bytes or throws.
    virtual void Write(const void* buffer, UINT count) = 0;
    /// Moves the position and answers the new one; a position before the start throws `badSeek`.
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
    /// Opens the file or throws `CFileException`.
    CDiskFile(const std::string& path, UINT flags);
    /// Closes the file; a failure to close is ignored here, so call `Close` to see it.
    ~CDiskFile() override;

    /// Opens the file; false (and `error` set to the system's error number when given) when it
    /// cannot be opened. An open file is closed first.
    bool Open(const std::string& path, UINT flags, int* error = nullptr);
    bool IsOpen() const { return m_fd >= 0; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, SeekPosition from) override;
    std::uint64_t GetPosition() const override;
    /// The size of a regular file; `kUnknownLength` for a pipe, a socket or a device.
    std::uint64_t GetLength() const override;
    /// Makes what was written durable on the device (fsync).
    void Flush() override;
    void Close() override;
    /// Gives the open file the access bits `mode` (fchmod); throws on failure.
    void SetMode(unsigned mode);
    std::string GetFilePath() const override { return m_path; }
    /// The system's descriptor, -1 when closed.
    int GetDescriptor() const { return m_fd; }

private:
    [[noreturn]] void Throw(int osError) const;

    int m_fd = -1;
    std::string m_path;
};

/// A block of memory: one that grows as it is written, a caller's block of fixed size that is
/// written in place, or a read-only view of a caller's bytes.
class CMemFile : public CFile
{
public:
    /// An empty block that grows as it is written.
    CMemFile() = default;
    /// Starts with `bytes` at position 0 and grows as it is written.
    explicit CMemFile(std::vector<BYTE> bytes);
    /// A read-only view of the caller's bytes, which must outlive the file; writes throw.
    CMemFile(const void* data, std::size_t size);
    /// The caller's block of `capacity` bytes, written in place from its start; it does not grow,
    /// so a write beyond it throws `diskFull`. Its length is what has been written.
    static CMemFile OverBlock(void* block, std::size_t capacity);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, SeekPosition from) override;
    std::uint64_t GetPosition() const override { return m_position; }
    std::uint64_t GetLength() const override { return m_length; }
    /// The bytes held, of the file's length.
    std::span<const BYTE> GetBytes() const { return {Data(), m_length}; }
    /// The grown block, leaving the file empty; a view or a caller's block gives a copy.
    std::vector<BYTE> Detach();

private:
    enum class Storage
    {
        Growing,
        CallerBlock,
        ReadOnlyView
    };
    CMemFile(Storage storage, BYTE* block, std::size_t length, std::size_t capacity);
    const BYTE* Data() const { return m_storage == Storage::Growing ? m_bytes.data() : m_block; }
    void Reserve(std::size_t end);

    Storage m_storage = Storage::Growing;
    std::vector<BYTE> m_bytes; ///< the growing block; its size is the capacity in use
    BYTE* m_block = nullptr;   ///< the caller's block or view
    std::size_t m_capacity = 0;
    std::size_t m_length = 0;
    std::size_t m_position = 0;
};

/// The seam through which every system call on disk files passes.
/// Tests arm it to make the n-th operation of one kind fail, or to end the process at the n-th
/// operation of any kind; it is disarmed by default.
class FileFaults
{
public:
    enum class Operation
    {
        Write,
        Flush,
        Rename,
        Open, ///< an open or creation of a file
        Close,
        Mode,       ///< giving an open file its access bits
        Remove,     ///< removing a file
        SyncFolder, ///< making a folder's entries durable
    };
    static constexpr int kDefaultError = 5; ///< EIO

    /// Makes the `n`-th (1-based) operation of `kind` from now on fail with `osError`, once; 0
    /// disarms it. The count of that kind starts again from 0.
    static void FailNth(Operation kind, int n, int osError = kDefaultError);
    /// Ends the process with SIGKILL just before the `n`-th (1-based) operation of any kind from now
    /// on, as a crash or a power cut would stop it there; 0 disarms it. The total count starts again
    /// from 0.
    static void KillAtNth(int n);
    /// Disarms every kind and the kill, and sets every count to 0.
    static void Reset();
    /// Counts one operation of `kind` and answers the error it must fail with, 0 for none.
    static int Check(Operation kind);
    /// The operations of `kind` counted since the last `Reset` or `FailNth` of that kind.
    static int GetCount(Operation kind);
    /// The operations of every kind counted since the last `Reset` or `KillAtNth`.
    static int GetTotalCount();
};

/// Renames through the seam; false with `errno` set when it fails.
bool RenameFile(const std::string& from, const std::string& to);
/// Removes a file through the seam; false with `errno` set when it fails.
bool RemoveFile(const std::string& path);
/// Makes the entries of `folder` durable (fsync of the folder), so that a rename in it survives a
/// power cut; false with `errno` set when it fails.
bool SyncFolder(const std::string& folder);

} // namespace svgeom
