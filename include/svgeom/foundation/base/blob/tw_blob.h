#pragma once
/// A block of bytes that reads and writes itself: in the XML form, in an archive and in files.

#include "svgeom/foundation/platform/temp_file.h"
#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace svgeom {

class CArchive;
class PCExBase;

class TWBlob
{
public:
    /// The element under which a blob writes itself.
    static constexpr const char* kElementName = "Bl";

    TWBlob() = default;
    /// A copy of `size` bytes.
    TWBlob(const void* data, std::size_t size);
    explicit TWBlob(std::span<const BYTE> bytes) : m_bytes(bytes.begin(), bytes.end()) {}
    virtual ~TWBlob() = default;
    TWBlob(const TWBlob&) = default;
    TWBlob& operator=(const TWBlob&) = default;
    TWBlob(TWBlob&&) noexcept = default;
    TWBlob& operator=(TWBlob&&) noexcept = default;

    /// An empty blob is invalid: it holds no data.
    bool IsValid() const { return !m_bytes.empty(); }
    bool IsEmpty() const { return m_bytes.empty(); }
    std::size_t GetSize() const { return m_bytes.size(); }
    BYTE* GetData() { return m_bytes.data(); }
    const BYTE* GetData() const { return m_bytes.data(); }
    std::span<const BYTE> GetBytes() const { return m_bytes; }
    std::span<BYTE> GetBytes() { return m_bytes; }

    /// Replaces the content with a copy of `size` bytes.
    void SetData(const void* data, std::size_t size);
    /// `size` bytes, the first ones kept and new ones zero.
    void SetSize(std::size_t size) { m_bytes.resize(size); }
    /// Frees the data.
    void Delete();

    /// The offset of the first occurrence of `pattern` at or after `from`; none for an empty pattern.
    std::optional<std::size_t> FindData(std::span<const BYTE> pattern, std::size_t from = 0) const;
    std::optional<std::size_t> FindData(const void* pattern, std::size_t length, std::size_t from = 0) const;

    /// Storing: writes the element "Bl" under the current element, holding the size and the bytes as
    /// base64 text. Loading: the caller has made that element current, and the blob reads it. False
    /// when nothing was written or the element does not hold a readable blob; the content is then
    /// unchanged.
    bool PersistXML(PCExBase& pc);

    /// The archive form: a count and the bytes. A count beyond the bytes left throws
    /// `CArchiveException` before anything is allocated, and the content is then unchanged.
    void Serialize(CArchive& ar);

    /// The whole file in place of the content; false, with the content unchanged, when it cannot
    /// be read or is no regular file (a pipe, a device).
    bool Read(const CString& path);
    /// Up to `count` bytes of the file from `offset` (fewer at its end); false when the file cannot
    /// be read or is no regular file.
    bool ReadNonVirt(const CString& path, std::uint64_t offset, std::size_t count);
    /// Writes the content over the file, creating it when missing, and makes it durable.
    bool Write(const CString& path) const;
    /// A new temporary file with the extension `extension` (without its dot) holding the content;
    /// the file goes when the answer does. Such files left by processes that are gone are removed
    /// first. None when it cannot be created or written.
    std::optional<TempFile> WriteToTempFile(std::string_view extension) const;

private:
    std::vector<BYTE> m_bytes;
};

} // namespace svgeom
