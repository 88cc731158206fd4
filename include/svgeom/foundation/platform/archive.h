#pragma once
/// The archive of model files: little-endian, buffered, with class and object records and back
/// references well past 32,767 objects. An object is registered before its body is read, so
/// cycles come back as cycles.
///
/// Layout of a reference: a 16-bit tag; 0 is null, 0xFFFF introduces a new class record (schema
/// word, name length word, name bytes) followed by the object's body, 0x8000 | i names the class
/// listed as i, any other value names the object listed as i; 0x7FFF is followed by a 32-bit tag
/// for indices of 0x7FFF and beyond (bit 31 set for a class). Classes and objects share one index
/// sequence starting at 1. Counts are a 16-bit word, or 0xFFFF and a 32-bit word.
///
/// Reading offers checked forms: a count bounded by the bytes left, an object of an expected class
/// and a nesting limit, all failing with `CArchiveException`. A reader never needs to check a
/// count, a class or a reference by hand.

#include "exceptions.h"
#include "object.h"
#include "types.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace svgeom {

class ArchiveStoreIndex;
class CFile;

static_assert(std::endian::native == std::endian::little, "the archive stores values in the host's byte order");

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1
    };
    static constexpr int kDefaultBufferSize = 4096;
    static constexpr int kDefaultMaxDepth = 256;
    static constexpr UINT kNoSchema = 0xFFFFFFFF;

    /// An archive over `file`, which must outlive it. The buffer size only affects speed.
    CArchive(CFile* file, Mode mode, int bufferSize = kDefaultBufferSize);
    /// A storing archive flushes what it buffered; use `Close` to see the failure.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_file; }
    /// Writes out the buffer (storing) or gives back the unread bytes (loading) and detaches from
    /// the file. Values written or read afterwards throw.
    void Close();
    /// Detaches without writing what is buffered.
    void Abort();
    /// Storing: writes the buffer to the file. Loading: moves the file back to the reading position
    /// and empties the buffer, so that the file can be read or searched directly.
    void Flush();

    /// Raw bytes. `Read` answers how many it got; `ReadExact` throws `endOfFile` at the end.
    UINT Read(void* buffer, UINT count);
    void ReadExact(void* buffer, std::size_t count);
    /// Raw bytes out; what fits the buffer of an open storing archive is copied inline, as records
    /// are written a few bytes at a time.
    void Write(const void* buffer, std::size_t count)
    {
        if (m_mode == store && m_file && count > 0 && m_bufferPos + count <= m_buffer.size()) {
            std::memcpy(m_buffer.data() + m_bufferPos, buffer, count);
            m_bufferPos += count;
            return;
        }
        WriteThrough(buffer, count);
    }
    /// The bytes still to be read, or UINT64_MAX when the file cannot tell.
    std::uint64_t GetBytesLeft() const;
    /// At least `count` bytes are still to be read; the file is asked only when the buffer holds
    /// fewer.
    bool HasBytesLeft(std::uint64_t count) const;

    CArchive& operator<<(bool value) { return Put<BYTE>(value ? 1 : 0); }
    CArchive& operator<<(std::int8_t value) { return Put(value); }
    CArchive& operator<<(std::uint8_t value) { return Put(value); }
    CArchive& operator<<(char value) { return Put(value); }
    CArchive& operator<<(std::int16_t value) { return Put(value); }
    CArchive& operator<<(std::uint16_t value) { return Put(value); }
    CArchive& operator<<(std::int32_t value) { return Put(value); }
    CArchive& operator<<(std::uint32_t value) { return Put(value); }
    CArchive& operator<<(std::int64_t value) { return Put(value); }
    CArchive& operator<<(std::uint64_t value) { return Put(value); }
    CArchive& operator<<(float value) { return Put(value); }
    CArchive& operator<<(double value) { return Put(value); }
    CArchive& operator<<(const GUID& id);
    CArchive& operator<<(const std::string& text);
    CArchive& operator<<(const char* text);
    /// A pointer to anything but a `CObject` is no value of the archive.
    template <typename T>
    requires(!std::is_base_of_v<CObject, T>) CArchive& operator<<(const T* pointer) = delete;

    CArchive& operator>>(bool& value);
    CArchive& operator>>(std::int8_t& value) { return Get(value); }
    CArchive& operator>>(std::uint8_t& value) { return Get(value); }
    CArchive& operator>>(char& value) { return Get(value); }
    CArchive& operator>>(std::int16_t& value) { return Get(value); }
    CArchive& operator>>(std::uint16_t& value) { return Get(value); }
    CArchive& operator>>(std::int32_t& value) { return Get(value); }
    CArchive& operator>>(std::uint32_t& value) { return Get(value); }
    CArchive& operator>>(std::int64_t& value) { return Get(value); }
    CArchive& operator>>(std::uint64_t& value) { return Get(value); }
    CArchive& operator>>(float& value) { return Get(value); }
    CArchive& operator>>(double& value) { return Get(value); }
    CArchive& operator>>(GUID& id);
    CArchive& operator>>(std::string& text);

    /// Strings in the framework's form: a length byte, or 0xFF and a word, or 0xFF, 0xFFFF and a
    /// double word, then the bytes; text is UTF-8. Reading also accepts the wide form (0xFF, 0xFFFE,
    /// then a length in UTF-16 units) and converts it to UTF-8.
    void WriteString(const std::string& text);
    std::string ReadString();

    void WriteCount(std::size_t count);
    /// The bytes that `WriteCount(count)` writes.
    static std::size_t CountStorageSize(std::size_t count);
    /// A count, unchecked. Prefer `ReadCountBounded`.
    std::size_t ReadCount();
    /// A count of elements that take at least `minElementSize` bytes each (at least 1); throws
    /// `badCount` when the bytes left could not hold them, or when the count exceeds `maxCount`.
    /// Only `maxCount` bounds the count on a file that cannot tell its length, such as a pipe.
    std::size_t ReadCountBounded(std::size_t minElementSize, std::size_t maxCount = SIZE_MAX);

    /// Writes a reference: null, a back reference, or a new record with the object's body. Only
    /// objects of serialisable classes can be written (`badClass` otherwise).
    void WriteObject(const CObject* object);
    /// Reads a reference; an object that is not of `expected` (null accepts any) throws `badClass`,
    /// as does an unknown class name. Nesting beyond the depth limit throws `tooDeep`, a reference
    /// to nothing read `badIndex`. An object whose body fails is destroyed before the exception
    /// goes on, so a body must leave its object destructible at every step and hand it to no owner.
    CObject* ReadObject(const CRuntimeClass* expected);
    template <typename T>
    T* ReadObjectOf()
    {
        return static_cast<T*>(ReadObject(T::GetThisClass()));
    }
    /// As `ReadObject`, for an owner that adopts what it reads: the reference must be null or a new
    /// record, since an object read before has an owner already (`badIndex` otherwise).
    CObject* ReadOwnedObject(const CRuntimeClass* expected);
    template <typename T>
    T* ReadOwnedObjectOf()
    {
        return static_cast<T*>(ReadOwnedObject(T::GetThisClass()));
    }
    /// As `ReadObject`, for a reader that may either share an object read before or adopt a new
    /// one: `isNew` tells which. A new object that the reader does not adopt after all must go
    /// back through `DestroyObject`.
    CObject* ReadObject(const CRuntimeClass* expected, bool& isNew);
    template <typename T>
    T* ReadObjectOf(bool& isNew)
    {
        return static_cast<T*>(ReadObject(T::GetThisClass(), isNew));
    }
    /// A mark of how far loading has come. The objects listed after it, by `ObjectsListedSince`,
    /// are those that one record read itself, as opposed to those it only refers to.
    std::size_t GetLoadMark() const { return m_loadTable.size(); }
    std::vector<CObject*> ObjectsListedSince(std::size_t mark) const;
    /// Destroys an object that this archive read and nobody adopted, and unlists it, so that a later
    /// reference to it fails with `badIndex` instead of finding freed memory.
    void DestroyObject(CObject* object);

    /// Writes a class reference: a new class record, or a back reference to one.
    void WriteClass(const CRuntimeClass* record);
    /// Reads a class reference that must be `expected` or derived from it (null accepts any);
    /// `schema` receives the stored schema of the class.
    const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr);
    /// Writes (storing) or reads and checks (loading) a class reference.
    void SerializeClass(const CRuntimeClass* record);

    /// The stored schema of the object being read, consumed by the call (kNoSchema afterwards).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_schema = schema; }

    /// Lists an object as though it had been written or read, so that later references find it.
    void MapObject(CObject* object);

    int GetMaxDepth() const { return m_maxDepth; }
    void SetMaxDepth(int depth) { m_maxDepth = depth; }
    /// A context pointer for the reader's use (the model being read, for example).
    void* m_pDocument = nullptr;

