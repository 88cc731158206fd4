#pragma once
/// A named stream of the debug channel: its model, which is written as one dump file, and the
/// map from the callers' object keys to the sections dumped for them.

#include "svgeom/foundation/platform/object.h"
#include "svgeom/foundation/platform/types.h"

#include <cstdint>
#include <map>

namespace svgeom {

class Model;
class Section;

/// An object key as callers give it: any pointer-sized identity; 0 is none.
using DumpKey = std::uintptr_t;

class StreamDbg : public CObject
{
    SVGEOM_DECLARE_DYNAMIC(StreamDbg)

public:
    /// What a key stands for: the section dumped for it and the serial number saved as its hash.
    struct KeyEntry
    {
        Section* section = nullptr;
        DWORD serial = 0;
    };

    StreamDbg() = default;
    explicit StreamDbg(const CString& name) : m_strName(name) {}

    const CString& GetName() const { return m_strName; }
    /// The stream's model; the record does not delete it.
    Model* GetModel() const { return m_pModel; }
    void SetModel(Model* model) { m_pModel = model; }

    /// The section of `key`, or null.
    Section* FindSection(DumpKey key) const;
    /// The serial number of `key`, a new one when the key is not mapped yet.
    DWORD GetSerial(DumpKey key);
    /// Maps `key` to `section`, keeping the key's serial number.
    void MapKey(DumpKey key, Section* section, DWORD serial);
    void UnmapKey(DumpKey key) { m_keys.erase(key); }
    /// Drops every key that stands for `section`: it has left the stream's model.
    void ForgetSection(const Section* section);
    void ForgetAllKeys() { m_keys.clear(); }
    std::size_t GetKeyCount() const { return m_keys.size(); }

private:
    CString m_strName;
    Model* m_pModel = nullptr;
    std::map<DumpKey, KeyEntry> m_keys;
    DWORD m_dwLastSerial = 0;
};

} // namespace svgeom
