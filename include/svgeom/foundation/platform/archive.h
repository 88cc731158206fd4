#pragma once
/// The archive of model files: little-endian, buffered, with class and object records and back
/// references well past 32,767 objects. An object is registered before its body is read.
///
/// Layout of a reference: a 16-bit tag; 0 is null, 0xFFFF introduces a new class record (schema
/// word, name length word, name bytes) followed by the object's body, 0x8000 | i names the class
/// listed as i, any other value names the object listed as i; 0x7FFF is followed by a 32-bit tag
/// for indices of 0x7FFF and beyond (bit 31 set for a class). Classes and objects share one index
/// sequence starting at 1. Counts are a 16-bit word, or 0xFFFF and a 32-bit word.
///
/// Reading offers checked forms: a count bounded by the bytes left, an object of an expected class
/// and a nesting limit, all failing with `CArchiveException`.

#include "svgeom/foundation/platform/exceptions.h"
#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace svgeom {

class CFile;

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1
    };
    static constexpr int kDefaultMaxDepth = 256;
    static constexpr UINT kNoSchema = 0xFFFFFFFF;

    CArchive(CFile* file, Mode mode, int bufferSize = 4096);
    /// A storing archive flushes what it buffered; use `Close` to see the failure.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }
    /// Writes out the buffer (storing) and detaches from the file.
    void Close();
    /// Detaches without writing.
    void Abort();
    void Flush();

    /// Raw bytes. `Read` answers how many it got; `ReadExact` throws at the end of the input.
    UINT Read(void* buffer, UINT count);
    void ReadExact(void* buffer, std::size_t count);
    void Write(const void* buffer, std::size_t count);
    /// The bytes still to be read, or UINT64_MAX when the file cannot tell.
    std::uint64_t GetBytesLeft() const;

    CArchive& operator<<(bool value);
    CArchive& operator<<(std::int8_t value);
    CArchive& operator<<(std::uint8_t value);
    CArchive& operator<<(char value);
    CArchive& operator<<(std::int16_t value);
    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator<<(std::int64_t value);
    CArchive& operator<<(std::uint64_t value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const std::string& text);
    CArchive& operator<<(const GUID& id);

    CArchive& operator>>(bool& value);
    CArchive& operator>>(std::int8_t& value);
    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(std::int16_t& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(std::int64_t& value);
    CArchive& operator>>(std::uint64_t& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(std::string& text);
    CArchive& operator>>(GUID& id);

    /// Strings in the framework's form: a length byte, or 0xFF and a word, or 0xFFFF and a double
    /// word; text is UTF-8.
    void WriteString(const std::string& text);
    std::string ReadString();

    void WriteCount(std::size_t count);
    /// A count, unchecked. Prefer `ReadCountBounded`.
    std::size_t ReadCount();
    /// A count of elements that take at least `minElementSize` bytes each; throws `badCount` when
    /// the bytes left could not hold them, or when the count exceeds `maxCount`.
    std::size_t ReadCountBounded(std::size_t minElementSize, std::size_t maxCount = SIZE_MAX);

    /// Writes a reference: null, a back reference, or a new record with the object's body.
    void WriteObject(const CObject* object);
    /// Reads a reference; an object that is not of `expected` (null accepts any) throws `badClass`.
    /// Nesting beyond the depth limit throws `tooDeep`.
    CObject* ReadObject(const CRuntimeClass* expected);
    template <typename T>
    T* ReadObjectOf()
    {
        return static_cast<T*>(ReadObject(RUNTIME_CLASS(T)));
    }

    void WriteClass(const CRuntimeClass* record);
    /// Reads a class reference; `schema` receives the stored schema of a new record.
    const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr);
    /// Writes a class record that `SerializeClass` reads back.
    void SerializeClass(const CRuntimeClass* record);

    /// The schema of the class record just read, consumed by the call (kNoSchema afterwards).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_schema = schema; }

    /// Lists an object as though it had been written or read, so that later references find it.
    void MapObject(const CObject* object);

    int GetMaxDepth() const { return m_maxDepth; }
    void SetMaxDepth(int depth) { m_maxDepth = depth; }
    /// A context pointer for the reader's use (the model being read, for example).
    void* m_pDocument = nullptr;

private:
    void FillBuffer(std::size_t needed);
    void WriteTag(std::uint32_t index, bool isClass);
    std::uint32_t NextIndex();
    [[noreturn]] void Fail(CArchiveException::Cause cause, const char* what) const;

    CFile* m_file;
    Mode m_mode;
    std::vector<BYTE> m_buffer;
    std::size_t m_bufferPos = 0;
    std::size_t m_bufferEnd = 0;
    UINT m_schema = kNoSchema;
    int m_maxDepth = kDefaultMaxDepth;
    int m_depth = 0;
    std::uint32_t m_nextIndex = 1;
    // storing: what has been written, with its index
    std::unordered_map<const void*, std::uint32_t> m_storeMap;
    // loading: index -> object or class record
    std::vector<const void*> m_loadObjects;
    std::vector<bool> m_loadIsClass;
};

/// Reference forms: `ar << object` and `ar >> pointer`, with the class checked on reading.
inline CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

template <typename T>
requires std::is_base_of_v<CObject, T> CArchive& operator>>(CArchive& ar, T*& object)
{
    object = ar.ReadObjectOf<T>();
    return ar;
}

} // namespace svgeom