private:
    /// One listed class or object of a loading archive; a failed object is left as a hole.
    struct LoadEntry
    {
        const CRuntimeClass* record = nullptr; ///< the class, or the class of the object
        CObject* object = nullptr;             ///< null for a class record
        UINT schema = kNoSchema;               ///< the stored schema of a class record
        bool isClass = false;
    };
    /// A decoded reference tag.
    struct Tag
    {
        bool isNull = false;
        bool isNewClass = false;
        bool isClass = false;
        std::uint32_t index = 0;
    };

    template <typename T>
    CArchive& Put(T value)
    {
        if (m_bufferPos + sizeof(T) <= m_buffer.size() && m_mode == store) {
            std::memcpy(m_buffer.data() + m_bufferPos, &value, sizeof(T));
            m_bufferPos += sizeof(T);
            return *this;
        }
        Write(&value, sizeof(T));
        return *this;
    }
    template <typename T>
    CArchive& Get(T& value)
    {
        if (m_bufferPos + sizeof(T) <= m_bufferEnd) {
            std::memcpy(&value, m_buffer.data() + m_bufferPos, sizeof(T));
            m_bufferPos += sizeof(T);
            return *this;
        }
        ReadExact(&value, sizeof(T));
        return *this;
    }

    void RequireStoring() const;
    /// `Write` past the inline case: the checks, then the buffer flushed or bypassed as needed.
    void WriteThrough(const void* buffer, std::size_t count);
    void RequireLoading() const;
    void FlushStore();
    std::size_t FillFromFile(std::size_t needed);
    std::size_t ReadLength(bool& wide);
    std::string ReadWideString(std::size_t units);

    void WriteTag(std::uint32_t index, bool isClass);
    Tag ReadTag();
    std::uint32_t NextIndex();
    void StoreClassRecord(const CRuntimeClass* record);
    LoadEntry LoadClassRecord();
    LoadEntry ClassEntry(const Tag& tag);
    const CRuntimeClass* CheckedClass(const LoadEntry& entry, const CRuntimeClass* expected) const;
    CObject* ReadReference(const CRuntimeClass* expected, bool owned, bool* isNew = nullptr);
    CObject* ReadBackReference(std::uint32_t index, const CRuntimeClass* expected);
    CObject* ReadNewObject(const LoadEntry& classEntry);
    void EnterNested();
    [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& what) const;

    CFile* m_file;
    Mode m_mode;
    std::vector<BYTE> m_buffer;
    std::size_t m_bufferPos = 0; ///< storing: bytes buffered; loading: next byte to read
    std::size_t m_bufferEnd = 0; ///< loading: end of the bytes read into the buffer
    UINT m_schema = kNoSchema;
    int m_maxDepth = kDefaultMaxDepth;
    int m_depth = 0;
    std::uint32_t m_nextIndex = 1;
    std::unique_ptr<ArchiveStoreIndex> m_storeIndex; ///< storing: what was written
    std::vector<LoadEntry> m_loadTable;              ///< loading: by index, 0 unused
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
