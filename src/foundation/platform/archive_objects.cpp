/*
 * Writes and reads graphs of CObject pointers, storing each class description and each object once
 * and naming it by index afterwards. Classes and objects share one sequence of indices: the
 * storing side finds them by address in m_storeIndex, the loading side by position in m_loadTable.
 * Both sides must therefore hand out indices at the same points, a new class before its first
 * object and an object before its body. WriteObject and ReadReference drive this, calling
 * Serialize on the object, which may come back to them for nested objects.
 */
#include "svgeom/foundation/platform/archive.h"

#include "archive_store_index.h"

namespace svgeom {

namespace {

constexpr WORD kNullTag = 0;
// As a class bit with an index this would be 0x7FFF, which the short form never holds, so the two
// cannot be confused.
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
// Escape to the long form: a 32-bit value follows whose top bit marks a class.
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Leaves the top bit of a 32-bit tag free for the class mark.
constexpr std::uint32_t kMaxIndex = 0x7FFFFFFE;
constexpr std::size_t kMaxClassNameLength = 255;

/// Keeps the nesting depth of the record being read or written.
class NestingScope
{
public:
    // Counting in a scope object brings the depth back down when Serialize throws, too.
    explicit NestingScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~NestingScope() { --m_depth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    int& m_depth;
};

bool IsVersionable(const CRuntimeClass* record)
{
    return (record->m_wSchema & CRuntimeClass::kVersionableSchema) != 0;
}

} // namespace

// Both directions draw from this counter. Loading ignores the returned number, since the entry's
// place in m_loadTable is its index, but still needs the limit check.
std::uint32_t CArchive::NextIndex()
{
    if (m_nextIndex > kMaxIndex) {
        Fail(CArchiveException::badIndex, "the archive holds too many objects");
    }
    return m_nextIndex++;
}

// Only tests the depth; the NestingScope made afterwards does the counting. Without the limit, a
// long chain of nested objects could exhaust the call stack.
void CArchive::EnterNested()
{
    if (m_depth >= m_maxDepth) {
        Fail(CArchiveException::tooDeep, "objects are nested more than " + std::to_string(m_maxDepth) + " deep");
    }
}

// Indices below 0x7FFF fit one word: class 5 becomes 0x8005. Class 40000 (0x9C40) is written as
// 0x7FFF and then 0x80009C40.
void CArchive::WriteTag(std::uint32_t index, bool isClass)
{
    if (index < kBigObjectTag) {
        Put(static_cast<WORD>(isClass ? (kClassTag | index) : index));
        return;
    }
    Put(kBigObjectTag);
    Put(static_cast<DWORD>(isClass ? (kBigClassTag | index) : index));
}

CArchive::Tag CArchive::ReadTag()
{
    WORD word = 0;
    Get(word);
    Tag tag;
    // The three special words have to be ruled out before the class bit is looked at, because
    // 0xFFFF also has that bit set.
    if (word == kNullTag) {
        tag.isNull = true;
    } else if (word == kNewClassTag) {
        tag.isNewClass = true;
        tag.isClass = true;
    } else if (word == kBigObjectTag) {
        DWORD big = 0;
        Get(big);
        tag.isClass = (big & kBigClassTag) != 0;
        // The long form can yield index 0 without isNull being set; ClassEntry and
        // ReadBackReference refuse that index.
        tag.index = big & ~kBigClassTag;
    } else {
        tag.isClass = (word & kClassTag) != 0;
        tag.index = word & ~kClassTag;
    }
    return tag;
}

void CArchive::WriteClass(const CRuntimeClass* record)
{
    RequireStoring();
    if (!record || !record->IsSerializable()) {
        Fail(CArchiveException::badClass,
             std::string("class ") + (record ? record->m_lpszClassName : "(null)") + " cannot be stored");
    }
    // Find gives 0 for an unknown key, which works as the test because index 0 stands for null.
    if (const std::uint32_t index = m_storeIndex->Find(record)) {
        WriteTag(index, /*isClass=*/true);
        return;
    }
    StoreClassRecord(record);
    // The index is taken after the record is written, matching LoadClassRecord, which lists the
    // class once its record has been read.
    m_storeIndex->Insert(record, NextIndex());
}

// The layout is the new-class tag, the schema, the name length as a word and the name without its
// closing zero. LoadClassRecord reads the same order.
void CArchive::StoreClassRecord(const CRuntimeClass* record)
{
    const std::size_t nameLength = std::strlen(record->m_lpszClassName);
    Put(kNewClassTag);
    Put(record->GetStoredSchema());
    Put(static_cast<WORD>(nameLength));
    Write(record->m_lpszClassName, nameLength);
}

// Objects are recognized by address, so one that was written must stay alive until storing ends;
// another object placed at its address would be stored as a reference to it.
void CArchive::WriteObject(const CObject* object)
{
    RequireStoring();
    if (!object) {
        Put(kNullTag);
        return;
    }
    if (const std::uint32_t index = m_storeIndex->Find(object)) {
        WriteTag(index, /*isClass=*/false);
        return;
    }
    EnterNested();
    // The class comes first, so a new class takes index n and its first object n + 1, as in
    // loading.
    WriteClass(object->GetRuntimeClass());
    // Entered before the body is written, so an object that refers back to itself, directly or
    // through others, becomes a reference instead of an endless recursion.
    m_storeIndex->Insert(object, NextIndex());
    NestingScope nesting(m_depth);
    // Serialize is one virtual for both directions; storing leaves the object as it was.
    const_cast<CObject*>(object)->Serialize(*this);
}

// Reads what follows a new-class tag, which ReadTag has already consumed, and lists the class only
// after the checks have passed.
CArchive::LoadEntry CArchive::LoadClassRecord()
{
    WORD schema = 0;
    WORD nameLength = 0;
    Get(schema);
    Get(nameLength);
    if (nameLength == 0 || nameLength > kMaxClassNameLength) {
        Fail(CArchiveException::badClass, "a class name of " + std::to_string(nameLength) + " characters");
    }
    std::string name(nameLength, '\0');
    ReadExact(name.data(), nameLength);
    const CRuntimeClass* record = CRuntimeClass::FromName(name);
    if (!record) {
        Fail(CArchiveException::badClass, "unknown class \"" + name + "\"");
    }
    if (!record->IsSerializable() || !record->m_pfnCreateObject) {
        Fail(CArchiveException::badClass, "class \"" + name + "\" cannot be read");
    }
    // A versionable class accepts any stored schema and can ask for it through GetObjectSchema.
    // For other classes a stored schema 1 against a known 2 fails.
    if (!IsVersionable(record) && schema != record->GetStoredSchema()) {
        Fail(CArchiveException::badSchema, "class \"" + name + "\" of schema " + std::to_string(schema) + " where " +
                                               std::to_string(record->GetStoredSchema()) + " is known");
    }
    NextIndex();
    LoadEntry entry{record, nullptr, schema, /*isClass=*/true};
    m_loadTable.push_back(entry);
    return entry;
}

CArchive::LoadEntry CArchive::ClassEntry(const Tag& tag)
{
    if (tag.isNewClass) {
        return LoadClassRecord();
    }
    // The index comes from the data, so it must lie inside the table and name a class rather than
    // an object.
    if (tag.index == 0 || tag.index >= m_loadTable.size() || !m_loadTable[tag.index].isClass) {
        Fail(CArchiveException::badIndex, "class reference " + std::to_string(tag.index) + " names no class read");
    }
    return m_loadTable[tag.index];
}

// Passes the class through when it is `expected` or derived from it; a null `expected` accepts
// every class.
const CRuntimeClass* CArchive::CheckedClass(const LoadEntry& entry, const CRuntimeClass* expected) const
{
    if (expected && !entry.record->IsDerivedFrom(expected)) {
        Fail(CArchiveException::badClass, std::string("an object of class ") + entry.record->m_lpszClassName +
                                              " where " + expected->m_lpszClassName + " is expected");
    }
    return entry.record;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema)
{
    RequireLoading();
    const Tag tag = ReadTag();
    if (tag.isNull || !tag.isClass) {
        Fail(CArchiveException::badClass, "a class reference is expected");
    }
    const LoadEntry entry = ClassEntry(tag);
    const CRuntimeClass* record = CheckedClass(entry, expected);
    if (schema) {
        *schema = entry.schema;
    }
    return record;
}

void CArchive::SerializeClass(const CRuntimeClass* record)
{
    if (IsStoring()) {
        WriteClass(record);
    } else {
        ReadClass(record);
    }
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    return ReadReference(expected, /*owned=*/false);
}

// Refuses a reference to an object read earlier, so the result is not shared with another holder
// already read. Null is still a valid answer.
CObject* CArchive::ReadOwnedObject(const CRuntimeClass* expected)
{
    return ReadReference(expected, /*owned=*/true);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected, bool& isNew)
{
    return ReadReference(expected, /*owned=*/false, &isNew);
}

// `mark` is a table size from earlier in the reading. Class entries have no object and are
// skipped, as are objects destroyed or failed since.
std::vector<CObject*> CArchive::ObjectsListedSince(std::size_t mark) const
{
    std::vector<CObject*> objects;
    for (std::size_t i = mark; i < m_loadTable.size(); ++i) {
        if (m_loadTable[i].object) {
            objects.push_back(m_loadTable[i].object);
        }
    }
    return objects;
}

void CArchive::DestroyObject(CObject* object)
{
    if (!object) {
        return;
    }
    RequireLoading();
    for (LoadEntry& entry : m_loadTable) {
        if (entry.object == object) {
            // The entry is emptied, not erased: erasing it would shift the later indices. A later
            // reference to it then fails instead of reaching freed memory.
            entry.object = nullptr;
            break;
        }
    }
    delete object;
}

// The tag decides: null gives a null pointer, an object index gives the object already read, and a
// class tag means that a new object's body follows.
CObject* CArchive::ReadReference(const CRuntimeClass* expected, bool owned, bool* isNew)
{
    RequireLoading();
    const Tag tag = ReadTag();
    if (isNew) {
        *isNew = !tag.isNull && tag.isClass;
    }
    if (tag.isNull) {
        return nullptr;
    }
    if (!tag.isClass) {
        if (owned) {
            Fail(CArchiveException::badIndex,
                 "object reference " + std::to_string(tag.index) + " where an object of its own is expected");
        }
        return ReadBackReference(tag.index, expected);
    }
    EnterNested();
    // Kept as a copy, because reading the object appends to m_loadTable and may move its entries.
    const LoadEntry classEntry = ClassEntry(tag);
    // Checked before the object is created, so an unwanted class is never constructed or read.
    CheckedClass(classEntry, expected);
    return ReadNewObject(classEntry);
}

CObject* CArchive::ReadBackReference(std::uint32_t index, const CRuntimeClass* expected)
{
    if (index == 0 || index >= m_loadTable.size() || m_loadTable[index].isClass || !m_loadTable[index].object) {
        Fail(CArchiveException::badIndex, "object reference " + std::to_string(index) + " names no object read");
    }
    CObject* object = m_loadTable[index].object;
    // Tests the object's own class, as no class is stored beside a reference.
    if (expected && !object->IsKindOf(expected)) {
        Fail(CArchiveException::badClass, std::string("a reference to class ") +
                                              object->GetRuntimeClass()->m_lpszClassName + " where " +
                                              expected->m_lpszClassName + " is expected");
    }
    return object;
}

// Creates the object, lists it, then lets it read itself. The table only lists the pointer; on
// success the object passes to the caller, on failure it is deleted here.
CObject* CArchive::ReadNewObject(const LoadEntry& classEntry)
{
    CObject* object = classEntry.record->CreateObject();
    if (!object) {
        Fail(CArchiveException::badClass,
             std::string("class ") + classEntry.record->m_lpszClassName + " cannot be created");
    }
    // An index, not a reference to the entry, since nested reads can reallocate the table.
    const std::size_t index = m_loadTable.size();
    try {
        NextIndex();
        // Listed before its body is read, so that references inside the body find it.
        m_loadTable.push_back(LoadEntry{classEntry.record, object, kNoSchema, /*isClass=*/false});
    } catch (...) {
        delete object;
        throw;
    }
    // Nested objects set m_schema for themselves, so the outer value is put back on both ways out.
    const UINT outerSchema = m_schema;
    m_schema = classEntry.schema;
    NestingScope nesting(m_depth);
    try {
        object->Serialize(*this);
    } catch (...) {
        // Later references to the failed object must not find it.
        m_loadTable[index].object = nullptr;
        m_schema = outerSchema;
        delete object;
        throw;
    }
    m_schema = outerSchema;
    return object;
}

// Hands the schema out once: the field is reset, so a second call during the same body gets
// kNoSchema.
UINT CArchive::GetObjectSchema()
{
    const UINT schema = m_schema;
    m_schema = kNoSchema;
    return schema;
}

// Gives an object an index without writing or reading anything, so that later references can name
// it. Storing and loading must do this at the same point, or the indices after it no longer match.
void CArchive::MapObject(CObject* object)
{
    if (!object) {
        return;
    }
    if (IsStoring()) {
        if (!m_storeIndex->Find(object)) {
            m_storeIndex->Insert(object, NextIndex());
        }
        return;
    }
    NextIndex();
    m_loadTable.push_back(LoadEntry{object->GetRuntimeClass(), object, kNoSchema, /*isClass=*/false});
}

} // namespace svgeom
